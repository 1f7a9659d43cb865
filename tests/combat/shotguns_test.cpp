// The shotguns on the real runner: ten pellets a shot and no burst count, the
// seconds and rounds of every chain, loading that stops for a near target in sight
// or a fire order, the load orders of the pump reloads, the M12K's jams, pauses and
// racking hands, and the knife stance.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat_test_world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/transform.h"
#include "scene/firearm_kinds.h"
#include "support/hand_trace.h"
#include "units/weapon_runs.h"

using namespace combat_tests;
using combat::BotFight;
using scene::DryRunChain;
using combat::FindWeapon;
using combat::Slot;

namespace {

// Sets up one shotgun unit in a world of its own and gives the tests short ways to load it, show
// it a target, force or forbid jams and time its lock. A typical test builds a Gunner, sets rounds
// and flags, starts an attack or a step list on `fight`, runs frames through `world`, then reads
// the unit's state. The tests build a new one for each case, so bullets, flags and random draws
// don't carry over. `bot` and `fight` are references into `world`, so they are good only while the
// Gunner lives.
struct Gunner {
    CombatWorld world;
    BotBase& bot;
    BotFight& fight;

    // Members are initialised in the order they are declared: the world first, then the unit it
    // creates, then that unit's fight. Moving `world` below the references would make them start
    // from an unbuilt world. Jams are switched off here so that an M12K shot has one predictable
    // outcome unless a test asks for a jam.
    explicit Gunner(BotType kind) : bot(world.Ready(BotFaction::GUR, kind)), fight(CombatWorld::Fight(bot)) {
        SetJamChance(0);
    }
    // Returns a reference, so the same call reads the loaded count and sets it, as in `g.Rounds()
    // = 3`.
    int& Rounds() { return bot.Ints[BotInt::RoundsLoaded]; }
    bool Busy() const { return bot.Boolean[BotBool::WeaponBusy]; }
    void SetJamChance(float percent) {
        // The chance lives in the world's shared float table at an offset of the M12K's run, not
        // on the unit. Setting it therefore touches the M12K's entry whatever kind this Gunner
        // holds.
        const units::WeaponRun& run = *units::FindWeaponRun("M12K");
        world.data->TheFloats[run.floatFirst + units::RunFloat::JamChance] = percent;
    }
    // A target the unit sees at `distance` straight ahead (nothing moves it).
    BotBase& Target(float distance) {
        BotBase& zombie = world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIESHIELD, {0, 0, distance});
        world.Aim(bot, zombie);
        return zombie;
    }
    // Seconds until WeaponBusy clears, or -1 within `limit`.
    float SecondsUntilUnlocked(float limit = 20) {
        // A frame is run before the first check, so a gun that is already free gives 1/60 and not
        // 0. A lock that clears on frame 72 gives 72 / 60 = 1.2 seconds, and the default limit of
        // 20 allows 1200 frames.
        for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
            world.Frames(1);
            if (!Busy()) return frame / 60.0f;
        }
        // Below every duration the tests expect, so a chain that hangs fails both the near-equal
        // checks and the greater-than-zero ones.
        return -1;
    }
};

// The picture lies flat, turned to `angle` about the vertical.
bool Turned(const engine::GameObject& o, float angle) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so 0.99999 allows a difference of
    // about half a degree.
    const glm::quat want = engine::EulerToQuat({90.0f, angle, 0.0f});
    return std::abs(glm::dot(o.GetTransform().Rotation(), want)) > 0.99999f;
}

using Start = std::function<void(BotFight&)>;
// Turns a method that returns a step list into a starter that also plays it. The function is
// captured by value because the starter outlives this call in the case tables. Entry points that
// start their own list, such as M12KRecharge, go into the tables as plain lambdas instead.
Start Play(std::function<engine::Sequence(BotFight&)> sequence) {
    return [sequence](BotFight& f) { f.StartSequence(sequence(f)); };
}

}  // namespace

