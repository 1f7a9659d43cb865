// The reload watcher: after a shot and a quiet spell it tops up only when every
// condition holds, and clears its shot flag whatever it found.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "combat_test_world.h"

using namespace combat_tests;

namespace {

// Drives the reload watcher by writing a unit's round count, timers and flags directly, stepping
// frames and reading what changed. Setting ShotSinceReloadCheck with a ReloadCheckDelay arms the
// watcher; once the delay has run out it clears the flag and, if its conditions hold, starts a
// reload. A started reload shows as a raised pathResets count on the unit's mover and as
// WeaponBusy. A large ThinkDelay keeps the unit's own decisions from disturbing this. The tests
// cover the conditions, the freeze, the threshold of each listed kind and the timing against a
// plain reload order.
struct Case {
    const char* what;
    BotType kind;
    int rounds;
    std::function<void(CombatWorld&, BotBase&)> setup;
    bool reloads;
    // A partly loaded MP5 ends at 31, one more than the 30 of the full-magazine row. Rows that
    // must not reload repeat their starting count here.
    int roundsAfter;
};

void Nothing(CombatWorld&, BotBase&) {}
void Flag(BotBase& b, int slot, bool v) { b.Boolean[slot] = v; }

}  // namespace

TEST(ReloadWatcher, TopsUpOnlyWhenEveryConditionHoldsAndAlwaysClearsTheShotFlag) {
    const Case cases[] = {
        {"quiet, no target, one shot fired", BotType::MP5, 29, Nothing, true, 31},
        {"full magazine", BotType::MP5, 30, Nothing, false, 30},
        {"weapon busy", BotType::MP5, 10, [](CombatWorld&, BotBase& b) { Flag(b, BotBool::WeaponBusy, true); }, false, 10},
        {"knife only", BotType::MP5, 10, [](CombatWorld&, BotBase& b) { Flag(b, BotBool::GunMode, false); }, false, 10},
        {"jammed", BotType::MP5, 10, [](CombatWorld&, BotBase& b) { Flag(b, BotBool::Jammed, true); }, false, 10},
        {"knife drawn", BotType::MP5, 10, [](CombatWorld&, BotBase& b) { Flag(b, BotBool::KnifeInHand, true); }, false, 10},
        {"fire order held", BotType::MP5, 10, [](CombatWorld&, BotBase& b) { Flag(b, BotBool::ForceAttackOrder, true); }, false, 10},
        {"target in open sight", BotType::MP5, 10,
         [](CombatWorld& w, BotBase& b) { w.Aim(b, w.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {0, 0, 40})); },
         false, 10},
        {"target hidden behind a wall", BotType::MP5, 10,
         [](CombatWorld& w, BotBase& b) {
             w.Aim(b, w.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {0, 0, 40}));
             w.Wall({0, 0, 20}, {10, 1});
         },
         true, 31},
        {"bolt action at its threshold", BotType::M24, 4, Nothing, true, 6},
        {"bolt action above it", BotType::M24PSA, 10, Nothing, false, 10},
        {"launcher never", BotType::GL40, 0, Nothing, false, 0},
    };
    for (const Case& c : cases) {
        CombatWorld world;
        BotBase& bot = world.Ready(BotFaction::GUR, c.kind);
        bot.Floats[BotFloat::ThinkDelay] = 100;  // keep the per-frame step out of it
        bot.Ints[BotInt::RoundsLoaded] = c.rounds;
        bot.Ints[BotInt::BurstCount] = 3;
        // Runs after the round and burst counts are written and before the watcher is armed, so a
        // row's flags, target or wall are in place when the check comes due.
        c.setup(world, bot);
        // The counter tells whether a reload began where WeaponBusy could not: the weapon-busy row
        // sets that flag itself.
        const int resets = UnitTestWorld::Mover(bot).pathResets;
        bot.Floats[BotFloat::ReloadCheckDelay] = 0.5f;
        bot.Boolean[BotBool::ShotSinceReloadCheck] = true;
        // At 60 frames a second 20 frames are about 0.33 s, short of the 0.5 s delay, so the flag
        // must still stand. The 12 frames after that bring the total to about 0.53 s, just past
        // it.
        world.Frames(20);
        EXPECT_TRUE(bot.Boolean[BotBool::ShotSinceReloadCheck]) << c.what << ": waits for the quiet spell";
        world.Frames(12);
        EXPECT_FALSE(bot.Boolean[BotBool::ShotSinceReloadCheck]) << c.what;
        EXPECT_EQ(UnitTestWorld::Mover(bot).pathResets > resets, c.reloads) << c.what;
        if (c.reloads) {
            EXPECT_TRUE(bot.Boolean[BotBool::WeaponBusy]) << c.what;
            EXPECT_EQ(bot.Ints[BotInt::BurstCount], 0) << c.what;
        }
        // Long enough for a started reload to finish and load its rounds. In the other rows it
        // shows that no late reload changes the count.
        world.Seconds(6);
        EXPECT_EQ(bot.Ints[BotInt::RoundsLoaded], c.roundsAfter) << c.what;
    }
}

