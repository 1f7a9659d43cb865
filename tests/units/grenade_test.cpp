// The grenade's four ways to explode, each exactly once, the three rings of
// the blast with their rolls, wall rays and path resets, and boomer chains.
#include <gtest/gtest.h>

#include <functional>

#include "effects_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/random.h"
#include "units/grenade.h"
#include "units/ring_blast.h"

using namespace unit_tests;
using namespace units;

namespace {

namespace G = DataGameObject;

// A unit that projectiles can touch and that shows every roll it takes.
BotBase& Target(EffectsWorld& world, BotFaction f, BotType t, glm::vec3 at) {
    BotBase& bot = world.Spawn(f, t, at);
    bot.Object().AddComponent<engine::SphereCollider>().radius = 0.5f;
    return bot;
}

void Wall(EffectsWorld& world, glm::vec3 centre, glm::vec3 size) {
    engine::GameObject& wall = world.scene.CreateObject("Wall");
    wall.SetLayer(world.scene.LayerByName("Wall"));
    wall.GetTransform().SetPosition(centre);
    wall.AddComponent<engine::BoxCollider>().size = size;
}

// Launched from (0, height, 0) along +z by a GUR shooter with the registry's grenade block.
Grenade& Launch(EffectsWorld& world, glm::vec3 aim, float height = 1.0f) {
    const DataSystem& d = *world.data;
    engine::GameObject& o = world.scene.Instantiate(*d.TheGameObjects[G::GrenadeTemplate], {0, height, 0});
    Grenade& g = *o.GetComponent<Grenade>();
    g.TheTargetPoint = {aim.x, 0, aim.z};
    g.Faction = BotFaction::GUR;
    for (int k = 0; k < GrenadeFloat::Count; ++k) g.Floats[k] = d.TheFloats[DataFloat::GrenadeBlock + k];
    for (int k = 0; k < GrenadeInt::Count; ++k) g.Ints[k] = d.TheInts[DataInt::GrenadeBlock + k];
    return g;
}

void MakeBare(BotBase& bot, int health) {
    bot.Ints[BotInt::Health] = health;
    bot.Ints[BotInt::Armor] = 0;
    bot.Ints[BotInt::ShieldToughness] = 0;
}

// The blast of the registry's grenade block, centred at the origin.
RingBlastSpec GrenadeBlast(const DataSystem& d, BotFaction source) {
    RingBlastSpec blast;
    for (int r = 0; r < 3; ++r) blast.radii[r] = d.TheFloats[DataFloat::GrenadeBlock + 4 + r];
    for (int k = 0; k < 6; ++k) blast.damage[k] = d.TheInts[DataInt::GrenadeBlock + k];
    blast.source = source;
    return blast;
}

// A bare unit with 10000 health `distance` down +x and a thin wall across the line at `wallAt`.
BotBase& BareUnitNearAWall(EffectsWorld& world, float distance, float wallAt) {
    BotBase& unit = world.Spawn(BotFaction::APR, BotType::M16, {distance, 0, 0});
    Wall(world, {wallAt, 0, 0}, {0.4f, 1, 4});
    world.Frames(1);
    MakeBare(unit, 10000);
    engine::Physics(world.scene).SyncTransforms();
    return unit;
}

}  // namespace

