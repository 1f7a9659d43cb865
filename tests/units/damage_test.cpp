// Damage to the three pools, its statistics and nudges, and the shield breaks.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "effects_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "unit_test_world.h"
#include "units/data_slots.h"

using namespace unit_tests;
using namespace units;

namespace {

// Calls a unit's damage methods directly, with no bullet involved, and checks the pools,
// statistics, nudges, blood, reports and sounds that follow. Pool tells Hit which method to call.
// Each table case gets its own world, because the counts add up over a world's life. A frame runs
// after the spawn, before a test writes the pools it needs. Results are read straight after the
// hit, since a unit that dies is freed at the end of the frame. The last test breaks shields and
// checks the kind of unit that is left.
enum class Pool { Health, Armor, Shield };

// The caller picks the pool, and the methods do not redirect a hit: Damage takes health even from
// a unit that still has armour, as 100 health and 50 armour hit for 40 become 60 and 50.
void Hit(BotBase& bot, Pool pool, int damage, BotFaction source) {
    switch (pool) {
        case Pool::Health: bot.Damage(damage, source); break;
        case Pool::Armor: bot.ArmorDamage(damage, source); break;
        case Pool::Shield: bot.ShieldDamage(damage, source); break;
    }
}

}  // namespace

TEST(Damage, EachPoolLosesTheWholeHitNotBelowZeroAndTheSourceCountsItAll) {
    struct Case {
        Pool pool;
        int health, armor, shield, damage;
        int healthAfter, armorAfter, shieldAfter;
        float nudge;  // largest move on x and on z
    };
    // A pool stops at 0, but the source is credited with the full argument: health 30 hit for 100
    // counts 100. No surplus moves on, so armour 50 hit for 80 leaves health at 100.
    const Case cases[] = {
        {Pool::Health, 100, 50, 0, 40, 60, 50, 0, 0.5f},
        {Pool::Health, 100, 50, 0, 100, 0, 0, 0, 1.5f},  // dies: the corpse is nudged again
        {Pool::Health, 30, 0, 0, 100, 0, 0, 0, 1.5f},
        {Pool::Armor, 100, 50, 0, 80, 100, 0, 0, 0.2f},   // armour never kills
        {Pool::Armor, 100, 150, 0, 0, 100, 150, 0, 0.2f},
        {Pool::Shield, 100, 50, 400, 150, 100, 50, 250, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("pool {} damage {}", static_cast<int>(c.pool), c.damage));
        UnitTestWorld world;
        BotBase& bot = world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIESHIELD, {10, 0, 10});
        world.Frames(1);
        bot.Ints[BotInt::Health] = c.health;
        bot.Ints[BotInt::Armor] = c.armor;
        bot.Ints[BotInt::ShieldToughness] = c.shield;
        Hit(bot, c.pool, c.damage, BotFaction::PSA);
        EXPECT_EQ(bot.Ints[BotInt::Health], c.healthAfter);
        EXPECT_EQ(bot.Ints[BotInt::Armor], c.armorAfter);
        EXPECT_EQ(bot.Ints[BotInt::ShieldToughness], c.shieldAfter);
        // The source is a different faction from the victim, and its slot is not the first one, so
        // damage credited to the wrong side shows up.
        EXPECT_EQ(world.Int(DataInt::DamageDealt + Index(BotFaction::PSA)), c.damage);
        EXPECT_EQ(world.Int(DataInt::DamageDealt + Index(BotFaction::GUR)), 0);
        // The nudge is random, so the position is bounded, not fixed. A killing hit can move the
        // unit 0.5 and its corpse 1 more, hence 1.5 in the table. The height must stay exactly 0.
        const glm::vec3 p = bot.GetTransform().Position();
        EXPECT_LE(std::abs(p.x - 10), c.nudge);
        EXPECT_LE(std::abs(p.z - 10), c.nudge);
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_EQ(bot.Boolean[BotBool::IsDead], c.healthAfter == 0);
    }
}

