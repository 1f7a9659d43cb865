// The under-barrel launchers: the held fire order launches while GrenadeMode is
// on, a launch flies the drifted heading at its point and leaves the rifle's state
// alone and postpones its reload test by 9 s, and each launcher's reload runs its
// own length and ends in the twin's ready points.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "combat/combat_test_world.h"
#include "engine/render/sprite_renderer.h"

using namespace combat_tests;

namespace {

// A held fire order at a point `distance` ahead.
void HoldFireOrder(BotBase& bot, bool grenadeMode, float distance) {
    bot.ForcePosition[units::BotPoint::ForceAttackPoint] = {0, 0, distance};
    bot.Boolean[BotBool::ForceAttackOrder] = true;
    bot.Boolean[BotBool::GunMode] = true;
    bot.Boolean[BotBool::GrenadeMode] = grenadeMode;
}

glm::vec3 LocalPoint(BotBase& bot, int slot) { return bot.Objects[slot]->GetTransform().LocalPosition(); }

}  // namespace

TEST(UnderBarrelLauncher, AHeldOrderLaunchesOnlyInGrenadeMode) {
    for (bool grenadeMode : {true, false}) {
        CombatWorld world;
        BotBase& bot = world.Ready(BotFaction::GUR, BotType::M4GL);
        HoldFireOrder(bot, grenadeMode, 3);  // next to the shooter: no test holds it back
        CombatWorld::TwinFireControl(bot);
        world.Frames(1);
        EXPECT_EQ(world.grenades.size(), grenadeMode ? 1u : 0u) << grenadeMode;
        EXPECT_EQ(world.bullets.size(), grenadeMode ? 0u : 1u) << grenadeMode;
    }
}

TEST(UnderBarrelLauncher, ALaunchLeavesTheRifleAloneAndEachReloadRunsItsLength) {
    struct Case {
        BotType kind;
        float seconds;
        int openPicture;  // -1: the rifle picture stays
        glm::vec2 readyHandB;
    };
    const Case cases[] = {
        {BotType::M4GL, 2.8f, 52, {0.48f, -0.25f}},
        {BotType::MK16GL, 2.8f, 89, {0.48f, -0.29f}},
        {BotType::AKMGL, 1.5f, -1, {0.34f, -0.25f}},
        {BotType::AK12GL, 1.5f, -1, {0.34f, -0.26f}},
    };
    for (const Case& c : cases) {
        const std::string what(units::KindName(c.kind));
        CombatWorld world;
        BotBase& bot = world.Ready(BotFaction::GUR, c.kind);
        bot.Ints[BotInt::RoundsLoaded] = 17;
        bot.Ints[BotInt::BurstCount] = 2;
        HoldFireOrder(bot, true, 60);
        CombatWorld::TwinFireControl(bot);
        bot.Boolean[BotBool::ForceAttackOrder] = false;  // one launch only

        EXPECT_TRUE(bot.Boolean[BotBool::WeaponBusy]) << what << ": the reload locks at once";
        EXPECT_EQ(bot.Ints[BotInt::RoundsLoaded], 17) << what;
        EXPECT_EQ(bot.Ints[BotInt::BurstCount], 2) << what;
        EXPECT_FALSE(bot.Boolean[BotBool::Jammed]) << what;
        EXPECT_FLOAT_EQ(bot.Floats[BotFloat::ReloadCheckDelay], 9) << what;
        EXPECT_FALSE(bot.Boolean[BotBool::ShotSinceReloadCheck]) << what;
        EXPECT_FLOAT_EQ(bot.Floats[BotFloat::ThinkDelay], 0) << what;

        const auto* picture = bot.Objects[BotObject::WeaponSprite]->GetComponent<engine::SpriteRenderer>();
        const engine::SpriteRef rifle = picture->sprite;
        world.Seconds(0.75f);
        const engine::SpriteRef expected = c.openPicture < 0 ? rifle : world.data->TheSprites[c.openPicture];
        EXPECT_EQ(picture->sprite, expected) << what;
        world.Seconds(c.seconds - 0.8f);
        EXPECT_TRUE(bot.Boolean[BotBool::WeaponBusy]) << what;
        world.Seconds(0.1f);
        EXPECT_FALSE(bot.Boolean[BotBool::WeaponBusy]) << what;
        EXPECT_EQ(picture->sprite, rifle) << what;
        const glm::vec3 handB = LocalPoint(bot, BotObject::HandB);
        EXPECT_NEAR(handB.x, c.readyHandB.x, 1e-5) << what;
        EXPECT_NEAR(handB.z, c.readyHandB.y, 1e-5) << what;
        EXPECT_EQ(bot.Ints[BotInt::RoundsLoaded], 17) << what;
    }
}

TEST(UnderBarrelLauncher, ALaunchPostponesAPendingReloadTestByNineSeconds) {
    CombatWorld world;
    BotBase& bot = world.Ready(BotFaction::APR, BotType::AKMGL);
    bot.Ints[BotInt::RoundsLoaded] = 12;                 // low enough for a top-up
    bot.Boolean[BotBool::ShotSinceReloadCheck] = true;   // a rifle shot before
    bot.Floats[BotFloat::ReloadCheckDelay] = 0.5f;
    bot.ForcePosition[units::BotPoint::ForceAttackPoint] = {0, 0, 50};
    CombatWorld::Fight(bot).AKMForceGrenadeAttack();
    world.Seconds(2);
    bot.Floats[BotFloat::ThinkDelay] = 100;  // no further decisions
    world.Seconds(6.8f);
    EXPECT_TRUE(bot.Boolean[BotBool::ShotSinceReloadCheck]) << "8.8 s after the launch the test still waits";
    EXPECT_FALSE(bot.Boolean[BotBool::WeaponBusy]);
    world.Seconds(0.4f);
    EXPECT_FALSE(bot.Boolean[BotBool::ShotSinceReloadCheck]) << "9.2 s after the launch it has run";
    EXPECT_TRUE(bot.Boolean[BotBool::WeaponBusy]) << "and started the tactical reload";
}

// A launch flies the heading to its aim point plus the aim drift, and lands on the
// point itself; a held order aims at the held point even while a target is in sight.
TEST(UnderBarrelLauncher, ALaunchFliesTheDriftedHeadingAtTheHeldPointOrTheTarget) {
    for (BotType kind : {BotType::M4GL, BotType::AKMGL, BotType::AK12GL, BotType::MK16GL}) {
        for (bool held : {true, false}) {
            const std::string what = std::string(units::KindName(kind)) + (held ? " held" : " aimed");
            CombatWorld world;
            BotBase& bot = world.Ready(BotFaction::GUR, kind);
            world.Aim(bot, world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {30, 0, 30}));
            if (held) HoldFireOrder(bot, true, 0);
            bot.ForcePosition[units::BotPoint::ForceAttackPoint] = {-20, 0, 20};
            bot.Floats[BotFloat::AimDrift] = 10;
            CombatWorld::TwinFireControl(bot);
            world.Frames(1);
            ASSERT_EQ(world.grenades.size(), 1u) << what;
            const StartedGrenade& g = world.grenades[0];
            const glm::vec3 point = held ? glm::vec3(-20, 0, 20) : glm::vec3(30, 0, 30);
            EXPECT_NEAR(g.targetPoint.x, point.x, 1e-4f) << what;
            EXPECT_NEAR(g.targetPoint.z, point.z, 1e-4f) << what;
            EXPECT_NEAR(std::remainder(g.heading - (held ? -35.0f : 55.0f), 360.0f), 0.0f, 1e-3f) << what;
        }
    }
}
