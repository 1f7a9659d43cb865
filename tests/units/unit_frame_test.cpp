// The per-frame step (timers, aim drift, lapsed flags, force moves) and the
// drop of lost targets.
#include <algorithm>

#include <gtest/gtest.h>

#include <fmt/core.h>

#include "combat/bot_fight.h"
#include "unit_test_world.h"
#include "units/bot_patrol.h"
#include "units/bot_search.h"
#include "units/bot_slots.h"

using namespace unit_tests;
using namespace units;

TEST(UnitTimers, CountDownToZeroAndLeaveParkedValuesAlone) {
    UnitTestWorld world;
    BotBase& bot = world.Spawn(BotFaction::GUR, BotType::M4);
    // Only the record's own countdown is under test: the attack logic writes ThinkDelay,
    // patrol walking PatrolTimer.
    world.scene.Destroy(bot.GetComponent<combat::BotFight>());
    world.scene.Destroy(bot.GetComponent<BotPatrol>());
    world.Frames(1);
    for (int slot : UnitTimers) bot.Floats[slot] = 0.5f;
    bot.Floats[BotFloat::ThinkDelay] = -2.0f;  // a caller parked it below 0
    bot.Floats[BotFloat::PatrolTimer] = 0.0f;
    bot.Floats[BotFloat::SightRange] = 100.0f;
    world.Seconds(0.25f);
    for (int slot : UnitTimers) {
        if (slot == BotFloat::ThinkDelay || slot == BotFloat::PatrolTimer) continue;
        EXPECT_NEAR(bot.Floats[slot], 0.25f, 1e-4) << kBotFloatNames[slot];
    }
    world.Seconds(1);
    for (int slot : UnitTimers) {
        if (slot == BotFloat::ThinkDelay) continue;
        // The search and fight-move loops wind their timers up again as they reach 0.
        if (slot == BotFloat::SearchTimer || slot == BotFloat::FightMoveTimer) {
            EXPECT_GT(bot.Floats[slot], 0.0f) << kBotFloatNames[slot];
            EXPECT_LE(bot.Floats[slot], 1.0f) << kBotFloatNames[slot];
            continue;
        }
        EXPECT_EQ(bot.Floats[slot], 0.0f) << kBotFloatNames[slot];
    }
    EXPECT_EQ(bot.Floats[BotFloat::ThinkDelay], -2.0f);
    EXPECT_EQ(bot.Floats[BotFloat::SightRange], 100.0f);  // not a timer
}

TEST(UnitTimers, StopWhileFrozen) {
    UnitTestWorld world;
    BotBase& bot = world.Spawn(BotFaction::PSA, BotType::MK16);
    world.Frames(1);
    bot.Floats[BotFloat::ThinkDelay] = 1.0f;
    bot.Floats[BotFloat::AimDrift] = 2.0f;
    bot.EnterFrozen();
    world.Seconds(2);
    EXPECT_EQ(bot.Floats[BotFloat::ThinkDelay], 1.0f);
    EXPECT_EQ(bot.Floats[BotFloat::AimDrift], 2.0f);
    EXPECT_EQ(UnitTestWorld::Mover(bot).pathResets, 1);
}

TEST(UnitTimers, AimDriftReturnsToZeroAtTwiceTheFrameTime) {
    for (float drift : {-3.0f, 3.0f}) {
        UnitTestWorld world;
        BotBase& bot = world.Spawn(BotFaction::GUR, BotType::M4);
        world.Frames(1);
        bot.Floats[BotFloat::AimDrift] = drift;
        world.Seconds(1.0f);
        EXPECT_NEAR(bot.Floats[BotFloat::AimDrift], drift / 3.0f, 1e-4);
        world.Seconds(0.5f);
        EXPECT_NEAR(bot.Floats[BotFloat::AimDrift], 0.0f, 1e-5);  // float steps may leave a hair
        world.Frames(1);
        EXPECT_EQ(bot.Floats[BotFloat::AimDrift], 0.0f);  // and it never overshoots
    }
}

