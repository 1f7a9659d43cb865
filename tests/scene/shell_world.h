#pragma once
// A headless run of a scene from the list, for the application shell's tests:
// 60 Hz frames, clicks on interface elements through the pointer router as the
// mouse's, and counts of objects by name or tag.
#include <string>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "scene/interface_parts.h"
#include "scene/scenes.h"

namespace shell_tests {

inline constexpr float kFrame = 1.0f / 60.0f;

struct ShellWorld {
    engine::Scene scene;

    explicit ShellWorld(const std::string& name, uint64_t seed = 5) : scene(seed) {
        EXPECT_TRUE(scene::BuildScene(scene, name));
        engine::ui::UiSystem::Of(scene);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
    // Long enough for the shell's delay to run out.
    void AfterDelay() { Frames(20); }

    void Click(const std::string& name) {
        engine::GameObject* o = scene.FindByName(name);
        ASSERT_NE(o, nullptr) << name;
        auto& ui = engine::ui::UiSystem::Of(scene);
        const auto centre = ui.ElementCentre(*o);
        ASSERT_TRUE(centre.has_value()) << name << " is not shown";
        ui.PointerDown(*centre);
        ui.PointerUp(*centre);
    }
    bool Shown(const std::string& name) const {
        engine::GameObject* o = scene.FindByName(name);
        return o && o->ActiveInHierarchy();
    }
    engine::ui::Text& Label(const std::string& button) {
        engine::ui::Text* t = scene::ButtonLabel(*scene.FindByName(button));
        EXPECT_NE(t, nullptr) << button;
        return *t;
    }
    int Count(const std::string& name) const {
        int n = 0;
        scene.ForEachObject([&](engine::GameObject& o) { n += o.Name() == name; });
        return n;
    }
};

}  // namespace shell_tests
