// The under-barrel launcher choice: a grenade for a target beyond the weapon's
// minimum distance and within 100, when no friend stands within the outer blast
// radius of it and no wall is in the way; the rifle otherwise, which sets its
// miss delay when it cannot fire either.
#include <gtest/gtest.h>

#include "combat_test_world.h"

using namespace combat_tests;

TEST(LauncherChoice, GrenadeOrRifleByDistanceFriendsAndWalls) {
    struct Case {
        const char* what;
        BotType kind;
        float distance;
        bool friendNearTarget, wall, unitInTheWay;
        bool grenade;
        bool bullet;  // the rifle's Attack when the launcher is not chosen
        float friendOffset = 3;  // how far from the target the friend stands
    };
    const Case cases[] = {
        {"M4GL at its minimum", BotType::M4GL, 35.0f, false, false, false, false, true},
        {"M4GL just beyond it", BotType::M4GL, 35.01f, false, false, false, true, false},
        {"AKMGL at 30", BotType::AKMGL, 30.0f, false, false, false, false, true},
        {"AKMGL beyond 30", BotType::AKMGL, 30.01f, false, false, false, true, false},
        {"MK16GL at 40", BotType::MK16GL, 40.0f, false, false, false, false, true},
        {"MK16GL beyond 40", BotType::MK16GL, 40.01f, false, false, false, true, false},
        {"AK12GL at 30", BotType::AK12GL, 30.0f, false, false, false, false, true},
        {"AK12GL beyond 30", BotType::AK12GL, 30.01f, false, false, false, true, false},
        {"at 100 still a grenade", BotType::AK12GL, 100.0f, false, false, false, true, false},
        {"beyond 100: the rifle, out of its range", BotType::AK12GL, 100.5f, false, false, false, false, false},
        {"M4GL at 100", BotType::M4GL, 100.0f, false, false, false, true, false},
        {"M4GL beyond 100", BotType::M4GL, 100.05f, false, false, false, false, false},
        {"AKMGL at 100", BotType::AKMGL, 100.0f, false, false, false, true, false},
        {"AKMGL beyond 100", BotType::AKMGL, 100.05f, false, false, false, false, false},
        {"MK16GL at 100", BotType::MK16GL, 100.0f, false, false, false, true, false},
        {"MK16GL beyond 100", BotType::MK16GL, 100.05f, false, false, false, false, false},
        {"a friend near the target", BotType::M4GL, 50.0f, true, false, false, false, true},
        {"a friend near a target beyond the rifle's range", BotType::M4GL, 70.0f, true, false, false, false, false},
        {"a friend at the blast area's outer edge", BotType::M4GL, 50.0f, true, false, false, false, true, 10.5f},
        {"a wall in the way", BotType::M4GL, 50.0f, false, true, false, false, false},
        {"a unit in the line of fire", BotType::M4GL, 50.0f, false, false, true, true, false},
    };
    for (const Case& c : cases) {
        CombatWorld world;
        const BotFaction side = c.kind == BotType::MK16GL ? BotFaction::PSA
                                : c.kind == BotType::M4GL ? BotFaction::GUR
                                                          : BotFaction::APR;
        BotBase& shooter = world.Solid(side, c.kind, {0, 0, 0});
        BotBase& target = world.Solid(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {0, 0, c.distance});
        target.Floats[BotFloat::FightMoveTimer] = 1000.0f;
        if (c.friendNearTarget) world.Solid(side, BotType::MELEE, {c.friendOffset, 0, c.distance});
        if (c.wall) world.Wall({0, 0, c.distance / 2}, {10, 1});
        if (c.unitInTheWay) world.Solid(side, BotType::MELEE, {0, 0, c.distance / 2});
        world.Seconds(3);  // readied
        world.Aim(shooter, target);
        shooter.Floats[BotFloat::ThinkDelay] = 0;
        shooter.Boolean[BotBool::FireAtWill] = true;
        CombatWorld::TwinFireControl(shooter);
        // Neither fired: the rifle's Attack missed and set its miss delay.
        if (!c.grenade && !c.bullet) {
            EXPECT_FLOAT_EQ(shooter.Floats[BotFloat::ThinkDelay], 0.5f) << c.what;
        }
        world.Frames(1);
        EXPECT_EQ(world.grenades.size(), c.grenade ? 1u : 0u) << c.what;
        EXPECT_EQ(world.bullets.size(), c.bullet ? 1u : 0u) << c.what;
    }
}
