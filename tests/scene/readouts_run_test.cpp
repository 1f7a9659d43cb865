// A headless battle with the readouts script: the clock advances, the pause
// holds every unit still for ten seconds and lets them go, and the statistics
// and faction texts in the dump agree with the registry's counters.
#include <filesystem>
#include <fstream>
#include <map>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/headless.h"
#include "engine/scene.h"
#include "engine/ui/ui_system.h"
#include "scene/scenes.h"
#include "support/temp_path.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json Read(const fs::path& p) {
    std::ifstream in(p);
    return json::parse(in);
}

// Matches any top-level string field, here "tag" or "name", and returns the first hit as a pointer
// into the dump. A null result is also used as proof that no such object exists.
const json* Find(const json& dump, const std::string& key, const std::string& value) {
    for (const auto& o : dump["objects"])
        if (o[key] == value) return &o;
    return nullptr;
}

float SunAngle(const json& dump) { return (*Find(dump, "tag", "Sun System"))["components"]["Sun"]["Floats"][0]; }

// Keyed by object id, so a unit can be compared between two dumps whatever their order, and a unit
// that is gone shows up as a missing key.
std::map<int, glm::vec3> UnitPositions(const json& dump) {
    std::map<int, glm::vec3> out;
    for (const auto& o : dump["objects"])
        if (o["tag"] == "Bot") out[o["id"]] = {o["position"][0], o["position"][1], o["position"][2]};
    return out;
}

// Counts the units whose flag equals the argument, so zero for false means that no unit is left
// unfrozen. A dump without units gives zero as well.
int CountFrozen(const json& dump, bool frozen) {
    int n = 0;
    for (const auto& o : dump["objects"])
        if (o["tag"] == "Bot" && o["components"]["BotBase"]["Boolean"]["UnitFrozen"] == frozen) ++n;
    return n;
}

// The text of the label under the named element, or the element's own text.
std::string TextOf(const json& dump, const std::string& name) {
    // The element's own text wins; otherwise the first direct child with a Text is taken, and
    // deeper descendants are not searched. The named element must exist.
    const json& o = *Find(dump, "name", name);
    if (o["components"].contains("Text")) return o["components"]["Text"]["text"];
    for (const auto& c : dump["objects"])
        if (c.contains("parent") && c["parent"] == o["id"] && c["components"].contains("Text"))
            return c["components"]["Text"]["text"];
    return "";
}

TEST(ReadoutsRun, ClockPauseAndStatisticsInTheDump) {
    engine::Scene scene(5);
    ASSERT_TRUE(scene::BuildScene(scene, "battle"));
    engine::ui::UiSystem::Of(scene);
    const test_support::ScratchDir out("readouts_run_test");
    engine::HeadlessOptions run;
    run.seconds = 20.0;
    run.scriptPath = (std::filesystem::path(SANDBOX_DOCS_DIR) / "readouts.json").string();
    run.dumpPath = (out / "end.json").string();
    run.dumpTimes = {1.9, 2.1, 4.0, 11.9, 15.0};  // the pause runs from 2 s to 12 s
    ASSERT_EQ(engine::RunHeadless(scene, run), 0);
    const json before = Read(out / "end-1.9.json"), early = Read(out / "end-2.1.json"),
               landed = Read(out / "end-4.json"), late = Read(out / "end-11.9.json"),
               after = Read(out / "end-15.json"), end = Read(out / "end.json");

    EXPECT_GT(SunAngle(before), 30.0f) << "the clock ran from 08:00";
    // Exact equality is right here: a stopped clock leaves the same number in both dumps, 9.8 s
    // apart.
    EXPECT_EQ(SunAngle(early), SunAngle(late));
    EXPECT_GT(SunAngle(after), SunAngle(late));

    // Bullets already in flight still land and nudge whom they hit; once
    // they are gone nothing moves but bodies settling by a hair.
    EXPECT_EQ(CountFrozen(early, false), 0);
    // With no bullet left at 4 s, that dump can serve as the baseline for the positions; the one
    // at 2.1 s could still be followed by hits.
    EXPECT_EQ(Find(landed, "tag", "Bullet"), nullptr);
    const auto held = UnitPositions(landed), still = UnitPositions(late);
    // Without this minimum the frozen counts and the loop below would pass on an empty map.
    ASSERT_GE(held.size(), 4u);
    EXPECT_EQ(CountFrozen(late, false), 0);
    for (const auto& [id, p] : held) {
        // Asserted before still.at(id), which would throw for a unit missing from the later dump.
        ASSERT_TRUE(still.count(id)) << "unit " << id << " lost during the pause";
        EXPECT_LT(glm::distance(p, still.at(id)), 0.01f) << "unit " << id;
    }
    EXPECT_EQ(CountFrozen(after, true), 0);

    const json& registry = (*Find(end, "tag", "Data System"))["components"]["DataSystem"];
    const char* factions[] = {"GUR", "APR", "PSA", "ZOMBIE"};
    int allDeaths = 0;
    // Summed before the columns are built, because the first column ends with the total over all
    // factions.
    for (const char* f : factions) allDeaths += registry["DeathCount"][f].get<int>();
    for (int f = 0; f < 4; ++f) {
        const char* me = factions[f];
        int kills = 0;
        // The matrix is indexed by victim, then killer. If GUR killed 2 APR and 1 ZOMBIE,
        // [APR][GUR] is 2 and [ZOMBIE][GUR] is 1, giving 3 kills for GUR; deaths within a faction
        // count too.
        for (const char* victim : factions) kills += registry["KillMatrix"][victim][me].get<int>();
        // Rebuilds the expected label in display order: name, alive, kills, deaths, then losses to
        // each killer, damage dealt and, in column 0 only, all deaths. Entries are separated by a
        // blank line, so order and spacing must match the interface exactly.
        std::string column = fmt::format("{}\n\n{}\n\n{}\n\n{}", me, registry["AliveCount"][me].get<int>(), kills,
                                         registry["DeathCount"][me].get<int>());
        for (const char* killer : factions) column += fmt::format("\n\n{}", registry["KillMatrix"][me][killer].get<int>());
        column += fmt::format("\n\n{}", registry["DamageDealt"][me].get<int>());
        if (f == 0) column += fmt::format("\n\n{}", allDeaths);
        EXPECT_EQ(TextOf(end, fmt::format("Statistics Column {}", f)), column);
        const std::string count = TextOf(end, fmt::format("Faction Count {}", f));
        // The leading space keeps an alive count of 5 from being found inside 15.
        EXPECT_NE(count.find(fmt::format(" {}", registry["AliveCount"][me].get<int>())), std::string::npos) << count;
    }
    EXPECT_GT(allDeaths, 0) << "the script's fight should have cost lives";
}

}  // namespace
