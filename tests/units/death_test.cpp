// Death with its counts and corpse, the boomer's end, removal by the player,
// and units that destroy themselves while code still holds them.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include <fmt/core.h>

#include "combat/bot_fight.h"
#include "engine/render/sprite_renderer.h"
#include "effects_fixture.h"
#include "unit_test_world.h"
#include "units/bot_body.h"
#include "units/bot_patrol.h"
#include "units/bot_search.h"
#include "units/data_slots.h"

using namespace unit_tests;
using namespace units;

namespace {

engine::GameObject& Body(const BotBase& bot) { return *bot.Objects[BotObject::BodySprite]; }
engine::Color Tint(engine::GameObject& body) { return body.GetComponent<engine::SpriteRenderer>()->color; }

}  // namespace

TEST(Death, CountsTheVictimAndKillerAndTintsTheCorpse) {
    struct Case {
        BotFaction victim, killer;
        int killSlot;
        int tint;
    };
    const Case cases[] = {
        {BotFaction::APR, BotFaction::PSA, 14, DataColor::CorpseTint},
        {BotFaction::PSA, BotFaction::ZOMBIE, 19, DataColor::ZombieCorpseTint},
        {BotFaction::ZOMBIE, BotFaction::GUR, 20, DataColor::ZombieCorpseTint},
        {BotFaction::GUR, BotFaction::GUR, 8, DataColor::CorpseTint},
        {BotFaction::GUR, BotFaction::APR, 9, DataColor::CorpseTint},
        {BotFaction::ZOMBIE, BotFaction::ZOMBIE, 23, DataColor::ZombieCorpseTint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} killed by {}", FactionName(c.victim), FactionName(c.killer)));
        UnitTestWorld world;
        const BotType type = c.victim == BotFaction::ZOMBIE ? BotType::ZOMBIENORMAL : BotType::M4;
        BotBase& bot = world.Spawn(c.victim, type);
        world.Spawn(c.victim, type, {50, 0, 0});  // a survivor of the same side
        world.Frames(1);
        engine::GameObject& body = Body(bot);
        bot.Damage(10000, c.killer);
        EXPECT_EQ(world.Int(DataInt::AliveCount + Index(c.victim)), 1);
        EXPECT_EQ(world.Int(DataInt::DeathCount + Index(c.victim)), 1);
        for (int slot = DataInt::KillMatrix; slot < DataInt::KillMatrix + 16; ++slot)
            EXPECT_EQ(world.Int(slot), slot == c.killSlot ? 1 : 0) << "KillMatrix slot " << slot;
        EXPECT_EQ(Tint(body), world.data->TheColors[c.tint]);
    }
}

TEST(Death, LeavesAFlatTintedCorpseAndRemovesEverythingElse) {
    UnitTestWorld world;
    BotBase& bot = world.Spawn(BotFaction::PSA, BotType::MK16, {5, 0, -5});
    world.Frames(1);
    engine::GameObject& unit = bot.Object();
    engine::GameObject& body = Body(bot);
    const int order = body.GetComponent<engine::SpriteRenderer>()->sortingOrder;
    std::vector<engine::Ref<engine::GameObject>> parts(bot.Objects.begin() + BotObject::ExtraPart, bot.Objects.end());
    engine::Ref<engine::Component> record = &bot;
    const MoverLog& mover = UnitTestWorld::Mover(bot);
    bot.Ints[BotInt::Armor] = 70;
    bot.Damage(10000, BotFaction::APR);

    EXPECT_EQ(unit.Tag(), "Bot Death");
    EXPECT_FALSE(record);
    EXPECT_FALSE(unit.GetComponent<combat::BotFight>());
    EXPECT_FALSE(unit.GetComponent<BotSearch>());
    EXPECT_FALSE(unit.GetComponent<BotPatrol>());
    EXPECT_FALSE(unit.GetComponent<ScriptedMover>());
    EXPECT_EQ(mover.removals, 1);
    EXPECT_GE(mover.pathResets, 1);
    for (const auto& part : parts) EXPECT_FALSE(part);
    ASSERT_TRUE(unit.IsAlive());
    EXPECT_TRUE(unit.FindChild("BotBody"));  // the tap target stays with the corpse

    const glm::vec3 u = unit.GetTransform().Position();
    const glm::vec3 p = body.GetTransform().Position();
    EXPECT_LE(std::abs(u.x - 5), 1.5f);
    EXPECT_FLOAT_EQ(p.x, u.x);
    EXPECT_FLOAT_EQ(p.y, 0.15f);
    EXPECT_FLOAT_EQ(p.z, u.z);
    EXPECT_EQ(body.GetComponent<engine::SpriteRenderer>()->sortingOrder, order - 3);
    const glm::vec3 euler = body.GetTransform().EulerAngles();
    EXPECT_NEAR(euler.x, 90.0f, 1e-3);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3);
    EXPECT_NEAR(euler.y, std::round(euler.y), 1e-2);  // a whole-degree heading
    EXPECT_TRUE(world.scene.FindAllWithTag("Bot").empty());
}

