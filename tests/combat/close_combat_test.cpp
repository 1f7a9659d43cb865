// The six blows: their reach, which pool is hit, by how much, the interval after a hit and
// the delays when the target cannot be struck, and the sound of each hit.
#include <algorithm>

#include <gtest/gtest.h>

#include "combat_test_world.h"

using namespace combat_tests;
namespace DI = units::DataInt;
namespace DF = units::DataFloat;

namespace {

// One row per blow, shared by most tests below. The tests call the blow through the member pointer
// instead of OnFrame, so the choice of blow plays no part, and a delay still running does not hold
// the strike back.
struct Blow {
    BotType attacker;
    void (combat::BotFight::*strike)();
    // First of six slots in TheInts: a minimum and a maximum each for health, armour and shield,
    // in that order.
    int damageBlock;
    // Slot of the shortest wait in TheFloats; the longest is in the next slot.
    int interval;
    // The two are applied differently: missingDelay replaces ThinkDelay, while reachDelay is added
    // to it.
    float missingDelay, reachDelay;
};

// MELEE and SHIELD share one damage block, as do ZOMBIENORMAL and ZOMBIESPEEDINESS; within each
// pair only the interval differs. A new blow needs a row here and one in the sound table further
// down.
const Blow kBlows[] = {
    {BotType::MELEE, &combat::BotFight::MeleeAttack, DI::MeleeAttackDamage, DF::MeleeAttackInterval, 1, 1},
    {BotType::SHIELD, &combat::BotFight::ShieldAttack, DI::MeleeAttackDamage, DF::ShieldAttackInterval, 1, 1},
    {BotType::ZOMBIENORMAL, &combat::BotFight::ZombieAttack, DI::ZombieAttackDamage, DF::ZombieAttackInterval, 0.5f, 0.5f},
    {BotType::ZOMBIESPEEDINESS, &combat::BotFight::ZombieSpeedinessAttack, DI::ZombieAttackDamage,
     DF::ZombieSpeedinessAttackInterval, 0.5f, 0.5f},
    {BotType::ZOMBIESHIELD, &combat::BotFight::ZombieShieldAttack, DI::ZombieShieldAttackDamage,
     DF::ZombieShieldAttackInterval, 1, 1},
    {BotType::ZOMBIECOFFIN, &combat::BotFight::ZombieCoffinAttack, DI::ZombieCoffinAttackDamage,
     DF::ZombieCoffinAttackInterval, 1, 1},
};

// Listed in the order in which the pools take a hit: the shield first, then armour, then health.
// Failure messages print the number, so "pool 1" means armour.
enum class Pool { Shield, Armor, Health };

struct Fight {
    CombatWorld world;
    BotBase* attacker = nullptr;
    BotBase* target = nullptr;

    // The target is placed along x at the given distance and aimed at after the first frame. Pools
    // and ThinkDelay stay as spawning left them, so each test sets the ones it depends on.
    Fight(BotType attackerKind, BotFaction side, float distance) {
        attacker = &world.Spawn(side, attackerKind, {0, 0, 0});
        const BotFaction other = side == BotFaction::ZOMBIE ? BotFaction::GUR : BotFaction::ZOMBIE;
        target = &world.Spawn(other, BotType::MELEE, {distance, 0, 0});
        world.Frames(1);
        world.Aim(*attacker, *target);
    }
};

BotFaction SideOf(BotType t) {
    return t == BotType::MELEE || t == BotType::SHIELD ? BotFaction::GUR : BotFaction::ZOMBIE;
}

// Full pools, with the shield and the armour only where they take the hit.
void FillPoolsToBeHitIn(BotBase& t, Pool pool) {
    t.Ints[BotInt::Health] = 1000;
    // Armour is also full when the shield is to be hit, which lets a test see that the shield
    // spares it. It must be 0 for a health hit, or it would take the blow.
    t.Ints[BotInt::Armor] = pool == Pool::Health ? 0 : 1000;
    t.Ints[BotInt::ShieldToughness] = pool == Pool::Shield ? 1000 : 0;
}
int SlotOf(Pool pool) {
    return pool == Pool::Shield ? BotInt::ShieldToughness : pool == Pool::Armor ? BotInt::Armor : BotInt::Health;
}
// The pool's minimum in the blow's damage block; its maximum follows it.
int BlockStart(const Blow& b, Pool pool) {
    // For a shield hit by MELEE this gives MeleeAttackDamage + 4, with the maximum at + 5; for a
    // health hit it is the block's first slot.
    return b.damageBlock + (pool == Pool::Shield ? 4 : pool == Pool::Armor ? 2 : 0);
}

// Both ends of the interval are allowed, unlike damage, whose maximum is never rolled. The limits
// come from the world's own registry, so no numbers are repeated here.
void ExpectIntervalAfterAHit(const Fight& f, const Blow& b, const std::string& what) {
    const float delay = f.attacker->Floats[BotFloat::ThinkDelay];
    EXPECT_GE(delay, f.world.data->TheFloats[b.interval]) << what;
    EXPECT_LE(delay, f.world.data->TheFloats[b.interval + 1]) << what;
}

}  // namespace

