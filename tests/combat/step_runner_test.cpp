// The one runner of weapon step lists: the first step inside the caller, waits
// counted in frames, the hold at the end of a step while frozen, and the end
// of every step list at death.
#include <gtest/gtest.h>

#include "combat_test_world.h"
#include "units/bot_patrol.h"
#include "units/bot_search.h"

using namespace combat_tests;
using namespace combat;
using combat::BotFight;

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

// The record runs the player's reload, but the list belongs to the attack logic:
// with the attack logic gone first, the reload stops instead of stepping through
// a freed component (the sanitizer build reports that).
TEST(StepRunner, AReloadTheRecordRunsStopsWhenTheAttackLogicGoesFirst) {
    CombatWorld world;
    BotBase& bot = world.Ready(BotFaction::GUR, BotType::MP5);
    bot.Ints[BotInt::RoundsLoaded] = 5;
    bot.BotReload();
    world.Frames(9);  // past the first wait, before the magazine comes out
    world.scene.Destroy(&CombatWorld::Fight(bot));
    world.Seconds(4);
    EXPECT_EQ(bot.Ints[BotInt::RoundsLoaded], 5) << "no step ran after the attack logic went";
    EXPECT_TRUE(bot.Boolean[BotBool::WeaponBusy]) << "the chain never reached its end";
}

// The other way round: the record goes while the attack logic runs a reload and
// its reload watcher; neither looks into the freed record again.
TEST(StepRunner, WeaponSequencesStopWhenTheRecordGoesFirst) {
    CombatWorld world;
    BotBase& bot = world.Ready(BotFaction::GUR, BotType::MP5);
    BotFight& fight = CombatWorld::Fight(bot);
    bot.Boolean[BotBool::WeaponBusy] = true;
    fight.StartSequence(fight.MP5Reload(1, 0.5f));
    bot.Boolean[BotBool::UnitFrozen] = true;  // a freeze hold is waiting when the record goes
    world.Frames(40);
    engine::GameObject& unit = bot.Object();
    // The search and patrol loops read the record too; they are not the weapon's.
    world.scene.Destroy(unit.GetComponent<units::BotSearch>());
    world.scene.Destroy(unit.GetComponent<units::BotPatrol>());
    world.scene.Destroy(&bot);
    world.Seconds(4);
    EXPECT_EQ(unit.GetComponent<BotBase>(), nullptr);
    EXPECT_NE(unit.GetComponent<BotFight>(), nullptr) << "the attack logic lives on and does nothing";
}
