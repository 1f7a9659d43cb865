// The bullet: who it hurts, which pool it hits, walls, lifetime, and one end per bullet.
#include <gtest/gtest.h>

#include <memory>

#include "effects_fixture.h"
#include "engine/physics/collider.h"
#include "units/bot_slots.h"
#include "units/bullet.h"
#include "units/data_slots.h"

using namespace unit_tests;
using namespace units;

namespace {

// Fires single bullets along +x in a small simulated world and checks what they did to the units,
// walls and effects around them. A typical test places still units, runs a frame, copies their
// pools, fires, then steps time on and compares. Block holds the numbers written into a bullet
// right after it is created, before the next frame can run its start step. Each Max is left out of
// its roll, so the default health damage is 25..30. At the default speed half a second covers 50
// units, while the lifetime allows 100.
struct Block {
    float speed = 100, lifetime = 1, spread = 0;
    int healthMin = 25, healthMax = 31, armorMin = 10, armorMax = 16, shieldMin = 5, shieldMax = 11, divisor = 0;
};

struct BulletWorld : EffectsWorld {
    // The template belongs to the world and each shot is a copy of it. It carries the tag that
    // Bullets() counts by.
    engine::TemplateRef bulletTemplate = engine::MakeTemplate("Bullet", [](engine::GameObject& root) {
        root.SetTag(kBulletTag);
        auto& c = root.AddComponent<engine::SphereCollider>();
        c.radius = 0.05f;
        // A trigger reports contacts without pushing bodies apart, so contact by itself does not
        // shove the target out of place.
        c.isTrigger = true;
        auto& b = root.AddComponent<Bullet>();
        // Both blocks start as zeros. Fire then replaces them whole, so the values it lists must
        // stand in slot order.
        b.Floats.assign(kBulletBlockFloats, 0.0f);
        b.Ints.assign(kBulletBlockInts, 0);
    });

    // Fires along +x from `from`, filled as a shot fills it before its start step.
    Bullet& Fire(BotFaction faction, glm::vec3 from, const Block& k = {}) {
        // A yaw of 90 degrees turns the forward axis from +z to +x. The reference returned is good
        // only while the bullet lives, so tests that look at a bullet past its end hold an
        // engine::Ref.
        engine::GameObject& o = scene.Instantiate(*bulletTemplate, from, engine::EulerToQuat({0, 90, 0}));
        Bullet& b = *o.GetComponent<Bullet>();
        b.Faction = faction;
        // The spread fills two slots, one for each side of the heading: 2.92 allows a turn from
        // -2.92 to +2.92 degrees.
        b.Floats = {k.speed, k.lifetime, k.spread, k.spread};
        b.Ints = {k.healthMin, k.healthMax, k.armorMin, k.armorMax, k.shieldMin, k.shieldMax, k.divisor};
        return b;
    }
    // The large timer keeps the unit from making a fight move during the test, so it still stands
    // in the line of fire when the bullet arrives.
    BotBase& Still(BotFaction f, BotType t, glm::vec3 at, float radius = 1.0f) {
        BotBase& b = Solid(f, t, at, radius);
        b.Floats[BotFloat::FightMoveTimer] = 1000.0f;
        return b;
    }
    // A still unit 10 units down the line of fire with these pools and 1000 health.
    BotBase& Target(BotFaction f, int shield, int armor) {
        // The frame runs before the pools are written, so nothing the unit sets up in its first
        // frame can replace them. Health of 1000 is far above one hit of at most 30, and the loss
        // can be read as 1000 minus what is left.
        BotBase& b = Still(f, BotType::MELEE, {10, 0, 0});
        Frames(1);
        b.Ints[BotInt::ShieldToughness] = shield;
        b.Ints[BotInt::Armor] = armor;
        b.Ints[BotInt::Health] = 1000;
        return b;
    }
    // Zero after half a second means the bullet ended on something, since its default lifetime is
    // a full second.
    int Bullets() const { return static_cast<int>(scene.FindAllWithTag(kBulletTag).size()); }
};

// Holds copies of the pools, so a snapshot taken before a shot stays as it was while the unit is
// hurt.
struct Pools {
    int health, armor, shield;
};
Pools Of(const BotBase& b) {
    return {b.Ints[BotInt::Health], b.Ints[BotInt::Armor], b.Ints[BotInt::ShieldToughness]};
}

}  // namespace

