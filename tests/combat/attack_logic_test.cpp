// The per-frame decision: which blow each close-combat kind strikes, the idle
// delay of a unit without a target, held fire orders that only guns obey, and
// nothing at all while frozen or dead.
#include <gtest/gtest.h>

#include "combat_test_world.h"

using namespace combat_tests;
namespace DF = units::DataFloat;

namespace {

// The held-fire test walks this list; the blow test below keeps its own table because it also
// needs the interval slot of each kind.
constexpr BotType kCloseCombatKinds[] = {
    BotType::MELEE,        BotType::SHIELD,       BotType::ZOMBIENORMAL,       BotType::ZOMBIESPEEDINESS,
    BotType::ZOMBIEBOOMER, BotType::ZOMBIESHIELD, BotType::ZOMBIECOFFIN,       BotType::ZOMBIEBOOMERSHIELD,
    BotType::ZOMBIEBOOMERCOFFIN,
};

// Everything except MELEE and SHIELD lands on the zombie side, guns included: an M4 given to Duel
// fights for ZOMBIE against a GUR target. That is enough here, since the tests only need the two
// sides to be hostile.
BotFaction SideOf(BotType t) {
    return t == BotType::MELEE || t == BotType::SHIELD ? BotFaction::GUR : BotFaction::ZOMBIE;
}

// An attacker of that kind with a hostile target at arm's length, free to act.
struct Duel {
    CombatWorld world;
    BotBase* attacker = nullptr;
    BotBase* target = nullptr;

    // The order matters: the world runs one frame first, and the target, the health and the zero
    // delay are written afterwards, so the next Step sees exactly these values. The target is a
    // MELEE unit whatever the attacker is, and it stands 2 away, which is inside the default
    // reach.
    explicit Duel(BotType kind) {
        const BotFaction side = SideOf(kind);
        attacker = &world.Spawn(side, kind, {0, 0, 0});
        const BotFaction other = side == BotFaction::ZOMBIE ? BotFaction::GUR : BotFaction::ZOMBIE;
        target = &world.Spawn(other, BotType::MELEE, {2, 0, 0});
        world.Frames(1);
        world.Aim(*attacker, *target);
        target->Ints[BotInt::Health] = 1000;
        attacker->Floats[BotFloat::ThinkDelay] = 0;
    }
    // Runs the attack component alone for one frame. The world does not advance, so nothing else
    // can move the units, drop the target or change the delay between the setup and the checks.
    void Step() { CombatWorld::Fight(*attacker).OnFrame(kFrame); }
};

}  // namespace

// OnFrame does not report which blow it chose, so the test recognises it by the ThinkDelay it
// leaves. Boomer kinds share the blow of their plain counterpart: ZOMBIEBOOMER expects the same
// slot as ZOMBIENORMAL, and the shield and coffin boomers follow ZOMBIESHIELD and ZOMBIECOFFIN.
TEST(AttackLogic, EachCloseCombatKindStrikesWithItsOwnBlow) {
    struct Case {
        BotType kind;
        int interval;  // identifies the blow: each blow's interval is made distinct below
    };
    const Case cases[] = {
        {BotType::MELEE, DF::MeleeAttackInterval},
        {BotType::SHIELD, DF::ShieldAttackInterval},
        {BotType::ZOMBIENORMAL, DF::ZombieAttackInterval},
        {BotType::ZOMBIESPEEDINESS, DF::ZombieSpeedinessAttackInterval},
        {BotType::ZOMBIEBOOMER, DF::ZombieAttackInterval},
        {BotType::ZOMBIESHIELD, DF::ZombieShieldAttackInterval},
        {BotType::ZOMBIECOFFIN, DF::ZombieCoffinAttackInterval},
        {BotType::ZOMBIEBOOMERSHIELD, DF::ZombieShieldAttackInterval},
        {BotType::ZOMBIEBOOMERCOFFIN, DF::ZombieCoffinAttackInterval},
    };
    // Each slot is the minimum of a range, with its maximum in the slot after it.
    const int intervals[] = {DF::MeleeAttackInterval,        DF::ShieldAttackInterval,       DF::ZombieAttackInterval,
                             DF::ZombieSpeedinessAttackInterval, DF::ZombieShieldAttackInterval, DF::ZombieCoffinAttackInterval};
    for (const Case& c : cases) {
        const std::string what(units::KindName(c.kind));
        Duel d(c.kind);
        // Giving both ends of a range the same value leaves the random roll one possible result. A
        // blow whose range starts at slot 7, say, would always leave a delay of 17.
        for (int slot : intervals) d.world.data->TheFloats[slot] = d.world.data->TheFloats[slot + 1] = 10.0f + slot;
        // A copy of the whole Ints vector, so a hit shows whichever pool takes it.
        const std::vector<int> pools = d.target->Ints;
        d.Step();
        EXPECT_FLOAT_EQ(d.attacker->Floats[BotFloat::ThinkDelay], 10.0f + c.interval) << what;
        // The delay alone would not prove a hit, so the target must have lost something too.
        EXPECT_NE(d.target->Ints, pools) << what << ": struck";
    }
}

// The duel is the same one in which every kind strikes, so the order flag is the only difference.
// The delay must stay at exactly 0: the unit does not strike, and it does not fall back to the
// idle wait either.
TEST(AttackLogic, CloseCombatKindsIgnoreAHeldFireOrder) {
    for (BotType kind : kCloseCombatKinds) {
        const std::string what(units::KindName(kind));
        Duel d(kind);
        const std::vector<int> pools = d.target->Ints;
        d.attacker->Boolean[BotBool::ForceAttackOrder] = true;
        d.Step();
        EXPECT_EQ(d.target->Ints, pools) << what << ": no blow";
        EXPECT_EQ(d.attacker->Floats[BotFloat::ThinkDelay], 0.0f) << what << ": no delay";
    }
}

