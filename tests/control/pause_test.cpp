// The pause switch through its button: every live unit, its weapon sequence,
// the clock and the wave timers hold, and the release sends them on.
#include <gtest/gtest.h>

#include "control/sun.h"
#include "control_test_world.h"
#include "scene/battle_clock.h"
#include "units/frozen_system.h"

namespace control_tests {
namespace {

namespace BotFloat = units::BotFloat;
namespace BotInt = units::BotInt;
using units::BotFaction;
using units::BotType;

// The world that four of these tests share: a ControlWorld with a sun clock added. The base is
// built first, so its scene exists when the constructor creates the sun and looks up the clock and
// the pause switch by tag. Both pointers are borrowed from that scene and must not be used after
// the world is gone.
struct PauseWorld : ControlWorld {
    control::Sun* sun = nullptr;
    units::FrozenSystem* pause = nullptr;

    PauseWorld() {
        scene::SunSettings settings;
        settings.tickPeriod = 0.1f;
        scene::CreateSun(scene, settings);
        sun = scene.FindComponentWithTag<control::Sun>(control::kSunSystemTag);
        pause = scene.FindComponentWithTag<units::FrozenSystem>(units::kFrozenSystemTag);
    }
    BotBase& Spawn(BotFaction f, BotType t, glm::vec3 at) {
        return *scene.Instantiate(*unit_tests::UnitTestWorld::Template(f, t), at).GetComponent<BotBase>();
    }
    // Converts at 60 frames to the second. The added half rounds to the nearest frame, since the
    // cast alone drops the fraction: 0.5 seconds gives 30.5, so 30 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // A switch without an icon counts as not shown; the pointer is tested before it is followed.
    bool IconShown() const { return pause->FrozenIcon && pause->FrozenIcon->ActiveSelf(); }
};

TEST(Pause, HoldsUnitsMidReloadTheClockAndTheWavesAndReleasesThem) {
    PauseWorld w;
    BotBase& rifle = w.Spawn(BotFaction::GUR, BotType::AK12, {0.0f, 0.0f, 0.0f});
    BotBase& knife = w.Spawn(BotFaction::GUR, BotType::MELEE, {30.0f, 0.0f, 20.0f});  // a friend: no fight
    w.Seconds(3);  // readied
    w.waves->TheBoolean[control::AutoSpawnSlot::AutoSpawnOn] = true;
    // The four countdowns lie side by side from WaveCountdown on. Starting at 100 keeps them far
    // from zero for the roughly 18.5 seconds run below, so no wave falls due while the readings
    // are compared.
    for (int f = 0; f < 4; ++f) w.waves->TheFloats[control::AutoSpawnSlot::WaveCountdown + f] = 100.0f;
    // Kept before the count is overwritten, as the yardstick for the last check. Reloading with 5
    // rounds still loaded is expected to end one above this number, not at it.
    const int magazine = rifle.Ints[BotInt::RoundsLoaded];
    rifle.Ints[BotInt::RoundsLoaded] = 5;
    rifle.BotReload();
    w.Frames(1);
    // Without a reload under way the checks on the held weapon would pass for nothing, so the test
    // stops here if it has not begun.
    ASSERT_TRUE(rifle.Boolean[BotBool::WeaponBusy]);

    EXPECT_FALSE(w.IconShown());
    w.Click("Pause Button");
    for (BotBase* b : {&rifle, &knife}) EXPECT_TRUE(b->Boolean[BotBool::UnitFrozen]);
    EXPECT_TRUE(w.sun->Boolean[control::SunFlag::ClockFrozen]);
    EXPECT_TRUE(w.waves->TheBoolean[control::AutoSpawnSlot::WavesFrozen]);
    EXPECT_TRUE(w.IconShown());

    // The weapon may finish the step it is in after the click, so half a second passes before the
    // readings are taken. From then on equality is exact: one tick during the ten seconds would
    // fail it.
    w.Seconds(0.5f);
    const float angle = w.sun->Floats[control::SunFloat::SunAngle];
    const float countdown = w.waves->TheFloats[control::AutoSpawnSlot::WaveCountdown];
    const int rounds = rifle.Ints[BotInt::RoundsLoaded];
    const float think = knife.Floats[BotFloat::ThinkDelay];
    const float patrol = knife.Floats[BotFloat::PatrolTimer];
    w.Seconds(10);
    EXPECT_EQ(w.sun->Floats[control::SunFloat::SunAngle], angle);
    EXPECT_EQ(w.waves->TheFloats[control::AutoSpawnSlot::WaveCountdown], countdown);
    EXPECT_EQ(rifle.Ints[BotInt::RoundsLoaded], rounds) << "the reload holds at the end of its step";
    EXPECT_TRUE(rifle.Boolean[BotBool::WeaponBusy]);
    EXPECT_EQ(knife.Floats[BotFloat::ThinkDelay], think);
    EXPECT_EQ(knife.Floats[BotFloat::PatrolTimer], patrol);

    w.Click("Pause Button");
    EXPECT_FALSE(w.IconShown());
    EXPECT_FALSE(w.sun->Boolean[control::SunFlag::ClockFrozen]);
    EXPECT_FALSE(w.waves->TheBoolean[control::AutoSpawnSlot::WavesFrozen]);
    // The test runs no frames of its own between the click and these checks, so they read what the
    // release leaves behind: a search that is due at once and a patrol timer between 0.5 and 1.0.
    for (BotBase* b : {&rifle, &knife}) {
        EXPECT_FALSE(b->Boolean[BotBool::UnitFrozen]);
        EXPECT_EQ(b->Floats[BotFloat::SearchTimer], 0.0f);
        EXPECT_GE(b->Floats[BotFloat::PatrolTimer], 0.5f);
        EXPECT_LE(b->Floats[BotFloat::PatrolTimer], 1.0f);
    }
    w.Seconds(8);
    EXPECT_GT(w.sun->Floats[control::SunFloat::SunAngle], angle);
    // Eight seconds have run but a drop of just over seven is enough, which leaves about a second
    // of slack. A countdown held at 99 has to be below 92 here.
    EXPECT_LT(w.waves->TheFloats[control::AutoSpawnSlot::WaveCountdown], countdown - 7.0f);
    EXPECT_EQ(rifle.Ints[BotInt::RoundsLoaded], magazine + 1) << "the tactical reload went on after the release";
    EXPECT_FALSE(rifle.Boolean[BotBool::WeaponBusy]);
}

TEST(Pause, AMoveOrderGivenDuringThePauseIsCarriedOutAfterIt) {
    PauseWorld w;
    BotBase& bot = w.Spawn(BotFaction::GUR, BotType::MELEE, {0.0f, 0.0f, 0.0f});
    BotBase& idle = w.Spawn(BotFaction::GUR, BotType::MELEE, {-20.0f, 0.0f, 0.0f});
    w.Frames(1);
    auto& mover = unit_tests::UnitTestWorld::Mover(bot);
    mover.remaining = 5.0f;  // never arrives on its own
    // SetFrozen takes no argument and flips the state: this call pauses, and the same call further
    // down releases. The destination counts are read after it, so whatever was sent earlier does
    // not matter.
    w.pause->SetFrozen();
    const int sent = mover.destinations;
    const int idleSent = unit_tests::UnitTestWorld::Mover(idle).destinations;
    // Counts the objects whose name starts with the given text: rfind limited to position 0
    // matches a prefix, and its result adds 0 or 1. The count is made when the lambda is called,
    // after the release.
    const auto moveAnswers = [&w] {
        int n = 0;
        w.scene.ForEachObject([&](engine::GameObject& o) { n += o.Name().rfind("GURActiveAudio", 0) == 0; });
        return n;
    };
    bot.EnterForceMove({10.0f, 0.0f, 4.0f});
    w.Seconds(2);
    EXPECT_EQ(mover.destinations, sent) << "stored, not handed to the agent";
    w.pause->SetFrozen();
    // Exactly one more than before the pause: the stored order reaches the agent once, by the
    // release call itself, before another frame has run.
    EXPECT_EQ(mover.destinations, sent + 1);
    EXPECT_EQ(mover.destination, glm::vec3(10.0f, 0.0f, 4.0f));
    EXPECT_EQ(mover.speed, bot.Floats[BotFloat::MoveSpeed]);
    EXPECT_EQ(moveAnswers(), 0) << "the release sends the unit on unvoiced";
    EXPECT_GE(bot.Floats[BotFloat::PatrolTimer], 0.5f) << "a held order does not keep the old patrol timer";
    EXPECT_LE(bot.Floats[BotFloat::PatrolTimer], 1.0f);
    // The idle unit is the control case, showing that the release sends a destination for a held
    // order and not for a unit without one.
    EXPECT_EQ(unit_tests::UnitTestWorld::Mover(idle).destinations, idleSent) << "no order, nowhere to go";
}

TEST(Pause, EveryUnitStopsWhereItStandsWhenThePauseStarts) {
    PauseWorld w;
    BotBase& walker = w.Spawn(BotFaction::GUR, BotType::MELEE, {0.0f, 0.0f, 0.0f});
    BotBase& ordered = w.Spawn(BotFaction::APR, BotType::MELEE, {40.0f, 0.0f, 0.0f});
    w.Frames(1);
    unit_tests::UnitTestWorld::Mover(ordered).remaining = 5.0f;  // never arrives on its own
    ordered.EnterForceMove({40.0f, 0.0f, 30.0f});
    w.Frames(1);
    // Read after the order has had its frame, so path resets caused by the order are already in
    // the count and the click must account for the one that is added.
    const int walkerResets = unit_tests::UnitTestWorld::Mover(walker).pathResets;
    const int orderedResets = unit_tests::UnitTestWorld::Mover(ordered).pathResets;
    w.Click("Pause Button");
    EXPECT_EQ(unit_tests::UnitTestWorld::Mover(walker).pathResets, walkerResets + 1);
    EXPECT_EQ(unit_tests::UnitTestWorld::Mover(ordered).pathResets, orderedResets + 1);
    EXPECT_TRUE(ordered.Boolean[BotBool::ForceMoving]) << "the order is held for the release";
}

TEST(Pause, AUnitPlacedDuringThePauseWaitsAndSearchesAtOnceAfterIt) {
    PauseWorld w;
    w.pause->SetFrozen();
    BotBase& late = w.Spawn(BotFaction::PSA, BotType::MELEE, {5.0f, 0.0f, 5.0f});
    // The unit is created after the switch was thrown, so it has to pick the pause up by itself.
    // These two seconds also let its search timer settle before it is read.
    w.Seconds(2);
    EXPECT_TRUE(late.Boolean[BotBool::UnitFrozen]);
    const float search = late.Floats[BotFloat::SearchTimer];
    w.Seconds(2);
    EXPECT_EQ(late.Floats[BotFloat::SearchTimer], search) << "no countdown while frozen";
    w.pause->SetFrozen();
    EXPECT_FALSE(late.Boolean[BotBool::UnitFrozen]);
    EXPECT_EQ(late.Floats[BotFloat::SearchTimer], 0.0f);
}

TEST(Pause, SkipsCorpsesAndGoesOnWithoutTheClockOrTheWaves) {
    unit_tests::UnitTestWorld w;  // the registry and the pause switch only
    BotBase& alive = w.Spawn(BotFaction::GUR, BotType::MELEE);
    BotBase& dead = w.Spawn(BotFaction::APR, BotType::MELEE, {20.0f, 0.0f, 0.0f});
    w.Frames(1);
    // The object is kept by reference because the unit component is gone after the damage and one
    // frame, while the object stays. The reference named dead must not be used from then on.
    engine::GameObject& corpse = dead.Object();
    dead.Damage(100000, BotFaction::GUR);
    w.Frames(1);
    auto* pause = w.scene.FindComponentWithTag<units::FrozenSystem>(units::kFrozenSystemTag);
    // This world has no sun or wave timers added, so the switch has to work with those lookups
    // finding nothing.
    pause->SetFrozen();
    EXPECT_TRUE(pause->IsFrozen);
    EXPECT_TRUE(alive.Boolean[BotBool::UnitFrozen]);
    EXPECT_EQ(corpse.GetComponent<BotBase>(), nullptr);
    pause->SetFrozen();
    EXPECT_FALSE(pause->IsFrozen);
    EXPECT_FALSE(alive.Boolean[BotBool::UnitFrozen]);
}

}  // namespace
}  // namespace control_tests