TEST(Death, TheCorpseTimeFollowsTheRegistry) {
    UnitTestWorld world(5);
    world.data->TheInts[DataInt::CorpseLifetime] = 5;
    std::vector<engine::Ref<engine::GameObject>> corpses;
    std::vector<BotBase*> bots;
    for (int i = 0; i < 20; ++i) bots.push_back(&world.Spawn(BotFaction::PSA, BotType::MELEE, {i * 3.0f, 0, 0}));
    world.Frames(1);
    for (BotBase* bot : bots) {
        corpses.emplace_back(&bot->Object());
        bot->Damage(10000, BotFaction::APR);
    }
    world.Seconds(4.9f);
    for (const auto& c : corpses) EXPECT_TRUE(c);
    world.Seconds(4.2f);  // 5 plus at most 4
    for (const auto& c : corpses) EXPECT_FALSE(c);
}

// The record lives on until the frame ends: a further hit in that frame
// counts and bleeds as any hit, but the unit dies only once.
TEST(Death, AHitOnAUnitAlreadyDeadCountsNoSecondDeath) {
    EffectsWorld world;
    BotBase& bot = world.Spawn(BotFaction::GUR, BotType::MELEE);
    world.Spawn(BotFaction::GUR, BotType::MELEE, {50, 0, 0});
    world.Frames(1);
    bot.Damage(10000, BotFaction::APR);
    bot.Damage(70, BotFaction::PSA);
    EXPECT_EQ(world.Int(DataInt::AliveCount + 0), 1);
    EXPECT_EQ(world.Int(DataInt::DeathCount + 0), 1);
    EXPECT_EQ(world.Int(DataInt::KillMatrix + 1), 1);
    EXPECT_EQ(world.Int(DataInt::KillMatrix + 2), 0);
    EXPECT_EQ(world.Int(DataInt::DamageDealt + 2), 70);
    EXPECT_EQ(world.Count(EffectName(DataGameObject::DeathReportTemplate)), 1u);
    EXPECT_EQ(world.Count("GURDeathAudio"), 1u);
    world.Frames(1);
}

TEST(Death, CorpsesStaySixtyToSixtyFourSecondsMostOftenSixty) {
    UnitTestWorld world(5);
    std::vector<BotBase*> bots;
    for (int i = 0; i < 120; ++i) bots.push_back(&world.Spawn(BotFaction::GUR, BotType::MELEE, {i * 3.0f, 0, 0}));
    world.Frames(1);
    std::vector<engine::Ref<engine::GameObject>> corpses;
    for (BotBase* bot : bots) {
        corpses.emplace_back(&bot->Object());
        bot->Damage(10000, BotFaction::ZOMBIE);
    }
    const double diedAt = world.scene.Time();
    std::map<int, int> lifetimes;
    while (!corpses.empty() && world.scene.Time() < diedAt + 70) {
        world.Frames(1);
        std::erase_if(corpses, [&](const engine::Ref<engine::GameObject>& c) {
            if (c) return false;
            ++lifetimes[static_cast<int>(std::lround(world.scene.Time() - diedAt))];
            return true;
        });
    }
    EXPECT_TRUE(corpses.empty());
    int most = 0, mostSeconds = 0;
    for (auto [seconds, count] : lifetimes) {
        EXPECT_GE(seconds, 60);
        EXPECT_LE(seconds, 64);
        if (count > most) most = count, mostSeconds = seconds;
    }
    EXPECT_EQ(mostSeconds, 60);
    EXPECT_EQ(lifetimes.size(), 5u);
}

