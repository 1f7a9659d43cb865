// The battle and semi-automatic rifles on a unit: the delay after one shot by
// distance class (the battle rifles add a pause to the action cycle, the SVD and
// M17 set the delay, the VSS adds to its cycle), bursts of one or two, a jam that
// alone starts the clearing even on the last round, and the knife stances.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/combat_test_world.h"
#include "support/pose_checks.h"
#include "engine/render/sprite_renderer.h"
#include "scene/assets/asset_tables.h"
#include "units/weapon_runs.h"

using namespace combat_tests;
using combat::BotFight;
using namespace pose_checks;

namespace {

// Sets one rifleman against one zombie at a chosen distance and checks the pacing of single
// decisions, the clearing of a jam and the two stances for six rifle kinds. Duel readies and aims
// the unit, then lets a test call the kind's fire control through its kRifles row; no frame passes
// between such calls, so ThinkDelay holds just what the last decision left. The action cycle is
// read from the weapon's floats in the data system, and the jam chance is written there. Delays
// drawn at random are drawn many times, so that both their bounds and their spread can be checked.
struct Rifle {
    BotType kind;
    // Key for FindWeaponRun, which tells where this kind's floats start in the data system.
    const char* run;
    int magazine;
    void (BotFight::*fireControl)();
    void (BotFight::*changeMelee)();
    void (BotFight::*changeRange)();
    Place readyW, readyA, readyB, slungW;
    // In degrees. In the table only MK17 hangs at 90 and mirrored; the others hang at 270 and
    // unflipped.
    float slungAngle;
    bool slungFlipped;
};

// clang-format off
const Rifle kRifles[] = {
    {BotType::MK17, "MK17", 20, &BotFight::MK17FireControl, &BotFight::MK17ChangeMelee, &BotFight::MK17ChangeRange,
     {0.13f, -0.22f}, {-0.25f, -0.32f}, {0.47f, -0.21f}, {-0.32f, 0.18f}, 90, true},
    {BotType::M14, "M14", 20, &BotFight::M14FireControl, &BotFight::M14ChangeMelee, &BotFight::M14ChangeRange,
     {0.28f, -0.24f}, {-0.34f, -0.21f}, {0.66f, -0.12f}, {-0.2f, 0.44f}, 270, false},
    {BotType::MK14, "MK14", 20, &BotFight::MK14FireControl, &BotFight::MK14ChangeMelee, &BotFight::MK14ChangeRange,
     {0.29f, -0.28f}, {-0.32f, -0.36f}, {0.43f, -0.18f}, {-0.2f, 0.44f}, 270, false},
    {BotType::SVD, "SVD", 10, &BotFight::SVDFireControl, &BotFight::SVDChangeMelee, &BotFight::SVDChangeRange,
     {0.28f, -0.26f}, {-0.36f, -0.36f}, {0.54f, -0.24f}, {-0.19f, 0.4f}, 270, false},
    {BotType::VSS, "VSS", 20, &BotFight::VSSFireControl, &BotFight::VSSChangeMelee, &BotFight::VSSChangeRange,
     {0.18f, -0.25f}, {-0.16f, -0.32f}, {0.57f, -0.25f}, {-0.27f, 0.12f}, 270, false},
    {BotType::M17, "M17", 20, &BotFight::M17FireControl, &BotFight::M17ChangeMelee, &BotFight::M17ChangeRange,
     {0.2f, -0.22f}, {-0.29f, -0.32f}, {0.53f, -0.22f}, {-0.24f, 0.3f}, 270, false},
};
// clang-format on

const Rifle& Of(BotType kind) {
    for (const Rifle& r : kRifles)
        if (r.kind == kind) return r;
    // A kind outside the table gets the first row. Either way the reference points into a constant
    // table and outlives the Duel that keeps it.
    return kRifles[0];
}

constexpr int kNoBurst = 5;  // a mark the semi-automatic rifles must leave alone

// One rifleman and a zombie `distance` away.
struct Duel {
    // Comes first, because the two units below are references to what it makes and members are
    // initialised in this order.
    CombatWorld world;
    const Rifle& rifle;
    BotBase& shooter;
    BotBase& target;

