/*
 * Drives the demo scene through scripted button clicks and one direct pointer tap, then reads the
 * outcome from components looked up by object name. The three parts run in one world and in this
 * order: the second script counts on a clock already past zero, and the tap aims at a place the
 * figure reached during the earlier steps. Each part steps the world far enough for its effect to
 * appear or to expire.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/input_script.h"
#include "engine/render/ground_renderer.h"
#include "engine/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "scene/scenes.h"

TEST(DemoScene, ButtonsChangeTheLabelAndTheGroundAndTappedFiguresAnswer) {
    engine::Scene world(3);
    ASSERT_TRUE(scene::BuildScene(world, "demo"));
    engine::ui::UiSystem::Of(world);
    engine::InputScript script = engine::InputScript::FromJson(nlohmann::json::parse(R"([
        {"at": 0.5, "click": "Change Text Button"},
        {"at": 0.6, "click": "Ground Button"},
        {"at": 0.7, "click": "Change Text Button"}
    ])"));
    const float dt = 1.0f / 60;
    for (int i = 0; i < 60; ++i) {
        // The script is given the time at which the coming step ends, so a click due within that
        // step is applied before it runs.
        script.ApplyDue(world, world.Time() + dt);
        world.Step(dt);
    }
    EXPECT_EQ(world.FindByName("Greeting")->GetComponent<engine::ui::Text>()->text, "已点击 2 次\nClicked 2 times");
    EXPECT_EQ(world.FindByName("Ground Button Text")->GetComponent<engine::ui::Text>()->text, "雪原地图");
    EXPECT_EQ(world.FindByName("Ground")->GetComponent<engine::GroundRenderer>()->material.name, "snow");

    // Every click plays the click sound; the sound object goes when its clip ends.
    script = engine::InputScript::FromJson(nlohmann::json::parse(R"([{"at": 0, "click": "Shadow Button"}])"));
    // The world's clock already stands near 1 s, so a click due at 0 is applied by this single
    // call.
    script.ApplyDue(world, world.Time());
    world.Step(dt);
    const engine::GameObject* click = world.FindByName("Demo Click Sound");
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->GetComponent<engine::AudioSource>()->IsPlaying());
    for (int i = 0; i < 120; ++i) world.Step(dt);
    EXPECT_EQ(world.FindByName("Demo Click Sound"), nullptr);

    // A tap on a figure, where it stands now, pops a label over it.
    auto& ui = engine::ui::UiSystem::Of(world);
    const glm::vec3 at = world.FindByName("Figure 6")->GetTransform().Position();
    const auto screen = ui.WorldToScreen(at);
    ASSERT_TRUE(screen);
    ui.PointerDown(*screen);
    // Press and release at one point, with no step between them, make the tap; the label must
    // exist before the world steps again.
    ui.PointerUp(*screen);
    EXPECT_NE(world.FindByName("demo hit label"), nullptr);
    for (int i = 0; i < 70; ++i) world.Step(dt);
    EXPECT_EQ(world.FindByName("demo hit label"), nullptr) << "the label fades and goes";
}
