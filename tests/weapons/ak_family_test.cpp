// The AK family (AKM, AKMGL, AK12, AK12GL, AK105) and the ASVAL on live units:
// which hand racks by HandChoice, the suppressed shot's bookkeeping, burst
// lengths and the distance classes from a fixed seed, the rounds after both
// reloads, and the magazine sounds of each rifle. The seconds of every chain are
// held against the stated figures in tests/combat/step_chains_test.cpp.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/combat_test_world.h"
#include "combat/weapon_def.h"
#include "scene/firearm_kinds.h"
#include "support/hand_trace.h"
#include "units/weapon_runs.h"

using namespace combat_tests;
using combat::BotFight;
using hand_trace::Near;
using hand_trace::Trace;

namespace {

using Starter = std::function<engine::Sequence(BotFight&, int)>;
using Action = void (BotFight::*)();

// One row per kind with the calls that drive it. The starters only build a sequence, which the
// caller has to start; attack fires at once and returns nothing. The GL twins share their rifle's
// methods, so where a twin's poses differ the method must tell them apart by the bot it works on.
struct Kind {
    BotType type;
    Starter ready;    // with a HandChoice (the ASVAL's takes none)
    Starter recharge;
    Action attack;
};

// clang-format off
const Kind kKinds[] = {
    {BotType::AKM,    [](BotFight& f, int h) { return f.AKMReady(h); },   [](BotFight& f, int h) { return f.AKMRecharge(h); },   &BotFight::AKMAttack},
    {BotType::AKMGL,  [](BotFight& f, int h) { return f.AKMReady(h); },   [](BotFight& f, int h) { return f.AKMRecharge(h); },   &BotFight::AKMAttack},
    {BotType::AK12,   [](BotFight& f, int h) { return f.AK12Ready(h); },  [](BotFight& f, int h) { return f.AK12Recharge(h); },  &BotFight::AK12Attack},
    {BotType::AK12GL, [](BotFight& f, int h) { return f.AK12Ready(h); },  [](BotFight& f, int h) { return f.AK12Recharge(h); },  &BotFight::AK12Attack},
    {BotType::AK105,  [](BotFight& f, int h) { return f.AK105Ready(h); }, [](BotFight& f, int h) { return f.AK105Recharge(h); }, &BotFight::AK105Attack},
    {BotType::ASVAL,  [](BotFight& f, int) { return f.ASVALReady(); },    [](BotFight& f, int h) { return f.ASVALRecharge(h); }, &BotFight::ASVALAttack},
};
// clang-format on

const Kind& KindOf(BotType t) {
    for (const Kind& k : kKinds)
        if (k.type == t) return k;
    // A kind with no row falls back to the AKM's methods without any failure here, so a new kind
    // needs its row before a case names it.
    return kKinds[0];
}

std::string Name(BotType t) { return std::string(units::KindName(t)); }

// A readied shooter aiming at a shield zombie `distance` ahead, with no jams.
BotBase& Duel(CombatWorld& world, BotType kind, float distance) {
    BotBase& shooter = world.Ready(BotFaction::APR, kind);
    BotBase& target = world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIESHIELD, {0, 0, distance});
    world.Frames(1);
    world.Aim(shooter, target);
    // The jam chance is not stored on the shooter: the kind leads to its weapon, the weapon to its
    // run, and the run's first float plus the JamChance offset gives the slot in the world's data.
    // Setting it to zero there keeps a drawn jam from changing shot counts, delays or chain times.
    const units::WeaponRun& run = *units::FindWeaponRun(combat::FindWeapon(kind)->run);
    world.data->TheFloats[run.floatFirst + units::RunFloat::JamChance] = 0;
    return shooter;
}

// Follows both hands through one sequence started under the lock.
Trace Follow(CombatWorld& world, BotBase& bot, engine::Sequence s) {
    // The sequence is captured by reference and moved out when the action runs, so the action is
    // good for one call only.
    return hand_trace::Follow(world, bot, [&] { CombatWorld::Fight(bot).StartSequence(std::move(s)); });
}

}  // namespace