// What each hit leaves on the map and says: health hits bleed (a large blood
// from 50 up, and one more when the hit kills) and hurt unless they kill;
// armour hits hurt; shield hits do neither.
TEST(Damage, BloodReportsAndPainVoiceOfEachKindOfHit) {
    struct Case {
        const char* what;
        Pool pool;
        int health, damage;
        // A killing hit of 50 leaves three bloods: one as a health hit, one for reaching 50 and
        // one for the death. The death voice takes the place of the pain voice.
        size_t bloods, reports, deathReports, painVoices, deathVoices;
    };
    const Case cases[] = {
        {"health 49", Pool::Health, 1000, 49, 1, 1, 0, 1, 0},
        {"health 50", Pool::Health, 1000, 50, 2, 1, 0, 1, 0},
        {"killing 49", Pool::Health, 10, 49, 2, 1, 1, 0, 1},
        {"killing 50", Pool::Health, 10, 50, 3, 1, 1, 0, 1},
        {"armour 80", Pool::Armor, 10, 80, 0, 1, 0, 1, 0},
        {"armour 150, emptying it", Pool::Armor, 10, 150, 0, 1, 0, 1, 0},
        {"shield 30", Pool::Shield, 10, 30, 0, 1, 0, 0, 0},
    };
    namespace G = DataGameObject;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EffectsWorld world;
        // Only health is written below, so armour and shield keep their starting values. The
        // shield must start above 30, or the shield case would break it and cry out.
        BotBase& bot = world.Spawn(BotFaction::GUR, BotType::SHIELD);
        world.Frames(1);
        bot.Ints[BotInt::Health] = c.health;
        Hit(bot, c.pool, c.damage, BotFaction::ZOMBIE);
        // Each pool has a report template of its own, so the count below also shows that the right
        // kind was used.
        const int report = c.pool == Pool::Health  ? G::DamageReportTemplate
                           : c.pool == Pool::Armor ? G::ArmorDamageReportTemplate
                                                   : G::ShieldDamageReportTemplate;
        EXPECT_EQ(world.scene.FindAllWithTag("Blood").size(), c.bloods);
        EXPECT_EQ(world.Count(EffectName(report)), c.reports);
        for (engine::GameObject* shown : world.Named(EffectName(report)))
            EXPECT_EQ(shown->GetComponent<engine::TextLabel>()->text, std::to_string(c.damage));  // the whole hit
        EXPECT_EQ(world.Count(EffectName(G::DeathReportTemplate)), c.deathReports);
        EXPECT_EQ(world.Count("GURDamageAudio"), c.painVoices);
        EXPECT_EQ(world.Count("GURDeathAudio"), c.deathVoices);
    }
}

TEST(Damage, NudgesReachTheEdgesOfTheirRanges) {
    UnitTestWorld world(3);
    BotBase& bot = world.Spawn(BotFaction::APR, BotType::AKM);
    world.Frames(1);
    float widest = 0;
    for (int i = 0; i < 300; ++i) {
        // Going back to the origin makes the position after each hit that one nudge and not a sum.
        // Refilled health keeps the unit alive, since a death would add the corpse's larger nudge.
        bot.GetTransform().SetPosition(glm::vec3(0.0f));
        bot.Ints[BotInt::Health] = 1000;
        bot.Damage(1, BotFaction::GUR);
        widest = std::max({widest, std::abs(bot.GetTransform().Position().x), std::abs(bot.GetTransform().Position().z)});
    }
    // Two axes and 300 hits give 600 chances to come near an end of the range. This bound catches
    // a range that is too narrow, the next one a range that is too wide.
    EXPECT_GT(widest, 0.48f);
    EXPECT_LE(widest, 0.5f);
}

// A hit's blood and report are placed where the unit stood when it was hit;
// the nudge comes after them. Both place within 0.5 of the point they are given.
TEST(Damage, BloodAndReportsLieWhereTheUnitStoodBeforeItsNudge) {
    struct Case {
        Pool pool;
        int report;
    };
    namespace G = DataGameObject;
    const Case cases[] = {{Pool::Health, G::DamageReportTemplate},
                          {Pool::Armor, G::ArmorDamageReportTemplate},
                          {Pool::Shield, G::ShieldDamageReportTemplate}};
    // Far wider than the offsets, so the nearest multiple of 10 tells where the unit stood: an x
    // of 29.6 rounds to 30, the fourth position.
    constexpr float kSpacing = 10.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("pool {}", static_cast<int>(c.pool)));
        EffectsWorld world(5);
        BotBase& bot = world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIESHIELD);
        world.Frames(1);
        for (int i = 0; i < 150; ++i) {
            bot.GetTransform().SetPosition({i * kSpacing, 0.0f, 0.0f});
            // Refilling the pools keeps 150 hits from killing the unit or breaking its shield,
            // either of which would leave extra objects.
            bot.Ints[BotInt::Health] = 100000;
            bot.Ints[BotInt::Armor] = 100000;
            bot.Ints[BotInt::ShieldToughness] = 100000;
            Hit(bot, c.pool, 1, BotFaction::GUR);
        }
        std::vector<engine::GameObject*> placed = world.Named(EffectName(c.report));
        if (c.pool == Pool::Health)
            for (const auto& blood : world.scene.FindAllWithTag("Blood")) placed.push_back(blood.get());
        // A health hit of 1 leaves one blood and one report, 300 objects in all; the other pools
        // leave 150 reports. Without this check an empty list would pass the loop below.
        ASSERT_EQ(placed.size(), c.pool == Pool::Health ? 300u : 150u);
        for (engine::GameObject* o : placed) {
            const glm::vec3 p = o->GetTransform().Position();
            const float stood = std::round(p.x / kSpacing) * kSpacing;
            // Placed after the nudge, the blood of a health hit could lie up to 0.5 + 0.5 = 1 away
            // and cross this limit.
            EXPECT_LE(std::abs(p.x - stood), 0.5f) << o->Name();
            EXPECT_LE(std::abs(p.z), 0.5f) << o->Name();
        }
    }
}

