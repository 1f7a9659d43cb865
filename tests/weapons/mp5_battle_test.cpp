// Twenty MP5 units, placed as the player places them, against twenty coffin
// zombies, from a fixed seed. The dump shows every MP5 firing, changing
// magazines and charging, and jams drawn and cleared; watched frame by frame, the
// units fire bursts, and none stays locked or holds more than a magazine and one.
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
#include "units/data_system.h"
#include "support/weapon_battle.h"

using units::BotBase;
using units::BotType;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kBattleFrames = 70 * 60;
constexpr int kSide = 20;

using weapon_battle::Place;

struct Watched : weapon_battle::ArmedWatch {
    int burstShotsSeen = 0;  // frames in which the unit is two shots into a burst
};

}  // namespace

TEST(MP5Battle, TwentyMP5sAgainstTwentyZombiesFireBurstsReloadJamAndClear) {
    engine::Scene scene(21);
    ASSERT_TRUE(scene::BuildScene(scene, "battle"));
    scene.Step(kFrame);
    auto& spawn = *scene.FindComponentWithTag<control::SpawnSystem>(control::kSpawnSystemTag);

    using S = control::SpawnSystem;
    std::vector<Watched> mp5s;
    for (int i = 0; i < kSide; ++i) Place(spawn, &S::ReadyGURMP5, {1860.0f + (i % 4) * 4.0f, 0, 975.0f + (i / 4) * 6.0f});
    scene.ForEachObject([&](engine::GameObject& o) {
        BotBase* bot = o.GetComponent<BotBase>();
        if (bot && bot->Type == BotType::MP5) mp5s.push_back({{bot, o.Order()}});
    });
    ASSERT_EQ(mp5s.size(), static_cast<size_t>(kSide));
    for (int i = 0; i < kSide; ++i)
        Place(spawn, &S::ReadyZombieCoffin, {1915.0f + (i % 2) * 5, 0, 965.0f + i * 2.5f});

    for (int frame = 0; frame < kBattleFrames; ++frame) {
        scene.Step(kFrame);
        for (Watched& w : mp5s) {
            if (!w.bot) continue;
            w.Frame();
            if (w.bot->Ints[units::BotInt::BurstCount] == 2) ++w.burstShotsSeen;
        }
    }

    const nlohmann::json dump = engine::DumpScene(scene);
    const auto fights = weapon_battle::FightDumps(dump);
    int jams = 0, cleared = 0, bursting = 0, standing = 0, totalShots = 0;
    for (const Watched& w : mp5s) {
        if (!w.bot) continue;  // a few fall to the coffins
        ++standing;
        const std::string what = "MP5 #" + std::to_string(w.id);
        const nlohmann::json& fight = *fights.at(w.id);
        const nlohmann::json& lists = fight["Lists"];
        const int shots = fight["Shots"], unitJams = fight["Jams"];
        EXPECT_GT(shots, 30) << what << " " << fight.dump();
        EXPECT_GT(lists.value("Reload", 0), 0) << what << ": magazines changed";
        EXPECT_GT(lists.value("Recharge", 0), 0) << what << ": an empty magazine ends in charging";
        EXPECT_EQ(lists.value("AutoRecharge", 0), shots - unitJams) << what << ": no action cycle for a jammed shot";
        EXPECT_EQ(lists.value("FixMalfunction", 0), unitJams) << what;
        EXPECT_LE(w.longestBusy, static_cast<int>((5.25f + 0.5f) * 60)) << what << ": no chain holds the weapon longer "
                                                                          "than a jam on the last round";
        EXPECT_GE(w.fewestRounds, 0) << what;
        EXPECT_LE(w.mostRounds, 31) << what;
        jams += unitJams;
        totalShots += shots;
        cleared += fight["JamsCleared"].get<int>();
        if (w.burstShotsSeen > 0) ++bursting;
    }
    EXPECT_GT(standing, kSide / 2);
    EXPECT_GT(bursting, standing / 2) << "bursts in the middle distances";
    // About three jams are due in the ~2900 shots of this seed (0.11 % a shot).
    EXPECT_GT(totalShots, 2000);
    EXPECT_GT(jams, 0);
    EXPECT_EQ(cleared, jams) << "every jam cleared by the end";
}
