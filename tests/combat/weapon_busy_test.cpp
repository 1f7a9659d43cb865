// The weapon lock: who sets it, that it stays set along a chain of hand-overs,
// and that only the chain's last sequence clears it (with its settle delay).
#include <functional>

#include <gtest/gtest.h>

#include "combat_test_world.h"

using namespace combat_tests;
using combat::BotFight;

namespace {

// One chain of lists: the state set before it, the list that starts it, and the rounds expected
// once the last list has ended.
struct Chain {
    const char* what;
    BotType kind;
    int roundsBefore;
    bool jammed;
    std::function<engine::Sequence(BotFight&)> start;
    int roundsAfter;
};

// Frames until the lock is released, or -1; fails if it is released and set again.
int FramesUntilUnlocked(CombatWorld& world, BotBase& bot, int limit) {
    // The world moves before the lock is read, so the result is the number of frames run, at least
    // 1.
    for (int frame = 1; frame <= limit; ++frame) {
        world.Frames(1);
        if (!bot.Boolean[BotBool::WeaponBusy]) return frame;
    }
    return -1;
}

}  // namespace

TEST(WeaponBusy, HeldAlongEveryHandOverAndClearedOnceAtTheChainsEnd) {
    // The counts follow from the lists: an MP5 with 7 rounds keeps 1 and gets 30, so 31; an empty
    // one ends on 30; a jam cleared with 12 left keeps its 12.
    const Chain chains[] = {
        {"tactical reload leaves a magazine and one", BotType::MP5, 7, false,
         [](BotFight& f) { return f.MP5Reload(1, 0.5f); }, 31},
        {"empty reload hands over to the charging handle", BotType::MP5, 0, false,
         [](BotFight& f) { return f.MP5Reload(0, 0.5f); }, 30},
        {"jam with rounds left: cleared, nothing lost", BotType::AK105, 12, true,
         [](BotFight& f) { return f.AK105FixMalfunction(); }, 12},
        {"jam on the last round: the empty reload follows", BotType::MP5, 0, true,
         [](BotFight& f) { return f.MP5FixMalfunction(); }, 30},
        {"jam on the last round of a held-open weapon: locked back first", BotType::M16, 0, true,
         [](BotFight& f) { return f.M16FixMalfunction(); }, 30},
        {"bolt opened for a reload", BotType::M24, 0, false, [](BotFight& f) { return f.M24Recharge(1, 0.5f); }, 5},
        {"closed-bolt reload ends with the bolt cycled", BotType::M24, 0, false,
         [](BotFight& f) { return f.M24Reload(0, 0.5f, false); }, 5},
        {"bolt-action tactical reload", BotType::SV98, 3, false,
         [](BotFight& f) { return f.SV98Reload(1, 0.5f, false); }, 11},
    };
    for (const Chain& c : chains) {
        CombatWorld world;
        BotBase& bot = world.Ready(BotFaction::GUR, c.kind);
        ASSERT_FALSE(bot.Boolean[BotBool::WeaponBusy]) << c.what;
        bot.Ints[BotInt::RoundsLoaded] = c.roundsBefore;
        bot.Boolean[BotBool::Jammed] = c.jammed;
        // Zeroed so that a delay above 0 after the release must have been added while the chain
        // ran.
        bot.Floats[BotFloat::ThinkDelay] = 0;
        bot.Boolean[BotBool::WeaponBusy] = true;  // as every caller of a magazine reload does
        BotFight& fight = CombatWorld::Fight(bot);
        fight.StartSequence(c.start(fight));
        const int frames = FramesUntilUnlocked(world, bot, 600);
        // This also stops on -1, when the lock outlasts the 600 frames.
        ASSERT_GT(frames, 30) << c.what << ": released before the chain could have ended";
        EXPECT_EQ(bot.Ints[BotInt::RoundsLoaded], c.roundsAfter) << c.what;
        EXPECT_FALSE(bot.Boolean[BotBool::Jammed]) << c.what;
        EXPECT_GT(bot.Floats[BotFloat::ThinkDelay], 0.0f) << c.what << ": the settle delay comes with the release";
        // FramesUntilUnlocked returns at the first release, so a list still running could only
        // show afterwards, by a lock held at the end of these seconds or a changed round count.
        world.Seconds(3);
        EXPECT_FALSE(bot.Boolean[BotBool::WeaponBusy]) << c.what << ": nothing is left running that locks again";
        EXPECT_EQ(bot.Ints[BotInt::RoundsLoaded], c.roundsAfter) << c.what;
    }
}

