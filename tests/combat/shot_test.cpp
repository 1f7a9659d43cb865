// One shot and its bookkeeping, the after-shot rules that decide what follows,
// and the misses that only set a delay.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "combat_test_world.h"
#include "units/weapon_runs.h"

using namespace combat_tests;
using combat::BotFight;

namespace {

// Fires shots and launches from a prepared shooter and compares its bookkeeping fields and the
// projectiles the world recorded with what the weapon's rules call for. Duel builds the world, a
// readied shooter and a target, and clears the fields a shot writes, so what they hold afterwards
// comes from the call under test. A test then calls an attack through Fight() and usually steps
// one frame, after which the projectile is listed in world.bullets or world.grenades. The world is
// declared before the two references because both are taken from it.
struct Duel {
    CombatWorld world;
    BotBase& shooter;
    BotBase& target;

    Duel(BotType kind, glm::vec3 targetAt)
        : shooter(world.Ready(BotFaction::GUR, kind)),
          target(world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIESHIELD, targetAt)) {
        // This frame runs before the aiming and the clearing below, so nothing it writes to the
        // shooter can reach the test.
        world.Frames(1);
        world.Aim(shooter, target);
        shooter.Floats[BotFloat::AimDrift] = 0;
        shooter.Floats[BotFloat::ThinkDelay] = 0;
        shooter.Floats[BotFloat::ReloadCheckDelay] = 0;
        shooter.Boolean[BotBool::FiredRecently] = false;
        shooter.Boolean[BotBool::ShotSinceReloadCheck] = false;
        shooter.Ints[BotInt::BurstCount] = 0;
    }
    BotFight& Fight() { return CombatWorld::Fight(shooter); }
};

}  // namespace

// The bullet's values are compared with the MP5's run in the data tables, which starts at
// floatFirst and intFirst, so changed weapon numbers do not break the test.
TEST(Shot, AttackFillsTheBulletBeforeItStartsAndKeepsTheBooks) {
    Duel d(BotType::MP5, {0, 0, 20});
    const int rounds = d.shooter.Ints[BotInt::RoundsLoaded];
    d.shooter.Floats[BotFloat::AimDrift] = 370;  // headings wrap into [0, 360)
    d.Fight().MP5Attack();
    d.world.Frames(1);

    // An assert rather than an expectation, because the next line reads the first bullet and must
    // not do so on an empty list.
    ASSERT_EQ(d.world.bullets.size(), 1u);
    const StartedBullet& b = d.world.bullets[0];
    const units::WeaponRun& run = *units::FindWeaponRun("MP5");
    EXPECT_EQ(b.faction, BotFaction::GUR);
    EXPECT_NEAR(b.heading, 10.0f, 1e-3) << "target straight ahead along +z, plus the drift";
    for (int i = 0; i < units::kBulletBlockFloats; ++i) EXPECT_EQ(b.floats[i], d.world.data->TheFloats[run.floatFirst + i]);
    for (int i = 0; i < units::kBulletBlockInts; ++i) EXPECT_EQ(b.ints[i], d.world.data->TheInts[run.intFirst + i]);

    const BotBase& s = d.shooter;
    EXPECT_EQ(s.Ints[BotInt::RoundsLoaded], rounds - 1);
    EXPECT_EQ(s.Ints[BotInt::BurstCount], 1);
    EXPECT_TRUE(s.Boolean[BotBool::FiredRecently]);
    // The frame stepped after the shot may already have taken about 0.017 s off a timer, which the
    // 0.05 margin covers here and in the lower bound of the reload check delay.
    EXPECT_NEAR(s.Floats[BotFloat::FiringStateTimer], 11.0f, 0.05f);
    EXPECT_TRUE(s.Boolean[BotBool::ShotSinceReloadCheck]);
    EXPECT_GE(s.Floats[BotFloat::ReloadCheckDelay], 5.0f - 0.05f);
    EXPECT_LE(s.Floats[BotFloat::ReloadCheckDelay], 7.0f);
    // The drift itself is not wrapped, only the heading: it stays near 370 and moves by at most
    // one step.
    EXPECT_LE(std::abs(s.Floats[BotFloat::AimDrift] - 370.0f), 1.0f + 0.05f) << "drift step 1";
    EXPECT_FALSE(s.Boolean[BotBool::WeaponBusy]) << "rounds left: only the action cycles";
}