TEST(Shotguns, EveryShotThrowsTenPelletsOnOneHeadingAndTakesOneShell) {
    // The attack methods are called directly here, and both M590 kinds go through the same one.
    const std::pair<BotType, std::function<void(BotFight&)>> kinds[] = {
        {BotType::M590, &BotFight::M590Attack},   {BotType::M590PSA, &BotFight::M590Attack},
        {BotType::M870, &BotFight::M870Attack},   {BotType::MR133, &BotFight::MR133Attack},
        {BotType::M12K, &BotFight::M12KAttack},
    };
    for (const auto& [kind, attack] : kinds) {
        Gunner g(kind);
        g.Target(12);
        g.bot.Floats[BotFloat::AimDrift] = 0;
        const int rounds = g.Rounds();
        attack(g.fight);
        g.world.Frames(1);
        // Has to be an ASSERT because the next line reads bullet 0. A wrong count ends the whole
        // test, so the kinds after it are not tried.
        ASSERT_EQ(g.world.bullets.size(), 10u) << units::KindName(kind);
        // The pellets are compared with one another and not with the direction of the target: what
        // counts is that one shot has a single heading.
        for (const StartedBullet& b : g.world.bullets) EXPECT_EQ(b.heading, g.world.bullets[0].heading);
        EXPECT_EQ(g.Rounds(), rounds - 1) << units::KindName(kind);
    }
}

// After a shot the pump is worked while a shell is left; the shot that fires the
// last shell starts the reload from empty instead. Either locks the gun at once.
TEST(Shotguns, AShotLeavingAShellPumpsAndTheLastShellStartsTheReload) {
    for (BotType kind : {BotType::M590, BotType::M590PSA, BotType::M870, BotType::MR133}) {
        // From 2 shells one is left after the shot, so Pump must start; from 1 none is left, so
        // EmptyLoad must.
        for (int before : {2, 1}) {
            const std::string what = std::string(units::KindName(kind)) + " from " + std::to_string(before);
            Gunner g(kind);
            g.Target(12);
            g.Rounds() = before;
            nlohmann::json was, now;
            // The dump holds counters of started lists. Taking one before and one after the shot
            // and subtracting leaves out any list the setup itself started.
            g.fight.Dump(was);
            g.fight.Attack(FindWeapon(kind));
            g.fight.Dump(now);
            // A list without a counter reads as 0, so one that was not started compares cleanly
            // instead of throwing.
            auto started = [&](const char* list) { return now["Lists"].value(list, 0) - was["Lists"].value(list, 0); };
            EXPECT_EQ(g.Rounds(), before - 1) << what;
            EXPECT_EQ(started("Pump"), before > 1 ? 1 : 0) << what;
            EXPECT_EQ(started("EmptyLoad"), before > 1 ? 0 : 1) << what;
            // No frame has run since the attack, so the lock must be taken inside the call itself.
            EXPECT_TRUE(g.Busy()) << what;
        }
    }
}

