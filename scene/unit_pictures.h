#pragma once
// The generated picture of each part of a unit template.
#include "engine/render/sprite.h"
#include "scene/unit_templates.h"

namespace scene {

engine::SpriteRef UnitPicture(const RosterEntry& entry, UnitPart part);

}  // namespace scene
