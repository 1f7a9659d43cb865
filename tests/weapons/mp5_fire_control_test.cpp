// The MP5's decisions on a live unit: what MP5FireControl does for each row of
// its normal and forced branches, the distance classes of the fire cadence at
// their edges, and the order of the random draws of one shot.
#include <gtest/gtest.h>

#include "combat/combat_test_world.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "units/weapon_runs.h"

using namespace combat_tests;
using combat::BotFight;

namespace {

constexpr float kCycle = 0.075f;  // the MP5's ActionCycleTime

// An MP5 and one target, placed straight ahead of it at a chosen distance. The two references
// point into the world, so the world has to stay the first member: members are built in the order
// of declaration, and both units are created from it.
struct Mp5Duel {
    CombatWorld world;
    BotBase& shooter;
    BotBase& target;

    // The world runs a frame before the drift, the delay and the burst count are zeroed, so
    // whatever that frame left in them can't reach the first decision.
    explicit Mp5Duel(float distance)
        : shooter(world.Ready(BotFaction::GUR, BotType::MP5)),
          target(world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIESHIELD, {0, 0, distance})) {
        world.Frames(1);
        world.Aim(shooter, target);
        shooter.Floats[BotFloat::AimDrift] = 0;
        shooter.Floats[BotFloat::ThinkDelay] = 0;
        shooter.Ints[BotInt::BurstCount] = 0;
        // Each slot gets a sprite object of its own, so that comparing pointers tells one picture
        // from another, as the jam test does with slot 13.
        for (auto& sprite : world.data->TheSprites) sprite = std::make_shared<engine::Sprite>();
    }
    BotFight& Fight() { return CombatWorld::Fight(shooter); }
    // One decision with the delay run out.
    void Decide() {
        // The world doesn't advance between calls, so what stands in ThinkDelay afterwards is what
        // this one decision put there, and a decision that sets no delay leaves 0.
        shooter.Floats[BotFloat::ThinkDelay] = 0;
        Fight().MP5FireControl();
    }
    float Delay() const { return shooter.Floats[BotFloat::ThinkDelay]; }
};

enum class Outcome { Shot, DrawKnife, StowKnife, Strike, Idle };

}  // namespace

