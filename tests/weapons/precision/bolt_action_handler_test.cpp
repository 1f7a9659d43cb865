// Bolt-action rifles on a unit: their own ready and knife poses, the bolt worked
// after every shot with the next shot after the cycle and its settle (the last
// round but one included), both orders of reloading an empty rifle, each ending
// full with one case thrown, and no burst counted.
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "combat/combat_test_world.h"
#include "support/pose_checks.h"
#include "engine/render/sprite_renderer.h"
#include "scene/assets/asset_tables.h"
#include "units/shell.h"

using namespace combat_tests;
using combat::BotFight;
using namespace pose_checks;

namespace {

// Puts one bolt-action rifleman at a time into a small combat world and compares its flags,
// delays, rounds and poses with the row of its kind in kRifles. The stance test calls the switch
// methods through member pointers; the shooting tests use Range, which keeps a unit under a fire
// order and records shots and cases frame by frame. Timings are checked in frames at 60 a second,
// with up to three frames of slack because the world advances in whole frames. The next shot has
// to wait for both the WeaponBusy lock and ThinkDelay.
struct Rifle {
    BotType kind;
    int magazine;
    void (BotFight::*changeMelee)();
    void (BotFight::*changeRange)();
    Place readyW, readyA, readyB;
    // Where the weapon hangs while the knife is out. The hands need no entry, since HandA goes to
    // one point shared by the kinds and HandB keeps readyB.
    Place slungW;
};

const Rifle kRifles[] = {
    {BotType::M24, 5, &BotFight::M24ChangeMelee, &BotFight::M24ChangeRange,
     {0.22f, -0.29f}, {-0.37f, -0.25f}, {0.52f, -0.2f}, {-0.18f, 0.32f}},
    {BotType::M24PSA, 10, &BotFight::M24PSAChangeMelee, &BotFight::M24PSAChangeRange,
     {0.32f, -0.29f}, {-0.38f, -0.36f}, {0.54f, -0.25f}, {-0.18f, 0.36f}},
    {BotType::SV98, 10, &BotFight::SV98ChangeMelee, &BotFight::SV98ChangeRange,
     {0.29f, -0.28f}, {-0.34f, -0.32f}, {0.46f, -0.22f}, {-0.18f, 0.39f}},
};

// Fires at a point east of the unit until told to stop; counts what it sees.
struct Range {
    // Declared ahead of bot, because members are initialised in this order and bot refers to a
    // unit the world makes.
    CombatWorld world;
    BotBase& bot;
    // Keyed by the shell's Order, so a case that lies there for many frames counts once.
    std::set<uint64_t> shells;
    std::vector<int> shotFrames;
    int frame = 0;

    Range(BotType kind, uint64_t seed) : world(seed), bot(world.Ready(BotFaction::GUR, kind)) {
        bot.Boolean[BotBool::ForceAttackOrder] = true;
        bot.ForcePosition[units::BotPoint::ForceAttackPoint] = {30, 0, 0};
    }
    int Rounds() const { return bot.Ints[BotInt::RoundsLoaded]; }
    void Step() {
        const int before = Rounds();
        world.Frames(1);
        ++frame;
        // A drop of exactly one round between two frames is a shot; a reload raises the number and
        // does not match.
        if (Rounds() == before - 1) shotFrames.push_back(frame);
        for (const auto& s : world.scene.FindAllWithTag(units::kShellTag)) shells.insert(s->Order());
    }
    // Asks before stepping, so a condition that already holds costs no frame, and the limit turns
    // a stuck unit into a failed expectation. Given a condition that stays false, it runs exactly
    // limit frames.
    void StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) Step();
    }
};

}  // namespace

