// The MP5's timed sequences on a live unit: the round counts of both reloads,
// the hand-overs that keep the weapon locked until the chain's last step, the
// poses on the way, the ready sequence's end, and a freeze in the middle.
#include <gtest/gtest.h>

#include "combat/combat_test_world.h"
#include "engine/render/sprite_renderer.h"
#include "units/data_slots.h"

using namespace combat_tests;
using combat::BotFight;

namespace {


// A lone MP5 without a target, for running one sequence at a time and reading its rounds, lock and
// poses between steps.
struct Mp5 {
    CombatWorld world;
    BotBase& bot;

    Mp5() : bot(world.Ready(BotFaction::GUR, BotType::MP5)) {
        bot.Boolean[BotBool::FireAtWill] = false;  // watch the sequences alone
        bot.Floats[BotFloat::ThinkDelay] = 0;
    }
    BotFight& Fight() { return CombatWorld::Fight(bot); }
    // Locks the weapon as every caller does, then starts the sequence.
    void Start(engine::Sequence s) {
        // The lock has to be up before the sequence starts, because the tests take its release as
        // the end of the chain; without it SecondsUntilUnlocked would return after the first
        // frame.
        bot.Boolean[BotBool::WeaponBusy] = true;
        Fight().StartSequence(std::move(s));
    }
    // Seconds until WeaponBusy clears, stepping frame by frame; -1 if it never does.
    float SecondsUntilUnlocked(float limit = 10) {
        // The lock is read after each frame, so the shortest possible answer is one frame. A
        // result of -1 pulls the callers' totals under their lower bounds, so a weapon that stays
        // locked fails there.
        for (int frame = 1; frame * kFrame <= limit; ++frame) {
            world.Frames(1);
            if (!bot.Boolean[BotBool::WeaponBusy]) return frame * kFrame;
        }
        return -1;
    }
    glm::vec3 Local(int object) const { return bot.Objects[object]->GetTransform().LocalPosition(); }
    float Scale(int object) const { return bot.Objects[object]->GetTransform().LocalScale().x; }
};

// A chain takes its stated seconds plus at most a frame per step (each wait ends
// on a frame boundary).
void ExpectDuration(float seconds, float stated, int steps, const char* what) {
    // The start is allowed no more than rounding error, since a chain may run late but not early.
    // Nine steps, for example, allow ten frames, so a stated 2.25 s may take up to about 2.42 s.
    EXPECT_GE(seconds, stated - 1e-4f) << what;
    EXPECT_LE(seconds, stated + (steps + 1) * kFrame) << what;
}

void ExpectNear(const glm::vec3& got, const glm::vec3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-5f) << what;
}

}  // namespace

TEST(MP5Sequences, TacticalReloadsLeaveAMagazineAndTheChamberedRound) {
    // The outcome is the same whatever the magazine held: one round stays in the chamber and a
    // full magazine of 30 joins it, which makes 31.
    struct Case {
        const char* what;
        int before;
        bool ordered;  // the player's order (0.1 s) or the reload watcher's delay (0.5 s)
    };
    const Case cases[] = {
        {"full magazine, ordered", 30, true},
        {"29 rounds, ordered", 29, true},
        {"a few rounds, the watcher's delay", 4, false},
    };
    for (const Case& c : cases) {
        Mp5 m;
        m.bot.Ints[BotInt::RoundsLoaded] = c.before;
        const float delay = c.ordered ? 0.1f : 0.5f;
        if (c.ordered) {
            // The order goes through the unit's own entry point, which has to lock the weapon
            // itself. The other path starts the sequence directly, with 1 as its first argument
            // where a round stays chambered; the empty reloads below pass 0.
            m.bot.BotReload();
        } else {
            m.Start(m.Fight().MP5Reload(1, delay));
        }
        // This stops between the two magazines: 0.3 s after an order, or 0.7 s with the watcher's
        // delay.
        m.world.Seconds(delay + 0.1f + 0.1f);
        EXPECT_EQ(m.bot.Ints[BotInt::RoundsLoaded], 1) << c.what << ": the old magazine out, one chambered";
        const float rest = m.SecondsUntilUnlocked();
        ExpectDuration(delay + 0.2f + rest, delay + 2.15f, 9, c.what);
        EXPECT_EQ(m.bot.Ints[BotInt::RoundsLoaded], 31) << c.what;
        // ThinkDelay may already have run down a little when the unlock is noticed, hence the
        // allowance of two frames below 0.3 s.
        EXPECT_GE(m.bot.Floats[BotFloat::ThinkDelay], 0.3f - 2 * kFrame) << c.what;
        EXPECT_LE(m.bot.Floats[BotFloat::ThinkDelay], 0.5f) << c.what;
    }
}