// Runs one charging or readying chain per row in a fresh world and tells who racked from the
// points each hand passed through. Reaching the handle-back point counts as racking.
TEST(AKFamily, HandChoicePicksTheRackingHand) {
    struct Case {
        BotType kind;
        bool recharge;
        int hand;
        float pulledAx, pulledAz, pulledBx, pulledBz;  // each hand's handle-back point
        // Both are false for a HandChoice of 2, where neither hand may touch the handle. The ASVAL
        // row asks for hand 1 and still expects HandA, since that rifle does not follow the
        // choice.
        bool aRacks, bRacks;
        float chargingBx, chargingBz;  // HandB in the kind's (or its twin's) charging pose
        float readyBx, readyBz;  // where HandB ends: the kind's or its twin's ready point
    };
    // clang-format off
    const Case cases[] = {
        {BotType::AKM,    false, 0, -0.18f, -0.07f, -0.17f, -0.05f, true,  false, 0.45f, -0.26f, 0.4f,  -0.16f},
        {BotType::AKM,    false, 1, -0.18f, -0.07f, -0.17f, -0.05f, false, true,  0.45f, -0.26f, 0.4f,  -0.16f},
        {BotType::AKM,    true,  2, -0.18f, -0.07f, -0.17f, -0.05f, false, false, 0.45f, -0.26f, 0.4f,  -0.16f},
        {BotType::AKMGL,  true,  1, -0.18f, -0.07f, -0.17f, -0.05f, false, true,  0.38f, -0.33f, 0.34f, -0.25f},
        {BotType::AK12,   true,  0, -0.18f, -0.09f, -0.17f, -0.06f, true,  false, 0.48f, -0.42f, 0.45f, -0.27f},
        {BotType::AK12GL, false, 1, -0.18f, -0.09f, -0.17f, -0.06f, false, true,  0.38f, -0.39f, 0.34f, -0.26f},
        {BotType::AK12GL, true,  0, -0.18f, -0.09f, -0.17f, -0.06f, true,  false, 0.38f, -0.39f, 0.34f, -0.26f},
        {BotType::AK105,  false, 1, -0.12f, -0.12f, -0.1f,  -0.08f, false, true,  0.55f, -0.45f, 0.51f, -0.27f},
        {BotType::AK105,  true,  0, -0.12f, -0.12f, -0.1f,  -0.08f, true,  false, 0.55f, -0.45f, 0.51f, -0.27f},
        {BotType::ASVAL,  true,  1, -0.08f, -0.15f, -0.08f, -0.15f, true,  false, 0.61f, -0.48f, 0.56f, -0.26f},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::string what = Name(c.kind) + (c.recharge ? " Recharge " : " Ready ") + std::to_string(c.hand);
        CombatWorld world;
        BotBase& bot = world.Ready(BotFaction::APR, c.kind);
        // Keeps the unit from firing on its own, which could mix another sequence into the one
        // being traced.
        bot.Boolean[BotBool::FireAtWill] = false;
        const Kind& k = KindOf(c.kind);
        BotFight& fight = CombatWorld::Fight(bot);
        const Trace t = Follow(world, bot, c.recharge ? k.recharge(fight, c.hand) : k.ready(fight, c.hand));
        EXPECT_EQ(t.Visits(t.a, c.pulledAx, c.pulledAz), c.aRacks) << what << ": HandA";
        // The ASVAL row gives both hands the same point, so HandB is not judged by it and the
        // row's bRacks has no effect.
        if (c.kind != BotType::ASVAL) {
            EXPECT_EQ(t.Visits(t.b, c.pulledBx, c.pulledBz), c.bRacks) << what << ": HandB";
        }
        // This is what separates the twins: AKM and AKMGL both run AKMRecharge, yet HandB must
        // pass 0.45, -0.26 on the first and 0.38, -0.33 on the second.
        EXPECT_TRUE(t.Visits(t.b, c.chargingBx, c.chargingBz)) << what << ": HandB in the charging pose";
        EXPECT_FALSE(bot.Boolean[BotBool::WeaponBusy]) << what;
        EXPECT_TRUE(Near(t.b.back(), c.readyBx, c.readyBz)) << what << ": HandB back at the ready point";
        // Both hands must end at scale 0.3, including the one that did not rack, whatever the
        // chain did to them on the way.
        EXPECT_FLOAT_EQ(bot.Objects[BotObject::HandA]->GetTransform().LocalScale().x, 0.3f) << what;
        EXPECT_FLOAT_EQ(bot.Objects[BotObject::HandB]->GetTransform().LocalScale().x, 0.3f) << what;
    }
}