TEST(WeaponBusy, TheStartStepLocksUntilReadyEndsAndTheUnitHoldsStillMeanwhile) {
    CombatWorld world;
    BotBase& bot = world.Spawn(BotFaction::GUR, BotType::MK17);
    BotBase& zombie = world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {10, 0, 0});
    world.Frames(1);
    EXPECT_TRUE(bot.Boolean[BotBool::WeaponBusy]) << "set right after the Ready started";
    // The bot gets a target before its rounds are noted; without one, an unchanged count would not
    // show that the lock holds its fire.
    world.Aim(bot, zombie);
    const int rounds = bot.Ints[BotInt::RoundsLoaded];
    const int frames = FramesUntilUnlocked(world, bot, 300);
    EXPECT_GT(frames, 30);
    EXPECT_EQ(bot.Ints[BotInt::RoundsLoaded], rounds) << "no shot while the weapon is readied";
    EXPECT_TRUE(bot.Boolean[BotBool::GunMode]) << "AllowGuns copied at the Ready's end";
    EXPECT_FALSE(bot.Boolean[BotBool::KnifeInHand]);
}

TEST(WeaponBusy, KindsWithoutAGunNeverLock) {
    for (BotType t : {BotType::MELEE, BotType::SHIELD, BotType::ZOMBIECOFFIN, BotType::ZOMBIEBOOMERSHIELD}) {
        CombatWorld world;
        BotBase& bot = world.Spawn(BotFaction::ZOMBIE, t);
        // The lock is read after each of the 60 frames, so one that was set and soon cleared is
        // caught too.
        for (int i = 0; i < 60; ++i) {
            world.Frames(1);
            ASSERT_FALSE(bot.Boolean[BotBool::WeaponBusy]) << units::KindName(t);
        }
    }
}

// The chain's last step adds its settle delay to whatever ThinkDelay still holds.
TEST(WeaponBusy, TheChainsLastStepAddsItsSettleDelayToTheDelayLeft) {
    struct Case {
        const char* what;
        BotType kind;
        int rounds;
        bool jammed;
        std::function<engine::Sequence(BotFight&)> start;  // none: the Ready of the start step
        // The range of the chain's last list, not of the one started: the MP5's empty reload
        // expects the 0.3 to 0.9 of its charging, while its tactical reload ends by itself with
        // 0.3 to 0.5.
        combat::Range settle;
    };
    const Case cases[] = {
        {"ready", BotType::SR2M, 30, false, nullptr, {0.3f, 0.5f}},
        {"tactical reload", BotType::MP5, 9, false, [](BotFight& f) { return f.MP5Reload(1, 0.1f); }, {0.3f, 0.5f}},
        {"charging after an empty reload", BotType::MP5, 0, false, [](BotFight& f) { return f.MP5Reload(0, 0.5f); },
         {0.3f, 0.9f}},
        {"jam cleared with rounds left", BotType::P90, 20, true, [](BotFight& f) { return f.P90FixMalfunction(); },
         {0.3f, 0.5f}},
        {"launcher reload", BotType::GL40PSA, 0, false, [](BotFight& f) { return f.GL40Reload(1); }, {0.5f, 1.0f}},
    };
    // Far above the largest settle of 1.0, so a delay that replaced the old one instead of adding
    // to it would fall well below the lower limit.
    constexpr float kLeft = 10;
    for (const Case& c : cases) {
        CombatWorld world;
        // An empty start leaves the unit as spawned, so that its own start step runs the Ready;
        // the other cases need a unit that has finished it.
        BotBase& bot = c.start ? world.Ready(BotFaction::GUR, c.kind) : world.Spawn(BotFaction::GUR, c.kind);
        bot.Boolean[BotBool::FireAtWill] = false;
        if (c.start) {
            bot.Ints[BotInt::RoundsLoaded] = c.rounds;
            bot.Boolean[BotBool::Jammed] = c.jammed;
            bot.Boolean[BotBool::WeaponBusy] = true;
            BotFight& fight = CombatWorld::Fight(bot);
            fight.StartSequence(c.start(fight));
        } else {
            world.Frames(1);  // the start step
        }
        ASSERT_TRUE(bot.Boolean[BotBool::WeaponBusy]) << c.what;
        for (int frame = 0; frame < 600 && bot.Boolean[BotBool::WeaponBusy]; ++frame) {
            // Refilled before each frame, because the delay runs down meanwhile and the frame of
            // the release is not known beforehand.
            bot.Floats[BotFloat::ThinkDelay] = kLeft;
            world.Frames(1);
        }
        ASSERT_FALSE(bot.Boolean[BotBool::WeaponBusy]) << c.what;
        const float delay = bot.Floats[BotFloat::ThinkDelay];
        // The delay may lose one frame's time in the frame that adds the settle, so the lower
        // limit gives way by kFrame. For the MP5's tactical reload the result lies between 10.3 -
        // kFrame and 10.5.
        EXPECT_GE(delay, kLeft - kFrame + c.settle.lo - 1e-4f) << c.what;
        EXPECT_LE(delay, kLeft + c.settle.hi + 1e-4f) << c.what;
    }
}
