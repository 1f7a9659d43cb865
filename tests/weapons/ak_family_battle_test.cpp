// Four units of each AK family kind and of the ASVAL, placed as the player places
// them, against coffin zombies that keep coming, from a fixed seed. The dump shows every kind
// firing, changing magazines and charging after an empty one, one action cycle per
// shot that did not jam, and every jam cleared; watched frame by frame, none holds
// more than a magazine and one or stays locked longer than its longest chain.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "control/service_tags.h"
#include "control/spawn_system.h"
#include "engine/dump.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "scene/scenes.h"
#include "units/bot_base.h"
#include "units/bot_slots.h"

using units::BotBase;
using units::BotType;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kBattleFrames = 50 * 60;
constexpr int kEach = 4;
constexpr int kZombies = 24;        // kept up every two seconds, so the rifles never run out of targets
constexpr int kTopUpFrames = 2 * 60;
constexpr float kLongestChain = 6.6f;  // a jam on the last round: clearing, empty reload, charging

using S = control::SpawnSystem;
struct Armed {
    BotType kind;
    void (S::*arm)();
};
const Armed kArmed[] = {
    {BotType::AKM, &S::ReadyAPRAKM},     {BotType::AKMGL, &S::ReadyAPRAKMGL}, {BotType::AK12, &S::ReadyAPRAK12},
    {BotType::AK12GL, &S::ReadyAPRAK12GL}, {BotType::AK105, &S::ReadyAPRAK105}, {BotType::ASVAL, &S::ReadyAPRASVAL},
};

struct Watched {
    engine::Ref<BotBase> bot;
    BotType kind;
    uint64_t id;
    int longestBusy = 0, busyRun = 0;  // frames
    int mostRounds = -1, fewestRounds = 1000;
};

struct Totals {
    int standing = 0, shots = 0, jams = 0, reloads = 0, charges = 0, cycles = 0, fixes = 0;
};

void Place(S& spawn, void (S::*arm)(), glm::vec3 at) {
    (spawn.*arm)();
    spawn.SpawnNewBot(at);
    spawn.CloseSpawn();
}

}  // namespace

TEST(AKFamilyBattle, EveryKindFiresReloadsChargesAndClearsItsJams) {
    engine::Scene scene(24);
    ASSERT_TRUE(scene::BuildScene(scene, "battle"));
    scene.Step(kFrame);
    auto& spawn = *scene.FindComponentWithTag<S>(control::kSpawnSystemTag);

    int placed = 0;
    for (const Armed& a : kArmed)
        for (int i = 0; i < kEach; ++i, ++placed)
            Place(spawn, a.arm, {1860.0f + (placed % 4) * 4.0f, 0, 975.0f + (placed / 4) * 6.0f});
    std::vector<Watched> units;
    scene.ForEachObject([&](engine::GameObject& o) {
        if (BotBase* bot = o.GetComponent<BotBase>()) units.push_back({bot, bot->Type, o.Order()});
    });
    ASSERT_EQ(units.size(), static_cast<size_t>(placed));
    int zombiesPlaced = 0;
    auto topUpZombies = [&] {
        int alive = 0;
        scene.ForEachObject([&](engine::GameObject& o) {
            const BotBase* bot = o.GetComponent<BotBase>();
            if (bot && bot->Faction == units::BotFaction::ZOMBIE && !bot->Boolean[units::BotBool::IsDead]) ++alive;
        });
        for (; alive < kZombies; ++alive, ++zombiesPlaced)
            Place(spawn, &S::ReadyZombieCoffin, {1905.0f + (zombiesPlaced % 3) * 5, 0, 960.0f + (zombiesPlaced % 24) * 2.5f});
    };

    for (int frame = 0; frame < kBattleFrames; ++frame) {
        if (frame % kTopUpFrames == 0) topUpZombies();
        scene.Step(kFrame);
        for (Watched& w : units) {
            if (!w.bot) continue;
            const int rounds = w.bot->Ints[units::BotInt::RoundsLoaded];
            w.fewestRounds = std::min(w.fewestRounds, rounds);
            w.mostRounds = std::max(w.mostRounds, rounds);
            w.busyRun = w.bot->Boolean[units::BotBool::WeaponBusy] ? w.busyRun + 1 : 0;
            w.longestBusy = std::max(w.longestBusy, w.busyRun);
        }
    }

    const nlohmann::json dump = engine::DumpScene(scene);
    std::map<uint64_t, const nlohmann::json*> fights;
    for (const auto& o : dump["objects"])
        if (o["components"].contains("BotFight")) fights[o["id"].get<uint64_t>()] = &o["components"]["BotFight"];
    std::map<BotType, Totals> byKind;
    for (const Watched& w : units) {
        if (!w.bot) continue;  // a few fall to the coffins
        const std::string what = std::string(units::KindName(w.kind)) + " #" + std::to_string(w.id);
        const nlohmann::json& fight = *fights.at(w.id);
        const nlohmann::json& lists = fight["Lists"];
        Totals& t = byKind[w.kind];
        ++t.standing;
        t.shots += fight["Shots"].get<int>();
        t.jams += fight["Jams"].get<int>();
        // A jam met in the last seconds may still be being cleared when the battle ends.
        const int clearing = w.bot->Boolean[units::BotBool::Jammed] ? 1 : 0;
        EXPECT_EQ(fight["JamsCleared"].get<int>(), fight["Jams"].get<int>() - clearing) << what << ": every jam cleared";
        t.reloads += lists.value("Reload", 0);
        t.charges += lists.value("Recharge", 0) + lists.value("RechargeType2", 0);
        t.cycles += lists.value("AutoRecharge", 0);
        t.fixes += lists.value("FixMalfunction", 0);
        EXPECT_LE(w.longestBusy, static_cast<int>((kLongestChain + 0.5f) * 60)) << what;
        EXPECT_GE(w.fewestRounds, 0) << what;
        EXPECT_LE(w.mostRounds, w.kind == BotType::ASVAL ? 21 : 31) << what;
    }
    for (const Armed& a : kArmed) {
        const std::string what = std::string(units::KindName(a.kind)) + " " + std::to_string(byKind[a.kind].shots) + " shots";
        const Totals& t = byKind[a.kind];
        EXPECT_GT(t.standing, 0) << what;
        EXPECT_GT(t.shots, 30 * t.standing) << what;
        EXPECT_GT(t.reloads, 0) << what << ": magazines changed";
        EXPECT_GT(t.charges, 0) << what << ": an empty magazine ends in charging";
        EXPECT_EQ(t.cycles, t.shots - t.jams) << what << ": no action cycle for a jammed shot";
        EXPECT_EQ(t.fixes, t.jams) << what;
    }
    EXPECT_GT(byKind[BotType::ASVAL].jams, 0) << "the ASVAL jams at 0.81 % a shot";
}