TEST(ReloadWatcher, HoldsWhileFrozen) {
    CombatWorld world;
    BotBase& bot = world.Ready(BotFaction::GUR, BotType::AK12);
    bot.Floats[BotFloat::ThinkDelay] = 100;
    bot.Ints[BotInt::RoundsLoaded] = 5;
    bot.Boolean[BotBool::ShotSinceReloadCheck] = true;
    bot.EnterFrozen();  // the record's timers stop too
    // Written after the freeze begins, so the check is already due for the whole two seconds and
    // nothing but the freeze holds it back.
    bot.Floats[BotFloat::ReloadCheckDelay] = 0;
    world.Seconds(2);
    EXPECT_TRUE(bot.Boolean[BotBool::ShotSinceReloadCheck]);
    EXPECT_FALSE(bot.Boolean[BotBool::WeaponBusy]);
    // The pause is ended by clearing the flag directly. The delay is still zero and 5 rounds are
    // low enough for a top-up, so a single frame must do.
    bot.Boolean[BotBool::UnitFrozen] = false;
    world.Frames(1);
    EXPECT_TRUE(bot.Boolean[BotBool::WeaponBusy]) << "the check runs in the frame the pause ends";
    EXPECT_FALSE(bot.Boolean[BotBool::ShotSinceReloadCheck]);
}

TEST(ReloadWatcher, EachKindTopsUpAtItsThresholdAndNotAbove) {
    struct Kind {
        BotType kind;
        int threshold;
        // False for the shotguns, whose top-up leaves the burst count of 3 written by the check as
        // it was; the other kinds set it to 0.
        bool clearsBurst;
    };
    const Kind kinds[] = {
        {BotType::M590, 8, false},   {BotType::M590PSA, 8, false}, {BotType::M870, 4, false},  {BotType::MR133, 6, false},
        {BotType::M12K, 4, false},   {BotType::MP5, 29, true},     {BotType::MP7A1, 39, true}, {BotType::MP7A2, 39, true},
        {BotType::P90, 49, true},    {BotType::PP1901, 29, true},  {BotType::SR2M, 29, true},  {BotType::M16, 29, true},
        {BotType::M4, 29, true},     {BotType::M4GL, 29, true},    {BotType::M16PSA, 29, true}, {BotType::MK18, 29, true},
        {BotType::AKM, 29, true},    {BotType::AKMGL, 29, true},   {BotType::AK12, 29, true},  {BotType::AK12GL, 29, true},
        {BotType::AK105, 29, true},  {BotType::ASVAL, 19, true},   {BotType::MK16, 29, true},  {BotType::MK16GL, 29, true},
        {BotType::MK17, 19, true},   {BotType::M14, 19, true},     {BotType::MK14, 19, true},  {BotType::M17, 19, true},
        {BotType::M24, 4, true},     {BotType::M24PSA, 9, true},   {BotType::SV98, 9, true},   {BotType::SVD, 9, true},
        {BotType::VSS, 19, true},
    };
    for (const Kind& k : kinds) {
        const std::string what(units::KindName(k.kind));
        CombatWorld world;
        BotBase& bot = world.Ready(BotFaction::GUR, k.kind);
        bot.Floats[BotFloat::ThinkDelay] = 100;  // keep the per-frame step out of it
        // Arms the watcher afresh with the given round count and no delay left, runs three frames
        // and returns whether a reload began. The shot flag must be cleared whichever way the
        // check goes.
        const auto check = [&](int rounds) {
            bot.Ints[BotInt::RoundsLoaded] = rounds;
            bot.Ints[BotInt::BurstCount] = 3;
            bot.Floats[BotFloat::ReloadCheckDelay] = 0;
            bot.Boolean[BotBool::ShotSinceReloadCheck] = true;
            const int resets = UnitTestWorld::Mover(bot).pathResets;
            world.Frames(3);
            EXPECT_FALSE(bot.Boolean[BotBool::ShotSinceReloadCheck]) << what;
            return UnitTestWorld::Mover(bot).pathResets > resets;
        };
        // The count above the threshold has to come first, because both checks use the same unit:
        // a started reload would leave WeaponBusy set, and a busy weapon blocks the next top-up.
        // For the MP5 this tries 30 rounds, which must do nothing, and then 29, which must reload.
        EXPECT_FALSE(check(k.threshold + 1)) << what << ": above the threshold";
        EXPECT_FALSE(bot.Boolean[BotBool::WeaponBusy]) << what;
        EXPECT_TRUE(check(k.threshold)) << what << ": at the threshold";
        EXPECT_TRUE(bot.Boolean[BotBool::WeaponBusy]) << what;
        EXPECT_EQ(bot.Ints[BotInt::BurstCount], k.clearsBurst ? 0 : 3) << what;
    }
}

