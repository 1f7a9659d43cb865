// The PP1901's racking hand: HandA (the Type1 lists) or HandB (the Type2 lists),
// drawn afresh for every unit's ready and for every charging after an empty
// reload, each way about half the time; the jam clearing always racks with HandA.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/combat_test_world.h"

using namespace combat_tests;
using combat::BotFight;

namespace {

// Enough units that a quarter, four of them, is a loose lower bound for a draw that should give
// about eight.
constexpr int kUnits = 16;

enum class Racked { Neither, HandA, HandB };

// Compares x and z within a small tolerance and leaves the height out.
bool At(BotBase& bot, int hand, float x, float z) {
    const glm::vec3 p = bot.Objects[hand]->GetTransform().LocalPosition();
    return std::abs(p.x - x) < 1e-5f && std::abs(p.z - z) < 1e-5f;
}

// Which hand pulled the handle to its pull point while the world ran.
std::vector<Racked> Watch(CombatWorld& world, std::vector<BotBase*>& units, float seconds) {
    std::vector<Racked> seen(units.size(), Racked::Neither);
    // The pull point is a pose the hand passes through, so the units are looked at after every
    // frame and not just at the end.
    for (int frame = 0; frame < seconds * 60; ++frame) {
        world.Frames(1);
        for (size_t i = 0; i < units.size(); ++i) {
            // A later sighting replaces an earlier one, so each watch should cover a single
            // racking per unit.
            if (At(*units[i], BotObject::HandA, -0.04f, -0.08f)) seen[i] = Racked::HandA;
            if (At(*units[i], BotObject::HandB, 0.21f, -0.1f)) seen[i] = Racked::HandB;
        }
    }
    return seen;
}

void ExpectEachHandAboutHalf(const std::vector<Racked>& seen, const std::string& what) {
    int a = 0, b = 0;
    for (Racked r : seen) {
        a += r == Racked::HandA;
        b += r == Racked::HandB;
    }
    // With all sixteen accounted for, the two lower bounds also cap each hand at twelve.
    EXPECT_EQ(a + b, kUnits) << what << ": every unit racked";
    EXPECT_GE(a, kUnits / 4) << what << ": HandA racks about half the time";
    EXPECT_GE(b, kUnits / 4) << what << ": HandB racks about half the time";
}

}  // namespace

TEST(PP1901Racking, EachReadyAndEachChargingDrawsItsHandAndTheJamClearingUsesHandA) {
    CombatWorld world;
    std::vector<BotBase*> units;
    for (int i = 0; i < kUnits; ++i) units.push_back(&world.Spawn(BotFaction::APR, BotType::PP1901, {3.0f * i, 0, 0}));
    // Set before the first frame, so the ready is watched from its start and no shots mix in.
    for (BotBase* bot : units) bot->Boolean[BotBool::FireAtWill] = false;
    ExpectEachHandAboutHalf(Watch(world, units, 1.5f), "ready");

    for (BotBase* bot : units) {
        // An empty gun and a first argument of 0 make the reload go on to the charging, where the
        // hand is drawn.
        bot->Ints[BotInt::RoundsLoaded] = 0;
        bot->Boolean[BotBool::WeaponBusy] = true;
        BotFight& fight = CombatWorld::Fight(*bot);
        fight.StartSequence(fight.PP1901Reload(0, 0.5f));
    }
    world.Frames(1);
    ExpectEachHandAboutHalf(Watch(world, units, 4), "charging after an empty reload");

    for (BotBase* bot : units) {
        // The four seconds must have been enough for the whole chain, since a new sequence is
        // about to be started on the same unit.
        ASSERT_FALSE(bot->Boolean[BotBool::WeaponBusy]);
        // With rounds left there is no need for an empty reload after the clearing; its charging
        // would draw a hand of its own and could overwrite the one seen here.
        bot->Ints[BotInt::RoundsLoaded] = 12;
        bot->Boolean[BotBool::Jammed] = true;
        bot->Boolean[BotBool::WeaponBusy] = true;
        BotFight& fight = CombatWorld::Fight(*bot);
        fight.StartSequence(fight.PP1901FixMalfunction());
    }
    const std::vector<Racked> fixes = Watch(world, units, 3);
    for (int i = 0; i < kUnits; ++i) {
        // Every unit has to match, not just about half: with an even draw, sixteen times HandA
        // would come up once in 65536 runs.
        EXPECT_EQ(fixes[i], Racked::HandA) << "jam clearing of unit " << i;
        EXPECT_FALSE(units[i]->Boolean[BotBool::Jammed]) << "unit " << i;
    }
}
