// The blast scene: the launcher's grenade bursts among units that hold their
// ground; those it kills lose their body and their mover with their record.
#include <gtest/gtest.h>

#include <vector>

#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene.h"
#include "scene/scenes.h"
#include "units/bot_base.h"
#include "units/unit_mover.h"

namespace {

struct Placed {
    engine::Ref<engine::GameObject> unit;
    units::BotType type;
    glm::vec3 at;
};

void StepFor(engine::Scene& world, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) world.Step(1.0f / 60);
}

TEST(BlastScene, CorpsesKeepNoBodyOrMoverAndTheLivingHoldTheirGround) {
    engine::Scene world(1);
    ASSERT_TRUE(scene::BuildScene(world, "blast"));
    std::vector<Placed> placed;
    for (const auto& o : world.FindAllWithTag("Bot"))
        placed.push_back({o, o->GetComponent<units::BotBase>()->Type, {}});
    ASSERT_EQ(placed.size(), 9u);

    // The burst lies within 3 of the shield zombie: 450 to 500 break its shield (400)
    // and, the blast hitting every pool with the whole roll, its health (200) too.
    StepFor(world, 1.0f);
    for (Placed& p : placed) {
        ASSERT_TRUE(p.unit) << units::KindName(p.type) << ": a corpse stays for a minute";
        if (p.type == units::BotType::ZOMBIESHIELD) {
            EXPECT_EQ(p.unit->Tag(), "Bot Death");
        }
        p.at = p.unit->GetTransform().Position();  // where the burst pushed it
    }

    // The fight goes on, but no unit of this scene walks.
    StepFor(world, 2.0f);
    for (const Placed& p : placed) {
        ASSERT_TRUE(p.unit) << units::KindName(p.type);
        const engine::GameObject& o = *p.unit;
        const bool dead = o.Tag() == "Bot Death";
        EXPECT_EQ(o.GetComponent<units::BotBase>() == nullptr, dead) << units::KindName(p.type);
        EXPECT_EQ(o.GetComponent<engine::SphereCollider>() == nullptr, dead) << units::KindName(p.type);
        EXPECT_EQ(o.GetComponent<units::UnitMover>() == nullptr, dead) << units::KindName(p.type);
        if (dead) continue;
        EXPECT_EQ(o.GetTransform().Position(), p.at) << units::KindName(p.type) << " holds its ground";
    }
}

}  // namespace