TEST(Death, CorpsesAreNudgedAndLieFlatAtRandomWholeDegreeHeadings) {
    UnitTestWorld world(9);
    std::vector<BotBase*> bots;
    for (int i = 0; i < 60; ++i) bots.push_back(&world.Spawn(BotFaction::APR, BotType::MELEE, {i * 3.0f, 0, 0}));
    world.Frames(1);
    std::set<int> headings;
    float farthest = 0.0f;  // the hit's nudge reaches 0.5, the corpse's a further 1
    for (BotBase* bot : bots) {
        engine::GameObject& body = Body(*bot);
        const glm::vec3 before = bot->GetTransform().Position();
        bot->Damage(10000, BotFaction::GUR);
        const glm::vec3 moved = bot->Object().GetTransform().Position() - before;
        EXPECT_LE(std::abs(moved.x), 1.5f);
        EXPECT_LE(std::abs(moved.z), 1.5f);
        farthest = std::max({farthest, std::abs(moved.x), std::abs(moved.z)});
        const glm::vec3 euler = body.GetTransform().EulerAngles();
        EXPECT_NEAR(euler.x, 90.0f, 1e-3);
        const float heading = euler.y < -0.5f ? euler.y + 360.0f : euler.y;
        EXPECT_NEAR(heading, std::round(heading), 1e-2);
        EXPECT_GE(std::lround(heading), 0);
        EXPECT_LT(std::lround(heading), 360);
        headings.insert(static_cast<int>(std::lround(heading)));
    }
    EXPECT_GT(headings.size(), 30u);  // 60 draws of 360 headings rarely meet
    EXPECT_GT(farthest, 1.0f);
}

TEST(Death, ABoomerExplodesAndVanishesWithoutACorpse) {
    for (BotType boomer : {BotType::ZOMBIEBOOMER, BotType::ZOMBIEBOOMERSHIELD, BotType::ZOMBIEBOOMERCOFFIN}) {
        SCOPED_TRACE(KindName(boomer));
        UnitTestWorld world;
        BotBase& bot = world.Spawn(BotFaction::ZOMBIE, boomer);
        world.Frames(1);
        engine::Ref<engine::GameObject> unit = &bot.Object();
        bot.Damage(10000, BotFaction::APR);
        EXPECT_FALSE(unit);
        EXPECT_EQ(world.Int(DataInt::AliveCount + 3), 0);
        EXPECT_EQ(world.Int(DataInt::DeathCount + 3), 1);
        EXPECT_EQ(world.Int(DataInt::KillMatrix + 4 * 3 + 1), 1);
    }
}

namespace {

// Health enough to count a blast's whole roll, with nothing in front of it.
void GiveBareHealth(const std::vector<BotBase*>& units) {
    for (BotBase* bot : units) {
        bot->Ints[BotInt::Health] = 10000;
        bot->Ints[BotInt::Armor] = 0;
        bot->Ints[BotInt::ShieldToughness] = 0;
    }
}

}  // namespace