// The last round fired: the charging after the empty reload is worked by the
// hand of a HandChoice drawn at its start, so over several seeds both hands do it.
TEST(AKFamily, TheChargingAfterAnEmptyMagazineDrawsItsHandAfresh) {
    struct Case {
        BotType kind;
        float pulledAx, pulledAz, pulledBx, pulledBz;  // each hand's handle-back point
    };
    // The ASVAL has no row because its racking hand does not vary with the HandChoice.
    const Case cases[] = {
        {BotType::AKM, -0.18f, -0.07f, -0.17f, -0.05f},
        {BotType::AK12GL, -0.18f, -0.09f, -0.17f, -0.06f},
        {BotType::AK105, -0.12f, -0.12f, -0.1f, -0.08f},
    };
    for (const Case& c : cases) {
        int byA = 0, byB = 0;
        // The seeds are fixed, so each run gives the same hands. A change that adds or removes a
        // random draw before the hand is chosen can shift which seed gives which hand.
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            const std::string what = Name(c.kind) + " seed " + std::to_string(seed);
            CombatWorld world(seed);
            BotBase& shooter = Duel(world, c.kind, 12);
            shooter.Boolean[BotBool::FireAtWill] = false;
            // With one round left, the single shot below empties the rifle, and the attack itself
            // goes on to the reload and the charging. The hand is therefore never passed in from
            // here.
            shooter.Ints[BotInt::RoundsLoaded] = 1;
            BotFight& fight = CombatWorld::Fight(shooter);
            const Trace t = hand_trace::Follow(world, shooter, [&] { (fight.*KindOf(c.kind).attack)(); }, 6);
            const bool a = t.Visits(t.a, c.pulledAx, c.pulledAz), b = t.Visits(t.b, c.pulledBx, c.pulledBz);
            // Fails both when neither hand reached its point and when both did.
            EXPECT_NE(a, b) << what << ": one hand charges";
            // 30 and not 31: the chamber was empty, so charging moves one round out of the new
            // magazine and the total stays the same.
            EXPECT_EQ(shooter.Ints[BotInt::RoundsLoaded], 30) << what;
            byA += a;
            byB += b;
        }
        EXPECT_GT(byA, 0) << Name(c.kind) << ": HandA charges after some empty reloads";
        EXPECT_GT(byB, 0) << Name(c.kind) << ": HandB after others";
    }
}

TEST(AKFamily, OnlyTheASVALsShotsGiveNoShotCue) {
    for (const Kind& k : kKinds) {
        CombatWorld world;
        BotBase& shooter = Duel(world, k.type, 12);
        // Cleared first, so that whatever these two hold after the attack was put there by this
        // shot. For the ASVAL they must stay untouched.
        shooter.Boolean[BotBool::FiredRecently] = false;
        shooter.Floats[BotFloat::FiringStateTimer] = 0;
        (CombatWorld::Fight(shooter).*k.attack)();
        const bool suppressed = k.type == BotType::ASVAL;
        const std::string what = Name(k.type);
        EXPECT_EQ(shooter.Boolean[BotBool::FiredRecently], !suppressed) << what;
        EXPECT_FLOAT_EQ(shooter.Floats[BotFloat::FiringStateTimer], suppressed ? 0.0f : 11.0f) << what;
        EXPECT_TRUE(shooter.Boolean[BotBool::ShotSinceReloadCheck]) << what << ": the reload watcher still hears it";
        EXPECT_GE(shooter.Floats[BotFloat::ReloadCheckDelay], 6.0f) << what;
        EXPECT_LE(shooter.Floats[BotFloat::ReloadCheckDelay], 8.0f) << what;
        world.Frames(1);  // the bullet's start step
        EXPECT_EQ(world.bullets.size(), 1u) << what;
    }
}