    Duel(BotType kind, float distance, uint64_t seed = 11)
        : world(seed),
          rifle(Of(kind)),
          shooter(world.Ready(BotFaction::GUR, kind)),
          target(world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIESHIELD, {0, 0, distance})) {
        world.Frames(1);
        world.Aim(shooter, target);
        // Drift and burst count are cleared after the frame above has run, so the first decision
        // starts from a known state.
        shooter.Floats[BotFloat::AimDrift] = 0;
        shooter.Ints[BotInt::BurstCount] = 0;
    }
    void Decide() {
        // Zeroed first, so the delay found afterwards owes nothing to an earlier shot.
        shooter.Floats[BotFloat::ThinkDelay] = 0;
        (CombatWorld::Fight(shooter).*rifle.fireControl)();
    }
    float Delay() const { return shooter.Floats[BotFloat::ThinkDelay]; }
    int Burst() const { return shooter.Ints[BotInt::BurstCount]; }
    // Returns a reference into the registry, so a test can write through it, as with JamChance,
    // and the next shot uses the new value.
    float& RunFloat(int at) {
        return world.data->TheFloats[units::FindWeaponRun(rifle.run)->floatFirst + at];
    }
    float Cycle() { return RunFloat(units::RunFloat::ActionCycleTime); }
    // A snapshot of the fight's counters; it has to be taken again once more frames have run.
    nlohmann::json Log() {
        nlohmann::json out;
        CombatWorld::Fight(shooter).Dump(out);
        return out;
    }
};

engine::SpriteRenderer& Renderer(engine::GameObject& o) { return *o.GetComponent<engine::SpriteRenderer>(); }

// The sounds of drawing the knife and of raising the gun, by their slots.
constexpr int kKnifeDrawn = 0, kGunRaised = 63;

// Counts the scene objects that carry the slot's name, so a result of 1 also rules out a sound
// placed twice.
int Placed(CombatWorld& world, int audioSlot) {
    const std::string& name = scene::assets::AudioObjectSlots()[audioSlot];
    int n = 0;
    world.scene.ForEachObject([&](engine::GameObject& o) { n += o.Name() == name; });
    return n;
}

}  // namespace

TEST(MagazineRifleHandler, TheDelayAfterOneShotByDistanceClass) {
    struct Row {
        BotType kind;
        float distance;  // 0: a held fire order at a point, no target needed
        bool cycleFirst;  // the shot itself set the action cycle, which the rest adds to
        float lo, hi;     // what the pacing adds or sets
        int burst;        // BurstCount after the shot
    };
    // clang-format off
    const Row rows[] = {
        // battle rifles: single shots far off; continuous fire near and under an order
        {BotType::MK17, 70, true, 0.6f, 0.9f, 0},
        {BotType::MK17, 10, true, 0,    0,    0},
        {BotType::MK17, 0,  true, 0,    0,    0},
        {BotType::M14,  75, true, 1.0f, 2.0f, 0},
        {BotType::M14,  50, true, 0.5f, 1.0f, 0},
        {BotType::M14,  10, true, 0,    0,    0},
        {BotType::MK14, 85, true, 0.8f, 1.5f, 0},
        {BotType::MK14, 50, true, 0.4f, 0.7f, 0},
        {BotType::MK14, 0,  true, 0,    0,    0},
        // the SVD and M17 set the delay; no burst is counted
        {BotType::SVD,  85, false, 1.0f, 2.0f, kNoBurst},
        {BotType::SVD,  50, false, 0.6f, 1.1f, kNoBurst},
        {BotType::SVD,  20, false, 0.3f, 0.6f, kNoBurst},
        {BotType::SVD,  0,  false, 0.15f, 0.2f, kNoBurst},
        {BotType::M17,  75, false, 1.0f, 2.0f, kNoBurst},
        {BotType::M17,  50, false, 0.5f, 1.0f, kNoBurst},
        {BotType::M17,  20, false, 0.3f, 0.5f, kNoBurst},
        {BotType::M17,  0,  false, 0.15f, 0.2f, kNoBurst},
        // the VSS adds to its cycle, and nothing near or under an order
        {BotType::VSS,  45, true, 0.6f, 1.5f, kNoBurst},
        {BotType::VSS,  25, true, 0.3f, 0.6f, kNoBurst},
        {BotType::VSS,  10, true, 0,    0,    kNoBurst},
        {BotType::VSS,  0,  true, 0,    0,    kNoBurst},
    };
    // clang-format on
    for (const Row& r : rows) {
        const std::string what = std::string(units::KindName(r.kind)) + " at " + std::to_string(r.distance);
        // A row at distance 0 still gets its zombie, 20 away, since Duel needs one; the fire order
        // below points elsewhere.
        Duel d(r.kind, r.distance > 0 ? r.distance : 20);
        // A jam would lock the weapon and start the clearing, which would upset the WeaponBusy
        // check below.
        d.RunFloat(units::RunFloat::JamChance) = 0;
        const bool semi = r.burst == kNoBurst;
        if (r.distance == 0) {
            d.shooter.Boolean[BotBool::ForceAttackOrder] = true;
            d.shooter.ForcePosition[units::BotPoint::ForceAttackPoint] = {200, 0, 0};
        }
        // Shot after shot from the same state, the draws fill the row's range.
        float least = 1e9f, most = -1e9f;
        for (int shot = 0; shot < 24; ++shot) {
            // Filled again before each shot, so 24 shots in a row do not empty the magazine and
            // start a reload.
            d.shooter.Ints[BotInt::RoundsLoaded] = d.rifle.magazine;
            // The starting count differs by row: 5 must survive a semi-automatic shot, 3 must be
            // cleared by a battle rifle under an order, and 0 must still be 0 after a battle
            // rifle's shot at a target.
            d.shooter.Ints[BotInt::BurstCount] = semi ? kNoBurst : r.distance == 0 ? 3 : 0;
            d.Decide();
            ASSERT_EQ(d.shooter.Ints[BotInt::RoundsLoaded], d.rifle.magazine - 1) << what << ": one shot";
            // M14 at 75 must land between its cycle plus 1 s and its cycle plus 2 s, while SVD at
            // 85 sets 1 to 2 s outright and so has a base of 0.
            const float base = r.cycleFirst ? d.Cycle() : 0;
            EXPECT_GE(d.Delay(), base + r.lo - 1e-5f) << what;
            EXPECT_LE(d.Delay(), base + r.hi + 1e-5f) << what;
            least = std::min(least, d.Delay() - base);
            most = std::max(most, d.Delay() - base);
            EXPECT_EQ(d.Burst(), r.burst) << what;
            EXPECT_FALSE(d.shooter.Boolean[BotBool::WeaponBusy]) << what;
        }
        // MK17 at 70 has a range 0.3 s wide, so its extremes must lie at least 0.21 s apart; a row
        // of zero width asks for no spread.
        EXPECT_GE(most - least, 0.7f * (r.hi - r.lo) - 1e-5f) << what << ": the draws spread over the range";
    }
}

