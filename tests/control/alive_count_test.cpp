// The alive count holds exactly the units that have started and not yet left:
// a unit placed and gone before its first frame never enters it.
#include <gtest/gtest.h>

#include "control_test_world.h"

using namespace control_tests;
using units::BotFaction;
namespace DataInt = units::DataInt;

namespace {

int Alive(const ControlWorld& w, BotFaction f) { return w.data->TheInts[DataInt::AliveCount + units::Index(f)]; }
int Deaths(const ControlWorld& w, BotFaction f) { return w.data->TheInts[DataInt::DeathCount + units::Index(f)]; }

void ArmAprMelee(ControlWorld& w) {
    w.Click("Unit Page Tab 1");
    w.Frames(1);
    w.Click("APR Melee");
}

}  // namespace

TEST(AliveCount, UnitPlacedAndClearedInOneFrameNeverCounts) {
    ControlWorld w;
    ArmAprMelee(w);
    w.Tap(0, 0);
    w.Click("Clear Button");  // before the unit's start step
    w.Frames(2);
    EXPECT_EQ(Alive(w, BotFaction::APR), 0);
    EXPECT_TRUE(w.Units().empty());

    w.Tap(0, 0);
    w.Frames(1);
    EXPECT_EQ(Alive(w, BotFaction::APR), 1);
    w.Click("Clear Button");
    EXPECT_EQ(Alive(w, BotFaction::APR), 0);
}

TEST(AliveCount, UnitKilledBeforeItsStartCountsAsADeathOnly) {
    ControlWorld w;
    ArmAprMelee(w);
    w.Tap(0, 0);
    w.Tap(10, 0);
    ASSERT_EQ(w.Units().size(), 2u);
    w.Units()[0]->Damage(100000, BotFaction::ZOMBIE);
    w.Frames(2);
    EXPECT_EQ(Alive(w, BotFaction::APR), 1);
    EXPECT_EQ(Deaths(w, BotFaction::APR), 1);
    EXPECT_EQ(w.data->TheInts[DataInt::KillMatrix + 4 * units::Index(BotFaction::APR) + units::Index(BotFaction::ZOMBIE)], 1);
}