TEST(MP5Sequences, AnEmptyReloadHandsOverToTheChargingAndOnlyThatUnlocks) {
    Mp5 m;
    m.bot.Ints[BotInt::RoundsLoaded] = 0;
    m.Start(m.Fight().MP5Reload(0, 0.5f));
    // The empty reload takes 0.5 + 1.95 = 2.45 s; the extra 0.1 s lands inside the charging, which
    // takes another 0.8 s and brings the chain to 3.25 s.
    m.world.Seconds(0.5f + 1.95f + 0.1f);
    EXPECT_EQ(m.bot.Ints[BotInt::RoundsLoaded], 30);
    EXPECT_TRUE(m.bot.Boolean[BotBool::WeaponBusy]) << "the charging is still to come";
    ExpectNear(m.Local(BotObject::WeaponSprite), {0.12f, 4, -0.22f}, "the charging pose");
    const float rest = m.SecondsUntilUnlocked();
    ExpectDuration(0.5f + 1.95f + 0.1f + rest, 3.25f, 16, "empty reload and charging");
    // The charging only moves a round into the chamber, so the total stays at 30, one less than
    // after a tactical reload.
    EXPECT_EQ(m.bot.Ints[BotInt::RoundsLoaded], 30);
    EXPECT_GE(m.bot.Floats[BotFloat::ThinkDelay], 0.3f - 2 * kFrame);
    EXPECT_LE(m.bot.Floats[BotFloat::ThinkDelay], 0.9f);
    ExpectNear(m.Local(BotObject::HandB), {0.44f, 4, -0.18f}, "HandB back at the ready point");
    EXPECT_FLOAT_EQ(m.Scale(BotObject::HandB), 0.3f);
}

TEST(MP5Sequences, AJamOnAnEmptyMagazineClearsThenReloadsThenCharges) {
    Mp5 m;
    m.bot.Ints[BotInt::RoundsLoaded] = 0;
    m.bot.Boolean[BotBool::Jammed] = true;
    m.Start(m.Fight().MP5FixMalfunction());
    // The two waits bracket the moment the jam flag drops: still set at 1.3 s, gone by 1.5 s,
    // while the clearing itself runs to 2.0 s.
    m.world.Seconds(1.3f);
    EXPECT_TRUE(m.bot.Boolean[BotBool::Jammed]) << "cleared only as the bolt comes back";
    m.world.Seconds(0.2f);
    EXPECT_FALSE(m.bot.Boolean[BotBool::Jammed]);
    EXPECT_EQ(m.bot.Ints[BotInt::RoundsLoaded], 0) << "the jammed case is thrown, no round";
    // The waits add up to 2.65 s. The clearing ends at 2.0 s and the reload's first wait at 2.5 s,
    // which leaves 0.15 s for steps that end a little late on frame boundaries.
    m.world.Seconds(0.7f + 0.45f);  // past the clearing's end and the reload's first wait
    ExpectNear(m.Local(BotObject::WeaponSprite), {0.08f, 4, -0.04f}, "the reload pose");
    const float rest = m.SecondsUntilUnlocked();
    // The three stated parts make 5.25 s with no gap between them, and the lock must hold across
    // both hand-overs.
    ExpectDuration(2.65f + rest, 2.0f + 2.45f + 0.8f, 26, "clearing, empty reload, charging");
    EXPECT_EQ(m.bot.Ints[BotInt::RoundsLoaded], 30);
    EXPECT_FALSE(m.bot.Boolean[BotBool::Jammed]);
}

