// The one runner of weapon step lists: the first step inside the caller, waits
// counted in frames, the hold at the end of a step while frozen, and the end
// of every step list at death.
#include <gtest/gtest.h>

#include "combat_test_world.h"

using namespace combat_tests;
using namespace combat;

namespace {

// Each step adds a round, so RoundsLoaded tells how many steps have run.
constexpr Act kThreeSteps[] = {
    LoadShell(), Wait(0.5f),
    LoadShell(), Wait(0.25f),
    LoadShell(),
};

struct Runner {
    CombatWorld world;
    BotBase& bot = world.Spawn(BotFaction::GUR, BotType::MELEE);
    int& rounds = bot.Ints[BotInt::RoundsLoaded];

    void Start() {
        auto& fight = CombatWorld::Fight(bot);
        fight.StartSequence(fight.RunSteps(FindWeapon(BotType::MP5), Slot::Reload, kThreeSteps, {}));
    }
};

}  // namespace

TEST(StepRunner, FirstStepRunsInsideTheCallerAndLaterStepsAfterTheirWaits) {
    Runner r;
    r.world.Frames(1);
    r.rounds = 0;
    const size_t before = r.world.scene.Sequences().Count();
    r.Start();
    EXPECT_EQ(r.rounds, 1) << "the first step belongs to the caller";
    r.world.Frames(29);
    EXPECT_EQ(r.rounds, 1);
    r.world.Frames(1);  // 0.5 s
    EXPECT_EQ(r.rounds, 2);
    r.world.Frames(14);
    EXPECT_EQ(r.rounds, 2);
    r.world.Frames(1);  // 0.25 s more
    EXPECT_EQ(r.rounds, 3);
    EXPECT_EQ(r.world.scene.Sequences().Count(), before) << "the list ends with its last step";
}

TEST(StepRunner, FreezeHoldsAtTheEndOfAStepAndReleasesInTheFrameThePauseEnds) {
    Runner r;
    r.world.Frames(1);
    r.rounds = 0;
    r.Start();
    r.world.Frames(10);
    r.bot.Boolean[BotBool::UnitFrozen] = true;  // mid-wait: the wait keeps running
    r.world.Frames(60);
    EXPECT_EQ(r.rounds, 1) << "held while frozen";
    r.bot.Boolean[BotBool::UnitFrozen] = false;
    r.world.Frames(1);
    EXPECT_EQ(r.rounds, 2) << "the second step follows at once: its wait ran out during the pause";
    r.world.Frames(15);
    EXPECT_EQ(r.rounds, 3);
}

TEST(StepRunner, DeathEndsEveryStepListOfTheUnit) {
    Runner r;
    r.world.Frames(1);
    r.rounds = 0;
    r.Start();
    r.bot.Damage(100000, BotFaction::ZOMBIE);
    // A resumed step would write into the freed record (the sanitizer build reports it).
    r.world.Seconds(2);
    EXPECT_EQ(r.world.scene.Sequences().Count(), 0u) << "no sequence of the dead unit is left";
}