// Each chain started by its named entry point with no target in sight, so the
// pumps load until the tube is full; the seconds are the sums of the waits.
TEST(Shotguns, ChainsTakeTheirStatedSecondsAndLeaveTheStatedRounds) {
    struct Case {
        const char* what;
        BotType kind;
        int roundsBefore;
        bool jammed;
        Start start;
        float seconds;
        int roundsAfter;
    };
    // The rows can be checked against each other. The jam on the last shell takes the 2.5 s of
    // clearing plus the 3.9 s of the empty reload, 6.4 s in all. The tactical M12K reload ends on
    // 6 where the empty one ends on 5, because it starts with shells still loaded.
    const Case cases[] = {
        {"M590 pump", BotType::M590, 3, false, Play(&BotFight::M590Pump), 1.2f, 3},
        {"M590 reload from empty", BotType::M590, 0, false, Play(&BotFight::M590Reload), 9.1f, 9},
        {"M590 top-up of one shell", BotType::M590, 8, false, Play(&BotFight::M590StartLoad), 1.5f, 9},
        {"M590PSA reload from empty", BotType::M590PSA, 0, false, Play(&BotFight::M590PSAReload), 8.0f, 9},
        {"M590PSA top-up from 5", BotType::M590PSA, 5, false, Play(&BotFight::M590PSAStartLoad), 3.4f, 9},
        {"M870 pump", BotType::M870, 2, false, Play(&BotFight::M870Pump), 1.1f, 2},
        {"M870 action-first", BotType::M870, 0, false, Play([](BotFight& f) { return f.M870Reload(0); }), 5.0f, 5},
        {"M870 tube-first", BotType::M870, 0, false, Play([](BotFight& f) { return f.M870Reload(1); }), 5.0f, 5},
        {"MR133 pump", BotType::MR133, 3, false, Play(&BotFight::MR133Pump), 1.1f, 3},
        {"MR133 reload from empty", BotType::MR133, 0, false, Play(&BotFight::MR133Reload), 6.5f, 7},
        {"MR133 top-up of one shell", BotType::MR133, 6, false, Play(&BotFight::MR133StartLoad), 1.3f, 7},
        {"M12K tactical reload", BotType::M12K, 2, false, Play([](BotFight& f) { return f.M12KReload(1, 0.5f); }),
         2.8f, 6},
        {"M12K empty reload and racking", BotType::M12K, 0, false,
         Play([](BotFight& f) { return f.M12KReload(0, 0.5f); }), 3.9f, 5},
        {"M12K jam cleared", BotType::M12K, 3, true, Play(&BotFight::M12KFixMalfunction), 2.5f, 3},
        {"M12K jam on the last shell", BotType::M12K, 0, true, Play(&BotFight::M12KFixMalfunction), 6.4f, 5},
        {"M12K racking with HandB", BotType::M12K, 4, false, [](BotFight& f) { f.M12KRecharge(0); }, 1.2f, 4},
        {"M12K racking with HandA", BotType::M12K, 4, false, [](BotFight& f) { f.M12KRecharge(1); }, 1.2f, 4},
    };
    for (const Case& c : cases) {
        Gunner g(c.kind);
        g.Rounds() = c.roundsBefore;
        // Set by hand, as the Gunner has turned random jams off.
        g.bot.Boolean[BotBool::Jammed] = c.jammed;
        // Starts at zero so that the positive value checked after the release can only have been
        // set while the chain ran.
        g.bot.Floats[BotFloat::ThinkDelay] = 0;
        g.bot.Boolean[BotBool::WeaponBusy] = true;  // as every caller does (the pump lists lock themselves too)
        c.start(g.fight);
        const float seconds = g.SecondsUntilUnlocked();
        // A wait ends on the first frame at least that long after it began.
        EXPECT_NEAR(seconds, c.seconds, 1.5f / 60) << c.what;
        EXPECT_EQ(g.Rounds(), c.roundsAfter) << c.what;
        EXPECT_FALSE(g.bot.Boolean[BotBool::Jammed]) << c.what;
        EXPECT_GT(g.bot.Floats[BotFloat::ThinkDelay], 0.0f) << c.what << ": the settle delay comes with the release";
        // Two more seconds give a list that was wrongly left running time to take the lock again.
        g.world.Seconds(2);
        EXPECT_FALSE(g.Busy()) << c.what << ": nothing left running locks again";
    }
}

TEST(Shotguns, LoadingStopsAfterTheShellForANearTargetOrAHeldFireOrder) {
    struct Case {
        const char* what;
        float targetAt;  // 0: no target
        float orderAfter;  // seconds into the reload the player holds a fire order; 0: never
        int roundsAfter;
        bool wallBetween = false;
    };
    // The distances 12 and 45 lie on either side of the limit of 40, and the wall case repeats 12
    // so that only sight differs. In the last row the order comes at 4.0 s, partway through a
    // shell: that shell is still finished, so the count stops at 4 and not at 3.
    const Case cases[] = {
        {"target in sight nearer than 40", 12, 0, 1},
        {"target nearer than 40 behind a wall", 12, 0, 9, true},
        {"target in sight 40 or farther", 45, 0, 9},
        {"fire order held while the fourth shell goes in", 0, 4.0f, 4},
    };
    for (const Case& c : cases) {
        Gunner g(BotType::M590);
        if (c.targetAt > 0) g.Target(c.targetAt);
        // The wall stands halfway to the target, at 6 for a target at 12.
        if (c.wallBetween) g.world.Wall({0, 0, c.targetAt / 2}, {10, 1});
        g.Rounds() = 0;
        // WeaponBusy is not set first, since the pump lists take the lock themselves.
        g.fight.StartSequence(g.fight.M590Reload());
        if (c.orderAfter > 0) {
            g.world.Seconds(c.orderAfter);
            g.bot.Boolean[BotBool::ForceAttackOrder] = true;
        }
        // Asks only that the reload ends within the limit; the rounds on the next line tell where
        // it stopped.
        EXPECT_GT(g.SecondsUntilUnlocked(), 0.0f) << c.what;
        EXPECT_EQ(g.Rounds(), c.roundsAfter) << c.what;
    }
}