TEST(Bullet, FriendTableDecidesWhoIsHurt) {
    struct Case {
        BotFaction shooter, target;
        bool hurts;
    };
    // The pairs are ordered, shooter first. GUR and PSA spare each other in both directions, while
    // zombies hurt even their own.
    const Case cases[] = {
        {BotFaction::GUR, BotFaction::GUR, false},   {BotFaction::GUR, BotFaction::PSA, false},
        {BotFaction::PSA, BotFaction::GUR, false},   {BotFaction::GUR, BotFaction::APR, true},
        {BotFaction::APR, BotFaction::PSA, true},    {BotFaction::GUR, BotFaction::ZOMBIE, true},
        {BotFaction::ZOMBIE, BotFaction::ZOMBIE, true}, {BotFaction::ZOMBIE, BotFaction::APR, true},
    };
    for (const Case& c : cases) {
        BulletWorld w;
        BotBase& target = w.Still(c.target, BotType::MELEE, {10, 0, 0});
        w.Frames(1);
        const Pools before = Of(target);
        w.Fire(c.shooter, {0, 0, 0});
        w.Seconds(0.5f);
        const Pools after = Of(target);
        // Shield is not looked at, so this relies on a MELEE unit starting without one. Several
        // tests below watch armour alone and also need it to start with some.
        const bool hurt = after.health != before.health || after.armor != before.armor;
        EXPECT_EQ(hurt, c.hurts) << static_cast<int>(c.shooter) << " -> " << static_cast<int>(c.target);
    }
}

TEST(Bullet, SwitchingHostilityMidFlightChangesTheNextContact) {
    BulletWorld w;
    // At 100 units a second the bullet needs nearly 0.3 seconds to get here, so it is still on its
    // way when the sides turn hostile. The hit then shows that friendship is looked up at contact,
    // not fixed when the bullet is fired.
    BotBase& psa = w.Still(BotFaction::PSA, BotType::MELEE, {30, 0, 0});
    w.Frames(1);
    const Pools before = Of(psa);
    w.Fire(BotFaction::GUR, {0, 0, 0});
    w.Frames(3);
    w.data->SetGURHostileToPSA();
    w.Seconds(0.5f);
    EXPECT_LT(Of(psa).armor, before.armor);
}

TEST(Bullet, PassesThroughFriendsAndTheDeadToHitTheHostileBehind) {
    BulletWorld w;
    BotBase& friendUnit = w.Still(BotFaction::GUR, BotType::MELEE, {6, 0, 0});
    BotBase& dead = w.Still(BotFaction::APR, BotType::MELEE, {12, 0, 0});
    BotBase& enemy = w.Still(BotFaction::APR, BotType::MELEE, {18, 0, 0});
    w.Frames(1);
    // Setting the flag directly leaves the unit standing in the line of fire. A kill through
    // Damage would also strip its parts and change its tag.
    dead.Boolean[BotBool::IsDead] = true;
    const Pools f = Of(friendUnit), d = Of(dead), e = Of(enemy);
    w.Fire(BotFaction::GUR, {0, 0, 0});
    w.Seconds(0.5f);
    EXPECT_EQ(Of(friendUnit).armor, f.armor);
    EXPECT_EQ(Of(dead).armor, d.armor);
    EXPECT_LT(Of(enemy).armor, e.armor);
    EXPECT_EQ(w.Bullets(), 0);
}

TEST(Bullet, HitsExactlyOnePoolChosenBeforeTheHit) {
    struct Case {
        int shield, armor, divisor;
        // Losses are ranges because the rolls are random. Armour 5 against a roll of 10..15 loses
        // exactly 5, and whole-number division turns 25 / 10 into 2 and 30 / 10 into 3.
        int shieldLossMin, shieldLossMax, armorLossMin, armorLossMax, healthLossMin, healthLossMax;
    };
    // An armour hit is the one case that can reach two pools: the divisor lets a share of the
    // health roll through. A divisor of 0 turns that share off and is not divided by.
    const Case cases[] = {
        {3, 50, 10, 3, 3, 0, 0, 0, 0},      // the shield takes it all, nothing spills
        {0, 5, 10, 0, 0, 5, 5, 2, 3},       // armour roll, and 25..30 / 10 through it
        {0, 5, 0, 0, 0, 5, 5, 0, 0},        // no divisor: health untouched
        {0, 0, 10, 0, 0, 0, 0, 25, 30},     // bare: the full health roll
    };
    for (const Case& c : cases) {
        BulletWorld w;
        BotBase& target = w.Target(BotFaction::APR, c.shield, c.armor);
        Block k;
        k.divisor = c.divisor;
        w.Fire(BotFaction::GUR, {0, 0, 0}, k);
        w.Seconds(0.5f);
        const Pools p = Of(target);
        const int shieldLoss = c.shield - p.shield, armorLoss = c.armor - p.armor, healthLoss = 1000 - p.health;
        EXPECT_GE(shieldLoss, c.shieldLossMin);
        EXPECT_LE(shieldLoss, c.shieldLossMax);
        EXPECT_GE(armorLoss, c.armorLossMin);
        EXPECT_LE(armorLoss, c.armorLossMax);
        EXPECT_GE(healthLoss, c.healthLossMin) << c.shield << "/" << c.armor << "/" << c.divisor;
        EXPECT_LE(healthLoss, c.healthLossMax);
    }
}

