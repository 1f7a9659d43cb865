// Ten units of each shotgun kind, placed as the player places them, hold the
// left housing area for two minutes against batches of zombies. The dump shows
// every shotgun unit firing and reloading and the M12Ks jamming and clearing;
// no unit stays locked or holds a count of shells its weapon cannot.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/weapon_def.h"
#include "control/service_tags.h"
#include "control/spawn_system.h"
#include "engine/dump.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "scene/scenes.h"
#include "units/bot_base.h"
#include "units/bot_slots.h"
#include "units/data_system.h"
#include "units/hostility.h"
#include "support/weapon_battle.h"

using units::BotBase;
using units::BotFaction;
using units::BotType;

namespace {

// Runs one seeded battle and judges it from two records: what a watch on each shotgun unit saw
// frame by frame, and the counters in a single scene dump taken at the end. The units are placed
// and collected before the first zombie comes, and each watch is updated after every step, so it
// misses no frame of the fight. The unit's id joins its watch to its entry in the dump.
constexpr float kFrame = 1.0f / 60;
constexpr int kBattleFrames = 120 * 60;
constexpr int kZombieBatchFrames = 10 * 60;

using weapon_battle::Place;

// The kind is stored beside the watch so that a failure message can still name a unit whose object
// is gone.
struct Watched : weapon_battle::ArmedWatch {
    BotType kind;
    int capacity;
};

}  // namespace

TEST(ShotgunBattle, EveryShotgunFiresAndReloadsAndTheM12KsJamAndClear) {
    engine::Scene scene(17);
    ASSERT_TRUE(scene::BuildScene(scene, "battle"));
    scene.Step(kFrame);
    auto& spawn = *scene.FindComponentWithTag<control::SpawnSystem>(control::kSpawnSystemTag);
    auto& data = *scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
    // The human factions leave each other alone: every shot here is at a zombie.
    data.SetGURHostileToAPR();
    data.SetAPRHostileToGUR();
    data.SetAPRHostileToPSA();
    data.SetPSAHostileToAPR();
    // Whatever their names say, the four calls above must leave these factions at peace. GUR and
    // PSA get no call for each other, so they have to be at peace already. All nine ordered pairs
    // are checked, since hostility is asked for one direction at a time.
    for (BotFaction a : {BotFaction::GUR, BotFaction::APR, BotFaction::PSA})
        for (BotFaction b : {BotFaction::GUR, BotFaction::APR, BotFaction::PSA}) ASSERT_FALSE(units::IsHostile(data, a, b));

    using S = control::SpawnSystem;
    const std::pair<void (S::*)(), BotType> kinds[] = {
        {&S::ReadyGURM590, BotType::M590}, {&S::ReadyPSAM590, BotType::M590PSA}, {&S::ReadyGURM870, BotType::M870},
        {&S::ReadyAPRMR133, BotType::MR133}, {&S::ReadyAPRM12K, BotType::M12K},
    };
    std::vector<Watched> shotguns;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 10; ++col) {
            const auto [arm, kind] = kinds[row];
            const size_t before = scene.ObjectCount();
            // Each kind gets a row of ten, five apart: x runs from 1860 to 1880 and z from 975 to
            // 1020.
            Place(spawn, arm, {1860.0f + row * 5.0f, 0, 975.0f + col * 5.0f});
            ASSERT_GT(scene.ObjectCount(), before);
        }
    scene.ForEachObject([&](engine::GameObject& o) {
        BotBase* bot = o.GetComponent<BotBase>();
        // Objects that are no unit, and units without a weapon definition, are passed over. The
        // count of 50 below thus also shows that the scene brought no armed unit of its own.
        if (!bot || !combat::FindWeapon(bot->Type)) return;
        shotguns.push_back({{bot, o.Order()}, bot->Type, combat::FindWeapon(bot->Type)->magazineSize});
    });
    ASSERT_EQ(shotguns.size(), 50u);

    for (int frame = 0; frame < kBattleFrames; ++frame) {
        // The first batch comes at frame 60, the next at 660 and the last at 6660: twelve batches
        // of 16, so 192 zombies in all.
        if (frame % kZombieBatchFrames == 60)
            for (int i = 0; i < 16; ++i)
                Place(spawn, &S::ReadyZombieNormal, {1950.0f + (i % 2) * 6, 0, 970.0f + i * 4.0f});
        scene.Step(kFrame);
        for (Watched& w : shotguns) w.Frame();
    }

    const nlohmann::json dump = engine::DumpScene(scene);
    const auto fights = weapon_battle::FightDumps(dump);
    int jams = 0, cleared = 0;
    for (const Watched& w : shotguns) {
        const std::string what = std::string(units::KindName(w.kind)) + " #" + std::to_string(w.id);
        ASSERT_TRUE(w.bot) << what << " fell: the battle is meant to be held";
        const nlohmann::json& fight = *fights.at(w.id);
        const nlohmann::json& lists = fight["Lists"];
        EXPECT_GT(fight["Shots"].get<int>(), 0) << what;
        // The M12K's reloads are counted under a list of their own, the other kinds' under two. A
        // list that never ran is absent from the dump and counts as 0.
        const int reloads = w.kind == BotType::M12K ? lists.value("Reload", 0)
                                                    : lists.value("EmptyLoad", 0) + lists.value("StartLoad", 0);
        EXPECT_GT(reloads, 0) << what << " " << fight.dump();
        EXPECT_LT(w.longestBusy, 15 * 60) << what << ": a chain held the weapon for good";
        EXPECT_GE(w.fewestRounds, 0) << what;
        // One above the magazine's size is allowed, for a round in the chamber on top of a full
        // magazine.
        EXPECT_LE(w.mostRounds, w.capacity + 1) << what;
        if (w.kind == BotType::M12K) {
            jams += fight["Jams"].get<int>();
            cleared += fight["JamsCleared"].get<int>();
        }
    }
    EXPECT_GT(jams, 0);
    // There are ten M12Ks, and each may have one jam open when the battle stops: 37 jams need at
    // least 27 cleared.
    EXPECT_GE(cleared, jams - 10) << "every jam is cleared, but for one still being cleared per unit";
    // With ten jams or fewer the line above would hold even if none were cleared, so this needs
    // its own check.
    EXPECT_GT(cleared, 0);
}