// Between the full-auto distance and the single-shot class a burst ends after one
// shot or two: the length is drawn afresh after every shot.
TEST(MagazineRifleHandler, BurstsOfOneOrTwoShots) {
    struct Pause {
        BotType kind;
        // Seconds added to the action cycle once a burst has ended.
        float lo, hi;
    };
    const Pause pauses[] = {{BotType::MK17, 0.2f, 0.6f}, {BotType::M14, 0.3f, 0.9f}, {BotType::MK14, 0.3f, 0.6f}};
    for (const Pause& p : pauses) {
        const std::string what(units::KindName(p.kind));
        int endedAfterOne = 0, wentOn = 0;
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            Duel d(p.kind, 25, seed);
            d.Decide();
            // Zero after one shot means the burst is already over, because ending it resets the
            // count.
            if (d.Burst() == 0) {
                ++endedAfterOne;
            } else {
                ++wentOn;
                EXPECT_EQ(d.Burst(), 1) << what;
                EXPECT_NEAR(d.Delay(), d.Cycle(), 1e-5) << what << ": the burst goes on after the cycle";
                d.Decide();
                EXPECT_EQ(d.Burst(), 0) << what << ": a second shot always ends it";
            }
            // Checked for whichever shot ended the burst: for M14 the delay lies between the cycle
            // plus 0.3 s and the cycle plus 0.9 s.
            EXPECT_GE(d.Delay(), d.Cycle() + p.lo - 1e-5f) << what;
            EXPECT_LE(d.Delay(), d.Cycle() + p.hi + 1e-5f) << what;
        }
        // Both lengths must turn up among the 12 seeds, or one branch above went untested.
        EXPECT_GT(endedAfterOne, 0) << what;
        EXPECT_GT(wentOn, 0) << what;
    }
}