// Every roll is an integer draw that leaves out its upper end: a block whose
// ranges are one wide always deals its lower ends. The health hit through the
// armour is dealt even when the division leaves nothing of it.
TEST(Bullet, RollsLeaveOutTheirUpperEndAndAHitThroughArmourIsDealtEvenAtZero) {
    struct Case {
        const char* what;
        int shield, armor, divisor;
        int shieldLoss, armorLoss, healthLoss;
        // Health does not change for a through hit of 25 / 100 = 0, so the report is the sign that
        // the damage was still dealt.
        size_t healthReports;
    };
    const Case cases[] = {
        {"shield", 40, 40, 1, 5, 0, 0, 0},
        {"armour and the health through it", 0, 40, 1, 0, 10, 25, 1},
        {"armour and a through hit of 0", 0, 40, 100, 0, 10, 0, 1},
        {"health", 0, 0, 1, 0, 0, 25, 1},
    };
    for (const Case& c : cases) {
        BulletWorld w;
        BotBase& target = w.Target(BotFaction::APR, c.shield, c.armor);
        Block k;
        // With these ends the rolls are 25, 10 and 5 whatever the random state, so the losses can
        // be compared exactly.
        k.healthMax = k.healthMin + 1;
        k.armorMax = k.armorMin + 1;
        k.shieldMax = k.shieldMin + 1;
        k.divisor = c.divisor;
        w.Fire(BotFaction::GUR, {0, 0, 0}, k);
        w.Seconds(0.5f);
        const Pools p = Of(target);
        EXPECT_EQ(c.shield - p.shield, c.shieldLoss) << c.what;
        EXPECT_EQ(c.armor - p.armor, c.armorLoss) << c.what;
        EXPECT_EQ(1000 - p.health, c.healthLoss) << c.what;
        EXPECT_EQ(w.Count(EffectName(DataGameObject::DamageReportTemplate)), c.healthReports) << c.what;
    }
}

TEST(Bullet, StopsAtWallsAndEndsOnceWhenTwoUnitsOverlap) {
    BulletWorld w;
    // The wall crosses the first bullet's path at x 8, ahead of the unit at 12. The second bullet
    // flies along z 20, clear of the wall.
    w.Wall({8, 0, 0}, {1, 10});
    BotBase& behind = w.Still(BotFaction::APR, BotType::MELEE, {12, 0, 0});
    BotBase& a = w.Still(BotFaction::APR, BotType::MELEE, {0, 0, 20});
    // Centres 0.2 apart with a radius of 1 make the two units overlap almost wholly, so the bullet
    // can touch both in one step.
    BotBase& b = w.Still(BotFaction::APR, BotType::MELEE, {0.2f, 0, 20});
    w.Frames(1);
    const Pools pb = Of(behind), pa = Of(a), pbb = Of(b);
    w.Fire(BotFaction::GUR, {0, 0, 0});
    w.Fire(BotFaction::GUR, {-10, 0, 20});
    w.Seconds(0.5f);
    EXPECT_EQ(Of(behind).armor, pb.armor);
    // Counts how many of the two lost armour. Which one is hit is left open; a bullet may just not
    // hurt both.
    const int hits = (Of(a).armor != pa.armor) + (Of(b).armor != pbb.armor);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(w.Bullets(), 0);
}

