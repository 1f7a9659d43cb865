// The headless runner plays the placement script of the battle screenshot:
// unit buttons clicked, the map tapped (with left Shift for groups of four);
// the dump shows every unit it asked for.
#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/headless.h"
#include "engine/scene.h"
#include "engine/ui/ui_system.h"
#include "scene/scenes.h"
#include "support/temp_path.h"

namespace {

const std::filesystem::path kScript = std::filesystem::path(SANDBOX_DOCS_DIR) / "battle-placement.json";

}  // namespace

TEST(BattleScript, ClicksAndTapsPlaceTheUnitsInTheDump) {
    engine::Scene scene(3);
    ASSERT_TRUE(scene::BuildScene(scene, "battle"));
    engine::ui::UiSystem::Of(scene);
    const test_support::ScratchDir dir("battle_script_test");
    const std::filesystem::path dump = dir / "end.json";
    engine::HeadlessOptions run;
    run.seconds = 2.0;
    run.scriptPath = kScript.string();
    run.dumpPath = dump.string();
    ASSERT_EQ(engine::RunHeadless(scene, run), 0);

    std::ifstream in(dump);
    const nlohmann::json d = nlohmann::json::parse(in);
    std::map<std::string, int> placed;  // by template name, live or dead
    nlohmann::json spawn;
    for (const auto& o : d["objects"]) {
        if (o["tag"] == "Bot" || o["tag"] == "Bot Death") placed[o["name"]] += 1;
        if (o["tag"] == "Spawn System") spawn = o["components"]["SpawnSystem"];
    }
    const std::map<std::string, int> expected = {
        {"GUR Melee", 1}, {"APR Shield", 1}, {"Zombie Speediness", 4}, {"GUR M4", 4},
        {"APR AKM", 1},   {"PSA MK-18", 1},  {"PSA MK-16", 1},
    };
    EXPECT_EQ(placed, expected);
    // The last button armed its kind with no tap after it.
    EXPECT_EQ(spawn["Armed"], "Zombie Coffin");
    EXPECT_EQ(spawn["AllowSpawn"], true);
}
