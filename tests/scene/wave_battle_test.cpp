// A battle driven by waves alone, from a fixed seed: the script opens the wave
// page and switches waves on. Units of all four factions arrive, idle ones
// patrol, they fight, and the dumps' counts agree with the registry's.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/headless.h"
#include "engine/scene.h"
#include "engine/ui/ui_system.h"
#include "scene/scenes.h"
#include "support/temp_path.h"

namespace {

const std::filesystem::path kScript = std::filesystem::path(SANDBOX_DOCS_DIR) / "waves-battle.json";

// The full five minutes, or a minute in the slower checked builds.
#ifdef NDEBUG
constexpr double kSeconds = 300.0;
#else
constexpr double kSeconds = 60.0;
#endif

using Counts = std::map<std::string, int>;  // by faction word as in the unit names

std::string FactionOf(const nlohmann::json& unit) {
    const std::string name = unit["name"];
    const std::string word = name.substr(0, name.find(' '));
    return word == "Zombie" ? "ZOMBIE" : word;
}

struct Tally {
    Counts alive, dead, aliveCount, deathCount;
    int idlePatrolling = 0;  // live units with no target walking at a slow patrol pace
};

Tally Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    const nlohmann::json d = nlohmann::json::parse(in);
    Tally t;
    for (const auto& o : d["objects"]) {
        if (o["tag"] == "Bot") {
            ++t.alive[FactionOf(o)];
            const auto& c = o["components"];
            const float speed = c["NavAgent"]["speed"];
            // Only the slow patrol pace is drawn from [1, 3] as a fraction.
            if (!c["BotBase"]["Boolean"]["HasTarget"] && speed > 1.0f && speed < 3.0f && speed != 2.0f)
                ++t.idlePatrolling;
        }
        if (o["tag"] == "Bot Death") ++t.dead[FactionOf(o)];
        if (o["tag"] == "Data System") {
            const auto& data = o["components"]["DataSystem"];
            for (const auto& [f, n] : data["AliveCount"].items()) t.aliveCount[f] = n;
            for (const auto& [f, n] : data["DeathCount"].items()) t.deathCount[f] = n;
        }
    }
    return t;
}

int Of(const Counts& c, const std::string& f) { return c.count(f) ? c.at(f) : 0; }

TEST(WaveBattle, FactionsArriveInWavesPatrolAndFightWithCountsAsTheRegistryKeeps) {
    engine::Scene scene(5);
    ASSERT_TRUE(scene::BuildScene(scene, "battle"));
    engine::ui::UiSystem::Of(scene);
    const test_support::ScratchDir dir("wave_battle_test");
    engine::HeadlessOptions run;
    run.seconds = kSeconds;
    run.scriptPath = kScript.string();
    run.dumpPath = (dir / "waves.json").string();
    run.dumpTimes = {9.5, 13.0, 50.0};
    ASSERT_EQ(engine::RunHeadless(scene, run), 0);

    const char* factions[] = {"GUR", "APR", "PSA", "ZOMBIE"};
    const Tally before = Read(dir / "waves-9.5.json");
    EXPECT_TRUE(before.alive.empty());  // the first waves come at 10 s
    const Tally first = Read(dir / "waves-13.json");
    for (const char* f : factions) EXPECT_GT(Of(first.alive, f) + Of(first.dead, f), 0) << f;
    EXPECT_GT(first.idlePatrolling, 0);

    // No corpse is removed before 60 s, so the corpses are the deaths, but for
    // boomer zombies, which leave none.
    const Tally mid = Read(dir / "waves-50.json");
    for (const char* f : factions) {
        EXPECT_EQ(Of(mid.alive, f), Of(mid.aliveCount, f)) << f;
        if (std::string(f) == "ZOMBIE") EXPECT_LE(Of(mid.dead, f), Of(mid.deathCount, f));
        else EXPECT_EQ(Of(mid.dead, f), Of(mid.deathCount, f)) << f;
        // Later waves came: more than the first wave of the faction took part.
        EXPECT_GT(Of(mid.alive, f) + Of(mid.dead, f), Of(first.alive, f) + Of(first.dead, f)) << f;
    }
    int deaths = 0;
    for (const char* f : factions) deaths += Of(mid.deathCount, f);
    EXPECT_GT(deaths, 0);

    const Tally last = Read(dir / "waves.json");
    for (const char* f : factions) EXPECT_EQ(Of(last.alive, f), Of(last.aliveCount, f)) << f;
}

}  // namespace
