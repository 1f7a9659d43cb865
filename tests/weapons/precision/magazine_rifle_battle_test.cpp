// Two riflemen of each battle and semi-automatic rifle, placed by their unit
// buttons, against a horde of coffin zombies, from a fixed seed. The jam chances
// in the registry are raised so that a short fight shows every kind firing,
// changing magazines, closing its bolt after an empty reload, and drawing and
// clearing jams; watched frame by frame, none stays locked longer than its
// longest chain or holds more than a magazine and one.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "control/service_tags.h"
#include "control/spawn_system.h"
#include "engine/dump.h"
#include "engine/scene.h"
#include "scene/scenes.h"
#include "support/weapon_battle.h"
#include "units/bot_base.h"
#include "units/bot_slots.h"
#include "units/data_system.h"
#include "units/weapon_runs.h"

using units::BotBase;
using units::BotType;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kBattleFrames = 30 * 60;
constexpr float kJamChance = 8;  // percent a shot
constexpr int kFirstRounds = 5;

using S = control::SpawnSystem;
struct Kind {
    BotType type;
    const char* run;
    void (S::*arm)();
    int magazine;
    float longestChain;  // seconds of waits of its longest chain, a jam on the last round
};
const Kind kKinds[] = {
    {BotType::MK17, "MK17", &S::ReadyPSAMK17, 20, 5.9f}, {BotType::M14, "M14", &S::ReadyGURM14, 20, 6.35f},
    {BotType::MK14, "MK14", &S::ReadyPSAMK14, 20, 6.3f}, {BotType::SVD, "SVD", &S::ReadyAPRSVD, 10, 6.6f},
    {BotType::VSS, "VSS", &S::ReadyAPRVSS, 20, 6.2f},    {BotType::M17, "M17", &S::ReadyGURM17, 20, 6.85f},
};

struct Watched : weapon_battle::ArmedWatch {
    const Kind* kind = nullptr;
    int longestBurst = 0;
};

}  // namespace

TEST(MagazineRifleBattle, EveryKindFightsReloadsJamsAndClearsInTheDump) {
    engine::Scene scene(26);
    ASSERT_TRUE(scene::BuildScene(scene, "battle"));
    scene.Step(kFrame);
    auto& data = *scene.FindComponentWithTag<units::DataSystem>("Data System");
    weapon_battle::OnlyZombiesAreFoes(data);
    for (const Kind& k : kKinds)
        data.TheFloats[units::FindWeaponRun(k.run)->floatFirst + units::RunFloat::JamChance] = kJamChance;

    auto& spawn = *scene.FindComponentWithTag<S>(control::kSpawnSystemTag);
    for (size_t i = 0; i < std::size(kKinds); ++i)
        for (int j = 0; j < 2; ++j)
            weapon_battle::Place(spawn, kKinds[i].arm, {1980.0f + j * 4.0f, 0, 970.0f + i * 6.0f});
    std::vector<Watched> rifles;
    scene.ForEachObject([&](engine::GameObject& o) {
        BotBase* bot = o.GetComponent<BotBase>();
        if (!bot) return;
        for (const Kind& k : kKinds)
            if (bot->Type == k.type) {
                Watched w;
                w.bot = bot;
                w.id = o.Order();
                w.kind = &k;
                rifles.push_back(w);
            }
    });
    ASSERT_EQ(rifles.size(), 2 * std::size(kKinds));
    // A few rounds left each, so every magazine runs dry early in the fight.
    for (Watched& w : rifles) w.bot->Ints[units::BotInt::RoundsLoaded] = kFirstRounds;
    for (int i = 0; i < 45; ++i)
        weapon_battle::Place(spawn, &S::ReadyZombieCoffin, {2050.0f + (i % 3) * 5, 0, 950.0f + (i / 3) * 4.0f});

    for (int frame = 0; frame < kBattleFrames; ++frame) {
        scene.Step(kFrame);
        for (Watched& w : rifles) {
            w.Frame();
            if (w.bot) w.longestBurst = std::max(w.longestBurst, w.bot->Ints[units::BotInt::BurstCount]);
        }
    }

    const nlohmann::json dump = engine::DumpScene(scene);
    const auto fights = weapon_battle::FightDumps(dump);
    std::map<BotType, int> jams, cleared, reloads, recharges, standing;
    for (const Watched& w : rifles) {
        const std::string what = std::string(units::KindName(w.kind->type)) + " #" + std::to_string(w.id);
        EXPECT_GE(w.fewestRounds, 0) << what;
        EXPECT_LE(w.mostRounds, w.kind->magazine + 1) << what;
        EXPECT_LE(w.longestBusy, static_cast<int>((w.kind->longestChain + 0.5f) * 60)) << what;
        const bool semiAutomatic = w.kind->type == BotType::SVD || w.kind->type == BotType::VSS || w.kind->type == BotType::M17;
        EXPECT_LE(w.longestBurst, semiAutomatic ? 0 : 2) << what << ": bursts of one or two; none counted when semi-automatic";
        if (!w.bot) continue;
        const nlohmann::json& fight = *fights.at(w.id);
        const nlohmann::json& lists = fight["Lists"];
        const int shots = fight["Shots"], unitJams = fight["Jams"];
        EXPECT_GT(shots, kFirstRounds) << what << " " << fight.dump();
        EXPECT_EQ(lists.value("AutoRecharge", 0), shots - unitJams) << what << ": no action cycle for a jammed shot";
        EXPECT_EQ(lists.value("FixMalfunction", 0), unitJams) << what;
        const BotType t = w.kind->type;
        ++standing[t];
        jams[t] += unitJams;
        cleared[t] += fight["JamsCleared"].get<int>();
        reloads[t] += lists.value("Reload", 0);
        recharges[t] += lists.value("Recharge", 0) + lists.value("RechargeType2", 0);
    }
    for (const Kind& k : kKinds) {
        const std::string what(units::KindName(k.type));
        ASSERT_GT(standing[k.type], 0) << what;
        EXPECT_GT(reloads[k.type], 0) << what << ": magazines changed";
        EXPECT_GT(recharges[k.type], 0) << what << ": an empty magazine ends in closing the bolt";
        EXPECT_GT(jams[k.type], 0) << what;
        EXPECT_GE(cleared[k.type], jams[k.type] - standing[k.type]) << what << ": every jam cleared but one in hand";
    }
}