TEST(Shot, VariantsKeepTheirOwnBooks) {
    struct Case {
        const char* what;
        BotType kind;
        bool forced;
        int burstAfter;
        bool firedRecently;
        bool shotFlag;
        int roundsLost;
    };
    const Case cases[] = {
        {"held order resets the burst", BotType::MP5, true, 0, true, true, 1},
        {"suppressed weapon gives no shot cue", BotType::MK18, false, 1, false, true, 1},
        {"semi-automatic keeps no burst", BotType::SVD, false, 0, true, true, 1},
        {"bolt action keeps no burst", BotType::M24PSA, false, 0, false, true, 1},
    };
    for (const Case& c : cases) {
        Duel d(c.kind, {0, 0, 20});
        d.shooter.Boolean[BotBool::ForceAttackOrder] = c.forced;
        // Lies behind the shooter while the target stands in front, so a heading of 180 proves
        // that the held order took the fire point over the target. The height of 5 does not affect
        // the heading. Rows without a held order set it too, but fire at the target.
        d.shooter.ForcePosition[units::BotPoint::ForceAttackPoint] = {0, 5, -20};
        const int rounds = d.shooter.Ints[BotInt::RoundsLoaded];
        d.Fight().FireControl(combat::FindWeapon(c.kind));
        d.world.Frames(1);
        EXPECT_EQ(d.world.bullets.size(), 1u) << c.what;
        EXPECT_EQ(d.shooter.Ints[BotInt::BurstCount], c.burstAfter) << c.what;
        EXPECT_EQ(d.shooter.Boolean[BotBool::FiredRecently], c.firedRecently) << c.what;
        EXPECT_EQ(d.shooter.Boolean[BotBool::ShotSinceReloadCheck], c.shotFlag) << c.what;
        EXPECT_EQ(rounds - d.shooter.Ints[BotInt::RoundsLoaded], c.roundsLost) << c.what;
        // The bullet count above is only an expectation and lets the test run on, so the list is
        // checked again before its first entry is read.
        if (c.forced && !d.world.bullets.empty()) {
            EXPECT_NEAR(d.world.bullets[0].heading, 180.0f, 1e-3) << c.what << ": aimed at the fire point";
        }
    }
}

TEST(Shot, MissesSetOnlyTheMissDelay) {
    struct Case {
        const char* what;
        glm::vec3 targetAt;
        bool selected;
        float delay;
    };
    const Case cases[] = {
        {"beyond attack range", {0, 0, 500}, false, 0.5f},
        {"the selected unit takes no delay", {0, 0, 500}, true, 0.0f},
    };
    for (const Case& c : cases) {
        Duel d(BotType::AKM, c.targetAt);
        d.shooter.Boolean[BotBool::IsSelected] = c.selected;
        const int rounds = d.shooter.Ints[BotInt::RoundsLoaded];
        d.Fight().AKMAttack();
        d.world.Frames(1);
        EXPECT_TRUE(d.world.bullets.empty()) << c.what;
        // One frame has passed since the miss, so 0.5 has become about 0.483. The margin of 0.02
        // is just wide enough for that single frame of 0.017 s.
        EXPECT_NEAR(d.shooter.Floats[BotFloat::ThinkDelay], c.delay, 0.02f) << c.what;
        EXPECT_EQ(d.shooter.Ints[BotInt::RoundsLoaded], rounds) << c.what;
        EXPECT_FALSE(d.shooter.Boolean[BotBool::ShotSinceReloadCheck]) << c.what;
    }
}