TEST(MP5Sequences, TheFetchingHandIsHiddenAtTheUnitsOwnHeight) {
    Mp5 m;
    m.bot.Ints[BotInt::RoundsLoaded] = 12;
    m.Start(m.Fight().MP5Reload(1, 0.5f));
    m.world.Seconds(0.5f + 0.4f + 0.4f);  // inside the 0.8 s of the fetch
    ExpectNear(m.Local(BotObject::WeaponSprite), {0.08f, 4, -0.24f}, "the fetch pose");
    ExpectNear(m.Local(BotObject::HandA), {-0.09f, 4, -0.37f}, "HandA holds the gun");
    // The hand is put away by moving it to the unit's origin and scaling it to 0; its height of 0,
    // against 4 for the gun and the other hand, is part of what is checked.
    ExpectNear(m.Local(BotObject::HandB), {0, 0, 0}, "HandB put away");
    EXPECT_FLOAT_EQ(m.Scale(BotObject::HandB), 0.0f);
    m.world.Seconds(0.5f);  // the new magazine comes
    ExpectNear(m.Local(BotObject::HandB), {0.44f, 4, -0.5f}, "HandB brings the magazine");
    EXPECT_FLOAT_EQ(m.Scale(BotObject::HandB), 0.3f);
}

TEST(MP5Sequences, AFreezeHoldsAReloadAtTheEndOfItsStep) {
    Mp5 m;
    m.bot.Ints[BotInt::RoundsLoaded] = 0;
    m.Start(m.Fight().MP5Reload(0, 0.5f));
    m.world.Seconds(0.7f);  // in the magazine-out step
    ASSERT_EQ(m.bot.Ints[BotInt::RoundsLoaded], 0);
    m.bot.Boolean[BotBool::UnitFrozen] = true;
    // Five seconds is longer than the whole chain of 3.25 s, so a reload that ignored the freeze
    // would be finished and unlocked by now.
    m.world.Seconds(5);
    EXPECT_EQ(m.bot.Ints[BotInt::RoundsLoaded], 0) << "held before the magazine went in";
    EXPECT_TRUE(m.bot.Boolean[BotBool::WeaponBusy]);
    m.bot.Boolean[BotBool::UnitFrozen] = false;
    const float rest = m.SecondsUntilUnlocked();
    // The charging alone takes 0.8 s, so a longer rest means that the reload went on from where it
    // was held instead of being skipped.
    EXPECT_GT(rest, 0.8f) << "the rest of the reload and the charging still ran";
    EXPECT_EQ(m.bot.Ints[BotInt::RoundsLoaded], 30);
}

TEST(MP5Sequences, TheReadySequenceEndsWithTheGunOrTheKnife) {
    for (bool allowGuns : {true, false}) {
        CombatWorld world;
        // The permission is set before the unit exists, so that its ready sequence already runs
        // under it.
        world.data->TheBoolean[units::DataBool::AllowGuns] = allowGuns;
        BotBase& bot = world.Spawn(BotFaction::GUR, BotType::MP5);
        bot.Boolean[BotBool::FireAtWill] = false;
        world.Frames(1);  // the start step starts the ready sequence and locks
        ASSERT_TRUE(bot.Boolean[BotBool::WeaponBusy]);
        float seconds = 0;
        // The cap of 3 s ends the loop if the lock is never released, and the duration check then
        // fails, as it accepts at most about 1.18 s.
        while (bot.Boolean[BotBool::WeaponBusy] && seconds < 3) {
            world.Frames(1);
            seconds += kFrame;
        }
        ExpectDuration(seconds, 1.0f, 10, "ready");
        EXPECT_EQ(bot.Boolean[BotBool::GunMode], allowGuns);
        EXPECT_EQ(bot.Boolean[BotBool::KnifeInHand], !allowGuns);
        const float delay = bot.Floats[BotFloat::ThinkDelay];
        // The lower bound depends on how the sequence ends: 0.3 s with the gun, 0.2 s with the
        // knife, again less two frames for a delay that is already running.
        EXPECT_GE(delay, (allowGuns ? 0.3f : 0.2f) - 2 * kFrame) << "settle, or the knife's switch delay";
        EXPECT_LE(delay, 0.5f);
        const glm::vec3 gun = bot.Objects[BotObject::WeaponSprite]->GetTransform().LocalPosition();
        EXPECT_NEAR(gun.x, allowGuns ? 0.04f : -0.32f, 1e-5f) << "ready pose, or slung";
    }
}
