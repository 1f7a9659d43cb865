// The battle's interface as drawn at the start: each panel in its corner of the
// screen, none over another, the day-night tint under all of them, and each unit
// button in its faction's colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/display.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "scene/assets/faction_colours.h"
#include "scene/unit_roster.h"
#include "shell_world.h"
#include "units/bot_base.h"

namespace {

enum class Corner { TopLeft, TopRight, BottomLeft };

// The name is the scene object's name, used to find it, so renaming the object in the scene means
// changing it here too.
struct Panel {
    const char* name;
    Corner corner;
};

// What the battle shows before anything is picked or selected.
const std::vector<Panel>& StartPanels() {
    static const std::vector<Panel> panels = {
        {"Unit Panel", Corner::TopLeft},          {"Clear Button", Corner::TopRight},
        {"Main Control Button", Corner::TopRight}, {"Clock Bar", Corner::TopRight},
        {"Faction Counts", Corner::TopRight},      {"Move Joystick Base", Corner::BottomLeft},
    };
    return panels;
}

// On screen, its centre in the corner's quarter.
bool InCorner(const engine::ui::Rect& r, Corner c, glm::vec2 screen) {
    // Screen y grows downward, so the top half has the smaller y. On an 844 x 390 screen the
    // middle is (422, 195), and a top right panel needs its centre at x above 422 and y below 195.
    // A centre exactly on a middle line belongs to no corner.
    const glm::vec2 middle = 0.5f * screen, centre = r.Centre();
    const bool onScreen = r.min.x >= 0.0f && r.min.y >= 0.0f && r.max.x <= screen.x && r.max.y <= screen.y;
    switch (c) {
        case Corner::TopLeft: return onScreen && centre.x < middle.x && centre.y < middle.y;
        case Corner::TopRight: return onScreen && centre.x > middle.x && centre.y < middle.y;
        case Corner::BottomLeft: return onScreen && centre.x < middle.x && centre.y > middle.y;
    }
    // Reached only for a value outside the enum, as each named corner returns above.
    return false;
}

// Two rectangles overlap when their spans cross on both axes. The comparisons are strict, so
// panels that merely share an edge do not count as overlapping.
bool Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

TEST(BattleLayout, EachStartPanelLiesInItsCornerAndNoneCoversAnother) {
    for (const glm::vec2 screen : {glm::vec2(844, 390), glm::vec2(1280, 720), glm::vec2(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + " x " + std::to_string(static_cast<int>(screen.y)));
        // Each screen size gets a fresh world, and the size is set before the frame runs, so no
        // panel keeps a place worked out for another screen.
        shell_tests::ShellWorld w("battle");
        engine::Display::Of(w.scene).screenSize = screen;
        w.Frames(1);
        auto& ui = engine::ui::UiSystem::Of(w.scene);
        std::vector<engine::ui::Rect> rects;
        for (const Panel& p : StartPanels()) {
            const engine::GameObject* o = w.scene.FindByName(p.name);
            ASSERT_NE(o, nullptr) << p.name;
            const auto rect = ui.ScreenRect(*o);
            // An element without a rectangle is not shown. The ASSERT also keeps rects in step
            // with StartPanels(), which the messages below index by the same i and j.
            ASSERT_TRUE(rect.has_value()) << p.name << " is not shown";
            EXPECT_TRUE(InCorner(*rect, p.corner, screen))
                << p.name << " at " << rect->min.x << ", " << rect->min.y << " .. " << rect->max.x << ", " << rect->max.y;
            rects.push_back(*rect);
        }
        // Starting j after i compares each pair once and never a panel with itself: six panels
        // make 15 pairs.
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(Overlap(rects[i], rects[j])) << StartPanels()[i].name << " and " << StartPanels()[j].name;
    }
}

// The layout list is in drawing order, so its first element lies under the rest. It must not be
// empty, because front() on an empty vector is undefined.
TEST(BattleLayout, TheDayNightTintIsDrawnUnderEveryPanel) {
    shell_tests::ShellWorld w("battle");
    w.Frames(1);
    const std::vector<engine::ui::LaidOutElement>& layout = engine::ui::UiSystem::Of(w.scene).Layout();
    ASSERT_FALSE(layout.empty());
    EXPECT_EQ(layout.front().object->Name(), "Sun Tint") << "drawn first, so every panel lies over it";
}

// Walks the roster instead of a list of its own, so a unit added there is checked here as well.
// The colour is looked up by the faction's index and must match exactly.
TEST(BattleLayout, EachUnitButtonWearsItsFactionsColour) {
    shell_tests::ShellWorld w("battle");
    for (const scene::RosterEntry& e : scene::SpawnButtons()) {
        const engine::GameObject* button = w.scene.FindByName(e.buttonName);
        ASSERT_NE(button, nullptr) << e.buttonName;
        const auto* image = button->GetComponent<engine::ui::Image>();
        ASSERT_NE(image, nullptr) << e.buttonName;
        EXPECT_EQ(image->color, scene::assets::FactionButtonColour(units::Index(e.faction))) << e.buttonName;
    }
}