// With no target at all a shot is a miss like any other, and a launcher twin
// does not launch either: the unit only waits its miss delay.
TEST(Shot, WithoutATargetNothingIsFiredAndOnlyTheMissDelayIsSet) {
    struct Case {
        BotType kind;
        std::function<void(BotFight&)> decide;
        float delay;
    };
    const Case cases[] = {
        {BotType::AKM, [](BotFight& f) { f.AKMAttack(); }, 0.5f},
        {BotType::GL40, [](BotFight& f) { f.GL40Attack(); }, 1.0f},
        {BotType::M4GL, [](BotFight& f) { f.M4GLFireControl(); }, 0.5f},
    };
    for (const Case& c : cases) {
        const std::string what(units::KindName(c.kind));
        Duel d(c.kind, {0, 0, 50});
        // Duel has already aimed the shooter, so both the target object and its flag are taken
        // back. FireAtWill and GunMode are set so that neither can be the reason for holding fire.
        d.shooter.Objects[BotObject::TargetObject] = nullptr;
        d.shooter.Boolean[BotBool::HasTarget] = false;
        d.shooter.Boolean[BotBool::FireAtWill] = true;
        d.shooter.Boolean[BotBool::GunMode] = true;
        const int rounds = d.shooter.Ints[BotInt::RoundsLoaded];
        c.decide(d.Fight());
        // Read before any frame is stepped, so the delay can be compared directly, without a
        // margin for time that has passed.
        EXPECT_FLOAT_EQ(d.shooter.Floats[BotFloat::ThinkDelay], c.delay) << what;
        EXPECT_FALSE(d.shooter.Boolean[BotBool::WeaponBusy]) << what << ": no reload or launcher reload begun";
        d.world.Frames(1);
        EXPECT_TRUE(d.world.bullets.empty()) << what;
        EXPECT_TRUE(d.world.grenades.empty()) << what;
        EXPECT_EQ(d.shooter.Ints[BotInt::RoundsLoaded], rounds) << what;
        EXPECT_FALSE(d.shooter.Boolean[BotBool::FiredRecently]) << what;
    }
}

TEST(Shot, LastRoundWithAJamClearsTheJamFirstThenReloads) {
    Duel d(BotType::MP5, {0, 0, 20});
    const units::WeaponRun& run = *units::FindWeaponRun("MP5");
    // A chance of 100 makes the jam certain. It is written into this world's own data before the
    // attack, because the shot is what draws the jam.
    d.world.data->TheFloats[run.floatFirst + units::RunFloat::JamChance] = 100;
    // With one round left, the same shot empties the weapon and jams it, so both the jam and the
    // empty magazine have to be dealt with.
    d.shooter.Ints[BotInt::RoundsLoaded] = 1;
    d.shooter.Ints[BotInt::BurstCount] = 2;
    d.Fight().MP5Attack();
    EXPECT_TRUE(d.shooter.Boolean[BotBool::Jammed]);
    EXPECT_TRUE(d.shooter.Boolean[BotBool::WeaponBusy]);
    EXPECT_EQ(d.shooter.Ints[BotInt::BurstCount], 0);
    // Put back to zero once the jam has happened, so that it cannot occur again while the chain
    // runs.
    d.world.data->TheFloats[run.floatFirst + units::RunFloat::JamChance] = 0;
    d.shooter.Boolean[BotBool::FireAtWill] = false;  // watch the chain alone
    d.world.Seconds(1.5f);
    EXPECT_FALSE(d.shooter.Boolean[BotBool::Jammed]) << "FixMalfunction runs first";
    EXPECT_EQ(d.shooter.Ints[BotInt::RoundsLoaded], 0);
    d.world.Seconds(6);
    // A reload from empty ends at 30, with no extra round on top.
    EXPECT_EQ(d.shooter.Ints[BotInt::RoundsLoaded], 30) << "then the empty reload it started";
    EXPECT_FALSE(d.shooter.Boolean[BotBool::WeaponBusy]);
}

