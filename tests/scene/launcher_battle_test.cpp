// Grenade launchers in a real fight: GL40s and under-barrel riflemen of the
// three armies against a zombie crowd. The dumps taken along the way show the
// grenades of every army in flight, their blasts, and the GL40s' reloads.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "battle_field.h"
#include "engine/dump.h"
#include "units/data_slots.h"
#include "units/data_system.h"

using namespace units;

namespace {

// Only the zombies are anyone's enemy here.
void MakePeaceAmongTheArmies(DataSystem& data) {
    for (int b = DataBool::GURHostileToAPR; b <= DataBool::PSAHostileToAPR; ++b) data.TheBoolean[b] = false;
}

// What the dumps showed, by object id.
struct Seen {
    std::map<std::string, std::set<uint64_t>> grenadesByFaction;
    std::set<uint64_t> blasts;
    std::map<uint64_t, std::string> launcherRounds;  // GL40s: the run of RoundsLoaded values, "1" "0" ...

    void Look(const nlohmann::json& dump) {
        for (const auto& o : dump["objects"]) {
            const uint64_t id = o["id"];
            const auto& parts = o["components"];
            if (parts.contains("Grenade")) grenadesByFaction[parts["Grenade"]["Faction"]].insert(id);
            if (o["name"].get<std::string>().find("Explosion") != std::string::npos) blasts.insert(id);
            if (!parts.contains("BotBase") || parts["BotBase"]["Type"] != "GL40") continue;
            const std::string rounds = std::to_string(parts["BotBase"]["Ints"]["RoundsLoaded"].get<int>());
            std::string& run = launcherRounds[id];
            if (run.empty() || run.back() != rounds.back()) run += rounds;
        }
    }
};

}  // namespace

TEST(LauncherBattle, LaunchesBlastsAndReloadsShowInTheDump) {
    scene_tests::Field f(24);
    MakePeaceAmongTheArmies(*f.data);
    auto place = [&f](BotFaction side, BotType kind, glm::vec3 at) {
        f.Place(side, kind, at).Boolean[BotBool::FireAtWill] = true;  // as placement does
    };
    place(BotFaction::GUR, BotType::GL40, {-30, 0, -8});
    place(BotFaction::GUR, BotType::GL40, {-30, 0, 8});
    place(BotFaction::PSA, BotType::GL40PSA, {-30, 0, 0});
    place(BotFaction::GUR, BotType::M4GL, {-32, 0, -12});
    place(BotFaction::APR, BotType::AKMGL, {-32, 0, -4});
    place(BotFaction::APR, BotType::AK12GL, {-32, 0, 4});
    place(BotFaction::PSA, BotType::MK16GL, {-32, 0, 12});
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            place(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {25.0f + 3 * i, 0, -12.0f + 8 * j});

    Seen seen;
    for (int frame = 1; frame <= 8 * 60; ++frame) {
        f.scene.Step(scene_tests::kFrame);
        if (frame % 6 == 0) seen.Look(engine::DumpScene(f.scene));
    }

    for (const char* army : {"GUR", "APR", "PSA"})
        EXPECT_FALSE(seen.grenadesByFaction[army].empty()) << army << " launched nothing";
    EXPECT_GE(seen.grenadesByFaction["APR"].size(), 2u) << "both AK twins launch";
    EXPECT_GE(seen.blasts.size(), 3u);
    ASSERT_EQ(seen.launcherRounds.size(), 2u);
    for (const auto& [id, run] : seen.launcherRounds)
        EXPECT_NE(run.find("101"), std::string::npos) << "GL40 " << id << " rounds went " << run;
    EXPECT_GT(f.data->TheInts[DataInt::DeathCount + static_cast<int>(BotFaction::ZOMBIE)], 0);
}