TEST(MP5FireControl, EveryRowOfBothBranches) {
    // The five flags are the whole input of a row and the outcome says which group of checks
    // applies. Each row runs twice, unselected and selected, because an idle decision leaves a
    // different delay for the selected unit.
    struct Row {
        const char* what;
        bool force, jammed, fireAtWill, gunMode, knife;
        Outcome outcome;
    };
    // clang-format off
    const Row rows[] = {
        // normal branch: no held order, or a jam
        {"free to fire",                       false, false, true,  true,  false, Outcome::Shot},
        {"guns forbidden, knife drawn",        false, false, true,  false, true,  Outcome::Strike},
        {"guns forbidden, gun in hand",        false, false, true,  false, false, Outcome::DrawKnife},
        {"guns allowed, knife drawn",          false, false, true,  true,  true,  Outcome::StowKnife},
        {"holding fire",                       false, false, false, true,  false, Outcome::Idle},
        {"holding fire, guns forbidden",       false, false, false, false, true,  Outcome::Strike},
        {"jammed",                             false, true,  true,  true,  false, Outcome::Idle},
        {"jammed under a held order",          true,  true,  true,  true,  false, Outcome::Idle},
        {"jammed under a held order, knife",   true,  true,  true,  false, true,  Outcome::Strike},
        // forced branch: a held order and no jam; FireAtWill is never read
        {"held order, knife drawn",            true,  false, false, true,  true,  Outcome::StowKnife},
        {"held order",                         true,  false, false, true,  false, Outcome::Shot},
        {"held order, guns forbidden",         true,  false, true,  false, false, Outcome::DrawKnife},
        {"held order, forbidden, knife drawn", true,  false, true,  false, true,  Outcome::Idle},
    };
    // clang-format on
    for (bool selected : {false, true}) {
        for (const Row& r : rows) {
            const std::string what = std::string(r.what) + (selected ? " (selected)" : "");
            // A fresh world per row keeps the knife, the rounds and the delay of one row out of
            // the next.
            Mp5Duel d(2.0f);  // within the knife's reach
            auto& b = d.shooter.Boolean;
            b[BotBool::ForceAttackOrder] = r.force;
            b[BotBool::Jammed] = r.jammed;
            b[BotBool::FireAtWill] = r.fireAtWill;
            b[BotBool::GunMode] = r.gunMode;
            b[BotBool::KnifeInHand] = r.knife;
            b[BotBool::IsSelected] = selected;
            // The held point lies behind the unit, 20 away, while the target stands 2 in front, so
            // the order's point and the target are clearly apart. Rows without a held order get
            // the point too, and must come out the same as if it were absent.
            d.shooter.ForcePosition[units::BotPoint::ForceAttackPoint] = {0, 0, -20};
            const int rounds = d.shooter.Ints[BotInt::RoundsLoaded];
            d.Decide();
            // A shot is recognised by the round it takes; a single decision is too short for a
            // reload to disturb the difference.
            const int shots = rounds - d.shooter.Ints[BotInt::RoundsLoaded];
            switch (r.outcome) {
                case Outcome::Shot:
                    EXPECT_EQ(shots, 1) << what;
                    EXPECT_EQ(d.shooter.Ints[BotInt::BurstCount], 0) << what << ": continuous fire, or a held order";
                    EXPECT_FLOAT_EQ(d.Delay(), kCycle) << what;
                    break;
                case Outcome::DrawKnife:
                case Outcome::StowKnife:
                    EXPECT_EQ(shots, 0) << what;
                    // One comparison serves both switches: a drawing row starts with the knife
                    // away and must end with it in hand, a stowing row the reverse.
                    EXPECT_EQ(b[BotBool::KnifeInHand], r.outcome == Outcome::DrawKnife) << what;
                    EXPECT_GE(d.Delay(), 0.2f) << what;
                    EXPECT_LE(d.Delay(), 0.5f) << what << ": the switch delay, the selected unit too";
                    break;
                case Outcome::Strike:
                    EXPECT_EQ(shots, 0) << what;
                    EXPECT_TRUE(b[BotBool::KnifeInHand]) << what;
                    EXPECT_GE(d.Delay(), 0.5f) << what << ": the knife's own interval";
                    EXPECT_LE(d.Delay(), 1.0f) << what;
                    break;
                case Outcome::Idle:
                    EXPECT_EQ(shots, 0) << what;
                    EXPECT_EQ(b[BotBool::KnifeInHand], r.knife) << what;
                    // The selected unit keeps the 0 that Decide wrote, so it can decide again at
                    // once, while the others wait 0.1 s.
                    EXPECT_FLOAT_EQ(d.Delay(), selected ? 0.0f : 0.1f) << what;
                    break;
            }
        }
    }
}

// The target stays put while the cadence is watched shot by shot: the delay each
// shot leaves, and the burst count after it.
TEST(MP5FireControl, CadenceClassesAtTheirEdges) {
    // Equal lo and hi mean that no random pause may be added, only the action cycle.
    struct Case {
        const char* what;
        float distance;
        int shot;          // the shot whose after-effect is checked (1-based)
        int burstAfter;
        float lo, hi;      // ThinkDelay after that shot
    };
    // clang-format off
    const Case cases[] = {
        {"at 30: single shots",              30.0f,  1, 0, kCycle + 0.2f, kCycle + 0.5f},
        {"at 30, again",                     30.0f,  2, 0, kCycle + 0.2f, kCycle + 0.5f},
        {"just under 30: a burst begins",    29.99f, 1, 1, kCycle,        kCycle},
        {"at 20: second shot of a burst",    20.0f,  2, 2, kCycle,        kCycle},
        {"at 20: the third ends the burst",  20.0f,  3, 0, kCycle + 0.1f, kCycle + 0.3f},
        {"at 20: the next burst begins",     20.0f,  4, 1, kCycle,        kCycle},
        {"just under 20: continuous fire",   19.99f, 4, 0, kCycle,        kCycle},
        {"at the attack range: fired at",    40.0f,  1, 0, kCycle + 0.2f, kCycle + 0.5f},
    };
    // clang-format on
    for (const Case& c : cases) {
        Mp5Duel d(c.distance);
        // The earlier shots build up the burst count. At 20 it runs 1, 2, 0, 1 over four shots, so
        // the fourth shot shows a new burst opening after the pause of the third.
        for (int i = 0; i < c.shot; ++i) d.Decide();
        // A jam on an earlier shot would leave the following decisions idle, so this count also
        // shows that every decision of the case really fired.
        EXPECT_EQ(d.shooter.Ints[BotInt::RoundsLoaded], 30 - c.shot) << c.what;
        EXPECT_EQ(d.shooter.Ints[BotInt::BurstCount], c.burstAfter) << c.what;
        EXPECT_GE(d.Delay(), c.lo - 1e-5f) << c.what;
        EXPECT_LE(d.Delay(), c.hi + 1e-5f) << c.what;
    }
}