// The boomer's blast uses the registry's radii (4, 10, 14) and rolls, spares
// no faction, and counts its damage for ZOMBIE whoever killed the boomer.
TEST(Death, ABoomersBlastHitsEveryFactionByRing) {
    struct Victim {
        BotFaction faction;
        BotType type;
        glm::vec3 at;
        glm::vec3 wallAt;  // y 1: no wall
        int least, most;
    };
    const Victim victims[] = {
        {BotFaction::GUR, BotType::M4, {3, 0, 0}, {1.5f, 0, 0}, 1000, 1100},  // inner ring: walls do not shield
        {BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {0, 0, 7}, {0, 1, 0}, 500, 600},
        {BotFaction::APR, BotType::AKM, {-12, 0, 0}, {0, 1, 0}, 50, 60},
        {BotFaction::PSA, BotType::MK16, {0, 0, -12}, {0, 0, -6}, 0, 0},  // outer ring behind a wall
        {BotFaction::GUR, BotType::M4, {11, 0, 11}, {0, 1, 0}, 0, 0},     // beyond 14
    };
    EffectsWorld world;
    BotBase& boomer = world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIEBOOMER, {0, 0, 0});
    std::vector<BotBase*> hit;
    for (const Victim& v : victims) {
        hit.push_back(&world.Spawn(v.faction, v.type, v.at));
        if (v.wallAt.y == 0.0f) world.Wall(v.wallAt, v.wallAt.x != 0.0f ? glm::vec2(0.2f, 4) : glm::vec2(4, 0.2f));
    }
    world.Frames(1);
    GiveBareHealth(hit);
    boomer.Damage(10000, BotFaction::PSA);
    int dealt = 0;
    for (size_t i = 0; i < hit.size(); ++i) {
        SCOPED_TRACE(fmt::format("victim {}", i));
        const int taken = 10000 - hit[i]->Ints[BotInt::Health];
        EXPECT_GE(taken, victims[i].least);
        EXPECT_LE(taken, victims[i].most);
        dealt += taken;
    }
    EXPECT_EQ(world.Int(DataInt::DamageDealt + Index(BotFaction::ZOMBIE)), dealt);
    EXPECT_EQ(world.Int(DataInt::DamageDealt + Index(BotFaction::PSA)), 10000);
}

// The rings and rolls come from the registry's slots, not from their defaults
// (radii 4, 10, 14): with other values set, a unit 3.5 away lies in the middle
// ring and one 9 away in none.
TEST(Death, ABoomersBlastTakesItsRingsAndRollsFromTheRegistry) {
    struct Victim {
        glm::vec3 at;
        int taken;
    };
    const Victim victims[] = {{{1, 0, 0}, 300}, {{0, 0, 3.5f}, 200}, {{-6.5f, 0, 0}, 20}, {{0, 0, -9}, 0}};
    EffectsWorld world;
    for (int r = 0; r < 3; ++r) world.data->TheFloats[DataFloat::BlastRadii + r] = std::array{2.0f, 5.0f, 8.0f}[r];
    const int damage[] = {300, 301, 200, 201, 20, 21};  // each roll's upper end is left out
    for (int d = 0; d < 6; ++d) world.data->TheInts[DataInt::BlastDamage + d] = damage[d];
    BotBase& boomer = world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIEBOOMER, {0, 0, 0});
    std::vector<BotBase*> hit;
    for (const Victim& v : victims) hit.push_back(&world.Spawn(BotFaction::GUR, BotType::M4, v.at));
    world.Frames(1);
    GiveBareHealth(hit);
    boomer.Damage(10000, BotFaction::GUR);
    for (size_t i = 0; i < hit.size(); ++i) {
        SCOPED_TRACE(fmt::format("victim {}", i));
        EXPECT_EQ(10000 - hit[i]->Ints[BotInt::Health], victims[i].taken);
    }
}

// Unlike a grenade, a boomer sounds and shows its explosion after its blast
// has dealt its damage.
TEST(Death, ABoomersSoundsAndEffectFollowTheDamageOfItsBlast) {
    EffectsWorld world;
    BotBase& boomer = world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIEBOOMER, {0, 0, 0});
    BotBase& victim = world.Spawn(BotFaction::GUR, BotType::MELEE, {2, 0, 0});
    world.Frames(1);
    GiveBareHealth({&victim});
    boomer.ForceExplosion();  // a deletion: no damage report of the boomer's own
    const EffectsWorld::BlastOrder o = world.BlastOrders();
    ASSERT_EQ(o.reports.size(), 1u);  // the victim's
    ASSERT_EQ(o.sounds.size(), 2u);
    ASSERT_EQ(o.effects.size(), 1u);
    for (uint64_t placed : {o.sounds[0], o.sounds[1], o.effects[0]}) EXPECT_GT(placed, o.reports[0]);
}

