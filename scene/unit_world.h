#pragma once
// The units' part of a battle scene: the service objects and the unit
// templates, checked once as the scene is built.
#include "scene/battle_objects.h"
#include "scene/scene_check.h"
#include "scene/unit_templates.h"

namespace scene {

struct UnitWorldOptions {
    RegistryData registry;
    UnitTemplateParts parts;  // set parts.physics to AddUnitPhysics for a playable scene
    // Strict once the generated pictures and sounds fill the registry's tables.
    AssetCheck assets = AssetCheck::Lengths;
};

struct UnitWorld {
    units::DataSystem* data = nullptr;
    UnitTemplates templates;
};

// Throws SceneGapError naming every gap of the tables or the templates.
UnitWorld BuildUnitWorld(engine::Scene& scene, const UnitWorldOptions& options);

}  // namespace scene
