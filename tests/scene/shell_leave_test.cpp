// Leaving the battle: the menu button changes to the menu after the shell's
// delay, destroying every object and running sequence, and the menu's battle
// button builds a battle like a fresh one, statistics from the scene's values
// again. The exit button ends a headless run after its delay, the first of
// two taps deciding when; an unknown scene name ends the run with code 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "control/scene_change.h"
#include "control/service_tags.h"
#include "control/spawn_system.h"
#include "engine/dump.h"
#include "engine/headless.h"
#include "scene/interface_shell.h"
#include "shell_world.h"
#include "units/data_slots.h"
#include "units/data_system.h"
#include "support/temp_path.h"

using shell_tests::ShellWorld;

namespace {

// What a fresh scene fixes: every object's number, name, tag and switch.
nlohmann::json Skeleton(engine::Scene& scene) {
    nlohmann::json out = nlohmann::json::array();
    const nlohmann::json dump = engine::DumpScene(scene);
    for (const auto& o : dump["objects"])
        out.push_back({o["id"], o["name"], o["tag"], o["active"], o.value("parent", -1)});
    return out;
}

nlohmann::json RegistryDump(engine::Scene& scene) {
    nlohmann::json out;
    scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag)->Dump(out);
    return out;
}

// Steps until the battle's registry stands (the load runs at a frame's end).
void StepUntilBattle(ShellWorld& w) {
    for (int i = 0; i < 60 && !w.scene.FindWithTag(units::kDataSystemTag); ++i) w.Frames(1);
    ASSERT_NE(w.scene.FindWithTag(units::kDataSystemTag), nullptr);
}

}  // namespace

TEST(ShellSceneChange, TheMenuAndBackRebuildAFreshBattle) {
    ShellWorld w("battle");
    w.Frames(1);
    auto* spawn = w.scene.FindComponentWithTag<control::SpawnSystem>(control::kSpawnSystemTag);
    for (int k : {7, 12, 27}) w.scene.Instantiate(*spawn->TheBots[k], {2000.0f + k, 0.0f, 1000.0f});
    auto* data = w.scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
    data->TheInts[units::DataInt::DeathCount] = 9;
    data->TheInts[units::DataInt::KillMatrix + 1] = 4;
    w.Frames(30);
    ASSERT_GT(w.scene.Sequences().Count(), 0u);
    ASSERT_EQ(RegistryDump(w.scene)["TheInts"][units::DataInt::AliveCount + 3], 1);
    std::vector<engine::Ref<engine::GameObject>> before;
    w.scene.ForEachObject([&](engine::GameObject& o) { before.emplace_back(&o); });

    w.Click("System Page Opener");
    w.Click("Menu Button");
    w.Frames(1);
    EXPECT_TRUE(before.front()) << "the change waits for its delay";
    w.AfterDelay();
    for (const auto& o : before) EXPECT_FALSE(o) << "an object of the battle outlived the change";
    EXPECT_EQ(w.scene.FindWithTag(units::kDataSystemTag), nullptr);
    EXPECT_EQ(w.scene.FindAllWithTag("Bot").size(), 0u);
    ASSERT_NE(w.scene.FindByName("Battle Button"), nullptr);

    w.Click("Battle Button");
    StepUntilBattle(w);
    EXPECT_EQ(w.scene.Sequences().Count(), 0u) << "no sequence of the menu or the old battle is left";
    ShellWorld fresh("battle");
    EXPECT_EQ(Skeleton(w.scene), Skeleton(fresh.scene));
    w.Frames(10);
    fresh.Frames(10);
    EXPECT_EQ(Skeleton(w.scene), Skeleton(fresh.scene));
    EXPECT_EQ(RegistryDump(w.scene), RegistryDump(fresh.scene)) << "statistics start from the scene's values";
    EXPECT_EQ(w.scene.Sequences().Count(), fresh.scene.Sequences().Count());
    EXPECT_EQ(w.scene.FindAllWithTag("Music").size(), 1u);
}

TEST(ShellExit, TheExitButtonEndsAHeadlessRunAfterItsDelayFirstTapDeciding) {
    struct Case {
        const char* scene;
        const char* script;  // two taps on the exit button, at 0.6 and 0.8 s
    };
    // The battle's exit button is on the system page; the menu's is in view.
    const Case cases[] = {
        {"battle", R"([{"at": 0.5, "click": "System Page Opener"},
                       {"at": 0.6, "click": "Exit Button"}, {"at": 0.8, "click": "Exit Button"}])"},
        {"menu", R"([{"at": 0.6, "click": "Exit Button"}, {"at": 0.8, "click": "Exit Button"}])"},
    };
    const test_support::ScratchDir dir("shell_exit_test");
    for (const Case& c : cases) {
        ShellWorld w(c.scene);
        std::ofstream(dir / "exit.json") << c.script;
        engine::HeadlessOptions run;
        run.seconds = 30.0;
        run.scriptPath = (dir / "exit.json").string();
        run.dumpPath = (dir / "end.json").string();
        ASSERT_EQ(engine::RunHeadless(w.scene, run), 0) << c.scene;
        EXPECT_NEAR(w.scene.Time(), 0.6 + scene::kShellDelay, 1.5 * shell_tests::kFrame) << c.scene;
        std::ifstream in(dir / "end.json");
        EXPECT_NEAR(nlohmann::json::parse(in)["time"].get<double>(), w.scene.Time(), 1e-9)
            << "the final dump is written";
    }
}

TEST(ShellExit, AnUnknownSceneNameEndsTheRunWithCode1) {
    ShellWorld w("menu");
    w.Frames(1);
    auto& change = w.scene.CreateObject("Bad Change").AddComponent<control::SceneChange>();
    change.SceneName = {"nowhere"};
    change.ChangeToScene0();
    testing::internal::CaptureStderr();
    w.AfterDelay();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "no scene named \"nowhere\"\n");
    EXPECT_TRUE(w.scene.App().QuitRequested());
    EXPECT_EQ(w.scene.App().ExitCode(), 1);
}