TEST(MagazineRifleHandler, AJamOnTheLastRoundStartsOnlyTheClearingWhichReloads) {
    for (const Rifle& rifle : kRifles) {
        const std::string what(units::KindName(rifle.kind));
        Duel d(rifle.kind, 20);
        // The chance is in percent, so this shot is certain to jam.
        d.RunFloat(units::RunFloat::JamChance) = 100;
        d.shooter.Ints[BotInt::RoundsLoaded] = 1;
        d.Decide();
        EXPECT_TRUE(d.shooter.Boolean[BotBool::Jammed]) << what;
        EXPECT_TRUE(d.shooter.Boolean[BotBool::WeaponBusy]) << what;
        // Read before a frame runs, so it shows what the shot alone started.
        nlohmann::json lists = d.Log()["Lists"];
        EXPECT_EQ(lists.value("FixMalfunction", 0), 1) << what;
        EXPECT_EQ(lists.value("AutoRecharge", 0), 0) << what << ": no action cycle for a jammed shot";
        EXPECT_EQ(lists.value("Reload", 0), 0) << what << ": the clearing starts the reload itself";
        // Off again before time runs, so no later shot can jam and add to the counters.
        d.RunFloat(units::RunFloat::JamChance) = 0;
        d.world.scene.Destroy(&d.target.Object());  // nothing to shoot at once the lock is off
        // Eight seconds is a ceiling, so a lock that stays on ends in a failed expectation and not
        // in an endless loop.
        for (int frame = 0; frame < 8 * 60 && d.shooter.Boolean[BotBool::WeaponBusy]; ++frame) d.world.Frames(1);
        EXPECT_FALSE(d.shooter.Boolean[BotBool::WeaponBusy]) << what;
        EXPECT_FALSE(d.shooter.Boolean[BotBool::Jammed]) << what;
        // Exactly a magazine and no extra round, because the rifle was empty when the reload ran.
        EXPECT_EQ(d.shooter.Ints[BotInt::RoundsLoaded], rifle.magazine) << what;
        lists = d.Log()["Lists"];
        EXPECT_EQ(lists.value("Reload", 0), 1) << what;
        // Closing the bolt is logged under one of two lists, depending on the hand drawn, so only
        // their sum is fixed.
        const int charged = lists.value("Recharge", 0) + lists.value("RechargeType2", 0);
        EXPECT_EQ(charged, 1) << what << ": the bolt closed once after the empty reload";
        EXPECT_EQ(d.Log()["JamsCleared"], 1) << what;
    }
}

TEST(MagazineRifleHandler, KnifeAndReadyStancesUseTheRiflesOwnPoints) {
    for (const Rifle& rifle : kRifles) {
        const std::string what(units::KindName(rifle.kind));
        Duel d(rifle.kind, 20);
        BotFight& fight = CombatWorld::Fight(d.shooter);
        engine::GameObject& weapon = Part(d.shooter, BotObject::WeaponSprite);
        ExpectAt(weapon, rifle.readyW, what + " readied");
        // Taken with the rifle in hand: slinging it must go 2 below this number, and the way back
        // must restore it.
        const int drawnAt = Renderer(weapon).sortingOrder;
        const int resets = CombatWorld::Mover(d.shooter).pathResets;

        (fight.*rifle.changeMelee)();
        EXPECT_EQ(CombatWorld::Mover(d.shooter).pathResets, resets + 1) << what << ": the unit stops";
        EXPECT_EQ(Placed(d.world, kKnifeDrawn), 1) << what;
        EXPECT_EQ(Renderer(weapon).sortingOrder, drawnAt - 2) << what << ": the slung rifle goes under the knife";
        EXPECT_TRUE(d.shooter.Boolean[BotBool::KnifeInHand]) << what;
        EXPECT_GE(d.Delay(), 0.3f) << what;
        EXPECT_LE(d.Delay(), 0.5f) << what;
        ExpectAt(weapon, rifle.slungW, what + " slung weapon");
        EXPECT_TRUE(Turned(weapon, rifle.slungAngle)) << what;
        EXPECT_EQ(Renderer(weapon).flipX, rifle.slungFlipped) << what;
        ExpectAt(Part(d.shooter, BotObject::HandA), {-0.5f, -0.4f}, what + " slung HandA");
        ExpectAt(Part(d.shooter, BotObject::HandB), rifle.readyB, what + " HandB stays at its ready point");
        // Hidden and not moved, which is why its point above is still the ready one.
        EXPECT_FALSE(Renderer(Part(d.shooter, BotObject::HandB)).visible) << what;

        (fight.*rifle.changeRange)();
        EXPECT_FALSE(d.shooter.Boolean[BotBool::KnifeInHand]) << what;
        EXPECT_EQ(Renderer(weapon).sortingOrder, drawnAt) << what;
        EXPECT_EQ(CombatWorld::Mover(d.shooter).pathResets, resets + 2) << what << ": the unit stops";
        EXPECT_EQ(Placed(d.world, kGunRaised), 1) << what;
        ExpectAt(weapon, rifle.readyW, what + " ready weapon");
        EXPECT_TRUE(Turned(weapon, 0)) << what;
        EXPECT_FALSE(Renderer(weapon).flipX) << what;
        ExpectAt(Part(d.shooter, BotObject::HandA), rifle.readyA, what + " ready HandA");
        ExpectAt(Part(d.shooter, BotObject::HandB), rifle.readyB, what + " ready HandB");
        EXPECT_TRUE(Renderer(Part(d.shooter, BotObject::HandB)).visible) << what;
    }
}