TEST(BoltActionHandler, ReadyAndKnifeStancesUseTheRiflesOwnPoints) {
    for (const Rifle& r : kRifles) {
        const std::string what(units::KindName(r.kind));
        CombatWorld world;
        // Switched off before the spawn, so the Ready chain of the new unit finds guns forbidden
        // when it ends.
        world.data->TheBoolean[units::DataBool::AllowGuns] = false;
        BotBase& bot = world.Spawn(BotFaction::GUR, r.kind);
        world.Frames(2);
        ASSERT_TRUE(bot.Boolean[BotBool::WeaponBusy]) << what;
        while (bot.Boolean[BotBool::WeaponBusy]) world.Frames(1);
        // Guns forbidden: the Ready's end draws the knife, whose delay replaces the settle.
        EXPECT_TRUE(bot.Boolean[BotBool::KnifeInHand]) << what;
        EXPECT_FALSE(bot.Boolean[BotBool::GunMode]) << what;
        // The settle after a chain is 0.9 s, so a delay between 0.3 and 0.5 s shows that the
        // knife's draw took its place.
        EXPECT_GE(bot.Floats[BotFloat::ThinkDelay], 0.3f) << what;
        EXPECT_LE(bot.Floats[BotFloat::ThinkDelay], 0.5f) << what;
        engine::GameObject& weapon = Part(bot, BotObject::WeaponSprite);
        ExpectAt(weapon, r.slungW, what + " slung weapon");
        EXPECT_TRUE(Turned(weapon, 270)) << what;
        ExpectAt(Part(bot, BotObject::HandA), {-0.5f, -0.4f}, what + " slung HandA");
        ExpectAt(Part(bot, BotObject::HandB), r.readyB, what + " HandB stays at its ready point");
        EXPECT_FALSE(Drawn(Part(bot, BotObject::HandB))) << what;
        EXPECT_TRUE(Drawn(Part(bot, BotObject::KnifeSprite))) << what;

        BotFight& fight = CombatWorld::Fight(bot);
        auto& picture = *weapon.GetComponent<engine::SpriteRenderer>();
        // Taken while the rifle is slung; the switch to the rifle adds 2, and the switch back must
        // return to exactly this number.
        const int slungAt = picture.sortingOrder;
        const int resets = CombatWorld::Mover(bot).pathResets;
        (fight.*r.changeRange)();
        EXPECT_EQ(picture.sortingOrder, slungAt + 2) << what << ": the rifle in hand goes over the knife";
        EXPECT_EQ(CombatWorld::Mover(bot).pathResets, resets + 1) << what << ": the unit stops";
        int raised = 0;
        // Sounds appear as scene objects named after their slot, so counting names right after the
        // call shows whether one was placed.
        world.scene.ForEachObject([&](engine::GameObject& o) { raised += o.Name() == scene::assets::AudioObjectSlots()[63]; });
        EXPECT_EQ(raised, 1) << what << ": the sound of raising the gun";
        EXPECT_FALSE(bot.Boolean[BotBool::KnifeInHand]) << what;
        EXPECT_FLOAT_EQ(bot.Floats[BotFloat::ThinkDelay], 1.0f) << what << ": a fixed delay back to the rifle";
        ExpectAt(weapon, r.readyW, what + " ready weapon");
        EXPECT_TRUE(Turned(weapon, 0)) << what;
        ExpectAt(Part(bot, BotObject::HandA), r.readyA, what + " ready HandA");
        ExpectAt(Part(bot, BotObject::HandB), r.readyB, what + " ready HandB");
        EXPECT_TRUE(Drawn(Part(bot, BotObject::HandB))) << what;
        EXPECT_FALSE(Drawn(Part(bot, BotObject::KnifeSprite))) << what;

        (fight.*r.changeMelee)();
        EXPECT_TRUE(bot.Boolean[BotBool::KnifeInHand]) << what;
        EXPECT_EQ(picture.sortingOrder, slungAt) << what;
        EXPECT_EQ(CombatWorld::Mover(bot).pathResets, resets + 2) << what;
        ExpectAt(weapon, r.slungW, what + " slung again");
    }
}

TEST(BoltActionHandler, EveryShotIsFollowedByTheBoltCycleAndItsSettle) {
    for (const Rifle& r : kRifles) {
        const std::string what(units::KindName(r.kind));
        Range range(r.kind, 5);
        range.Step();
        ASSERT_EQ(range.shotFrames.size(), 1u) << what << ": fires at once under the order";
        EXPECT_TRUE(range.bot.Boolean[BotBool::WeaponBusy]) << what << ": the cycle locks inside the shot";
        EXPECT_FLOAT_EQ(range.bot.Floats[BotFloat::ThinkDelay], 0.5f) << what << ": assigned by the shot";
        range.StepUntil([&] { return range.shotFrames.size() == 3; }, 400);
        ASSERT_EQ(range.shotFrames.size(), 3u) << what;
        // The shot's 0.5 s runs out during the 1.4 s cycle; the next waits for its 0.9 s.
        for (int i = 1; i < 3; ++i) {
            // Cycle and settle add up to 2.3 s, which is 138 frames.
            const int gap = range.shotFrames[i] - range.shotFrames[i - 1];
            EXPECT_GE(gap, 138) << what;
            EXPECT_LE(gap, 138 + 3) << what;
        }
        EXPECT_EQ(range.world.bullets.size(), 3u) << what;
        EXPECT_EQ(range.Rounds(), r.magazine - 3) << what;
        // The third shot has only just started its cycle, so its case is still to come.
        EXPECT_EQ(range.shells.size(), 2u) << what << ": one case per cycle ended so far";
        EXPECT_EQ(range.bot.Ints[BotInt::BurstCount], 0) << what;
        EXPECT_FALSE(range.bot.Boolean[BotBool::Jammed]) << what;
    }
}