TEST(Grenade, ExplodesOnceInEachOfItsFourWays) {
    struct Case {
        const char* name;
        glm::vec3 aim;
        std::function<void(EffectsWorld&)> setup;
        float nearZ, farZ;  // where it explodes along its path
        float seconds;      // at the latest
    };
    const Case cases[] = {
        {"within 2 of the aim point", {0, 0, 30}, [](EffectsWorld&) {}, 27.5f, 28.6f, 0.4f},
        {"on a hostile unit, passing a friend",
         {0, 0, 60},
         [](EffectsWorld& w) {
             Target(w, BotFaction::GUR, BotType::M4, {0, 0, 8});
             Target(w, BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {0, 0, 16});
         },
         14.0f, 16.0f, 0.4f},
        {"on a wall", {0, 0, 60}, [](EffectsWorld& w) { Wall(w, {0, 0, 20}, {10, 2, 1}); }, 18.0f, 20.0f, 0.4f},
        {"at the end of its lifetime", {0, 0, 300}, [](EffectsWorld&) {}, 100.0f, 104.0f, 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EffectsWorld world(3, {0, 30, 0});
        c.setup(world);
        world.Frames(1);
        engine::Ref<engine::GameObject> grenade = &Launch(world, c.aim).Object();
        glm::vec3 last{0.0f};
        double started = world.scene.Time();
        while (grenade && world.scene.Time() < started + 3) {
            last = grenade->GetTransform().Position();
            world.Frames(1);
        }
        EXPECT_FALSE(grenade);
        EXPECT_LE(world.scene.Time() - started, c.seconds);
        EXPECT_GE(last.z, c.nearZ - 2.0f);  // the last position seen before the explosion frame
        EXPECT_LE(last.z, c.farZ);
        world.Frames(30);
        EXPECT_EQ(world.Count(EffectName(G::ExplosionParticleTemplate)), 1u);
        EXPECT_EQ(world.Count("ExplosionAudio"), 2u);
    }
}

TEST(RingBlast, EachRingRollsItsRangeAndWallsShieldTheOuterRings) {
    struct Case {
        float distance;
        bool wall;
        int least, most;  // health damage taken; 0, 0: untouched
        bool pathReset;
    };
    // Grenade radii 3, 9, 11 and rolls 450-500, 150-200, 50-60.
    const Case cases[] = {
        {3.0f, true, 450, 500, true},   {3.01f, true, 0, 0, false},  {3.01f, false, 150, 200, true},
        {9.0f, false, 150, 200, true},  {9.5f, true, 0, 0, false},   {11.0f, false, 50, 60, false},
        {11.01f, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} units{}", c.distance, c.wall ? " behind a wall" : ""));
        EffectsWorld world;
        BotBase& unit = world.Spawn(BotFaction::APR, BotType::M16, {c.distance, 0, 0});
        if (c.wall) Wall(world, {c.distance - 0.005f, 0, 0}, {0.004f, 1, 4});
        world.Frames(1);
        MakeBare(unit, 10000);
        engine::Physics(world.scene).SyncTransforms();
        const int resets = UnitTestWorld::Mover(unit).pathResets;
        const RingBlastSpec blast = GrenadeBlast(*world.data, BotFaction::APR);  // the blast has no friend test
        RingBlast(world.scene, blast);
        const int taken = 10000 - unit.Ints[BotInt::Health];
        EXPECT_GE(taken, c.least);
        EXPECT_LE(taken, c.most);
        EXPECT_EQ(UnitTestWorld::Mover(unit).pathResets > resets, c.pathReset);
    }
}

// The outer ring reaches its own radius however far it lies beyond the middle one.
TEST(RingBlast, AWideOuterRingReachesItsWholeRadius) {
    struct Case {
        float distance;
        int taken;
    };
    const Case cases[] = {{19.0f, 50}, {20.0f, 50}, {20.01f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} units", c.distance));
        EffectsWorld world;
        BotBase& unit = world.Spawn(BotFaction::APR, BotType::M16, {c.distance, 0, 0});
        world.Frames(1);
        MakeBare(unit, 10000);
        RingBlastSpec blast;
        blast.radii[0] = 1, blast.radii[1] = 2, blast.radii[2] = 20;
        const int rolls[6] = {450, 451, 150, 151, 50, 51};
        for (int k = 0; k < 6; ++k) blast.damage[k] = rolls[k];
        blast.source = BotFaction::GUR;
        RingBlast(world.scene, blast);
        EXPECT_EQ(10000 - unit.Ints[BotInt::Health], c.taken);
    }
}

TEST(RingBlast, ARollThatReachesTheShieldHitsEveryPoolWithTheWholeRoll) {
    struct Case {
        float distance;
        int rollMin, rollMax;
        bool allPools;
    };
    const Case cases[] = {{2, 450, 501, true}, {5, 150, 201, false}, {2, 400, 401, true}, {2, 399, 400, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} units, roll {}..{}", c.distance, c.rollMin, c.rollMax - 1));
        EffectsWorld world;
        BotBase& unit = world.Spawn(BotFaction::GUR, BotType::SHIELD, {c.distance, 0, 0});
        world.Frames(1);
        unit.Ints[BotInt::ShieldToughness] = 400;
        unit.Ints[BotInt::Armor] = 1000;
        unit.Ints[BotInt::Health] = 1000;
        RingBlastSpec blast;
        blast.radii[0] = 3, blast.radii[1] = 9, blast.radii[2] = 11;
        for (int ring = 0; ring < 3; ++ring) blast.damage[2 * ring] = c.rollMin, blast.damage[2 * ring + 1] = c.rollMax;
        blast.source = BotFaction::PSA;
        RingBlast(world.scene, blast);
        const int shieldTaken = 400 - unit.Ints[BotInt::ShieldToughness];
        const int dealt = world.Int(DataInt::DamageDealt + 2);
        if (c.allPools) {
            EXPECT_EQ(unit.Ints[BotInt::ShieldToughness], 0);
            EXPECT_EQ(1000 - unit.Ints[BotInt::Armor], dealt / 3);
            EXPECT_EQ(1000 - unit.Ints[BotInt::Health], dealt / 3);
            EXPECT_EQ(dealt % 3, 0);
        } else {
            EXPECT_EQ(shieldTaken, dealt);
            EXPECT_EQ(unit.Ints[BotInt::Armor], 1000);
            EXPECT_EQ(unit.Ints[BotInt::Health], 1000);
        }
        EXPECT_GE(dealt, c.rollMin);
    }
}

TEST(RingBlast, ABoomerKilledByABlastExplodesInsideIt) {
    EffectsWorld world;
    BotBase& first = world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIEBOOMER, {0, 0, 0});
    BotBase& second = world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIEBOOMER, {8, 0, 0});
    BotBase& soldier = world.Spawn(BotFaction::GUR, BotType::M4, {20, 0, 0});  // beyond the first blast only
    BotBase& far = world.Spawn(BotFaction::APR, BotType::M4, {40, 0, 0});
    world.Frames(1);
    engine::Ref<engine::GameObject> a = &first.Object(), b = &second.Object();
    const int farHealth = far.Ints[BotInt::Health];
    first.Damage(10000, BotFaction::PSA);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(soldier.Boolean[BotBool::IsDead] || soldier.Ints[BotInt::Health] < 100);
    EXPECT_EQ(far.Ints[BotInt::Health], farHealth);
    EXPECT_EQ(world.Int(DataInt::DeathCount + 3), 2);
    EXPECT_EQ(world.Int(DataInt::KillMatrix + 4 * 3 + 2), 1);  // the first, killed by PSA
    EXPECT_EQ(world.Int(DataInt::KillMatrix + 4 * 3 + 3), 1);  // the second, by the first's blast
    EXPECT_EQ(world.Count(EffectName(G::ExplosionParticleTemplate)), 2u);
    EXPECT_EQ(world.Count("ExplosionAudio"), 4u);
}