// After an empty reload HandB lets the bolt go from the release point; HandChoice 0
// brings it there from further off in the first step.
TEST(MagazineRifleHandler, TheHandChoiceOnlyPlacesHandBForTheFirstStep) {
    struct Case {
        BotType kind;
        engine::Sequence (BotFight::*recharge)(int);
        // HandB begins at start with choice 0, while choice 1 puts it at the release point at
        // once.
        Place start, release;
    };
    const Case cases[] = {
        {BotType::MK17, &BotFight::MK17Recharge, {0.21f, 0.28f}, {0.22f, -0.35f}},
        {BotType::M17, &BotFight::M17Recharge, {0.16f, 0.29f}, {0.14f, -0.34f}},
    };
    for (const Case& c : cases) {
        for (int hand : {0, 1}) {
            const std::string what = std::string(units::KindName(c.kind)) + " HandChoice " + std::to_string(hand);
            Duel d(c.kind, 20);
            BotFight& fight = CombatWorld::Fight(d.shooter);
            // Set by hand, because the sequence is started here without the reload before it; the
            // last check shows that the sequence clears it.
            d.shooter.Boolean[BotBool::WeaponBusy] = true;
            fight.StartSequence((fight.*c.recharge)(hand));
            engine::GameObject& handB = Part(d.shooter, BotObject::HandB);
            // No frame has run yet, so StartSequence itself has carried out the first step. MK17
            // stands at (0.21, 0.28) with choice 0 and at (0.22, -0.35) with choice 1.
            ExpectAt(handB, hand == 0 ? c.start : c.release, what + ": the first step");
            d.world.Seconds(0.11f);
            ExpectAt(handB, c.release, what + ": letting the bolt go");
            d.world.Seconds(1);
            EXPECT_FALSE(d.shooter.Boolean[BotBool::WeaponBusy]) << what;
        }
    }
}

// Back and forth between the knife and the rifle: the knife always takes 0.3 to
// 0.5 s, the rifle the kind's own range, and the draws fill each range.
TEST(MagazineRifleHandler, EachSwitchDrawsItsDelayFromTheKindsRange) {
    struct Case {
        BotType kind;
        float rangeLo, rangeHi;  // back to the rifle
    };
    const Case cases[] = {{BotType::MK17, 0.5f, 1.0f}, {BotType::M14, 0.5f, 1.0f}, {BotType::MK14, 0.5f, 1.0f},
                          {BotType::SVD, 0.7f, 1.0f},  {BotType::VSS, 0.5f, 0.7f}, {BotType::M17, 0.5f, 1.0f}};
    for (const Case& c : cases) {
        const std::string what(units::KindName(c.kind));
        Duel d(c.kind, 20);
        BotFight& fight = CombatWorld::Fight(d.shooter);
        // The ends start the wrong way round, so the first draw replaces both.
        float meleeLo = 1e9f, meleeHi = -1e9f, rangeLo = 1e9f, rangeHi = -1e9f;
        // The delay is not zeroed between switches, so the upper bounds below also show that a
        // switch replaces the old delay and does not add to it.
        for (int i = 0; i < 24; ++i) {
            (fight.*d.rifle.changeMelee)();
            meleeLo = std::min(meleeLo, d.Delay());
            meleeHi = std::max(meleeHi, d.Delay());
            (fight.*d.rifle.changeRange)();
            rangeLo = std::min(rangeLo, d.Delay());
            rangeHi = std::max(rangeHi, d.Delay());
        }
        EXPECT_GE(meleeLo, 0.3f - 1e-5f) << what;
        EXPECT_LE(meleeHi, 0.5f + 1e-5f) << what;
        // 70 percent of the 0.2 s width, so the extremes must lie at least 0.14 s apart.
        EXPECT_GE(meleeHi - meleeLo, 0.7f * 0.2f) << what;
        EXPECT_GE(rangeLo, c.rangeLo - 1e-5f) << what;
        EXPECT_LE(rangeHi, c.rangeHi + 1e-5f) << what;
        // SVD, from 0.7 to 1.0 s, needs 0.21 s between its extremes; VSS, from 0.5 to 0.7 s, needs
        // just 0.14 s.
        EXPECT_GE(rangeHi - rangeLo, 0.7f * (c.rangeHi - c.rangeLo)) << what;
    }
}