// The pause holds units, not bullets: one fired as the pause starts flies on
// and kills the frozen unit it meets.
TEST(Bullet, FliesThroughThePauseAndKillsTheFrozenUnitItMeets) {
    BulletWorld w;
    BotBase& target = w.Target(BotFaction::APR, 0, 0);
    target.Ints[BotInt::Health] = 20;  // below the 25..30 roll
    w.Fire(BotFaction::GUR, {0, 0, 0});
    // No frame runs between the shot and the freeze, so the whole flight happens under the pause.
    w.scene.FindComponentWithTag<FrozenSystem>(kFrozenSystemTag)->SetFrozen();
    ASSERT_TRUE(target.Boolean[BotBool::UnitFrozen]);
    w.Seconds(0.5f);
    EXPECT_EQ(w.Bullets(), 0);
    EXPECT_EQ(w.Int(DataInt::DeathCount + Index(BotFaction::APR)), 1);
    // The matrix has four killer slots for each victim: APR killed by GUR is 4 * 1 + 0, its fifth
    // slot.
    EXPECT_EQ(w.Int(DataInt::KillMatrix + 4 * Index(BotFaction::APR) + Index(BotFaction::GUR)), 1);
}

TEST(Bullet, AFastBulletCannotPassThroughASmallUnitBetweenSteps) {
    BulletWorld w;
    // The unit spans x 22.5 to 23.5, which a bullet at 500 units a second crosses in 2
    // milliseconds. With longer steps, a check of the end positions alone could jump over it, so
    // the stretch between them has to count.
    BotBase& target = w.Still(BotFaction::APR, BotType::MELEE, {23, 0, 0}, 0.5f);
    w.Frames(1);
    const Pools before = Of(target);
    Block k;
    k.speed = 500;
    w.Fire(BotFaction::GUR, {0, 0, 0}, k);
    w.Seconds(0.5f);
    EXPECT_LT(Of(target).armor, before.armor);
}

TEST(Bullet, LifetimeEndsTheFlightAfterItsRangePlusTheStartJump) {
    BulletWorld w;
    w.Frames(1);
    Block k;
    k.lifetime = 0.28f;
    Bullet& b = w.Fire(BotFaction::GUR, {0, 0, 0}, k);
    engine::Ref<Bullet> ref(&b);
    float lastX = 0;
    // The position is read before each frame, so lastX keeps the last place seen while the bullet
    // lived. The limit of 30 frames stops the loop if the bullet does not end.
    for (int i = 0; i < 30 && ref; ++i) {
        lastX = ref->GetTransform().Position().x;
        w.Frames(1);
    }
    EXPECT_FALSE(ref);
    // The start moves the bullet 0.5 forward, and 0.28 seconds at 100 units a second add 28. The
    // margin of 2 allows for flight being cut into steps.
    EXPECT_NEAR(lastX, 0.5f + 28.0f, 2.0f);
}

TEST(Bullet, SpreadTurnsTheHeadingWithinBothEnds) {
    BulletWorld w;
    w.Frames(1);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 300; ++i) {
        Block k;
        k.spread = 2.92f;
        // Each shot gets its own line, 1 apart from the last and far from the origin. One frame is
        // enough for the turn to be applied, after which the bullet is destroyed.
        engine::Ref<Bullet> b(&w.Fire(BotFaction::GUR, {0, 0, 1000.0f + i}, k));
        w.Frames(1);
        float yaw = b->GetTransform().EulerAngles().y - 90.0f;
        lo = std::min(lo, yaw);
        hi = std::max(hi, yaw);
        w.scene.Destroy(&b->Object());
    }
    EXPECT_GE(lo, -2.92f - 1e-3f);
    EXPECT_LE(hi, 2.92f + 1e-3f);
    // The checks above bound the turn. These two need 300 draws to come near both ends, so a
    // spread that turned to one side only, or hardly at all, would fail.
    EXPECT_LT(lo, -2.5f);
    EXPECT_GT(hi, 2.5f);
}