TEST(MP5FireControl, BeyondTheAttackRangeOnlyTheMissDelayAndNoneForTheSelectedUnit) {
    for (bool selected : {false, true}) {
        // Just past the edge: the cadence cases have a unit at exactly 40 still firing.
        Mp5Duel d(40.01f);
        d.shooter.Boolean[BotBool::IsSelected] = selected;
        d.Decide();
        EXPECT_EQ(d.shooter.Ints[BotInt::RoundsLoaded], 30);
        // The 0.5 s tells this apart from an idle decision, which leaves 0.1 s.
        EXPECT_FLOAT_EQ(d.Delay(), selected ? 0.0f : 0.5f);
        EXPECT_FALSE(d.shooter.Boolean[BotBool::ShotSinceReloadCheck]);
    }
}

TEST(MP5FireControl, ABurstTargetThatFallsBackBeyond30GetsASingleShotThatEndsTheBurst) {
    Mp5Duel d(25.0f);
    d.Decide();
    d.Decide();
    ASSERT_EQ(d.shooter.Ints[BotInt::BurstCount], 2);
    // No frame runs after the move, so the third decision has to work from the target's new
    // position. The count alone would prove little, since a third shot at 25 also brings it back
    // to 0; the delay's lower bound of 0.275 s is that of the single-shot class, against 0.175 s
    // for the end of a burst.
    d.target.GetTransform().SetPosition({0, 0, 35});
    d.Decide();
    EXPECT_EQ(d.shooter.Ints[BotInt::BurstCount], 0);
    EXPECT_GE(d.Delay(), kCycle + 0.2f - 1e-5f);
}

TEST(MP5FireControl, AHeldOrderFiresEveryCycleWithNoPauseAndNoBurst) {
    // At 25 a unit firing at will would shoot in bursts, so a count that stays at 0 here is due to
    // the held order. FireAtWill is switched off for the same reason: the shots can come from
    // nothing but the order.
    Mp5Duel d(25.0f);
    d.shooter.Boolean[BotBool::ForceAttackOrder] = true;
    d.shooter.Boolean[BotBool::FireAtWill] = false;
    d.shooter.ForcePosition[units::BotPoint::ForceAttackPoint] = {0, 0, 25};
    const units::WeaponRun& run = *units::FindWeaponRun("MP5");
    // Thirty shots in a row need a gun that can't jam, because a jam takes the unit out of the
    // forced branch.
    d.world.data->TheFloats[run.floatFirst + units::RunFloat::JamChance] = 0;
    // Starting from 30 rounds, the 29th shot leaves one, so the weapon must stay unlocked through
    // the whole loop.
    for (int shot = 1; shot <= 29; ++shot) {
        d.Decide();
        ASSERT_FLOAT_EQ(d.Delay(), kCycle) << "shot " << shot;
        ASSERT_EQ(d.shooter.Ints[BotInt::BurstCount], 0) << "shot " << shot;
        ASSERT_FALSE(d.shooter.Boolean[BotBool::WeaponBusy]) << "shot " << shot;
    }
    d.Decide();
    EXPECT_EQ(d.shooter.Ints[BotInt::RoundsLoaded], 0);
    EXPECT_TRUE(d.shooter.Boolean[BotBool::WeaponBusy]) << "the last round starts the empty reload";
}

