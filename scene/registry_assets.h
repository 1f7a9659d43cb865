#pragma once
// The registry's asset tables made from our generated pictures and sounds: the
// effect, projectile and casing templates, the sound templates with the tags
// and age counters the throttles read, the weapon pictures and the colours.
#include "engine/object_template.h"

namespace scene {

struct RegistryData;

// Fills every asset table of the registry's scene data.
void FillRegistryAssets(RegistryData& data);

// The TheGameObjects template of a slot, or null for the unused slot 10.
engine::TemplateRef EffectTemplate(int slot);

}  // namespace scene
