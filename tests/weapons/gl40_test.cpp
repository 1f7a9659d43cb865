// The GL40: a launch only when range, blast area, walls and the line of fire all
// allow it, else a one-second wait; the launch's own bookkeeping; the reload that
// follows with the picture pair of the kind.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "combat/combat_test_world.h"
#include "engine/render/sprite_renderer.h"

using namespace combat_tests;

namespace {

// Tests compare this reference with entries of TheSprites, so it tells which picture the weapon
// shows now; ask again after each stretch of time instead of keeping an old result.
const engine::SpriteRef& WeaponPicture(BotBase& bot) {
    return bot.Objects[BotObject::WeaponSprite]->GetComponent<engine::SpriteRenderer>()->sprite;
}

}  // namespace

// Each case gets a fresh world. The refused rows break one condition each, so a failing row names
// the test that went wrong.
TEST(GL40Attack, LaunchesOnlyWhenEveryTestPassesElseWaitsTheMissDelay) {
    struct Case {
        const char* what;
        float distance;
        bool friendNearTarget, wall, unitInTheWay, selected;
        bool launches;
        // The delay left right after the decision: 0 after a launch, since the reload brings its
        // own pause, and 1 after a refusal.
        float thinkDelay;
    };
    // The 100 and 100.5 rows pin the range as inclusive. The last row repeats 100.5 with the
    // shooter selected: still no launch, but the delay stays 0 instead of 1.
    const Case cases[] = {
        {"target at exactly the range", 100, false, false, false, false, true, 0},
        {"target just beyond the range", 100.5f, false, false, false, false, false, 1},
        {"a friend near the target", 50, true, false, false, false, false, 1},
        {"the shooter within its own blast area", 10, false, false, false, false, false, 1},
        {"a wall in the way", 50, false, true, false, false, false, 1},
        {"a unit in the line of fire", 50, false, false, true, false, false, 1},
        {"a selected unit is not held back", 100.5f, false, false, false, true, false, 0},
    };
    for (const Case& c : cases) {
        CombatWorld world;
        BotBase& shooter = world.Solid(BotFaction::GUR, BotType::GL40, {0, 0, 0});
        BotBase& target = world.Solid(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {0, 0, c.distance});
        // Far longer than the three seconds run below; the distances in the table hold only while
        // the target stays where it was placed.
        target.Floats[BotFloat::FightMoveTimer] = 1000.0f;
        // Four units to the side of the target: close enough to be caught in the blast, yet off
        // the line of fire, so only the friend test can refuse.
        if (c.friendNearTarget) world.Solid(BotFaction::GUR, BotType::MELEE, {4, 0, c.distance});
        if (c.wall) world.Wall({0, 0, c.distance / 2}, {10, 1});
        if (c.unitInTheWay) world.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, c.distance / 2});
        // Readying must be over before the decision. The flags and the delay are set after this
        // run, so nothing that happens during it can change them.
        world.Seconds(3);
        world.Aim(shooter, target);
        shooter.Floats[BotFloat::ThinkDelay] = 0;
        shooter.Boolean[BotBool::FireAtWill] = true;
        shooter.Boolean[BotBool::IsSelected] = c.selected;
        CombatWorld::Fight(shooter).GL40FireControl();
        EXPECT_EQ(shooter.Boolean[BotBool::WeaponBusy], c.launches) << c.what;
        EXPECT_FLOAT_EQ(shooter.Floats[BotFloat::ThinkDelay], c.thinkDelay) << c.what;
        EXPECT_EQ(shooter.Ints[BotInt::RoundsLoaded], c.launches ? 0 : 1) << c.what;
        // The grenade is counted one frame after the launch, while the lock and the spent round
        // are already visible before it.
        world.Frames(1);
        EXPECT_EQ(world.grenades.size(), c.launches ? 1u : 0u) << c.what;
    }
}

// The friend, the wall and the short distance would each stop an ordinary launch, as the cases
// above show. FireAtWill is not set here either.
TEST(GL40Attack, AHeldPointIsLaunchedAtWithNoTestAtAll) {
    CombatWorld world;
    BotBase& shooter = world.Ready(BotFaction::GUR, BotType::GL40);
    world.Solid(BotFaction::GUR, BotType::MELEE, {1, 0, 2});  // beside the point and in the way
    world.Wall({0, 0, 1.5f}, {10, 1});
    // The height of 3 is there to be dropped: the grenade must aim at height 0 with x and z
    // unchanged.
    shooter.ForcePosition[units::BotPoint::ForceAttackPoint] = {0, 3, 3};
    shooter.Boolean[BotBool::ForceAttackOrder] = true;
    shooter.Boolean[BotBool::GunMode] = true;
    CombatWorld::Fight(shooter).GL40FireControl();
    world.Frames(1);
    ASSERT_EQ(world.grenades.size(), 1u);
    EXPECT_EQ(world.grenades[0].targetPoint, glm::vec3(0, 0, 3)) << "the held point on the ground";
}