// The order of the pump and the shell shows in the order of their sounds.
TEST(Shotguns, TheLoadOrderDecidesWhetherTheCaseFliesBeforeOrAfterTheShell) {
    struct Case {
        BotType kind;
        int type;
        bool tubeFirst;
    };
    // Only the M870 is tried with several types: 0 works the action first, while 1 and 2 both load
    // the tube first. The M590 and the MR133 are tried with type 0 and differ there by gun.
    for (const Case& c : {Case{BotType::M590, 0, false}, Case{BotType::M870, 0, false}, Case{BotType::M870, 1, true},
                          Case{BotType::M870, 2, true}, Case{BotType::MR133, 0, true}}) {
        const combat::WeaponDef& def = *FindWeapon(c.kind);
        const combat::DryRun run = DryRunChain(def, Slot::EmptyLoad, {.type = c.type}, {0, false, 0});
        // At least three sounds must be there, though only the first two are compared, and the
        // indexing below depends on it.
        ASSERT_GE(run.sounds.size(), 3u);
        // The expected names come from the weapon's own definition by slot, so renaming a sound
        // there needs no change here.
        const std::string pump = def.Sound(combat::SoundSlot::BoltBack).service;
        const std::string shell = def.Sound(combat::SoundSlot::ShellIn).service;
        const std::vector<std::string> first = {run.sounds[0].service, run.sounds[1].service};
        const std::vector<std::string> expected =
            c.tubeFirst ? std::vector<std::string>{shell, pump} : std::vector<std::string>{pump, shell};
        EXPECT_EQ(first, expected) << units::KindName(c.kind) << " Type " << c.type;
        EXPECT_EQ(run.casings.size(), 1u) << "one spent case, whichever the order";
    }
}

TEST(Shotguns, TheM12KPausesAfterEachShotAndCyclesBesideIt) {
    for (bool held : {false, true}) {
        Gunner g(BotType::M12K);
        g.Target(12);
        g.bot.Boolean[BotBool::ForceAttackOrder] = held;
        g.bot.Ints[BotInt::BurstCount] = 2;
        float longest = 0;
        // The pause is random, so forty shots are taken: each one must stay inside the range, and
        // the longest must come close to its top.
        for (int shot = 0; shot < 40; ++shot) {
            // Refilled before each shot so that two shells remain after it. Running down to the
            // last shell would start a reload and lock the gun.
            g.Rounds() = 3;
            g.bot.Floats[BotFloat::ThinkDelay] = 5;  // the pause is set, not added
            g.fight.M12KAttack();
            // Read before any frame runs, so no time has been taken off the pause yet.
            const float pause = g.bot.Floats[BotFloat::ThinkDelay];
            EXPECT_GE(pause, 0.3f);
            EXPECT_LE(pause, held ? 0.4f : 0.9f);
            longest = std::max(longest, pause);
        }
        EXPECT_GT(longest, held ? 0.37f : 0.8f) << "the pause reaches to the top of its range";
        EXPECT_EQ(g.bot.Ints[BotInt::BurstCount], 2) << "no bursts: the count is left alone";
        EXPECT_FALSE(g.Busy()) << "shells left: the action cycles beside further shots";
    }
    // The cycle is walked dry on its own: it takes exactly the time it is given and throws one
    // case.
    const combat::DryRun cycle = DryRunChain(*FindWeapon(BotType::M12K), Slot::AutoRecharge, {.time = 0.2f}, {3, false, 0});
    EXPECT_NEAR(cycle.seconds, 0.2f, 1e-5);
    EXPECT_EQ(cycle.casings.size(), 1u);
}

TEST(Shotguns, TheM12KJamsOnAShotAndClearsBeforeItFiresAgain) {
    Gunner g(BotType::M12K);
    g.Target(12);
    // Overrides the zero set by the constructor, so both shots fired in this test jam.
    g.SetJamChance(100);
    g.Rounds() = 3;
    g.fight.M12KAttack();
    EXPECT_TRUE(g.bot.Boolean[BotBool::Jammed]);
    EXPECT_TRUE(g.Busy());
    // Only the clearing is timed here: two shells are left, so no reload follows it.
    EXPECT_NEAR(g.SecondsUntilUnlocked(), 2.5f, 1.5f / 60);
    EXPECT_FALSE(g.bot.Boolean[BotBool::Jammed]);
    EXPECT_EQ(g.Rounds(), 2) << "clearing costs no shell";

    // Jammed, a held fire order is not obeyed.
    g.bot.Boolean[BotBool::Jammed] = true;
    g.bot.Boolean[BotBool::ForceAttackOrder] = true;
    // With no delay left and the lock already released, the jam is the only thing set up here to
    // hold back the ordered shot.
    g.bot.Floats[BotFloat::ThinkDelay] = 0;
    // Bullets of the earlier shot are still in the list, so the check is for an unchanged count
    // and not for an empty list.
    const size_t pellets = g.world.bullets.size();
    g.fight.M12KFireControl();
    g.world.Frames(1);
    EXPECT_EQ(g.world.bullets.size(), pellets);
    g.bot.Boolean[BotBool::Jammed] = false;
    g.bot.Boolean[BotBool::ForceAttackOrder] = false;

    // The last shell jams: the jam is cleared first, then the empty magazine changed and the bolt racked.
    g.Rounds() = 1;
    g.bot.Floats[BotFloat::ThinkDelay] = 0;
    g.fight.M12KAttack();
    EXPECT_TRUE(g.bot.Boolean[BotBool::Jammed]);
    // 2.5 s of clearing, then 3.9 s for the empty reload and its racking.
    EXPECT_NEAR(g.SecondsUntilUnlocked(), 6.4f, 1.5f / 60);
    EXPECT_EQ(g.Rounds(), 5);
}

