// A battle without firearms: twenty GUR knife fighters against twenty zombies
// of the four non-exploding kinds, on the real unit templates with physics and
// navigation, for two simulated minutes from a fixed seed. The registry's
// deaths, kills and damage must agree with what happened to the units.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene.h"
#include "engine/scene_system.h"
#include "scene/unit_physics.h"
#include "scene/unit_world.h"
#include "units/bot_base.h"
#include "units/data_system.h"

namespace {

using units::BotBase;
using units::BotFaction;
using units::BotType;
namespace BotInt = units::BotInt;
namespace BotBool = units::BotBool;
namespace BotFloat = units::BotFloat;
namespace DI = units::DataInt;

constexpr int kSide = 20;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPools[] = {BotInt::Health, BotInt::Armor, BotInt::ShieldToughness};
// The largest single blow either side deals (zombie coffin health damage, max excluded).
constexpr int kLargestBlow = 75;

// Reads every unit's pools at the end of each frame, before destroyed records are freed.
class PoolWatch : public engine::SceneSystem {
public:
    struct Unit {
        BotBase* bot;
        BotFaction faction;
        int start[3];
        int last[3];
        bool gone = false;
    };
    std::vector<Unit> units;

    void Track(BotBase& bot) {
        Unit u{&bot, bot.Faction, {}, {}};
        for (int p = 0; p < 3; ++p) u.start[p] = u.last[p] = bot.Ints[kPools[p]];
        units.push_back(u);
    }
    void OnFrameEnd(float) override {
        for (Unit& u : units) {
            if (u.gone) continue;
            for (int p = 0; p < 3; ++p) u.last[p] = u.bot->Ints[kPools[p]];
            if (!u.bot->IsAlive()) u.gone = true;
        }
    }
    // Pool points `faction` lost, and how many of its pools were emptied.
    void Losses(BotFaction faction, long& lost, int& emptied) const {
        lost = 0;
        emptied = 0;
        for (const Unit& u : units) {
            if (u.faction != faction) continue;
            for (int p = 0; p < 3; ++p) {
                lost += u.start[p] - u.last[p];
                if (u.start[p] > 0 && u.last[p] == 0) ++emptied;
            }
        }
    }
};

}  // namespace

TEST(KnifeBattle, TwoMinutesOfCloseCombatKeepTheBooksStraight) {
    engine::Scene scene(2024);
    engine::NavBuildSettings ground;
    ground.min = {-60, -60};
    ground.max = {60, 60};
    ASSERT_TRUE(engine::Navigation(scene).Build(ground, {}));
    scene::UnitWorldOptions options;
    options.parts.physics = scene::AddUnitPhysics;
    scene::UnitWorld world = scene::BuildUnitWorld(scene, options);
    units::DataSystem& data = *world.data;
    PoolWatch& watch = scene.AddSystem<PoolWatch>();

    const BotType zombieKinds[] = {BotType::ZOMBIENORMAL, BotType::ZOMBIESPEEDINESS, BotType::ZOMBIESHIELD,
                                   BotType::ZOMBIECOFFIN};
    const engine::TemplateRef knife = scene::MakeUnitTemplate({"GUR Knife", BotFaction::GUR, BotType::MELEE}, options.parts);
    std::vector<BotBase*> placed;
    for (int i = 0; i < kSide; ++i) {
        const float z = -38.0f + 4.0f * static_cast<float>(i);
        placed.push_back(scene.Instantiate(*knife, {-25, 0, z}).GetComponent<BotBase>());
        const BotType kind = zombieKinds[i % 4];
        const engine::TemplateRef t = scene::MakeUnitTemplate({"Zombie", BotFaction::ZOMBIE, kind}, options.parts);
        placed.push_back(scene.Instantiate(*t, {25, 0, z}).GetComponent<BotBase>());
    }
    scene.Step(kFrame);  // start values are written at the start step
    for (BotBase* b : placed) watch.Track(*b);

    for (int frame = 0; frame < 120 * 60; ++frame) scene.Step(kFrame);

    int alive[4] = {};
    for (const auto& o : scene.FindAllWithTag("Bot")) {
        const BotBase* b = o->GetComponent<BotBase>();
        ASSERT_NE(b, nullptr);
        ASSERT_FALSE(b->Boolean[BotBool::IsDead]) << "a dead unit still tagged as alive";
        EXPECT_GT(b->Ints[BotInt::Health], 0);
        EXPECT_GE(b->Ints[BotInt::RoundsLoaded], 0);
        EXPECT_FALSE(b->Boolean[BotBool::WeaponBusy]) << "knife fighters and zombies never lock a weapon";
        EXPECT_LE(b->Floats[BotFloat::ThinkDelay], 3.0f) << "no delay piles up without bound";
        ++alive[units::Index(b->Faction)];
    }
    const int gur = units::Index(BotFaction::GUR);
    const int zombie = units::Index(BotFaction::ZOMBIE);
    for (int f : {gur, zombie}) {
        EXPECT_EQ(data.TheInts[DI::AliveCount + f], alive[f]) << "faction " << f;
        EXPECT_EQ(data.TheInts[DI::DeathCount + f], kSide - alive[f]) << "faction " << f;
        int kills = 0;
        for (int killer = 0; killer < 4; ++killer) kills += data.TheInts[DI::KillMatrix + 4 * f + killer];
        EXPECT_EQ(kills, kSide - alive[f]) << "every death has its killer";
    }
    EXPECT_EQ(data.TheInts[DI::KillMatrix + 4 * gur + zombie], kSide - alive[gur]) << "only zombies kill GUR";
    EXPECT_EQ(data.TheInts[DI::KillMatrix + 4 * zombie + gur], kSide - alive[zombie]) << "only GUR kills zombies";
    EXPECT_GT(kSide * 2 - alive[gur] - alive[zombie], kSide / 2) << "the sides found and fought each other";

    // Dealt damage is the pool points lost, plus at most one blow's overshoot per emptied pool.
    for (auto [victims, source] : {std::pair{BotFaction::GUR, zombie}, std::pair{BotFaction::ZOMBIE, gur}}) {
        long lost = 0;
        int emptied = 0;
        watch.Losses(victims, lost, emptied);
        const long dealt = data.TheInts[DI::DamageDealt + source];
        EXPECT_GE(dealt, lost) << "faction " << source;
        EXPECT_LE(dealt, lost + static_cast<long>(emptied) * kLargestBlow) << "faction " << source;
        EXPECT_GT(lost, 0);
    }
    EXPECT_EQ(data.TheInts[DI::DamageDealt + units::Index(BotFaction::APR)], 0);
    EXPECT_EQ(data.TheInts[DI::DamageDealt + units::Index(BotFaction::PSA)], 0);
}