// The watcher's top-up waits half a second before its first move, the player's
// reload order a tenth; the rest of the reload is the same list, so the watcher's
// ends 0.4 s later.
TEST(ReloadWatcher, ItsTopUpWaitsHalfASecondWhereTheOrderWaitsATenth) {
    constexpr float kFrame = 1.0f / 60.0f;
    // Counts frames until WeaponBusy drops. The cap of 600 frames, ten seconds, ends the loop if
    // the flag never clears.
    auto secondsUntilUnlocked = [](CombatWorld& world, BotBase& bot) {
        int frames = 0;
        while (bot.Boolean[BotBool::WeaponBusy] && frames < 600) {
            world.Frames(1);
            ++frames;
        }
        return frames * kFrame;
    };
    for (BotType kind : {BotType::MP5, BotType::P90, BotType::AKM, BotType::ASVAL, BotType::M12K}) {
        const std::string name(units::KindName(kind));
        float watched = 0, ordered = 0;
        {
            CombatWorld world;
            BotBase& bot = world.Ready(BotFaction::GUR, kind);
            bot.Floats[BotFloat::ThinkDelay] = 100;
            bot.Ints[BotInt::RoundsLoaded] = 2;
            bot.Floats[BotFloat::ReloadCheckDelay] = 0.1f;
            bot.Boolean[BotBool::ShotSinceReloadCheck] = true;
            // Stops on the frame in which the watcher makes the weapon busy, so its 0.1 s check
            // delay is not counted. The ordered reload below is likewise timed from the moment it
            // begins.
            for (int i = 0; i < 60 && !bot.Boolean[BotBool::WeaponBusy]; ++i) world.Frames(1);
            ASSERT_TRUE(bot.Boolean[BotBool::WeaponBusy]) << name << ": the watcher tops up";
            watched = secondsUntilUnlocked(world, bot);
        }
        {
            CombatWorld world;
            BotBase& bot = world.Ready(BotFaction::GUR, kind);
            bot.Floats[BotFloat::ThinkDelay] = 100;
            // The same 2 rounds as in the watched run, so that both runs reload from the same
            // state and differ in the opening wait alone.
            bot.Ints[BotInt::RoundsLoaded] = 2;
            bot.BotReload();
            ASSERT_TRUE(bot.Boolean[BotBool::WeaponBusy]) << name << ": the order reloads";
            ordered = secondsUntilUnlocked(world, bot);
        }
        // 0.5 s less 0.1 s is 0.4 s, or 24 frames. Both times are whole numbers of frames, so the
        // margin of one and a half frames lets the difference come out as 23, 24 or 25.
        EXPECT_NEAR(watched - ordered, 0.4f, 1.5f * kFrame) << name;
    }
}