// Every blow is tried against every pool. The loss is checked against that pool's own pair of
// slots, so a blow that read the range of another pool would show up wherever the ranges differ.
TEST(CloseCombat, EachBlowHitsExactlyOnePoolWithinItsBlockAndSetsItsInterval) {
    for (const Blow& b : kBlows) {
        for (Pool pool : {Pool::Shield, Pool::Armor, Pool::Health}) {
            Fight f(b.attacker, SideOf(b.attacker), 3.0f);  // exactly at reach
            BotBase& t = *f.target;
            FillPoolsToBeHitIn(t, pool);
            f.attacker->Floats[BotFloat::ThinkDelay] = 0;
            const std::vector<int> before = t.Ints;
            (CombatWorld::Fight(*f.attacker).*b.strike)();

            const auto& block = f.world.data->TheInts;
            const int slot = SlotOf(pool);
            const int first = BlockStart(b, pool);
            const int lost = before[slot] - t.Ints[slot];
            const std::string what = std::string(units::KindName(b.attacker)) + " pool " + std::to_string(int(pool));
            EXPECT_GE(lost, block[first]) << what;
            EXPECT_LT(lost, block[first + 1]) << what << ": the maximum is excluded";
            // The pools behind the one hit are full here, so damage reaching them as well would be
            // seen.
            for (int other : {BotInt::Health, BotInt::Armor, BotInt::ShieldToughness}) {
                if (other != slot) {
                    EXPECT_EQ(t.Ints[other], before[other]) << what << ": only one pool is touched";
                }
            }
            ExpectIntervalAfterAHit(f, b, what);
        }
    }
}

// Starting from 0.25 tells setting from adding. A MELEE unit out of reach ends at 0.25 + 1 = 1.25,
// but with a missing target it ends at 1; for ZOMBIENORMAL the two are 0.75 and 0.5.
TEST(CloseCombat, MissingTargetSetsItsDelayAndOutOfReachAddsIt) {
    for (const Blow& b : kBlows) {
        const std::string what(units::KindName(b.attacker));
        // Just past the default reach of 3, at which the test above still hits.
        Fight far(b.attacker, SideOf(b.attacker), 3.01f);
        const int health = far.target->Ints[BotInt::Health];
        far.attacker->Floats[BotFloat::ThinkDelay] = 0.25f;
        (CombatWorld::Fight(*far.attacker).*b.strike)();
        EXPECT_FLOAT_EQ(far.attacker->Floats[BotFloat::ThinkDelay], 0.25f + b.reachDelay) << what;
        EXPECT_EQ(far.target->Ints[BotInt::Health], health) << what;

        Fight gone(b.attacker, SideOf(b.attacker), 1.0f);
        // A dead target counts as missing although its object still exists and it stands well
        // within reach.
        gone.target->Boolean[BotBool::IsDead] = true;
        gone.attacker->Floats[BotFloat::ThinkDelay] = 0.25f;
        (CombatWorld::Fight(*gone.attacker).*b.strike)();
        EXPECT_FLOAT_EQ(gone.attacker->Floats[BotFloat::ThinkDelay], b.missingDelay) << what;
    }
}

TEST(CloseCombat, GunUnitWithGunsForbiddenDrawsTheKnifeAndStrikesWithIt) {
    CombatWorld world;
    // Set before the unit is spawned, because the choice between gun and knife falls while it
    // readies.
    world.data->TheBoolean[units::DataBool::AllowGuns] = false;
    BotBase& gunner = world.Spawn(BotFaction::GUR, BotType::SVD, {0, 0, 0});
    BotBase& zombie = world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {2, 0, 0});
    world.Seconds(3);  // the Ready ends by drawing the knife
    EXPECT_FALSE(gunner.Boolean[BotBool::GunMode]);
    EXPECT_TRUE(gunner.Boolean[BotBool::KnifeInHand]);
    EXPECT_FALSE(gunner.Boolean[BotBool::WeaponBusy]);

    // With armour left, the blow would go there and the health loss measured below would be 0.
    zombie.Ints[BotInt::Armor] = 0;
    zombie.Ints[BotInt::Health] = 1000;
    world.Aim(gunner, zombie);
    gunner.Floats[BotFloat::ThinkDelay] = 0;
    // The gun's own fire control is called on purpose: with guns forbidden it must end in a knife
    // blow, with the damage and interval of MeleeAttack.
    CombatWorld::Fight(gunner).SVDFireControl();
    const int lost = 1000 - zombie.Ints[BotInt::Health];
    EXPECT_GE(lost, world.Int(DI::MeleeAttackDamage));
    EXPECT_LT(lost, world.Int(DI::MeleeAttackDamage + 1));
    EXPECT_GE(gunner.Floats[BotFloat::ThinkDelay], world.data->TheFloats[DF::MeleeAttackInterval]);
    EXPECT_LE(gunner.Floats[BotFloat::ThinkDelay], world.data->TheFloats[DF::MeleeAttackInterval + 1]);
}