// The grenade's own block sets the rings and rolls; its blast spares no one,
// the shooter's side included, and counts for the shooter's faction.
TEST(Grenade, ItsBlastHurtsEveryoneInReachByItsBlockForTheShootersFaction) {
    struct Ring {
        float x;  // on the ground; the blast centre is 1 unit up at the origin
        int least, most;
    };
    // Radii 3, 9, 11 and rolls 450-500, 150-200, 50-60.
    const Ring rings[] = {{2.0f, 450, 500}, {6.0f, 150, 200}, {10.0f, 50, 60}, {11.5f, 0, 0}};
    EffectsWorld world;
    std::vector<BotBase*> units;
    for (const Ring& r : rings) units.push_back(&world.Spawn(BotFaction::GUR, BotType::MELEE, {r.x, 0, 0}));
    world.Frames(1);
    for (BotBase* u : units) MakeBare(*u, 10000);
    Launch(world, {0, 0, 30}).ImpactWall();
    int dealt = 0;
    for (size_t k = 0; k < units.size(); ++k) {
        const int taken = 10000 - units[k]->Ints[BotInt::Health];
        EXPECT_GE(taken, rings[k].least) << rings[k].x;
        EXPECT_LE(taken, rings[k].most) << rings[k].x;
        dealt += taken;
    }
    EXPECT_EQ(world.Int(DataInt::DamageDealt + 0), dealt);
    EXPECT_EQ(world.Int(DataInt::DamageDealt + 3), 0);
}