// Covers both ways of having no target: one never set, and one whose object was destroyed while
// the flag still says there is a target. Selection must suppress the idle wait in both.
TEST(AttackLogic, AUnitWithoutATargetWaitsATenthToAFifthUnlessSelected) {
    for (bool selected : {false, true}) {
        for (bool targetGone : {false, true}) {
            CombatWorld world;
            BotBase& bot = world.Ready(BotFaction::GUR, BotType::M4);
            if (targetGone) {
                BotBase& zombie = world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {20, 0, 0});
                world.Aim(bot, zombie);
                world.scene.Destroy(&zombie.Object());
                world.Frames(1);
                // The frame above lets the destruction take effect but may also clear the flag, so
                // it is raised again by hand.
                bot.Boolean[BotBool::HasTarget] = true;  // before the target check has dropped it
                // Guards the setup: if the reference still held the zombie, the case would test an
                // ordinary attack.
                ASSERT_FALSE(bot.Objects[BotObject::TargetObject]);
            }
            bot.Boolean[BotBool::IsSelected] = selected;
            // Both start outside the expected range of 0.1 to 0.2, so only real samples can
            // satisfy the checks.
            float least = 1.0f, most = 0.0f;
            for (int i = 0; i < 50; ++i) {
                // Each pass starts from zero, so a sample is one roll and not a sum of several.
                bot.Floats[BotFloat::ThinkDelay] = 0;
                CombatWorld::Fight(bot).OnFrame(kFrame);
                least = std::min(least, bot.Floats[BotFloat::ThinkDelay]);
                most = std::max(most, bot.Floats[BotFloat::ThinkDelay]);
            }
            const std::string what = std::string(selected ? "selected" : "not selected") + (targetGone ? ", target gone" : "");
            if (selected) {
                // The largest of 50 samples being 0 means that no pass added a wait.
                EXPECT_EQ(most, 0.0f) << what;
            } else {
                EXPECT_GE(least, 0.1f) << what;
                EXPECT_LE(most, 0.2f) << what;
            }
        }
    }
}

TEST(AttackLogic, AFrozenUnitNeitherStrikesNorFiresNorWaits) {
    struct Case {
        BotType kind;
        bool target;
    };
    // Each of these would do something if it were not frozen: two strike, one fires, and the M4
    // without a target would take the idle delay.
    for (Case c : {Case{BotType::MELEE, true}, Case{BotType::ZOMBIENORMAL, true}, Case{BotType::M4, true},
                   Case{BotType::M4, false}}) {
        const std::string what = std::string(units::KindName(c.kind)) + (c.target ? "" : ", no target");
        Duel d(c.kind);
        // Without this time a gun could stay silent merely because it was not ready yet, and the
        // test would pass for the wrong reason.
        d.world.Seconds(3);  // readied
        // Dropped only after the readying, so that no later frame can pick a new target.
        if (!c.target) d.attacker->ResetAttackTarget();
        d.attacker->EnterFrozen();
        // The three seconds may have left a delay. It is cleared, and the pools and rounds are
        // recorded only now, so that anything done while readying does not count.
        d.attacker->Floats[BotFloat::ThinkDelay] = 0;
        const std::vector<int> pools = d.target->Ints;
        const int rounds = d.attacker->Ints[BotInt::RoundsLoaded];
        d.Step();
        EXPECT_EQ(d.target->Ints, pools) << what;
        EXPECT_EQ(d.attacker->Ints[BotInt::RoundsLoaded], rounds) << what;
        EXPECT_EQ(d.attacker->Floats[BotFloat::ThinkDelay], 0.0f) << what;
    }
}

// The step strikes only for a live unit whose target flag is set and whose
// target object is there; a dead unit does nothing at all, a unit whose flag is
// clear idles like one without a target.
TEST(AttackLogic, OnlyALiveUnitWithItsTargetFlagSetStrikes) {
    struct Case {
        const char* what;
        int flag;    // set to `value`
        bool value;
        bool idles;  // takes the idle delay
    };
    // In the dead case Aim has left the target flag set, so only death can hold the blow back. In
    // the other case the object is still there and only the flag is missing.
    const Case cases[] = {
        {"dead", BotBool::IsDead, true, false},
        {"target flag clear, target still there", BotBool::HasTarget, false, true},
    };
    for (const Case& c : cases) {
        for (BotType kind : {BotType::MELEE, BotType::ZOMBIENORMAL}) {
            const std::string what = std::string(units::KindName(kind)) + ", " + c.what;
            Duel d(kind);
            // Makes sure that the flag changed below is the only thing standing between the unit
            // and a blow.
            ASSERT_TRUE(d.attacker->Objects[BotObject::TargetObject]) << what;
            d.attacker->Boolean[c.flag] = c.value;
            const std::vector<int> pools = d.target->Ints;
            d.Step();
            EXPECT_EQ(d.target->Ints, pools) << what << ": no blow";
            const float delay = d.attacker->Floats[BotFloat::ThinkDelay];
            if (c.idles) {
                EXPECT_GE(delay, 0.1f) << what;
                EXPECT_LE(delay, 0.2f) << what;
            } else {
                // Exactly 0 separates a dead unit from an idling one, which would hold at least
                // 0.1.
                EXPECT_EQ(delay, 0.0f) << what;
            }
        }
    }
}