TEST(GL40Launch, FliesTheDriftedHeadingAtTheUndriftedPointAndLeavesThePacingAlone) {
    CombatWorld world;
    BotBase& shooter = world.Solid(BotFaction::GUR, BotType::GL40, {0, 0, 0});
    // A 30-40-50 triangle: the target is 50 away, within range, and its x differs from 0 so that
    // the heading is not trivially zero.
    BotBase& target = world.Solid(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {30, 0, 40});
    target.Floats[BotFloat::FightMoveTimer] = 1000.0f;
    world.Seconds(3);
    world.Aim(shooter, target);
    auto& f = shooter.Floats;
    f[BotFloat::ThinkDelay] = 0;
    f[BotFloat::AimDrift] = 10;
    // This delay and the burst count of 3 are marker values that the launch must leave as they
    // are.
    f[BotFloat::ReloadCheckDelay] = 2.5f;
    shooter.Ints[BotInt::BurstCount] = 3;
    shooter.Ints[BotInt::RoundsLoaded] = 2;  // a launch empties the launcher, whatever it held
    shooter.Boolean[BotBool::FireAtWill] = true;
    // Called directly, past the tests of GL40FireControl, so only the launch's own effects are
    // seen.
    CombatWorld::Fight(shooter).GL40Attack();

    // These checks come before the next frame, so they read what the launch itself wrote, with no
    // timer counted down yet.
    EXPECT_EQ(shooter.Ints[BotInt::RoundsLoaded], 0);
    EXPECT_TRUE(shooter.Boolean[BotBool::WeaponBusy]);
    EXPECT_TRUE(shooter.Boolean[BotBool::FiredRecently]);
    EXPECT_FLOAT_EQ(f[BotFloat::FiringStateTimer], 11);
    EXPECT_NE(f[BotFloat::AimDrift], 10.0f);
    // The launch moves the drift by at most 4 either way, here to between 6 and 14. The grenade
    // below still flies with the old 10, so the change counts for the next shot.
    EXPECT_LE(std::abs(f[BotFloat::AimDrift] - 10), 4.0f);
    EXPECT_FLOAT_EQ(f[BotFloat::ThinkDelay], 0) << "the pause comes from the reload";
    EXPECT_FLOAT_EQ(f[BotFloat::ReloadCheckDelay], 2.5f);
    EXPECT_EQ(shooter.Ints[BotInt::BurstCount], 3);
    EXPECT_FALSE(shooter.Boolean[BotBool::ShotSinceReloadCheck]);
    world.Frames(1);
    ASSERT_EQ(world.grenades.size(), 1u);
    // Headings are measured from the z axis, hence x before z: atan2(30, 40) is about 36.87
    // degrees, and the grenade must fly at about 46.87.
    const float yaw = glm::degrees(std::atan2(30.0f, 40.0f));
    EXPECT_NEAR(world.grenades[0].heading, yaw + 10, 1e-3);
    EXPECT_EQ(world.grenades[0].targetPoint, glm::vec3(30, 0, 40));
}

TEST(GL40Reload, OpensTheBreechOfItsKindLoadsAtTheInsertAndUnlocksAfter2Point8Seconds) {
    struct Case {
        BotType kind;
        int open, closed;
    };
    for (const Case& c : {Case{BotType::GL40, 34, 33}, Case{BotType::GL40PSA, 36, 35}}) {
        const std::string what(units::KindName(c.kind));
        CombatWorld world;
        BotBase& shooter = world.Ready(BotFaction::PSA, c.kind);
        shooter.ForcePosition[units::BotPoint::ForceAttackPoint] = {0, 0, 40};
        shooter.Boolean[BotBool::GunMode] = true;
        // The launch starts the reload, so the times below count from here: 0.75, 1.65, 1.8, 2.75
        // and 2.85 s.
        CombatWorld::Fight(shooter).GL40ForceAttack();
        const auto& sprites = world.data->TheSprites;
        world.Seconds(0.75f);
        EXPECT_EQ(WeaponPicture(shooter), sprites[c.open]) << what;
        world.Seconds(0.9f);  // 1.65 s: before the insert
        EXPECT_EQ(shooter.Ints[BotInt::RoundsLoaded], 0) << what;
        // Now at 1.8 s, so the round must go in between 1.65 and 1.8 s.
        world.Seconds(0.15f);
        EXPECT_EQ(shooter.Ints[BotInt::RoundsLoaded], 1) << what;
        world.Seconds(0.95f);  // 2.75 s
        EXPECT_TRUE(shooter.Boolean[BotBool::WeaponBusy]) << what;
        EXPECT_EQ(WeaponPicture(shooter), sprites[c.closed]) << what;
        // Now at 2.85 s; with the check at 2.75 s this brackets the unlock at 2.8 s.
        world.Seconds(0.1f);
        EXPECT_FALSE(shooter.Boolean[BotBool::WeaponBusy]) << what;
        EXPECT_GE(shooter.Floats[BotFloat::ThinkDelay], 0.4f) << what << ": the settle delay";
    }
}