TEST(Grenade, ItsSoundsAndEffectComeBeforeTheDamageOfItsBlast) {
    EffectsWorld world;
    BotBase& unit = world.Spawn(BotFaction::APR, BotType::MELEE, {1, 0, 0});
    world.Frames(1);
    MakeBare(unit, 10000);
    Launch(world, {0, 0, 30}).ImpactWall();
    const EffectsWorld::BlastOrder o = world.BlastOrders();
    ASSERT_EQ(o.reports.size(), 1u);
    ASSERT_EQ(o.sounds.size(), 2u);
    ASSERT_EQ(o.effects.size(), 1u);
    for (uint64_t placed : {o.sounds[0], o.sounds[1], o.effects[0]}) EXPECT_LT(placed, o.reports[0]);
}

// The aim point lies on the ground and the grenade flies at the shooter's
// height: from higher than 2 it never comes near enough and flies on.
TEST(Grenade, FlyingHigherThanItsReachOverTheAimPointItFliesOnToTheEndOfItsLifetime) {
    EffectsWorld world;
    world.Frames(1);
    engine::Ref<engine::GameObject> grenade = &Launch(world, {0, 0, 30}, 2.5f).Object();
    const double started = world.scene.Time();
    float lastZ = 0.0f;
    while (grenade && world.scene.Time() < started + 3) {
        lastZ = grenade->GetTransform().Position().z;
        world.Frames(1);
    }
    EXPECT_FALSE(grenade);
    EXPECT_GE(world.scene.Time() - started, 1.0);
    EXPECT_GT(lastZ, 95.0f);
}

// The pause holds units, not grenades: one launched as the pause starts flies
// on, explodes near its aim point, and its blast hurts and kills frozen units.
TEST(Grenade, FliesThroughThePauseAndItsBlastHurtsFrozenUnits) {
    EffectsWorld world;
    BotBase& nearUnit = world.Spawn(BotFaction::APR, BotType::MELEE, {0, 0, 30});  // the inner ring
    BotBase& farUnit = world.Spawn(BotFaction::APR, BotType::MELEE, {6, 0, 30});   // the middle ring
    world.Frames(1);
    MakeBare(nearUnit, 300);  // below the inner roll of 450..500
    MakeBare(farUnit, 10000);
    engine::Ref<engine::GameObject> grenade = &Launch(world, {0, 0, 30}).Object();
    world.scene.FindComponentWithTag<FrozenSystem>(kFrozenSystemTag)->SetFrozen();
    ASSERT_TRUE(farUnit.Boolean[BotBool::UnitFrozen]);
    world.Seconds(0.5f);
    EXPECT_FALSE(grenade);
    EXPECT_EQ(world.Int(DataInt::DeathCount + Index(BotFaction::APR)), 1);
    const int taken = 10000 - farUnit.Ints[BotInt::Health];
    EXPECT_GE(taken, 150);
    EXPECT_LE(taken, 200);
    EXPECT_TRUE(farUnit.Boolean[BotBool::UnitFrozen]);
}