// One aimed shot in the single-shot class draws, in this order: the reload
// check delay, the drift step, the jam roll, the single-shot pause. Nothing
// else in the shot draws from the scene's source.
TEST(MP5FireControl, TheDrawsOfOneShotComeInTheirOrder) {
    Mp5Duel d(35.0f);
    // A drift other than 0 shows that the step is added to the old value and doesn't replace it.
    d.shooter.Floats[BotFloat::AimDrift] = 0.25f;
    // The generator is copied before the decision, so the draws below run ahead on the copy while
    // the scene's own source stays where it was. They must keep the order of the shot: swapping
    // two of them would give each range the other's raw value.
    engine::Random replay = d.world.scene.Rng();
    const float reloadCheck = replay.Range(5.0f, 7.0f);
    const float drift = replay.Range(-1.0f, 1.0f);
    const float jamDraw = replay.Range(0.01f, 100.0f);
    const float pause = replay.Range(0.2f, 0.5f);
    // A jammed shot skips the cadence and so its pause, which would leave the copy one draw ahead
    // of the scene.
    ASSERT_GT(jamDraw, 0.11f) << "pick another seed: this one jams";

    d.Decide();
    EXPECT_FLOAT_EQ(d.shooter.Floats[BotFloat::ReloadCheckDelay], reloadCheck);
    EXPECT_FLOAT_EQ(d.shooter.Floats[BotFloat::AimDrift], 0.25f + drift);
    EXPECT_FALSE(d.shooter.Boolean[BotBool::Jammed]);
    EXPECT_FLOAT_EQ(d.Delay(), kCycle + pause);
    // One more value is taken from both sources; they agree if both have made the same number of
    // draws.
    EXPECT_EQ(d.world.scene.Rng().Value(), replay.Value()) << "no further draw was made";
}

TEST(MP5FireControl, AJamDrawnOnTheShotLocksAndStartsOnlyTheJamClearing) {
    // The jam roll lies between 0.01 and 100, so a chance of 0 can't jam and a chance of 100 must.
    for (float jamChance : {0.0f, 100.0f}) {
        Mp5Duel d(10.0f);
        const units::WeaponRun& run = *units::FindWeaponRun("MP5");
        // Held by reference, so that the chance can be put back to 0 in this world after the shot.
        float& chance = d.world.data->TheFloats[run.floatFirst + units::RunFloat::JamChance];
        chance = jamChance;
        d.shooter.Ints[BotInt::BurstCount] = 2;
        d.Decide();
        const bool jams = jamChance > 0;
        EXPECT_EQ(d.shooter.Boolean[BotBool::Jammed], jams);
        EXPECT_EQ(d.shooter.Boolean[BotBool::WeaponBusy], jams);
        EXPECT_EQ(d.shooter.Ints[BotInt::BurstCount], 0);
        EXPECT_FLOAT_EQ(d.Delay(), kCycle) << "the shot's delay, and no cadence after a jam";
        chance = 0;
        // With fire stopped, the frames that follow show the aftermath of this one shot, and the
        // round count at the end isn't lowered by others.
        d.shooter.Boolean[BotBool::FireAtWill] = false;
        // Three frames are 0.05 s, between half a cycle at 0.0375 s and its end at 0.075 s.
        d.world.Frames(3);  // past half a cycle: the action cycle shows the bolt back
        const auto* picture = d.shooter.Objects[BotObject::WeaponSprite]->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(picture->sprite == d.world.data->TheSprites[13], !jams) << "no action cycle for a jammed shot";
        d.world.Seconds(3);
        EXPECT_FALSE(d.shooter.Boolean[BotBool::Jammed]);
        EXPECT_FALSE(d.shooter.Boolean[BotBool::WeaponBusy]) << "rounds left: the clearing ends the action";
        // The jammed shot costs its round like a good one, and the clearing takes no second one.
        EXPECT_EQ(d.shooter.Ints[BotInt::RoundsLoaded], 29);
    }
}