TEST(Shot, CadenceBySingleShotsBurstsAndContinuousFire) {
    struct Case {
        const char* what;
        float distance;
        int shots;
        int burstAfter;
        bool paused;  // ThinkDelay beyond the cycle time after the last shot
    };
    // MP5: single shots from 30 on, fixed bursts of 3 between FullAutoDistance and 30.
    const Case cases[] = {
        {"far: single shots", 40, 1, 0, true},
        {"burst under its length", 20, 2, 2, false},
        {"burst at its length pauses", 20, 3, 0, true},
        {"close: continuous fire", 1.5f, 3, 0, false},
    };
    for (const Case& c : cases) {
        Duel d(BotType::MP5, {0, 0, c.distance});
        for (int i = 0; i < c.shots; ++i) {
            // Clears the wait the previous shot set, so the shots follow one another without
            // stepping the world. Only the delay left by the last shot is checked.
            d.shooter.Floats[BotFloat::ThinkDelay] = 0;
            d.Fight().MP5Attack();
        }
        // At 20 the count goes 1, 2 and then reaches the burst length of 3, which sets it back to
        // 0 and adds the pause. At 40 and at 1.5 no burst is kept, so it stays 0, and the delay is
        // what tells those two apart.
        EXPECT_EQ(d.shooter.Ints[BotInt::BurstCount], c.burstAfter) << c.what;
        EXPECT_EQ(d.shooter.Floats[BotFloat::ThinkDelay] > 0.075f + 1e-4f, c.paused) << c.what;
    }
}

TEST(Shot, LaunchesCarryTheGrenadeBlockAndAimPointAndNeverWakeTheWatcher) {
    struct Case {
        const char* what;
        BotType kind;
        std::function<void(BotFight&)> fire;
        int roundsAfter;  // -1: untouched
    };
    const Case cases[] = {
        {"grenade launcher", BotType::GL40, [](BotFight& f) { f.GL40Attack(); }, 0},
        {"under-barrel launcher", BotType::AK12GL, [](BotFight& f) { f.AK12GrenadeAttack(); }, -1},
    };
    for (const Case& c : cases) {
        Duel d(c.kind, {0, 1.5f, 60});  // the aim point lies on the ground below the target
        const int rounds = d.shooter.Ints[BotInt::RoundsLoaded];
        c.fire(d.Fight());
        // Checked before the frame is stepped: the reload begins within the launch call itself.
        EXPECT_TRUE(d.shooter.Boolean[BotBool::WeaponBusy]) << c.what << ": the launcher reloads at once";
        d.world.Frames(1);
        ASSERT_EQ(d.world.grenades.size(), 1u) << c.what;
        const StartedGrenade& g = d.world.grenades[0];
        EXPECT_EQ(g.faction, BotFaction::GUR) << c.what;
        EXPECT_EQ(g.targetPoint, glm::vec3(0, 0, 60)) << c.what;
        // Both launchers are held to the same grenade block, unlike bullets, whose values come
        // from a run found by weapon name.
        for (int i = 0; i < units::GrenadeFloat::Count; ++i)
            EXPECT_EQ(g.floats[i], d.world.data->TheFloats[units::DataFloat::GrenadeBlock + i]) << c.what;
        for (int i = 0; i < units::GrenadeInt::Count; ++i)
            EXPECT_EQ(g.ints[i], d.world.data->TheInts[units::DataInt::GrenadeBlock + i]) << c.what;
        // The GL40 spends its own loaded round and drops to 0. The under-barrel launcher leaves
        // the rifle's rounds alone, which the -1 stands for, so the count from before the launch
        // is expected.
        EXPECT_EQ(d.shooter.Ints[BotInt::RoundsLoaded], c.roundsAfter < 0 ? rounds : c.roundsAfter) << c.what;
        EXPECT_FALSE(d.shooter.Boolean[BotBool::ShotSinceReloadCheck]) << c.what;
        EXPECT_TRUE(d.shooter.Boolean[BotBool::FiredRecently]) << c.what;
    }
}