// A sound shows up as a new object in the scene, so the test compares the scene before and after
// the blow and looks at the names and places of what was added.
TEST(CloseCombat, EachBlowPlaysTheSoundOfThePoolItHitsWhereTheAttackerStands) {
    struct Sounds {
        BotType attacker;
        const char* body;    // on a health or armour hit
        const char* shield;  // on a shield hit
    };
    // Only MELEE, SHIELD and the two plain zombies change sound with the pool; the shield and
    // coffin zombies sound the same on every hit.
    const Sounds table[] = {
        {BotType::MELEE, "KnifeImpactAudio", "ShieldImpactAudio"},
        {BotType::SHIELD, "KnifeImpactAudio", "ShieldImpactAudio"},
        {BotType::ZOMBIENORMAL, "ZombieImpactAudio", "ShieldImpactAudio"},
        {BotType::ZOMBIESPEEDINESS, "ZombieImpactAudio", "ShieldImpactAudio"},
        {BotType::ZOMBIESHIELD, "ShieldImpactAudio", "ShieldImpactAudio"},
        {BotType::ZOMBIECOFFIN, "ShieldImpactAudio", "ShieldImpactAudio"},
    };
    const char* kinds[] = {"KnifeImpactAudio", "ZombieImpactAudio", "ShieldImpactAudio"};
    for (const Blow& b : kBlows) {
        const Sounds* sounds = nullptr;
        for (const Sounds& s : table)
            if (s.attacker == b.attacker) sounds = &s;
        // Stops the test if a blow has no row in the table, before the pointer is used.
        ASSERT_NE(sounds, nullptr);
        for (Pool pool : {Pool::Shield, Pool::Armor, Pool::Health}) {
            const std::string what = std::string(units::KindName(b.attacker)) + " pool " + std::to_string(int(pool));
            Fight f(b.attacker, SideOf(b.attacker), 2.0f);
            // Moved off the origin so that a sound left at a default position fails the check. The
            // distance grows from 2 to about 2.24, still within reach.
            f.attacker->GetTransform().SetPosition({0, 0, 1});
            FillPoolsToBeHitIn(*f.target, pool);
            // Objects present before the blow are remembered by address, so that only new ones are
            // counted.
            std::vector<engine::GameObject*> before;
            f.world.scene.ForEachObject([&](engine::GameObject& o) { before.push_back(&o); });
            (CombatWorld::Fight(*f.attacker).*b.strike)();

            const std::string expected = pool == Pool::Shield ? sounds->shield : sounds->body;
            // All three kinds are searched, not just the expected one, so a second sound played
            // alongside the right one is caught as well.
            for (const char* kind : kinds) {
                std::vector<glm::vec3> placed;
                f.world.scene.ForEachObject([&](engine::GameObject& o) {
                    const bool fresh = std::find(before.begin(), before.end(), &o) == before.end();
                    // Matches names that begin with the kind, so anything appended to the name of
                    // an instance does not matter.
                    if (fresh && o.Name().rfind(kind, 0) == 0) placed.push_back(o.GetTransform().Position());
                });
                EXPECT_EQ(placed.size(), kind == expected ? 1u : 0u) << what << ": " << kind;
                for (const glm::vec3& p : placed) EXPECT_EQ(p, glm::vec3(0, 0, 1)) << what << ": at the attacker";
            }
        }
    }
}