// Shots fired one after another with the delay run out and no jam: the lengths
// of the bursts the cadence cuts, from the world's fixed seed.
TEST(AKFamily, BurstLengthsAndDistanceClasses) {
    constexpr int kShots = 120;
    enum class Class { Single, Burst, Continuous };
    struct Case {
        BotType kind;
        // Several pairs lie half a unit apart to pin the edge of a class: the AK12 still fires
        // bursts at 25 and runs on without a pause at 24.5.
        float distance;
        Class cls;
        // Read for the Burst class only; the other rows leave them at zero.
        int shortest = 0, longest = 0;  // the bounds of the bursts
    };
    // clang-format off
    const Case cases[] = {
        {BotType::AKM,    50, Class::Single},     {BotType::AKM,    30, Class::Burst, 2, 6},  {BotType::AKM,    19.5f, Class::Continuous},
        {BotType::AKMGL,  20, Class::Burst, 2, 6},
        {BotType::AK12,   60, Class::Single},     {BotType::AK12,   25, Class::Burst, 2, 2},  {BotType::AK12,   24.5f, Class::Continuous},
        {BotType::AK12GL, 45, Class::Burst, 2, 2},
        {BotType::AK105,  40, Class::Single},     {BotType::AK105,  20, Class::Burst, 3, 6},  {BotType::AK105,  19.5f, Class::Continuous},
        {BotType::ASVAL,  40, Class::Single},     {BotType::ASVAL,  15, Class::Burst, 2, 4},  {BotType::ASVAL,  14.5f, Class::Continuous},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::string what = Name(c.kind) + " at " + std::to_string(c.distance);
        CombatWorld world;
        BotBase& shooter = Duel(world, c.kind, c.distance);
        const combat::WeaponDef& def = *combat::FindWeapon(c.kind);
        const units::WeaponRun& run = *units::FindWeaponRun(def.run);
        const float cycle = world.data->TheFloats[run.floatFirst + units::RunFloat::ActionCycleTime];
        // The continuous class also gets the burst pause here, but its rows expect no pause at
        // all, so the value is not used when they pass.
        const combat::Range pause = c.cls == Class::Single ? def.cadence->singleShotPause : def.cadence->burstPause;
        shooter.Ints[BotInt::BurstCount] = 0;
        std::vector<int> bursts;
        int sinceLast = 0;
        for (int shot = 0; shot < kShots; ++shot) {
            // The delay and the rounds are reset before each shot, so neither waiting nor an empty
            // magazine gets in the way. No frame passes inside the loop, which leaves the cadence
            // alone to decide each new delay.
            shooter.Floats[BotFloat::ThinkDelay] = 0;
            shooter.Ints[BotInt::RoundsLoaded] = 30;
            (CombatWorld::Fight(shooter).*KindOf(c.kind).attack)();
            ++sinceLast;
            const float delay = shooter.Floats[BotFloat::ThinkDelay];
            // A shot inside a burst leaves just the cycle time, and one that ends a burst adds the
            // pause; the small margin absorbs float rounding. In a burst of three, the first two
            // shots skip this block and the third records 3. A burst still open after the last
            // shot is not recorded.
            if (delay > cycle + 1e-5f) {
                EXPECT_GE(delay, cycle + pause.lo - 1e-5f) << what;
                EXPECT_LE(delay, cycle + pause.hi + 1e-5f) << what;
                EXPECT_EQ(shooter.Ints[BotInt::BurstCount], 0) << what;
                bursts.push_back(sinceLast);
                sinceLast = 0;
            }
        }
        world.Frames(1);  // the bullets' start steps
        EXPECT_EQ(world.bullets.size(), static_cast<size_t>(kShots)) << what;
        switch (c.cls) {
            case Class::Single:
                // Compares count and values together: 120 entries, each 1. The round brackets
                // matter, as braces would make a two-element list of 120 and 1.
                EXPECT_EQ(bursts, std::vector<int>(kShots, 1)) << what << ": a pause after every shot";
                break;
            case Class::Continuous:
                EXPECT_TRUE(bursts.empty()) << what << ": fire runs on at the cycle time";
                EXPECT_EQ(shooter.Ints[BotInt::BurstCount], 0) << what;
                break;
            case Class::Burst: {
                // Must stop the test here, because the minimum and maximum below are dereferenced
                // and need a non-empty list. With bursts of at most 6, 120 shots give at least 20.
                ASSERT_GE(bursts.size(), 10u) << what;
                const auto [lo, hi] = std::minmax_element(bursts.begin(), bursts.end());
                EXPECT_EQ(*lo, c.shortest) << what << ": never shorter, and the shortest comes";
                // Only an upper bound, as the longest length need not turn up in the draws, while
                // the shortest must.
                EXPECT_LE(*hi, c.longest) << what;
                EXPECT_EQ(*lo == *hi, c.shortest == c.longest) << what << ": a drawn length varies, a fixed one not";
                break;
            }
        }
    }
}