TEST(GL40Reload, AFreezeHoldsItAndTheLockLastsUntilItEnds) {
    CombatWorld world;
    BotBase& shooter = world.Ready(BotFaction::GUR, BotType::GL40);
    shooter.ForcePosition[units::BotPoint::ForceAttackPoint] = {0, 0, 40};
    CombatWorld::Fight(shooter).GL40ForceAttack();
    world.Seconds(1);
    shooter.EnterFrozen();
    // With the second before it this makes 6 s, more than twice the whole reload, so a reload that
    // ran on through the freeze would show.
    world.Seconds(5);
    EXPECT_TRUE(shooter.Boolean[BotBool::WeaponBusy]);
    EXPECT_EQ(shooter.Ints[BotInt::RoundsLoaded], 0) << "held before the insert";
    shooter.Boolean[BotBool::UnitFrozen] = false;
    // The reload resumes from 1 s and reaches 2.6 s: past the insert, short of the unlock at 2.8
    // s. The next half second takes it to 3.1 s.
    world.Seconds(1.6f);
    EXPECT_TRUE(shooter.Boolean[BotBool::WeaponBusy]);
    EXPECT_EQ(shooter.Ints[BotInt::RoundsLoaded], 1);
    world.Seconds(0.5f);
    EXPECT_FALSE(shooter.Boolean[BotBool::WeaponBusy]);
}

TEST(GL40Switches, TheKnifeAndTheLauncherTakeTheirOwnDelays) {
    CombatWorld world;
    // Set before the unit is spawned, since the choice of the knife falls as soon as readying
    // ends.
    world.data->TheBoolean[units::DataBool::AllowGuns] = false;
    BotBase& bot = world.Spawn(BotFaction::GUR, BotType::GL40);
    world.Seconds(0.25f);  // readying ends after 0.2 s and takes the knife at once
    EXPECT_TRUE(bot.Boolean[BotBool::KnifeInHand]);
    EXPECT_FALSE(bot.Boolean[BotBool::GunMode]);
    const auto visible = [&bot](int slot) {
        return bot.Objects[slot]->GetComponent<engine::SpriteRenderer>()->visible;
    };
    EXPECT_TRUE(visible(BotObject::KnifeSprite));
    EXPECT_FALSE(visible(BotObject::HandB));
    const float afterMelee = bot.Floats[BotFloat::ThinkDelay];
    // Up to 0.05 s of the delay may have run off between the switch at 0.2 s and this reading at
    // 0.25 s, so the lower bound gives that much away.
    EXPECT_GE(afterMelee, 0.3f - 0.05f);
    EXPECT_LE(afterMelee, 0.5f);

    bot.Boolean[BotBool::GunMode] = true;
    // Clears what is left of the knife's delay, so the value read below comes from this switch
    // alone. No frame runs in between, so its bounds need no slack.
    bot.Floats[BotFloat::ThinkDelay] = 0;
    CombatWorld::Fight(bot).GL40ChangeRange();
    EXPECT_FALSE(bot.Boolean[BotBool::KnifeInHand]);
    EXPECT_GE(bot.Floats[BotFloat::ThinkDelay], 0.5f);
    EXPECT_LE(bot.Floats[BotFloat::ThinkDelay], 1.0f);
    EXPECT_FALSE(visible(BotObject::KnifeSprite));
    EXPECT_TRUE(visible(BotObject::HandB));
    const glm::vec3 weapon = bot.Objects[BotObject::WeaponSprite]->GetTransform().LocalPosition();
    EXPECT_NEAR(weapon.x, 0.09f, 1e-5);
    EXPECT_NEAR(weapon.z, -0.21f, 1e-5);
}