// Type 0 of the M12K's Ready and Recharge racks with HandB, Type 1 with HandA;
// the racking after an empty magazine takes a HandChoice drawn at its start.
TEST(Shotguns, TheM12KRacksWithTheHandItsTypeNames) {
    struct Pulled {
        float ax, az, bx, bz;  // HandA's and HandB's bolt-back points
    };
    // HandA pulls the bolt to the same point in both movements. HandB's point differs, (-0.16,
    // -0.11) at the ready and (-0.13, -0.13) in the racking, so each movement needs its own set.
    constexpr Pulled kReadying{-0.09f, -0.01f, -0.16f, -0.11f}, kRecharging{-0.09f, -0.01f, -0.13f, -0.13f};
    struct Case {
        const char* what;
        std::function<void(BotFight&)> start;
        Pulled pulled;
        bool byB;
    };
    const Case cases[] = {
        {"Ready 0", [](BotFight& f) { f.M12KReady(0); }, kReadying, true},
        {"Ready 1", [](BotFight& f) { f.M12KReady(1); }, kReadying, false},
        {"Recharge 0", [](BotFight& f) { f.M12KRecharge(0); }, kRecharging, true},
        {"Recharge 1", [](BotFight& f) { f.M12KRecharge(1); }, kRecharging, false},
    };
    for (const Case& c : cases) {
        Gunner g(BotType::M12K);
        const hand_trace::Trace t = hand_trace::Follow(g.world, g.bot, [&] { c.start(g.fight); });
        // Both hands are checked both ways: the named one must reach its point and the other must
        // stay away from its own.
        EXPECT_EQ(t.Visits(t.a, c.pulled.ax, c.pulled.az), !c.byB) << c.what << ": HandA";
        EXPECT_EQ(t.Visits(t.b, c.pulled.bx, c.pulled.bz), c.byB) << c.what << ": HandB";
        EXPECT_FALSE(g.Busy()) << c.what;
    }
    int byA = 0, byB = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        Gunner g(BotType::M12K);
        // Seeded after the unit is built, so draws made during the setup cannot shift the hand
        // drawn for the reload.
        g.world.scene.Rng().Seed(seed);
        g.Rounds() = 0;
        const hand_trace::Trace t = hand_trace::Follow(g.world, g.bot, [&] { g.fight.StartSequence(g.fight.M12KReload(0, 0.5f)); });
        const bool a = t.Visits(t.a, kRecharging.ax, kRecharging.az), b = t.Visits(t.b, kRecharging.bx, kRecharging.bz);
        // Exactly one of the two may be true; both hands racking, or neither, fails.
        EXPECT_NE(a, b) << "seed " << seed << ": one hand racks after the empty reload";
        EXPECT_EQ(g.Rounds(), 5) << "seed " << seed;
        byA += a;
        byB += b;
    }
    // Each hand must turn up at least once over the eight seeds. A change in how many draws come
    // before the hand choice can alter the split.
    EXPECT_GT(byA, 0) << "HandA racks after some empty reloads";
    EXPECT_GT(byB, 0) << "HandB after others";
}

