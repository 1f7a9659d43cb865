// The soak's script: whatever the camera does, no press or click reaches an
// element that leaves the battle or clears it, but the clear at its beats.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "scene/scenes.h"
#include "tools/input_scripts.h"

namespace {

using nlohmann::json;

// The elements, by the labels the player reads on them, and their screen
// rectangles (with their parts) with every page open.
struct OffPlan {
    engine::Scene scene{1};
    std::set<std::string> names;
    std::vector<engine::ui::Rect> rects;
    std::string clear;

    OffPlan() {
        scene::BuildScene(scene, "battle");
        scene.ForEachObject([](engine::GameObject& o) { o.SetActive(true); });
        const std::set<std::string> labels = {"系统", "返回菜单", "退出游戏", "清除全部", "清除单位"};
        std::vector<engine::GameObject*> found;
        scene.ForEachObject([&](engine::GameObject& o) {
            const auto* text = o.GetComponent<engine::ui::Text>();
            if (!text || !labels.contains(text->text)) return;
            engine::GameObject* button = &o;
            while (button && !HandlesPointer(*button)) button = button->Parent();
            if (!button) return;  // a title
            names.insert(button->Name());
            if (text->text == "清除全部") clear = button->Name();
            found.push_back(button);
        });
        for (engine::GameObject* button : found) AddRects(*button);
    }
    static bool HandlesPointer(const engine::GameObject& o) {
        for (const auto& c : o.Components())
            if (c->HandlesPointer()) return true;
        return false;
    }
    void AddRects(engine::GameObject& o) {
        if (auto r = engine::ui::UiSystem::Of(scene).ScreenRect(o)) rects.push_back(*r);
        for (engine::GameObject* child : o.Children()) AddRects(*child);
    }
    bool Covers(glm::vec2 p) const {
        for (const auto& r : rects)
            if (r.Contains(p)) return true;
        return false;
    }
};

glm::vec2 Point(const json& p) { return {p.at(0).get<float>(), p.at(1).get<float>()}; }

}  // namespace

TEST(SoakScript, NoPressLeavesOrClearsTheBattleOffTheBeat) {
    OffPlan off;
    ASSERT_EQ(off.names.size(), 5u);
    ASSERT_FALSE(off.clear.empty());
    engine::ui::UiSystem& ui = engine::ui::UiSystem::Of(off.scene);
    const double seconds = 180.0;
    const json events = scripts::SoakScript(11, 30000, seconds);
    std::vector<std::string> stray;
    int clears = 0;
    for (const json& e : events) {
        if (e.contains("press")) {
            // A world point lies under whatever the camera puts there.
            const json& at = e.at("press");
            if (!at.contains("screen") || off.Covers(Point(at.at("screen")))) stray.push_back(e.dump());
        }
        if (!e.contains("click")) continue;
        const std::string target = e.at("click").get<std::string>();
        if (target == off.clear && std::fmod(e.at("at").get<double>(), scripts::kClearBeat) == 0.0) {
            ++clears;
            continue;
        }
        // A click lands at the element's centre, on whatever lies on top there.
        const engine::GameObject* o = off.scene.FindByName(target);
        const auto r = o ? ui.ScreenRect(*o) : std::nullopt;
        if (off.names.contains(target) || (r && off.Covers(r->Centre()))) stray.push_back(e.dump());
    }
    EXPECT_TRUE(stray.empty()) << stray.size() << " stray events, the first " << stray.front();
    EXPECT_EQ(clears, static_cast<int>(std::ceil(seconds / scripts::kClearBeat)) - 1);
}