// The interval after a hit is the whole wait: it replaces what the delay held.
TEST(CloseCombat, TheIntervalAfterAHitReplacesTheDelayLeft) {
    for (const Blow& b : kBlows) {
        const std::string what(units::KindName(b.attacker));
        Fight f(b.attacker, SideOf(b.attacker), 2.0f);
        f.target->Ints[BotInt::Health] = 1000;
        // If the interval were added instead, the delay would end at least 5 above the shortest
        // interval.
        f.attacker->Floats[BotFloat::ThinkDelay] = 5.0f;
        const std::vector<int> pools = f.target->Ints;
        (CombatWorld::Fight(*f.attacker).*b.strike)();
        // Only a hit sets the interval, so without one the check below would mean nothing.
        ASSERT_NE(f.target->Ints, pools) << what << ": struck";
        ExpectIntervalAfterAHit(f, b, what);
    }
}

// A target object without a unit record counts as a missing target, even within reach.
TEST(CloseCombat, ATargetWithoutAUnitRecordGetsTheMissingTargetDelay) {
    for (const Blow& b : kBlows) {
        const std::string what(units::KindName(b.attacker));
        CombatWorld world;
        BotBase& attacker = world.Spawn(SideOf(b.attacker), b.attacker, {0, 0, 0});
        // A bare scene object with no BotBase. Aim takes a unit, so the flag and the reference are
        // set by hand below.
        engine::GameObject& post = world.scene.CreateObject("Post");
        post.GetTransform().SetPosition({1, 0, 0});
        world.Frames(1);
        attacker.Boolean[BotBool::HasTarget] = true;
        attacker.Objects[BotObject::TargetObject] = &post;
        attacker.Floats[BotFloat::ThinkDelay] = 0.25f;
        (CombatWorld::Fight(attacker).*b.strike)();
        // The 0.25 must be gone: a result of 0.25 plus the delay would mean that the post was
        // treated as a unit out of reach.
        EXPECT_FLOAT_EQ(attacker.Floats[BotFloat::ThinkDelay], b.missingDelay) << what;
    }
}

// Every blow measures its reach against the registry's MeleeReach.
TEST(CloseCombat, TheReachIsTheRegistrysMeleeReach) {
    struct Case {
        float reach, distance;
        bool hits;
    };
    for (const Blow& b : kBlows) {
        // A reach fixed at the default of 3 would fail two of these: it would miss at 5 with a
        // reach of 5, and hit at 2.5 with a reach of 2. The other two show that the limit itself
        // still counts as within reach.
        for (Case c : {Case{5.0f, 5.0f, true}, Case{5.0f, 5.05f, false}, Case{2.0f, 2.0f, true}, Case{2.0f, 2.5f, false}}) {
            const std::string what = std::string(units::KindName(b.attacker)) + " reach " + std::to_string(c.reach) +
                                     " at " + std::to_string(c.distance);
            Fight f(b.attacker, SideOf(b.attacker), c.distance);
            // Written after the units are set up, so the blow has to read the value at the moment
            // it strikes.
            f.world.data->TheFloats[DF::MeleeReach] = c.reach;
            f.target->Ints[BotInt::Health] = 1000;
            const std::vector<int> pools = f.target->Ints;
            (CombatWorld::Fight(*f.attacker).*b.strike)();
            EXPECT_EQ(f.target->Ints != pools, c.hits) << what;
        }
    }
}

// The roll runs over the whole block of each pool: from its minimum up to one
// below its maximum.
TEST(CloseCombat, EachRollReachesBothEndsOfItsBlock) {
    for (const Blow& b : kBlows) {
        for (Pool pool : {Pool::Shield, Pool::Armor, Pool::Health}) {
            const std::string what = std::string(units::KindName(b.attacker)) + " pool " + std::to_string(int(pool));
            Fight f(b.attacker, SideOf(b.attacker), 2.0f);
            BotBase& t = *f.target;
            const int slot = SlotOf(pool);
            const int first = BlockStart(b, pool);
            const auto& block = f.world.data->TheInts;
            // Chosen so that the first roll replaces both: no loss can exceed the 1000 in the pool
            // or fall below 0.
            int least = 1000, most = -1;
            // The rolls must be many enough to meet both ends by chance; a much wider damage block
            // would need more of them. The delay left by each hit is not cleared, since a blow
            // called directly does not wait for it.
            for (int i = 0; i < 80; ++i) {
                t.GetTransform().SetPosition({2, 0, 0});  // hits push the target back
                // Refilled each time, so the loss is always counted from 1000 and belongs to a
                // single blow.
                FillPoolsToBeHitIn(t, pool);
                (CombatWorld::Fight(*f.attacker).*b.strike)();
                const int lost = 1000 - t.Ints[slot];
                least = std::min(least, lost);
                most = std::max(most, lost);
            }
            EXPECT_EQ(least, block[first]) << what;
            // A block holding 10 and 15, for example, must show 10 as the least and 14 as the
            // most.
            EXPECT_EQ(most, block[first + 1] - 1) << what;
        }
    }
}
