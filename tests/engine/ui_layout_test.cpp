/*
 * Builds a small canvas in a real scene and checks where its elements land on screen, how the
 * canvas scale follows the screen size, and how screen points turn back into element units.
 * LayoutScene places elements in canvas units with y up; its Ui method then sets the screen size
 * and returns the UiSystem that answers the queries. The elements exist before that size is set,
 * so the tests rely on positions being worked out for the size in force when asked. Expected
 * rectangles are in pixels with y down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/display.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A canvas for 1920 x 1080 with a top-left panel, a child stretched inside it,
// a bottom-right badge and a pad anchored bottom-left.
struct LayoutScene {
    Scene scene;
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;

    // The order of creation matters: the drawing-order test expects Panel, Badge and Pad in the
    // order they are made here.
    LayoutScene() {
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        // Anchor (0, 1) is the canvas's top-left corner and y points up, so (30, -30) means 30
        // right and 30 down. At 1920 x 1080 the panel spans x 30 to 690 and y 30 to 450 on screen.
        panel = &Add("Panel", *canvas, {0, 1}, {30, -30}, {660, 420});
        // Stretch replaces the zero size with a margin of 10 units on each side of the panel: 30 +
        // 10 = 40 and 690 - 10 = 680 across.
        Add("Inset", *panel, {0, 0}, {0, 0}, {0, 0}).GetComponent<RectTransform>()->Stretch(10);
        // The anchor also picks the corner of the element that is placed: the badge's right edge
        // is at 1920 - 50 = 1870 and its bottom at 1080 - 50 = 1030.
        Add("Badge", *canvas, {1, 0}, {-50, 50}, {200, 100});
        Add("Pad", *canvas, {0, 0}, {300, 300}, {400, 400});
    }
    GameObject& Add(const std::string& name, GameObject& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
        GameObject& o = scene.CreateObject(name, &parent);
        o.AddComponent<RectTransform>().Place(anchor, pos, size);
        o.AddComponent<ui::Image>();
        return o;
    }
    UiSystem& Ui(glm::vec2 screen) {
        Display::Of(scene).screenSize = screen;
        return UiSystem::Of(scene);
    }
};

// The tolerance of 0.05 pixel leaves room for expected values written to three decimals, such as
// 26.667 for 40 * 2/3.
void ExpectRect(const Rect& r, glm::vec2 min, glm::vec2 max, const std::string& what) {
    EXPECT_NEAR(r.min.x, min.x, 0.05f) << what;
    EXPECT_NEAR(r.min.y, min.y, 0.05f) << what;
    EXPECT_NEAR(r.max.x, max.x, 0.05f) << what;
    EXPECT_NEAR(r.max.y, max.y, 0.05f) << what;
}

}  // namespace

TEST(UiLayout, ElementsFollowTheirAnchorsUnderEachScreenSize) {
    struct Case {
        glm::vec2 screen;
        const char* element;
        glm::vec2 min, max;  // screen pixels, top-left origin
    };
    const float s = 1000.0f / 1440.0f;  // 1000 x 1000: the geometric mean of the width and height ratios
    // At 1000 x 1000 the canvas is 1000 / s = 1440 units wide, so the badge runs from 1440 - 50 -
    // 200 = 1190 to 1390 units across. Its vertical position counts from the bottom, hence 1000
    // minus the scaled offset.
    const std::vector<Case> cases = {
        {{1920, 1080}, "Panel", {30, 30}, {690, 450}},
        {{1920, 1080}, "Inset", {40, 40}, {680, 440}},
        {{1920, 1080}, "Badge", {1670, 930}, {1870, 1030}},
        {{1920, 1080}, "Pad", {300, 380}, {700, 780}},
        {{1280, 720}, "Panel", {20, 20}, {460, 300}},
        {{1280, 720}, "Inset", {26.667f, 26.667f}, {453.333f, 293.333f}},
        {{1280, 720}, "Badge", {1113.333f, 620}, {1246.667f, 686.667f}},
        {{1000, 1000}, "Badge", {1190 * s, 1000 - 150 * s}, {1390 * s, 1000 - 50 * s}},
        {{1000, 1000}, "Panel", {30 * s, 30 * s}, {690 * s, 450 * s}},
    };
    for (const Case& c : cases) {
        LayoutScene ls;
        UiSystem& ui = ls.Ui(c.screen);
        const auto rect = ui.ScreenRect(*ls.scene.FindByName(c.element));
        // Ends the test on an empty result, which must not be dereferenced below.
        ASSERT_TRUE(rect) << c.element;
        ExpectRect(*rect, c.min, c.max, std::string(c.element) + " at " + std::to_string(int(c.screen.x)));
        // The laid-out list agrees with the single look-up.
        bool listed = false;
        for (const LaidOutElement& e : ui.Layout())
            if (e.object->Name() == c.element) {
                listed = true;
                ExpectRect(e.screen, c.min, c.max, std::string("layout of ") + c.element);
            }
        EXPECT_TRUE(listed) << c.element;
    }
}

TEST(UiLayout, ScaleBlendsWidthAndHeightAsConfigured) {
    Canvas canvas;
    struct Case {
        float match;
        glm::vec2 screen;
        float scale;
    };
    // For 1000 x 1000 the width ratio is 0.521 and the height ratio 0.926. A match of 0 takes the
    // first, 1 the second, and 0.5 their geometric mean, 0.694; an arithmetic mean would give
    // 0.723 and fail.
    const std::vector<Case> cases = {
        {0.5f, {1920, 1080}, 1.0f},          {0.5f, {3840, 2160}, 2.0f},
        {0.0f, {1000, 1000}, 1000 / 1920.f}, {1.0f, {1000, 1000}, 1000 / 1080.f},
        {0.5f, {1000, 1000}, 1000 / 1440.f},
    };
    for (const Case& c : cases) {
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFor(c.screen), c.scale, 1e-4f) << c.match << " " << c.screen.x;
    }
}

TEST(UiLayout, ScreenPointsBecomeLocalPointsFromThePivotWithYUp) {
    LayoutScene ls;
    UiSystem& ui = ls.Ui({1280, 720});  // 2/3 pixel per unit
    GameObject& pad = *ls.scene.FindByName("Pad");  // pivot at its bottom-left corner, (300, 300) units
    struct Case {
        glm::vec2 screen;
        glm::vec2 local;
    };
    // The pivot is at 300 * 2/3 = 200 pixels from the left and 720 - 200 = 520 from the top. The
    // point (300, 420) is 100 pixels right of it and 100 above, and 100 / (2/3) = 150 units each
    // way.
    const std::vector<Case> cases = {
        {{200, 520}, {0, 0}},        // the pivot itself
        {{300, 420}, {150, 150}},    // up and right
        {{200 + 80, 520}, {120, 0}}, // 120 units to the right
        {{100, 620}, {-150, -150}},  // below and left, outside the rectangle
    };
    for (const Case& c : cases) {
        const auto local = ui.ScreenToLocal(pad, c.screen);
        ASSERT_TRUE(local);
        EXPECT_NEAR(local->x, c.local.x, 1e-3f) << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(local->y, c.local.y, 1e-3f) << c.screen.x << "," << c.screen.y;
    }
    // The panel's pivot is its top-left corner: its centre lies right of and below it.
    const auto centre = ui.ScreenToLocal(*ls.panel, *ui.ElementCentre(*ls.panel));
    ASSERT_TRUE(centre);
    // Half of 660 and half of 420, in units, so the 2/3 scale cancels out; y is negative because
    // the centre lies below the pivot.
    EXPECT_NEAR(centre->x, 330.0f, 1e-3f);
    EXPECT_NEAR(centre->y, -210.0f, 1e-3f);
}

TEST(UiLayout, ElementsAreDrawnAfterTheirParentAndInTheOrderTheyWereMade) {
    LayoutScene ls;
    GameObject& later = ls.scene.CreateObject("Later Canvas");
    later.AddComponent<Canvas>();
    ls.Add("Over All", later, {0.5f, 0.5f}, {0, 0}, {10, 10});
    // Made last of all, yet expected before Badge: a parent's whole subtree is listed before the
    // parent's next sibling, and creation order counts only among siblings.
    ls.Add("Button", *ls.panel, {0, 0}, {0, 0}, {10, 10});
    std::vector<std::string> names;
    for (const LaidOutElement& e : ls.Ui({1920, 1080}).Layout()) names.push_back(e.object->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Panel", "Inset", "Button", "Badge", "Pad", "Over All"}));
}

TEST(UiLayout, InactiveSubtreesAndLooseObjectsAreNotLaidOut) {
    LayoutScene ls;
    UiSystem& ui = ls.Ui({1920, 1080});
    GameObject& loose = ls.scene.CreateObject("Loose");
    loose.AddComponent<RectTransform>();
    // With no canvas above it, the element has no place on screen, and both look-ups come back
    // empty.
    EXPECT_FALSE(ui.ScreenRect(loose));
    EXPECT_FALSE(ui.ElementCentre(loose));

    ls.panel->SetActive(false);
    for (const LaidOutElement& e : ui.Layout()) {
        EXPECT_NE(e.object->Name(), "Panel");
        EXPECT_NE(e.object->Name(), "Inset");
    }
    // Inset is still active itself; its hidden parent is enough to take it out, though it can
    // still be found by name.
    EXPECT_FALSE(ui.ElementCentre(*ls.scene.FindByName("Inset")));
    EXPECT_EQ(ui.Layout().size(), 2u);  // Badge, Pad

    ls.canvas->SetActive(false);
    EXPECT_TRUE(ui.Layout().empty());
}