// Each way a bullet ends leaves its own effect and sound where it ends.
TEST(Bullet, EachEndPlaysItsOwnSoundAndEffect) {
    namespace G = DataGameObject;
    struct Case {
        const char* name;
        int shield, armor;  // of the unit in the way, if any
        bool unit, wall;
        const char* sound;
        int effect;  // -1: none
    };
    const Case cases[] = {
        {"shield hit", 100, 100, true, false, "ShieldImpactAudio", -1},
        {"armour hit", 0, 100, true, false, "BulletImpactBodyAudio", -1},
        {"health hit", 0, 0, true, false, "BulletImpactBodyAudio", -1},
        {"wall", 0, 0, false, true, "BulletImpactWallAudio", G::BulletImpactWallParticleTemplate},
        {"end of its lifetime", 0, 0, false, false, "BulletImpactWallAudio", G::BulletImpactSurfaceParticleTemplate},
    };
    const char* sounds[] = {"ShieldImpactAudio", "BulletImpactBodyAudio", "BulletImpactWallAudio"};
    const int effects[] = {G::BulletImpactWallParticleTemplate, G::BulletImpactSurfaceParticleTemplate};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BulletWorld w;
        if (c.unit) w.Target(BotFaction::APR, c.shield, c.armor);
        if (c.wall) w.Wall({10, 0, 0}, {1, 10});
        w.Frames(1);
        Block k;
        k.lifetime = c.unit || c.wall ? 1.0f : 0.05f;  // the last ends 5 units out
        engine::Ref<Bullet> b(&w.Fire(BotFaction::GUR, {0, 0, 0}, k));
        // The limit of 60 frames lets the assertion below report a bullet that does not end, where
        // an open loop would hang.
        for (int i = 0; i < 60 && b; ++i) w.Frames(1);
        ASSERT_FALSE(b);
        // The std::string makes this compare text; two const char pointers would compare
        // addresses. The other sounds must be absent, so an end that played two would fail.
        for (const char* s : sounds) EXPECT_EQ(w.Count(s), std::string(s) == c.sound ? 1u : 0u) << s;
        // An effect of -1 equals neither template, so a hit on a unit must leave no wall or
        // surface particle.
        for (int e : effects) EXPECT_EQ(w.Count(EffectName(e)), e == c.effect ? 1u : 0u) << EffectName(e);
    }
}

// The spray at a wall is turned the way the bullet flew.
TEST(Bullet, TheWallParticleFacesTheWayTheBulletFlew) {
    BulletWorld w;
    w.Wall({10, 0, 0}, {1, 10});
    w.Frames(1);
    engine::Ref<Bullet> b(&w.Fire(BotFaction::GUR, {0, 0, 0}));  // along +x: yaw 90
    for (int i = 0; i < 60 && b; ++i) w.Frames(1);
    ASSERT_FALSE(b);
    const auto sprays = w.Named(EffectName(DataGameObject::BulletImpactWallParticleTemplate));
    ASSERT_EQ(sprays.size(), 1u);
    // The default spread is 0, so the bullet keeps its yaw of 90 and the tight margin holds.
    EXPECT_NEAR(sprays[0]->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
}

// Every pool a bullet hurts counts for the shooter's faction, through-armour
// damage included.
TEST(Bullet, EveryHitCountsForTheShootersFaction) {
    struct Case {
        int shield, armor;
    };
    // The shield case costs 5..10, the armour case 10..15 plus 12..15 of health, and the bare case
    // 25..30.
    for (const Case& c : {Case{100, 100}, Case{0, 100}, Case{0, 0}}) {
        BulletWorld w;
        BotBase& target = w.Target(BotFaction::GUR, c.shield, c.armor);
        Block k;
        k.divisor = 2;  // health 25..30 halved through the armour
        w.Fire(BotFaction::ZOMBIE, {0, 0, 0}, k);
        w.Seconds(0.5f);
        const int lost = (c.shield - target.Ints[BotInt::ShieldToughness]) + (c.armor - target.Ints[BotInt::Armor]) +
                         (1000 - target.Ints[BotInt::Health]);
        EXPECT_GT(lost, 0) << c.shield << "/" << c.armor;
        // Slot 3 belongs to ZOMBIE, the shooter, and slot 0 to GUR, the side of the victim, which
        // must be credited with nothing.
        EXPECT_EQ(w.Int(DataInt::DamageDealt + 3), lost) << c.shield << "/" << c.armor;
        EXPECT_EQ(w.Int(DataInt::DamageDealt + 0), 0) << c.shield << "/" << c.armor;
    }
}

TEST(Bullet, ObjectsOnLayersOtherThanUnitsAndWallsDoNotStopIt) {
    BulletWorld w;
    engine::GameObject& post = w.scene.CreateObject("post");
    post.SetLayer(w.scene.LayerByName("Default"));
    post.GetTransform().SetPosition({6, 0, 0});
    // The post fills x 5.5 to 6.5 across the line of fire, so the bullet has to cross it to reach
    // the unit at 10.
    post.AddComponent<engine::BoxCollider>().size = {1, 1, 4};
    BotBase& enemy = w.Target(BotFaction::APR, 0, 0);
    w.Fire(BotFaction::GUR, {0, 0, 0});
    w.Seconds(0.5f);
    EXPECT_LT(enemy.Ints[BotInt::Health], 1000);
    EXPECT_EQ(w.Count("BulletImpactWallAudio"), 0u);
}