TEST(AKFamily, ReloadsLeaveAMagazineOrAMagazineAndTheChamberedRound) {
    for (const Kind& k : kKinds) {
        const std::string what = Name(k.type);
        const int magazine = combat::FindWeapon(k.type)->magazineSize;
        // A nearly empty and a nearly full magazine must end alike: with 30-round magazines, 3 and
        // 29 both become 31, because the round in the chamber stays there.
        for (int before : {3, magazine - 1}) {
            CombatWorld world;
            BotBase& bot = world.Ready(BotFaction::APR, k.type);
            bot.Boolean[BotBool::FireAtWill] = false;
            bot.Ints[BotInt::RoundsLoaded] = before;
            bot.BotReload();
            // Without this, a reload that never started would also pass the check below that the
            // lock is off.
            ASSERT_TRUE(bot.Boolean[BotBool::WeaponBusy]) << what;
            world.Seconds(3);
            EXPECT_FALSE(bot.Boolean[BotBool::WeaponBusy]) << what;
            EXPECT_EQ(bot.Ints[BotInt::RoundsLoaded], magazine + 1) << what << " from " << before;
        }
        // The last round fired: the empty reload, then the charging, under one lock.
        CombatWorld world;
        // The duel's zero jam chance matters here, since clearing a jam would lengthen the lock
        // beyond the time checked below.
        BotBase& shooter = Duel(world, k.type, 12);
        shooter.Boolean[BotBool::FireAtWill] = false;
        shooter.Ints[BotInt::RoundsLoaded] = 1;
        (CombatWorld::Fight(shooter).*k.attack)();
        int busyFrames = 0;
        // The cap turns a lock that never opens into a failed time check instead of an endless
        // loop: 360 frames make 6 s, well outside the tolerance.
        while (shooter.Boolean[BotBool::WeaponBusy] && busyFrames < 6 * 60) {
            world.Frames(1);
            ++busyFrames;
        }
        EXPECT_EQ(shooter.Ints[BotInt::RoundsLoaded], magazine) << what;
        // At 60 frames a second the tolerance lets through about 219 to 261 frames.
        EXPECT_NEAR(busyFrames * kFrame, 4.0f, 0.35f) << what << ": empty reload and charging, 4 s";
        nlohmann::json dump;
        CombatWorld::Fight(shooter).Dump(dump);
        EXPECT_EQ(dump["Lists"].value("Reload", 0), 1) << what;
        // The charging may be counted under either name, so the sum must be exactly one. A name
        // missing from the dump counts as zero.
        EXPECT_EQ(dump["Lists"].value("Recharge", 0) + dump["Lists"].value("RechargeType2", 0), 1) << what;
    }
}

// Checks the first three sounds of a reload chain in a dry run, with no world or unit: the hand's
// sound, then the magazine going out, then in.
TEST(AKFamily, MagazineSoundsOfEachRifle) {
    struct Case {
        BotType kind;
        const char* hand;
        const char* outAndIn;
        int out, in;
    };
    const Case cases[] = {
        {BotType::AKM, "PlayAKMMagazine", "PlayAKMMagazine", 1, 2},
        {BotType::AKMGL, "PlayAKMMagazine", "PlayAKMMagazine", 1, 2},
        {BotType::AK12, "PlayAKMMagazine", "PlayAKMMagazine", 3, 4},
        {BotType::AK12GL, "PlayAKMMagazine", "PlayAKMMagazine", 3, 4},
        {BotType::AK105, "PlayAKMMagazine", "PlayAKMMagazine", 3, 4},
        {BotType::ASVAL, "PlayAKMMagazine", "PlayASVALMagazine", 0, 1},
    };
    for (const Case& c : cases) {
        // Type 0 is run with no rounds loaded and type 1 with 10, so the empty and the tactical
        // reload must both open with the same three sounds.
        for (int type : {0, 1}) {
            const combat::DryRun run = scene::DryRunChain(*combat::FindWeapon(c.kind), combat::Slot::Reload,
                                                           {.type = type, .delay = 0.5f}, {type ? 10 : 0, true, 0});
            // Guards the three indexed reads below; sounds after the third are not checked.
            ASSERT_GE(run.sounds.size(), 3u) << Name(c.kind);
            EXPECT_EQ(run.sounds[0].service, c.hand) << Name(c.kind);
            EXPECT_EQ(run.sounds[0].variant, 0) << Name(c.kind);
            EXPECT_EQ(run.sounds[1].service, c.outAndIn) << Name(c.kind);
            EXPECT_EQ(run.sounds[1].variant, c.out) << Name(c.kind);
            EXPECT_EQ(run.sounds[2].service, c.outAndIn) << Name(c.kind);
            EXPECT_EQ(run.sounds[2].variant, c.in) << Name(c.kind);
        }
    }
}
