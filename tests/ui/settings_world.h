#pragma once
// The battle interface over the control test world, with presses and clicks
// on the settings pages' elements by name.
#include <string>

#include <gtest/gtest.h>

#include "control/control_test_world.h"
#include "engine/ui/text.h"

namespace ui_tests {

struct SettingsWorld : control_tests::ControlWorld {
    // Opens a settings page by its button ("Auto Spawn Settings Page Opener", "Patrol Settings Page Opener").
    void Open(const std::string& opener) {
        Click(opener);
        Frames(1);  // the page's scripts start
    }
    // The pointer goes down on an element and stays down.
    void PressOn(const std::string& name) {
        engine::GameObject* o = scene.FindByName(name);
        ASSERT_NE(o, nullptr) << name;
        const auto centre = Router().ElementCentre(*o);
        ASSERT_TRUE(centre.has_value()) << name << " is not shown";
        Router().PointerDown(*centre);
    }
    void ReleaseOn(const std::string& name) {
        const auto centre = Router().ElementCentre(*scene.FindByName(name));
        Router().PointerUp(*centre);
    }
    engine::ui::Text& TextOf(const std::string& name) {
        engine::GameObject* o = scene.FindByName(name);
        EXPECT_NE(o, nullptr) << name;
        if (auto* t = o->GetComponent<engine::ui::Text>()) return *t;
        return *o->Children().front()->GetComponent<engine::ui::Text>();
    }
    bool IsShown(const std::string& name) const { return scene.FindByName(name)->ActiveSelf(); }
};

}  // namespace ui_tests