TEST(UnitTimers, FlagsLapseWithTheirTimers) {
    UnitTestWorld world;
    BotBase& bot = world.Spawn(BotFaction::APR, BotType::AK12);
    world.Frames(1);
    bot.Boolean[BotBool::FiredRecently] = true;
    bot.Floats[BotFloat::FiringStateTimer] = 0.5f;
    for (int f = 0; f < 4; ++f) {
        bot.Boolean[BotBool::SpottedBy + f] = true;
        bot.Floats[BotFloat::SpottedTimers + f] = f == 2 ? 5.0f : 0.2f;
    }
    world.Seconds(0.4f);
    EXPECT_TRUE(bot.Boolean[BotBool::FiredRecently]);
    for (int f = 0; f < 4; ++f) EXPECT_EQ(bot.Boolean[BotBool::SpottedBy + f], f == 2) << "spotted by " << f;
    world.Seconds(0.2f);
    EXPECT_FALSE(bot.Boolean[BotBool::FiredRecently]);
    EXPECT_TRUE(bot.Boolean[BotBool::SpottedBy + 2]);
}

TEST(ForceMove, ReissuesEveryTenthToFifthOfASecondUntilArrival) {
    UnitTestWorld world;
    BotBase& bot = world.Spawn(BotFaction::GUR, BotType::M4);
    world.Frames(1);
    MoverLog& mover = UnitTestWorld::Mover(bot);
    mover.remaining = 12.0f;
    bot.Boolean[BotBool::ForceMoving] = true;
    bot.ForcePosition[BotPoint::ForceMovePoint] = {20, 0, 30};
    bot.Floats[BotFloat::RepathTimer] = 0.0f;
    world.Seconds(2);
    EXPECT_GE(mover.destinations, 10);  // at most 0.2 s apart
    EXPECT_LE(mover.destinations, 21);  // at least 0.1 s apart
    EXPECT_EQ(mover.destination, glm::vec3(20, 0, 30));
    EXPECT_EQ(mover.speed, bot.Floats[BotFloat::MoveSpeed]);
    EXPECT_TRUE(bot.Boolean[BotBool::ForceMoving]);

    mover.remaining = 0.0f;
    world.Seconds(0.25f);
    EXPECT_FALSE(bot.Boolean[BotBool::ForceMoving]);
    EXPECT_EQ(bot.ForcePosition[BotPoint::ForceMovePoint], glm::vec3(0.0f));
    const int issued = mover.destinations;
    world.Seconds(1);
    EXPECT_EQ(mover.destinations, issued);
}

TEST(ForceMove, AUnitWithNeitherPermissionHoldsItsPointAfterArriving) {
    UnitTestWorld world;
    BotBase& bot = world.Spawn(BotFaction::PSA, BotType::SVD, {4, 0, 4});
    bot.Boolean[BotBool::MoveAllowed] = false;
    bot.Boolean[BotBool::PatrolAllowed] = false;
    world.Frames(1);
    MoverLog& mover = UnitTestWorld::Mover(bot);
    mover.remaining = 0.0f;
    world.Seconds(1);
    EXPECT_TRUE(bot.Boolean[BotBool::ForceMoving]);
    EXPECT_EQ(bot.ForcePosition[BotPoint::ForceMovePoint], glm::vec3(4, 0, 4));
    EXPECT_GE(mover.destinations, 5);
    EXPECT_EQ(mover.destination, glm::vec3(4, 0, 4));
}

// Either permission lets a force move end where it arrives.
TEST(ForceMove, EitherPermissionEndsTheMoveOnArrival) {
    struct Case {
        bool move, patrol;
    };
    for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(fmt::format("move {} patrol {}", c.move, c.patrol));
        UnitTestWorld world;
        BotBase& bot = world.Spawn(BotFaction::GUR, BotType::M4);
        world.Frames(1);
        bot.Boolean[BotBool::MoveAllowed] = c.move;
        bot.Boolean[BotBool::PatrolAllowed] = c.patrol;
        UnitTestWorld::Mover(bot).remaining = 0.0f;
        bot.EnterForceMove({8, 0, 3});
        world.Seconds(0.25f);
        EXPECT_FALSE(bot.Boolean[BotBool::ForceMoving]);
        EXPECT_EQ(bot.ForcePosition[BotPoint::ForceMovePoint], glm::vec3(0.0f));
    }
}