TEST(ShieldBreaks, EachShieldAndCoffinKindBecomesItsBareKind) {
    struct Case {
        BotType from;
        BotType to;
        BotName name;
        float speedLo, speedHi;  // negative: unchanged
        float sight;             // negative: unchanged
        // Slots whose parts must be gone after the break. Every other slot from BodySprite on must
        // still hold its part, so a part removed by mistake fails as well as one left behind.
        std::vector<int> removed;
        bool pathReset;
    };
    using O = std::vector<int>;
    const Case cases[] = {
        {BotType::ZOMBIESHIELD, BotType::ZOMBIENORMAL, BotName::ZOMBIENORMAL, -1, -1, -1,
         O{BotObject::WeaponSprite, BotObject::KnifeSprite, BotObject::HandA}, false},
        {BotType::ZOMBIECOFFIN, BotType::ZOMBIENORMAL, BotName::ZOMBIENORMAL, 10, 12, 100, O{BotObject::WeaponSprite},
         true},
        {BotType::ZOMBIEBOOMERSHIELD, BotType::ZOMBIEBOOMER, BotName::ZOMBIEBOOMER, -1, -1, -1,
         O{BotObject::WeaponSprite, BotObject::KnifeSprite, BotObject::HandA}, false},
        {BotType::ZOMBIEBOOMERCOFFIN, BotType::ZOMBIEBOOMER, BotName::ZOMBIEBOOMER, 10, 12, 100,
         O{BotObject::WeaponSprite}, true},
        {BotType::SHIELD, BotType::MELEE, BotName::MELEE, 10, 10, 100, O{BotObject::WeaponSprite}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KindName(c.from));
        EffectsWorld world;
        // The SHIELD unit belongs to GUR and is also hit by GUR below: a bullet spares friends,
        // but ShieldDamage itself does not.
        BotBase& bot = world.Spawn(c.from == BotType::SHIELD ? BotFaction::GUR : BotFaction::ZOMBIE, c.from);
        world.Frames(1);
        const float speed = bot.Floats[BotFloat::MoveSpeed];
        const float sight = bot.Floats[BotFloat::SightRange];
        // The starting shield is read and not set, so the hits below fit whatever amount each kind
        // begins with.
        const int shield = bot.Ints[BotInt::ShieldToughness];
        bot.ShieldDamage(shield - 1, BotFaction::GUR);
        EXPECT_EQ(bot.Type, c.from);  // one point left holds
        // One point is left when this hit of 5 lands. The shield stops at 0 but the whole 5 is
        // counted, so the total is (shield - 1) + 5 = shield + 4.
        bot.ShieldDamage(5, BotFaction::GUR);
        EXPECT_EQ(bot.Ints[BotInt::ShieldToughness], 0);
        EXPECT_EQ(bot.Type, c.to);
        EXPECT_EQ(bot.Name, c.name);
        if (c.speedLo < 0) {
            EXPECT_EQ(bot.Floats[BotFloat::MoveSpeed], speed);
            EXPECT_EQ(bot.Floats[BotFloat::SightRange], sight);
        } else {
            // The coffin kinds end with a speed in 10..12. For SHIELD both ends are 10, so the two
            // checks pin it exactly.
            EXPECT_GE(bot.Floats[BotFloat::MoveSpeed], c.speedLo);
            EXPECT_LE(bot.Floats[BotFloat::MoveSpeed], c.speedHi);
            EXPECT_EQ(bot.Floats[BotFloat::SightRange], c.sight);
        }
        for (int slot = BotObject::BodySprite; slot < BotObject::Count; ++slot) {
            const bool gone = std::find(c.removed.begin(), c.removed.end(), slot) != c.removed.end();
            EXPECT_EQ(static_cast<bool>(bot.Objects[slot]), !gone) << kBotObjectNames[slot];
        }
        const MoverLog& mover = UnitTestWorld::Mover(bot);
        EXPECT_EQ(mover.acceleration, 50.0f);
        EXPECT_EQ(mover.mass, 1.0f);
        // Two hits were made but at most one reset is expected, since the first hit leaves the
        // shield standing.
        EXPECT_EQ(mover.pathResets, c.pathReset ? 1 : 0);
        EXPECT_EQ(world.Int(DataInt::DamageDealt), shield + 4);  // whole arguments, GUR
        EXPECT_FALSE(bot.Boolean[BotBool::IsDead]);
        // Shield hits are silent; the break cries out and sounds.
        EXPECT_EQ(world.Count(c.from == BotType::SHIELD ? "GURDamageAudio" : "ZombieDamageAudio"), 1u);
        EXPECT_EQ(world.Count("ShieldBrokenAudio"), 1u);
    }
}
