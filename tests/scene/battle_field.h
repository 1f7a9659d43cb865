#pragma once
// A fight on real physics and navigation: the battle services, a flat navigation
// mesh and units made from the scene's templates, permitted as placement permits
// them.
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/nav/nav_mesh.h"
#include "engine/scene.h"
#include "scene/battle_objects.h"
#include "scene/unit_physics.h"
#include "scene/unit_templates.h"
#include "units/bot_base.h"
#include "units/bot_slots.h"

namespace scene_tests {

inline constexpr float kFrame = 1.0f / 60.0f;

struct Field {
    engine::Scene scene;
    units::DataSystem* data;

    explicit Field(uint64_t seed = 21) : scene(seed), data(&scene::CreateBattleServices(scene, scene::RegistryData{})) {
        engine::NavBuildSettings nav;
        nav.min = {-100, -100};
        nav.max = {100, 100};
        EXPECT_TRUE(engine::Navigation(scene).Build(nav, {}));
    }
    units::BotBase& Place(units::BotFaction f, units::BotType t, glm::vec3 at) {
        scene::UnitTemplateParts parts;
        parts.physics = scene::AddUnitPhysics;
        const engine::TemplateRef tmpl = scene::MakeUnitTemplate({"Field Unit", f, t}, parts);
        units::BotBase& b = *scene.Instantiate(*tmpl, at).GetComponent<units::BotBase>();
        b.Boolean[units::BotBool::MoveAllowed] = true;
        b.Boolean[units::BotBool::PatrolAllowed] = true;
        return b;
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) scene.Step(kFrame);
    }
};

}  // namespace scene_tests