TEST(CheckTargetLoop, ATargetThatVanishedIsDroppedEvenWhileFrozen) {
    UnitTestWorld world;
    BotBase& bot = world.Spawn(BotFaction::GUR, BotType::M4);
    BotBase& enemy = world.Spawn(BotFaction::APR, BotType::AKM, {10, 0, 0});
    world.Frames(1);
    bot.Objects[BotObject::TargetObject] = &enemy.Object();
    bot.Boolean[BotBool::HasTarget] = true;
    bot.Boolean[BotBool::UnitFrozen] = true;
    world.scene.Destroy(&enemy.Object());
    world.Seconds(1.05f);
    EXPECT_FALSE(bot.Boolean[BotBool::HasTarget]);
}

TEST(CheckTargetLoop, ADeadTargetIsDroppedAndTheSearchRunsAgain) {
    UnitTestWorld world;
    BotBase& bot = world.Spawn(BotFaction::GUR, BotType::M4);
    BotBase& enemy = world.Spawn(BotFaction::APR, BotType::AKM, {10, 0, 0});
    BotBase& other = world.Spawn(BotFaction::APR, BotType::AKM, {20, 0, 0});
    world.scene.Destroy(bot.GetComponent<BotSearch>());  // it would pick the other enemy at once
    world.Frames(1);
    bot.Objects[BotObject::TargetObject] = &enemy.Object();
    bot.Boolean[BotBool::HasTarget] = true;
    bot.Floats[BotFloat::SearchTimer] = 50.0f;
    enemy.Damage(10000, BotFaction::GUR);  // the corpse keeps no record
    // The check comes within a second; the patrol timer is drawn in the frame of the drop.
    for (int frame = 0; frame < 63 && bot.Boolean[BotBool::HasTarget]; ++frame) world.Frames(1);
    EXPECT_FALSE(bot.Boolean[BotBool::HasTarget]);
    EXPECT_FALSE(bot.Objects[BotObject::TargetObject]);
    EXPECT_EQ(bot.Floats[BotFloat::SearchTimer], 0.0f);
    EXPECT_GE(bot.Floats[BotFloat::PatrolTimer], 0.95f);
    EXPECT_LE(bot.Floats[BotFloat::PatrolTimer], 2.0f);

    // A live target stays; a record marked dead is dropped only while not frozen.
    bot.Objects[BotObject::TargetObject] = &other.Object();
    bot.Boolean[BotBool::HasTarget] = true;
    world.Seconds(2);
    EXPECT_TRUE(bot.Boolean[BotBool::HasTarget]);
    other.Boolean[BotBool::IsDead] = true;
    bot.Boolean[BotBool::UnitFrozen] = true;
    world.Seconds(2);
    EXPECT_TRUE(bot.Boolean[BotBool::HasTarget]);
    EXPECT_TRUE(bot.Objects[BotObject::TargetObject].Is(&other.Object()));
    bot.Boolean[BotBool::UnitFrozen] = false;
    world.Seconds(1.05f);
    EXPECT_FALSE(bot.Boolean[BotBool::HasTarget]);
    EXPECT_FALSE(bot.Objects[BotObject::TargetObject]);
}