TEST(Removal, ForceRemoveCountsNoDeathAndActsOnce) {
    EffectsWorld world;
    BotBase& bot = world.Spawn(BotFaction::APR, BotType::SVD);
    world.Frames(1);
    engine::Ref<engine::GameObject> unit = &bot.Object();
    bot.ForceRemove();
    EXPECT_FALSE(unit);
    EXPECT_EQ(world.Int(DataInt::AliveCount + 1), 0);
    bot.ForceRemove();  // still in memory until the frame ends: a second call does nothing
    bot.ForceExplosion();
    EXPECT_EQ(world.Int(DataInt::AliveCount + 1), 0);
    for (int slot = DataInt::DeathCount; slot < DataInt::KillMatrix + 16; ++slot) EXPECT_EQ(world.Int(slot), 0);
    // One death report and one death voice, and no blood.
    EXPECT_EQ(world.Count(EffectName(DataGameObject::DeathReportTemplate)), 1u);
    EXPECT_EQ(world.Count("APRDeathAudio"), 1u);
    EXPECT_TRUE(world.scene.FindAllWithTag("Blood").empty());
    world.Frames(1);
}

TEST(Removal, DeletingABoomerCountsAZombieKilledByZombies) {
    EffectsWorld world;
    BotBase& bot = world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIEBOOMERCOFFIN);
    world.Frames(1);
    engine::Ref<engine::GameObject> unit = &bot.Object();
    bot.ForceExplosion();
    EXPECT_FALSE(unit);
    // The deletion's own large blood and death report, then the explosion's blood; no death voice.
    EXPECT_EQ(world.scene.FindAllWithTag("Blood").size(), 2u);
    EXPECT_EQ(world.Count(EffectName(DataGameObject::DeathReportTemplate)), 1u);
    EXPECT_EQ(world.Count("ZombieDeathAudio"), 0u);
    EXPECT_EQ(world.Int(DataInt::AliveCount + 3), 0);
    EXPECT_EQ(world.Int(DataInt::DeathCount + 3), 1);
    EXPECT_EQ(world.Int(23), 1);
    EXPECT_EQ(world.Int(DataInt::DamageDealt + 3), 0);
}

// The engine frees destroyed things at the end of the frame, so a unit that
// ends inside its own damage call, or inside a walk over a snapshot of the
// units, may still be read by the code that called it (the sanitizer build
// watches this) and is skipped by every later look-up.
TEST(DeferredFreeing, UnitsEndingInsideTheirOwnCallsAreSafeToReturnThrough) {
    UnitTestWorld world;
    const BotType kinds[] = {BotType::ZOMBIEBOOMER, BotType::M4,     BotType::ZOMBIECOFFIN,
                             BotType::MELEE,        BotType::ZOMBIEBOOMERSHIELD, BotType::SHIELD};
    for (int i = 0; i < 6; ++i)
        world.Spawn(i % 2 ? BotFaction::GUR : BotFaction::ZOMBIE, kinds[i], {i * 40.0f, 0, 0});  // out of blast reach
    world.Frames(1);
    int hit = 0;
    for (const engine::Ref<engine::GameObject>& o : world.scene.FindAllWithTag("Bot")) {
        if (!o) continue;
        BotBase* bot = o->GetComponent<BotBase>();
        if (!bot || bot->Boolean[BotBool::IsDead]) continue;
        ++hit;
        bot->Damage(10000, BotFaction::PSA);
        EXPECT_TRUE(bot->Boolean[BotBool::IsDead]);  // read back through the returned-from record
        EXPECT_FALSE(bot->IsAlive());
    }
    EXPECT_EQ(hit, 6);
    EXPECT_TRUE(world.scene.FindAllWithTag("Bot").empty());
    EXPECT_EQ(world.scene.FindAllWithTag("Bot Death").size(), 4u);  // the two boomers leave none
    world.Frames(2);
    EXPECT_EQ(world.Int(DataInt::DeathCount + 0) + world.Int(DataInt::DeathCount + 3), 6);
    EXPECT_EQ(world.Int(DataInt::DamageDealt + 2), 60000);
}
