// Three units of each M16-family kind, placed as the player places them, against
// a wall of coffin zombies, from a fixed seed. The dump shows every kind firing,
// changing magazines and charging after an empty one, jams drawn and cleared, and
// no unit left locked longer than its longest chain or holding more than 31 rounds.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/service_tags.h"
#include "engine/dump.h"
#include "engine/scene.h"
#include "scene/scenes.h"
#include "support/weapon_battle.h"

using units::BotBase;
using units::BotType;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kBattleFrames = 45 * 60;
constexpr int kEach = 3;
constexpr int kZombies = 36;
// The longest chain: a jam on the last round of an M16 (6.65 s), or a launcher reload.
constexpr float kLongestChain = 6.65f;

using weapon_battle::Place;

struct Watched : weapon_battle::ArmedWatch {
    BotType kind;
};

}  // namespace

TEST(M16FamilyBattle, EveryKindFiresReloadsChargesAndClearsItsJams) {
    engine::Scene scene(26);
    ASSERT_TRUE(scene::BuildScene(scene, "battle"));
    scene.Step(kFrame);
    auto& spawn = *scene.FindComponentWithTag<control::SpawnSystem>(control::kSpawnSystemTag);

    using S = control::SpawnSystem;
    const std::vector<void (S::*)()> kinds = {&S::ReadyGURM16, &S::ReadyGURM4,   &S::ReadyGURM4GL, &S::ReadyPSAM16,
                                              &S::ReadyPSAMK18, &S::ReadyPSAMK16, &S::ReadyPSAMK16GL};
    int placed = 0;
    for (auto arm : kinds)
        for (int i = 0; i < kEach; ++i, ++placed)
            Place(spawn, arm, {1850.0f + (placed % 3) * 4.0f, 0, 965.0f + (placed / 3) * 4.0f});
    std::vector<Watched> rifles;
    scene.ForEachObject([&](engine::GameObject& o) {
        if (BotBase* bot = o.GetComponent<BotBase>()) rifles.push_back({{bot, o.Order()}, bot->Type});
    });
    ASSERT_EQ(rifles.size(), kinds.size() * kEach);
    // Near enough that the launcher twins fire their rifles too.
    for (int i = 0; i < kZombies; ++i)
        Place(spawn, &S::ReadyZombieCoffin, {1885.0f + (i % 3) * 4, 0, 955.0f + (i / 3) * 3.0f});

    for (int frame = 0; frame < kBattleFrames; ++frame) {
        scene.Step(kFrame);
        for (Watched& w : rifles) w.Frame();
    }

    const nlohmann::json dump = engine::DumpScene(scene);
    const auto fights = weapon_battle::FightDumps(dump);
    std::map<BotType, int> reloads, charges, shots;
    int jams = 0, cleared = 0, clearing = 0;
    for (const Watched& w : rifles) {
        if (!w.bot) continue;
        const std::string what = std::string(units::KindName(w.kind)) + " #" + std::to_string(w.id);
        const nlohmann::json& fight = *fights.at(w.id);
        const nlohmann::json& lists = fight["Lists"];
        const int unitShots = fight["Shots"], unitJams = fight["Jams"];
        EXPECT_EQ(lists.value("AutoRecharge", 0), unitShots - unitJams) << what << ": no action cycle for a jammed shot";
        EXPECT_EQ(lists.value("FixMalfunction", 0), unitJams) << what;
        EXPECT_LE(w.longestBusy, static_cast<int>((kLongestChain + 0.5f) * 60)) << what << " " << fight.dump();
        EXPECT_GE(w.fewestRounds, 0) << what;
        EXPECT_LE(w.mostRounds, 31) << what;
        shots[w.kind] += unitShots;
        reloads[w.kind] += lists.value("Reload", 0);
        charges[w.kind] += lists.value("Recharge", 0) + lists.value("RechargeType2", 0);
        jams += unitJams;
        cleared += fight["JamsCleared"].get<int>();
        clearing += w.bot->Boolean[units::BotBool::Jammed];
    }
    for (BotType kind : {BotType::M16, BotType::M4, BotType::M4GL, BotType::M16PSA, BotType::MK18, BotType::MK16,
                         BotType::MK16GL}) {
        const std::string what{units::KindName(kind)};
        EXPECT_GT(shots[kind], 30) << what;
        EXPECT_GT(reloads[kind], 0) << what << ": magazines changed";
        EXPECT_GT(charges[kind], 0) << what << ": an empty magazine ends in charging";
    }
    EXPECT_GT(jams, 0);
    EXPECT_EQ(cleared + clearing, jams) << "every jam cleared, or being cleared as the battle ends";
}