// The target check comes 0.2 to 1 s after the one before it, and every drop
// of a dead target gives the patrol 1 to 2 s before its next leg. A wait ends
// in the first frame that reaches it: at 60 frames a second 0.2 s is 12 frames
// and 1 s is 60, so a wait drawn from anything wider than [0.2, 1] shows.
TEST(CheckTargetLoop, ChecksEveryFifthOfASecondToASecondAndEachDropDrawsThePatrolWait) {
    UnitTestWorld world;
    BotBase& bot = world.Spawn(BotFaction::GUR, BotType::M4);
    BotBase& enemy = world.Spawn(BotFaction::APR, BotType::AKM, {10, 0, 0});
    // Only the check writes the target and the patrol timer here.
    world.scene.Destroy(bot.GetComponent<BotSearch>());
    world.scene.Destroy(bot.GetComponent<BotPatrol>());
    world.scene.Destroy(bot.GetComponent<combat::BotFight>());
    world.Frames(1);
    enemy.Boolean[BotBool::IsDead] = true;  // its record stays: every check drops it
    const auto aim = [&] {
        bot.Objects[BotObject::TargetObject] = &enemy.Object();
        bot.Boolean[BotBool::HasTarget] = true;
    };
    aim();
    for (int frame = 0; frame < 63 && bot.Boolean[BotBool::HasTarget]; ++frame) world.Frames(1);
    ASSERT_FALSE(bot.Boolean[BotBool::HasTarget]) << "the first check";
    float shortest = 10.0f, longest = 0.0f, lowPatrol = 10.0f, highPatrol = 0.0f;
    for (int drop = 0; drop < 100; ++drop) {
        aim();  // right after the check that dropped the last one
        int frames = 0;
        while (bot.Boolean[BotBool::HasTarget] && frames < 180) {
            world.Frames(1);
            ++frames;
        }
        ASSERT_FALSE(bot.Boolean[BotBool::HasTarget]) << drop;
        EXPECT_GE(frames, 12) << drop;
        EXPECT_LE(frames, 60) << drop;
        const float wait = frames * kFrame;
        const float patrol = bot.Floats[BotFloat::PatrolTimer];
        EXPECT_GE(patrol, 1.0f) << drop;  // drawn in the frame of the drop, not yet counted down
        EXPECT_LE(patrol, 2.0f) << drop;
        shortest = std::min(shortest, wait);
        longest = std::max(longest, wait);
        lowPatrol = std::min(lowPatrol, patrol);
        highPatrol = std::max(highPatrol, patrol);
    }
    // Both draws spread over their whole ranges.
    EXPECT_LT(shortest, 0.25f);
    EXPECT_GT(longest, 0.95f);
    EXPECT_LT(lowPatrol, 1.2f);
    EXPECT_GT(highPatrol, 1.8f);
}

// A frozen unit keeps a target killed during the pause, corpse and all, and
// drops it within a second of the release.
TEST(CheckTargetLoop, ATargetKilledDuringThePauseIsDroppedOnlyAfterIt) {
    UnitTestWorld world;
    BotBase& bot = world.Spawn(BotFaction::GUR, BotType::M4);
    BotBase& enemy = world.Spawn(BotFaction::APR, BotType::AKM, {10, 0, 0});
    world.Frames(1);
    engine::GameObject& corpse = enemy.Object();
    bot.Objects[BotObject::TargetObject] = &corpse;
    bot.Boolean[BotBool::HasTarget] = true;
    bot.Boolean[BotBool::UnitFrozen] = true;
    bot.Floats[BotFloat::SearchTimer] = 50.0f;
    enemy.Damage(10000, BotFaction::GUR);  // the corpse stays, without its record
    world.Seconds(2);
    ASSERT_TRUE(corpse.IsAlive());
    EXPECT_TRUE(bot.Boolean[BotBool::HasTarget]);
    EXPECT_TRUE(bot.Objects[BotObject::TargetObject].Is(&corpse));
    EXPECT_EQ(bot.Floats[BotFloat::SearchTimer], 50.0f);
    bot.Boolean[BotBool::UnitFrozen] = false;
    world.Seconds(1.05f);
    EXPECT_FALSE(bot.Boolean[BotBool::HasTarget]);
    EXPECT_FALSE(bot.Objects[BotObject::TargetObject]);
}