TEST(RingBlast, AWallBehindAUnitDoesNotShieldIt) {
    struct Case {
        float distance;
        int least, most;
    };
    for (const Case& c : {Case{6.0f, 150, 200}, Case{10.0f, 50, 60}}) {
        SCOPED_TRACE(fmt::format("{} units", c.distance));
        EffectsWorld world;
        BotBase& unit = BareUnitNearAWall(world, c.distance, c.distance + 0.6f);
        const RingBlastSpec blast = GrenadeBlast(*world.data, BotFaction::GUR);
        RingBlast(world.scene, blast);
        const int taken = 10000 - unit.Ints[BotInt::Health];
        EXPECT_GE(taken, c.least);
        EXPECT_LE(taken, c.most);
    }
}

// Every unit within the outer radius costs the three rolls, in ring order,
// even when a wall spares it; a unit beyond it costs none.
TEST(RingBlast, DrawsAllThreeRollsForEveryUnitInReach) {
    struct Case {
        float distance;
        int draws;  // sets of three rolls
    };
    for (const Case& c : {Case{6.0f, 1}, Case{10.0f, 1}, Case{11.5f, 0}}) {
        SCOPED_TRACE(fmt::format("{} units behind a wall", c.distance));
        EffectsWorld world;
        BotBase& unit = BareUnitNearAWall(world, c.distance, c.distance - 1.0f);
        const RingBlastSpec blast = GrenadeBlast(*world.data, BotFaction::GUR);
        engine::Random expected = world.scene.Rng();
        for (int n = 0; n < c.draws; ++n)
            for (int ring = 0; ring < 3; ++ring) expected.Range(blast.damage[2 * ring], blast.damage[2 * ring + 1]);
        RingBlast(world.scene, blast);
        EXPECT_EQ(unit.Ints[BotInt::Health], 10000);
        EXPECT_EQ(world.scene.Rng().Value(), expected.Value());
    }
}

// A blast handles the units in reach in the order the scene lists them, not
// by faction: a boomer listed before a soldier beside it dies first, and its
// own blast kills the soldier before the first blast reaches it.
TEST(RingBlast, HandlesTheUnitsInReachInTheOrderTheSceneListsThem) {
    struct Case {
        bool boomerFirst;
        int killer;  // of the soldier
    };
    for (const Case& c : {Case{true, 3}, Case{false, 2}}) {
        SCOPED_TRACE(c.boomerFirst ? "boomer listed first" : "soldier listed first");
        EffectsWorld world;
        BotBase* boomer = nullptr;
        BotBase* soldier = nullptr;
        for (int made = 0; made < 2; ++made) {
            if ((made == 0) == c.boomerFirst)
                boomer = &world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIEBOOMER, {2, 0, 0});
            else
                soldier = &world.Spawn(BotFaction::GUR, BotType::M16, {2, 0, 1});
        }
        world.Frames(1);
        MakeBare(*boomer, 100);
        MakeBare(*soldier, 1);
        RingBlastSpec blast;
        blast.radii[0] = 3, blast.radii[1] = 6, blast.radii[2] = 9;
        for (int ring = 0; ring < 3; ++ring) blast.damage[2 * ring] = 500, blast.damage[2 * ring + 1] = 501;
        blast.source = BotFaction::PSA;
        RingBlast(world.scene, blast);
        EXPECT_EQ(world.Int(DataInt::KillMatrix + 4 * 3 + 2), 1);  // the boomer, by PSA
        EXPECT_EQ(world.Int(DataInt::KillMatrix + 4 * 0 + c.killer), 1);
        EXPECT_EQ(world.Int(DataInt::DeathCount + 0), 1);
    }
}