// While HandB fetches the new magazine it is put away, hidden, at the unit's
// own origin; it comes back shown with the magazine.
TEST(Shotguns, TheM12KPutsHandBAwayAtTheUnitsOriginWhileItFetchesAMagazine) {
    Gunner g(BotType::M12K);
    g.Rounds() = 2;
    g.bot.Boolean[BotBool::WeaponBusy] = true;
    g.fight.StartSequence(g.fight.M12KReload(1, 0.5f));
    auto local = [&](int slot) { return g.bot.Objects[slot]->GetTransform().LocalPosition(); };
    auto expectAt = [](const glm::vec3& got, const glm::vec3& want, const char* what) {
        EXPECT_NEAR(glm::distance(got, want), 0.0f, 1e-5f) << what << " at " << got.x << ", " << got.y << ", " << got.z;
    };
    // The sum is 1.5 s. The reload's own delay of 0.5 s and four short waits end at 1.1 s, where
    // the fetch begins; it lasts until 1.9 s, so this looks 0.4 s into it. The further 0.5 s below
    // reaches 2.0 s, just after the magazine appears.
    g.world.Seconds(0.5f + 0.1f + 0.1f + 0.1f + 0.3f + 0.4f);  // inside the 0.8 s of the fetch
    expectAt(local(BotObject::WeaponSprite), {0.08f, 4, -0.28f}, "the fetch pose");
    expectAt(local(BotObject::HandA), {-0.26f, 4, -0.38f}, "HandA holds the gun");
    expectAt(local(BotObject::HandB), {0, 0, 0}, "HandB put away");
    // The hand is hidden by a scale of zero here, and 0.3 brings it back.
    EXPECT_FLOAT_EQ(g.bot.Objects[BotObject::HandB]->GetTransform().LocalScale().x, 0.0f);
    g.world.Seconds(0.5f);  // the new magazine comes
    expectAt(local(BotObject::HandB), {0.34f, 4, -0.06f}, "HandB brings the magazine");
    EXPECT_FLOAT_EQ(g.bot.Objects[BotObject::HandB]->GetTransform().LocalScale().x, 0.3f);
}

TEST(Shotguns, TheKnifeStanceTurnsEachGunItsOwnWayAndLeavesItsPicture) {
    struct Case {
        BotType kind;
        float slungAngle;
        bool mirrored;
        float readyAngle;
    };
    // The M12K is the odd one: its picture is mirrored while slung and comes back to 0 degrees,
    // where the pumps come back to -5.
    for (const Case& c : {Case{BotType::M590, 60, false, -5}, Case{BotType::M870, 60, false, -5},
                          Case{BotType::MR133, 130, false, -5}, Case{BotType::M12K, 90, true, 0}}) {
        Gunner g(c.kind);
        engine::GameObject& weapon = *g.bot.Objects[BotObject::WeaponSprite];
        auto* picture = weapon.GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        // Taken before the stance changes, to show that the gun is turned and mirrored but keeps
        // the same sprite.
        const auto sprite = picture->sprite;
        g.fight.ChangeMelee(FindWeapon(c.kind));
        EXPECT_TRUE(Turned(weapon, c.slungAngle)) << units::KindName(c.kind);
        EXPECT_EQ(picture->flipX, c.mirrored) << units::KindName(c.kind);
        EXPECT_EQ(picture->sprite, sprite);
        // The knife stance hides HandB through its renderer, unlike the M12K's magazine fetch,
        // which scales it to zero.
        EXPECT_FALSE(g.bot.Objects[BotObject::HandB]->GetComponent<engine::SpriteRenderer>()->visible);
        g.fight.ChangeRange(FindWeapon(c.kind));
        EXPECT_TRUE(Turned(weapon, c.readyAngle)) << units::KindName(c.kind);
        EXPECT_FALSE(picture->flipX);
    }
}

TEST(Shotguns, PumpShotsLeaveTheBurstCountAlone) {
    for (BotType kind : {BotType::M590, BotType::M590PSA, BotType::M870, BotType::MR133}) {
        Gunner g(kind);
        g.Target(10);
        // Put where the target stands, so the ordered shot has a point to fire at.
        g.bot.ForcePosition[units::BotPoint::ForceAttackPoint] = {0, 0, 10};
        g.Rounds() = 5;
        g.bot.Ints[BotInt::BurstCount] = 2;
        g.fight.Attack(FindWeapon(kind));
        EXPECT_EQ(g.Rounds(), 4) << units::KindName(kind) << ": fired";
        EXPECT_EQ(g.bot.Ints[BotInt::BurstCount], 2) << units::KindName(kind);
        // Called with no frame in between, while the first shot's pump still holds the lock. The
        // shot is expected all the same, so ForceAttack itself does not wait for the gun to be
        // free.
        g.fight.ForceAttack(FindWeapon(kind));
        EXPECT_EQ(g.Rounds(), 3) << units::KindName(kind) << ": fired at the held point";
        EXPECT_EQ(g.bot.Ints[BotInt::BurstCount], 2) << units::KindName(kind);
    }
}
