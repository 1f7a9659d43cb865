// Eight units each of the MP7A1, MP7A2, P90, PP1901 and SR2M, placed as the
// player places them, against waves of zombies from a fixed seed. The dump shows
// every kind firing, changing magazines and charging, the PP1901 racking with
// either hand, and jams drawn and cleared; watched frame by frame, none stays
// locked or holds more than a magazine and one.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/weapon_def.h"
#include "control/service_tags.h"
#include "control/spawn_system.h"
#include "engine/dump.h"
#include "engine/scene.h"
#include "scene/scenes.h"
#include "units/bot_base.h"
#include "units/data_system.h"
#include "support/weapon_battle.h"

using units::BotBase;
using units::BotType;

namespace {

constexpr float kFrame = 1.0f / 60;
// At 60 steps a second this is 2160 frames, or 36 s of battle.
constexpr int kBattleFrames = 36 * 60;
constexpr int kZombieBatchFrames = 4 * 60;
constexpr int kPerKind = 8;

// The base does the frame-by-frame watching; this adds what the checks after the battle need. It
// stays an aggregate so that the nested braces below can fill the base first.
struct Watched : weapon_battle::ArmedWatch {
    BotType kind;
    int capacity;
};

}  // namespace

TEST(SmgBattle, EightOfEachKindFireReloadChargeJamAndClear) {
    engine::Scene scene(22);
    ASSERT_TRUE(scene::BuildScene(scene, "battle"));
    scene.Step(kFrame);
    auto& spawn = *scene.FindComponentWithTag<control::SpawnSystem>(control::kSpawnSystemTag);
    auto& data = *scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
    weapon_battle::OnlyZombiesAreFoes(data);

    using S = control::SpawnSystem;
    // The order here sets which kind stands where, through i % 5. A kind added here must also go
    // into the 5s in the loops, the expected count, the jam allowance and the list of kinds near
    // the end.
    constexpr void (S::*kButtons[])() = {&S::ReadyGURMP7, &S::ReadyPSAMP7, &S::ReadyGURP90, &S::ReadyAPRPP1901,
                                         &S::ReadyAPRSR2M};
    // One line, the kinds taking turns along it, so that every kind has clear shots.
    for (int i = 0; i < 5 * kPerKind; ++i)
        weapon_battle::Place(spawn, kButtons[i % 5], {1860.0f + (i % 2) * 4.0f, 0, 960.0f + i * 2.5f});
    std::vector<Watched> guns;
    // This runs before the first zombies are placed, and the count below also shows that the scene
    // brought no armed bots of its own. Order() becomes the id by which a gun's dump is found
    // later.
    scene.ForEachObject([&](engine::GameObject& o) {
        BotBase* bot = o.GetComponent<BotBase>();
        if (!bot || !combat::FindWeapon(bot->Type)) return;
        guns.push_back({{bot, o.Order()}, bot->Type, combat::FindWeapon(bot->Type)->magazineSize});
    });
    ASSERT_EQ(guns.size(), 5u * kPerKind);

    for (int frame = 0; frame < kBattleFrames; ++frame) {
        // Batches come at frames 60, 300 and so on up to 1980: nine batches of 24, the last with
        // 180 frames left to run.
        if (frame % kZombieBatchFrames == 60)
            for (int i = 0; i < 24; ++i)
                weapon_battle::Place(spawn, &S::ReadyZombieNormal, {1925.0f + (i % 3) * 6, 0, 960.0f + i * 4.0f});
        scene.Step(kFrame);
        for (Watched& w : guns) w.Frame();
    }

    const nlohmann::json dump = engine::DumpScene(scene);
    const auto fights = weapon_battle::FightDumps(dump);
    std::map<BotType, int> kindsReloaded, kindsCharged;
    int jams = 0, cleared = 0, rackedByHandB = 0;
    for (const Watched& w : guns) {
        const std::string what = std::string(units::KindName(w.kind)) + " #" + std::to_string(w.id);
        ASSERT_TRUE(w.bot) << what << " fell: the battle is meant to be held";
        const nlohmann::json& fight = *fights.at(w.id);
        const nlohmann::json& lists = fight["Lists"];
        const int shots = fight["Shots"], unitJams = fight["Jams"];
        EXPECT_GT(shots, 0) << what << " " << fight.dump();
        if (lists.value("Reload", 0) > 0) ++kindsReloaded[w.kind];
        // A jammed shot counts in both Shots and Jams, so 30 shots with 2 jams must show 28 action
        // cycles.
        EXPECT_EQ(lists.value("AutoRecharge", 0), shots - unitJams) << what << ": no action cycle for a jammed shot";
        EXPECT_EQ(lists.value("FixMalfunction", 0), unitJams) << what;
        EXPECT_LT(w.longestBusy, 7 * 60) << what << ": a chain held the weapon for good";
        EXPECT_GE(w.fewestRounds, 0) << what;
        // The extra one allows for a round kept through a magazine change: a 40-round magazine may
        // show 41.
        EXPECT_LE(w.mostRounds, w.capacity + 1) << what;
        if (lists.value("Recharge", 0) + lists.value("RechargeType2", 0) > 0) ++kindsCharged[w.kind];
        if (w.kind == BotType::PP1901) rackedByHandB += lists.value("ReadyType2", 0) + lists.value("RechargeType2", 0);
        jams += unitJams;
        cleared += fight["JamsCleared"].get<int>();
    }
    // Indexing the map gives 0 for a kind that was never counted, so such a kind fails its check
    // instead of throwing.
    for (BotType kind : {BotType::MP7A1, BotType::MP7A2, BotType::P90, BotType::PP1901, BotType::SR2M})
    {
        EXPECT_GE(kindsReloaded[kind], kPerKind / 2) << units::KindName(kind) << ": magazines changed";
        EXPECT_GT(kindsCharged[kind], 0) << units::KindName(kind) << ": an empty magazine ends in charging";
    }
    EXPECT_GT(rackedByHandB, 0) << "the PP1901 racks with HandB about half the time";
    EXPECT_GT(jams, 0);
    // With 50 jams at least 10 must be cleared. With 40 or fewer this bound holds even for none,
    // which is why the next check asks for at least one.
    EXPECT_GE(cleared, jams - 5 * kPerKind) << "every jam is cleared, but for one still being cleared per unit";
    EXPECT_GT(cleared, 0);
}