// The toss after the last round picks the order; either ends full, once
// settled, with the one case of the last shot.
TEST(BoltActionHandler, AnEmptyRifleReloadsInEitherOrderAndThrowsOneCase) {
    for (const Rifle& r : kRifles) {
        const std::string what(units::KindName(r.kind));
        int openFirst = 0, closedFirst = 0;
        // The order is drawn at random, so eight seeds give both a chance to appear, and the two
        // counters demand at the end that each did.
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            Range range(r.kind, seed);
            range.bot.Ints[BotInt::RoundsLoaded] = 1;
            range.Step();
            ASSERT_EQ(range.Rounds(), 0) << what;
            ASSERT_TRUE(range.bot.Boolean[BotBool::WeaponBusy]) << what;
            range.StepUntil([] { return false; }, 32);  // past the chain's first wait of 0.5 s
            engine::GameObject& weapon = Part(range.bot, BotObject::WeaponSprite);
            // The weapon's tilt tells the orders apart: -8 or -5 degrees while the bolt is worked,
            // -20 at the magazine. Exactly one must match, so a pose of neither kind stops the
            // test.
            const bool open = Turned(weapon, r.kind == BotType::SV98 ? -8 : -5);  // charging the bolt
            const bool closed = Turned(weapon, -20);                              // at the magazine
            ASSERT_NE(open, closed) << what << " seed " << seed;
            ++(open ? openFirst : closedFirst);

            range.StepUntil([&] { return !range.bot.Boolean[BotBool::WeaponBusy]; }, 400);
            const int unlocked = range.frame - range.shotFrames[0];
            // Counted from the shot until the lock comes off, 4.45 s is 267 frames and 4.1 s is
            // 246.
            const float chain = open ? 4.45f : 4.1f;
            EXPECT_GE(unlocked, static_cast<int>(std::lround(chain * 60))) << what << " seed " << seed;
            EXPECT_LE(unlocked, static_cast<int>(std::lround(chain * 60)) + 3) << what << " seed " << seed;
            EXPECT_EQ(range.Rounds(), r.magazine) << what;
            EXPECT_NEAR(range.bot.Floats[BotFloat::ThinkDelay], 0.9f, 1e-5) << what << ": settled once, at the end";
            // 45 frames are 0.75 s, which is short of the 0.9 s settle, so a second shot in this
            // time would come too early.
            range.StepUntil([] { return false; }, 45);  // the case lands
            EXPECT_EQ(range.shells.size(), 1u) << what << " seed " << seed;
            EXPECT_EQ(range.shotFrames.size(), 1u) << what << ": no shot before the settle ran out";
        }
        EXPECT_GT(openFirst, 0) << what;
        EXPECT_GT(closedFirst, 0) << what;
    }
}

// A shot from two rounds leaves one in the magazine: only the bolt is worked, and
// the rifle is free again with that round after the 1.4 s cycle.
TEST(BoltActionHandler, AShotThatLeavesOneRoundOnlyWorksTheBolt) {
    for (const Rifle& r : kRifles) {
        const std::string what(units::KindName(r.kind));
        Range range(r.kind, 3);
        range.bot.Ints[BotInt::RoundsLoaded] = 2;
        range.Step();
        ASSERT_EQ(range.Rounds(), 1) << what;
        ASSERT_TRUE(range.bot.Boolean[BotBool::WeaponBusy]) << what;
        range.StepUntil([&] { return !range.bot.Boolean[BotBool::WeaponBusy]; }, 400);
        const int unlocked = range.frame - range.shotFrames[0];
        // 1.4 s is 84 frames; a reload would keep the lock on for at least 246, far beyond the
        // slack.
        EXPECT_GE(unlocked, 84) << what;
        EXPECT_LE(unlocked, 84 + 3) << what << ": no magazine change";
        EXPECT_EQ(range.Rounds(), 1) << what;
        EXPECT_NEAR(range.bot.Floats[BotFloat::ThinkDelay], 0.9f, 1e-5) << what;
    }
}

// The bolt-action rifles count no bursts: neither an aimed shot nor one at a
// held point touches BurstCount.
TEST(BoltActionHandler, NoShotTouchesTheBurstCount) {
    // Not zero, so that a reset would show as well as an increment.
    constexpr int kMark = 4;
    for (const Rifle& r : kRifles) {
        for (bool held : {false, true}) {
            const std::string what = std::string(units::KindName(r.kind)) + (held ? " held" : " aimed");
            Range range(r.kind, 5);
            BotBase& target = range.world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIESHIELD, {0, 0, 20});
            range.world.Aim(range.bot, target);
            range.bot.Boolean[BotBool::ForceAttackOrder] = held;
            range.bot.Ints[BotInt::BurstCount] = kMark;
            // Called directly without stepping a frame, so exactly one decision is judged.
            CombatWorld::Fight(range.bot).FireControl(combat::FindWeapon(r.kind));
            ASSERT_EQ(range.Rounds(), r.magazine - 1) << what << ": one shot";
            EXPECT_EQ(range.bot.Ints[BotInt::BurstCount], kMark) << what;
        }
    }
}
