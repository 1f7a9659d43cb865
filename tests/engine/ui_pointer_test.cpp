/*
 * Feeds presses, moves and releases to UiSystem and checks which object receives which pointer
 * events, over both canvas elements and units in the world. RoutingScene sets up overlapping
 * elements, units seen by a camera and a hidden panel; Recorder components write each event they
 * get into one shared log, which is compared as text. A press picks the receiver, and later drags
 * and the release stay with it until the pointer is let go. The last two tests drive the same
 * routing from an InputScript, whose entries name an element or a world point.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/input_script.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Writes "<object> <event> x,y" for every pointer event its object receives.
struct Recorder : Component {
    // Borrowed from the test's scene fixture, so recorders on different objects write to one list
    // and the order between objects shows too.
    std::vector<std::string>* log = nullptr;
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    // Makes the object a receiver. Objects without such a component, like "A Icon" and "Body", can
    // still be hit, but their events go up to a parent that has one.
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
    void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
    void OnPointerDrag(const PointerEvent& e) override { Note("drag", e); }
    void OnPointerClick(const PointerEvent& e) override { Note("click", e); }
    void Note(const char* what, const PointerEvent& e) {
        log->push_back(fmt::format("{} {} {},{}", Object().Name(), what, e.screen.x, e.screen.y));
    }
};

// Screen 1920 x 1080 at one pixel per layout unit. The camera shows 10 pixels
// per world unit with the world origin at the screen centre (960, 540).
//   Layer  full screen, lets taps through (the map's input layer)
//   A      (0, 0)-(400, 200), with a catching child "A Icon" (100, 50)-(200, 150) and no handler of its own
//   B      (300, 100)-(700, 300), on top of A where they overlap
//   Decor  (800, 0)-(1000, 200), catches taps but handles none
//   Hidden panel, with C covering the unit at world (10, 0)
//   Units  "Near" at world (0, 0), "Far" at (1, 0), both of radius 1; "Body" at (-20, 0) under "Soldier"
struct RoutingScene {
    Scene scene;
    std::vector<std::string> log;
    ui::Image* layer = nullptr;
    GameObject* hidden = nullptr;

    RoutingScene() {
        // Comes before the elements, because Element asks for the parent's rectangle in screen
        // pixels while placing. At this size the canvas scale is 1, so pixels and units can be
        // mixed freely.
        Display::Of(scene).screenSize = {1920, 1080};
        GameObject& cam = scene.CreateObject("Camera");
        cam.GetTransform().SetPosition({0, 50, 0});
        // Half the height of the view in world units: 108 units over 1080 pixels gives the 10
        // pixels per unit that the test points below count on.
        cam.AddComponent<Camera>().orthographicSize = 54;

        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        // The zero size is only a placeholder, replaced by the stretch over the full canvas on the
        // next line.
        GameObject& l = Element("Layer", canvas, {0, 0}, {0, 0}, true);
        l.GetComponent<RectTransform>()->Stretch();
        layer = l.GetComponent<ui::Image>();
        // The layer has a recorder but does not catch, so it stays silent unless a case turns this
        // on.
        layer->raycastTarget = false;
        GameObject& a = Element("A", canvas, {0, 0}, {400, 200}, true);
        Element("A Icon", a, {100, 50}, {100, 100}, false);
        Element("B", canvas, {300, 100}, {400, 200}, true);
        Element("Decor", canvas, {800, 0}, {200, 200}, false);
        hidden = &Element("Hidden", canvas, {0, 0}, {1920, 1080}, false);
        // Once shown, the panel spans the whole screen; without this it would catch taps
        // everywhere instead of only where C lies.
        hidden->GetComponent<ui::Image>()->raycastTarget = false;
        Element("C", *hidden, {1000, 490}, {100, 100}, true);
        hidden->SetActive(false);

        Unit("Near", {0, 0, 0}, nullptr);
        Unit("Far", {1, 0, 0}, nullptr);
        // The handler sits on the parent and the tap target on the child, so a tap on "Body" must
        // be logged under "Soldier".
        GameObject& soldier = scene.CreateObject("Soldier");
        soldier.AddComponent<Recorder>(&log);
        Unit("Body", {-20, 0, 0}, &soldier, false);
    }
    // An element placed by its top-left corner in screen pixels.
    GameObject& Element(const std::string& name, GameObject& parent, glm::vec2 topLeft, glm::vec2 size,
                        bool handles) {
        GameObject& o = scene.CreateObject(name, &parent);
        auto& rt = o.AddComponent<RectTransform>();
        const auto parentRect = UiSystem::Of(scene).ScreenRect(parent);
        // A parent without a rectangle counts as starting at the screen's corner.
        const glm::vec2 origin = parentRect ? parentRect->min : glm::vec2(0.0f);
        // Place wants an offset from the parent's top-left corner with y up, so the parent's
        // origin is taken off and y is negated. "C" at (1000, 490) in a panel starting at (0, 0)
        // becomes (1000, -490).
        rt.Place({0, 1}, {topLeft.x - origin.x, -(topLeft.y - origin.y)}, size);
        o.AddComponent<ui::Image>();
        if (handles) o.AddComponent<Recorder>(&log);
        return o;
    }
    void Unit(const std::string& name, glm::vec3 at, GameObject* parent, bool handles = true) {
        GameObject& o = scene.CreateObject(name, parent);
        // Set after parenting and as a world position, so "at" is where the unit stands whatever
        // its parent's pose.
        o.GetTransform().SetPosition(at);
        o.AddComponent<PointerTarget>().radius = 1.0f;
        if (handles) o.AddComponent<Recorder>(&log);
    }
};

struct Step {
    enum Kind { Down, Move, Up } kind;
    glm::vec2 at;
};

}  // namespace

TEST(UiPointer, EventsGoToThePressedElementAndClicksNeedTheReleaseOverIt) {
    using S = Step;
    struct Case {
        const char* what;
        std::function<void(RoutingScene&)> setup;
        std::vector<Step> steps;
        std::vector<std::string> expected;
    };
    // A and B overlap from (300, 100) to (400, 200), so onBoth at (350, 150) is inside both, while
    // onA and onB each touch only one.
    const glm::vec2 onA{50, 50}, onBoth{350, 150}, onB{600, 250}, onIcon{150, 100}, empty{1500, 900};
    // Near is centred at x = 960 and Far at 970, each 10 pixels in radius. 972 is 2 from Far but
    // 12 from Near, so only Far covers it; 962 is inside both, 2 from Near and 8 from Far. 1040 is
    // past both units, so only C can be hit there.
    const glm::vec2 nearUnit{960, 540}, farUnit{972, 540}, nearHidden{962, 540}, onC{1040, 540}, onBody{760, 540}, onDecor{900, 100};
    auto none = [](RoutingScene&) {};
    // "Body" covers 1.5 around x = -20: screen x 745 is its edge.
    auto widenBody = [](RoutingScene& r) { r.scene.FindByName("Body")->GetComponent<PointerTarget>()->radius = 1.5f; };
    // In the cases where both units cover the point, 964 is 4 pixels from Near and 6 from Far, and
    // 966 the reverse. Distance thus decides before creation order, which only breaks a tie.
    const std::vector<Case> cases = {
        {"click over the pressed element", none, {{S::Down, onA}, {S::Up, onA}},
         {"A down 50,50", "A up 50,50", "A click 50,50"}},
        {"drags and the release go to the pressed element wherever the pointer is", none,
         {{S::Down, onA}, {S::Move, {60, 60}}, {S::Move, empty}, {S::Up, empty}},
         {"A down 50,50", "A drag 60,60", "A drag 1500,900", "A up 1500,900"}},
        {"a release over another element is no click and reaches only the pressed one", none,
         {{S::Down, onA}, {S::Up, onB}}, {"A down 50,50", "A up 600,250"}},
        {"the element drawn later lies on top", none, {{S::Down, onBoth}, {S::Up, onBoth}},
         {"B down 350,150", "B up 350,150", "B click 350,150"}},
        {"a catching child without a handler hands the event to its parent", none,
         {{S::Down, onIcon}, {S::Up, onIcon}}, {"A down 150,100", "A up 150,100", "A click 150,100"}},
        {"moves without a press go nowhere", none, {{S::Move, onA}, {S::Move, onB}}, {}},
        {"a catching element without any handler swallows the tap", none, {{S::Down, onDecor}, {S::Up, onDecor}},
         {}},
        {"an uncaught click reaches the unit under the pointer", none, {{S::Down, nearUnit}, {S::Up, nearUnit}},
         {"Near down 960,540", "Near up 960,540", "Near click 960,540"}},
        {"between overlapping units the nearest takes it", none, {{S::Down, farUnit}, {S::Up, farUnit}},
         {"Far down 972,540", "Far up 972,540", "Far click 972,540"}},
        {"where both units cover the point the nearer takes it, though made first", none,
         {{S::Down, {964, 540}}, {S::Up, {964, 540}}}, {"Near down 964,540", "Near up 964,540", "Near click 964,540"}},
        {"where both units cover the point the nearer takes it, made later", none,
         {{S::Down, {966, 540}}, {S::Up, {966, 540}}}, {"Far down 966,540", "Far up 966,540", "Far click 966,540"}},
        {"a tap just inside a unit's radius reaches it", widenBody, {{S::Down, {746, 540}}, {S::Up, {746, 540}}},
         {"Soldier down 746,540", "Soldier up 746,540", "Soldier click 746,540"}},
        {"a tap just outside a unit's radius reaches nothing", widenBody, {{S::Down, {744, 540}}, {S::Up, {744, 540}}},
         {}},
        {"between units at one place the one made later, drawn on top, takes it",
         [](RoutingScene& r) { r.scene.FindByName("Far")->GetTransform().SetPosition({0, 0, 0}); },
         {{S::Down, nearUnit}, {S::Up, nearUnit}}, {"Far down 960,540", "Far up 960,540", "Far click 960,540"}},
        {"a unit's tap target hands the event up to its handling parent", none,
         {{S::Down, onBody}, {S::Up, onBody}}, {"Soldier down 760,540", "Soldier up 760,540", "Soldier click 760,540"}},
        {"a tap on bare ground reaches nothing", none, {{S::Down, empty}, {S::Up, empty}}, {}},
        {"the input layer catching keeps taps from the units",
         [](RoutingScene& r) { r.layer->raycastTarget = true; }, {{S::Down, nearUnit}, {S::Up, nearUnit}},
         {"Layer down 960,540", "Layer up 960,540", "Layer click 960,540"}},
        {"an inactive subtree gets nothing and the tap falls through", none, {{S::Down, onC}, {S::Up, onC}}, {}},
        {"the same subtree shown takes the tap", [](RoutingScene& r) { r.hidden->SetActive(true); },
         {{S::Down, onC}, {S::Up, onC}}, {"C down 1040,540", "C up 1040,540", "C click 1040,540"}},
        {"a hidden unit takes no tap: the next one covering the point does",
         [](RoutingScene& r) { r.scene.FindByName("Near")->SetActive(false); }, {{S::Down, nearHidden}, {S::Up, nearHidden}},
         {"Far down 962,540", "Far up 962,540", "Far click 962,540"}},
        {"a press on a unit and a release off it is no click", none, {{S::Down, nearUnit}, {S::Up, empty}},
         {"Near down 960,540", "Near up 1500,900"}},
        {"a text that catches taps keeps them from the units as an image does",
         [](RoutingScene& r) { r.layer->Object().AddComponent<ui::Text>().raycastTarget = true; },
         {{S::Down, nearUnit}, {S::Up, nearUnit}}, {"Layer down 960,540", "Layer up 960,540", "Layer click 960,540"}},
        {"a canvas of a lower sort order lies under one made before it",
         [](RoutingScene& r) {
             // U has the same rectangle as A and is made later, so without the sort order it would
             // lie on top and take the tap.
             GameObject& under = r.scene.CreateObject("Under");
             under.AddComponent<Canvas>().sortOrder = -1;
             r.Element("U", under, {0, 0}, {400, 200}, true);
         },
         {{S::Down, onA}, {S::Up, onA}}, {"A down 50,50", "A up 50,50", "A click 50,50"}},
    };
    for (const Case& c : cases) {
        // A new scene for each case, since setups change it and the log must start empty.
        RoutingScene r;
        c.setup(r);
        UiSystem& ui = UiSystem::Of(r.scene);
        for (const Step& s : c.steps) {
            if (s.kind == Step::Down) ui.PointerDown(s.at);
            if (s.kind == Step::Move) ui.PointerMove(s.at);
            if (s.kind == Step::Up) ui.PointerUp(s.at);
        }
        EXPECT_EQ(r.log, c.expected) << c.what;
        // Each case that presses also releases, so a press still held here would mean the release
        // did not end it.
        EXPECT_EQ(ui.Pressed(), nullptr) << c.what;
    }
}

TEST(UiPointer, APressedElementThatGoesAwayGetsNoMoreEvents) {
    // Destroying and hiding are separate ways for a pressed element to go, and both must cut it
    // off.
    for (const bool destroy : {true, false}) {
        RoutingScene r;
        UiSystem& ui = UiSystem::Of(r.scene);
        GameObject* a = r.scene.FindByName("A");
        ui.PointerDown({50, 50});
        // Confirms that A really holds the press; otherwise the missing later events would prove
        // nothing.
        ASSERT_EQ(ui.Pressed(), a);
        if (destroy)
            r.scene.Destroy(a);
        else
            a->SetActive(false);
        ui.PointerMove({60, 60});
        // Released at the very point of the press, where a click would be due if A were still
        // there.
        ui.PointerUp({50, 50});
        EXPECT_EQ(r.log, std::vector<std::string>{"A down 50,50"}) << (destroy ? "destroyed" : "hidden");
        // Stepped only now, so the move and release above come in the same frame as the destroy,
        // before the scene has had a step to clear the object away.
        r.scene.Step(1.0f / 60);
    }
}

TEST(UiPointer, ScriptPressesRouteLikeTheMouse) {
    RoutingScene r;
    // A "world" pair gives x and z on the ground. A click on an element by name lands at its
    // centre, for B ((300 + 700) / 2, (100 + 300) / 2) = (500, 200), and a release without a point
    // repeats the place of the press.
    const auto script = InputScript::FromJson(nlohmann::json::parse(R"([
        {"at": 0.0, "click": "B"},
        {"at": 0.1, "press": {"world": [1, 0]}},
        {"at": 0.1, "release": {}},
        {"at": 0.2, "click": "C"}
    ])"));
    InputScript s = script;
    for (int i = 0; i < 20; ++i) {
        // Passes the time at the end of the coming step, so the entry at 0.0 is applied before the
        // first step. Twenty frames reach 0.33 s, past the last entry at 0.2 s.
        s.ApplyDue(r.scene, r.scene.Time() + 1.0 / 60);
        r.scene.Step(1.0f / 60);
    }
    // C is hidden: the script's click reaches it directly, without a screen point.
    EXPECT_EQ(r.log, (std::vector<std::string>{"B down 500,200", "B up 500,200", "B click 500,200", "Far down 970,540",
                                               "Far up 970,540", "Far click 970,540", "C down 0,0", "C up 0,0",
                                               "C click 0,0"}));
    EXPECT_EQ(UiSystem::Of(r.scene).WorldToScreen({1, 0, 0}), glm::vec2(970, 540));
    // The point would be at x = 960 + 500 * 10 = 5960, far beyond the 1920 pixels of the screen,
    // so there is no result.
    EXPECT_FALSE(UiSystem::Of(r.scene).WorldToScreen({500, 0, 0}));  // off screen
}

TEST(UiPointer, ScriptWorldPointOffScreenCentresTheViewOnIt) {
    RoutingScene r;
    GameObject& camera = *r.scene.FindByName("Camera");
    // Stands exactly at the first scripted point, so once the view is centred there the press hits
    // it at (960, 540).
    r.Unit("Distant", {500, 0, -300}, nullptr);
    InputScript s = InputScript::FromJson(nlohmann::json::parse(R"([
        {"at": 0.0, "press": {"world": [500, -300]}},
        {"at": 0.0, "release": {}},
        {"at": 0.1, "press": {"world": [502, -300]}},
        {"at": 0.1, "release": {}}
    ])"));
    // Ten frames reach 0.17 s, enough for the entries at 0.1 s.
    for (int i = 0; i < 10; ++i) {
        s.ApplyDue(r.scene, r.scene.Time() + 1.0 / 60);
        r.scene.Step(1.0f / 60);
    }
    // The first press moves the view; the second point is on screen, so the view stays.
    EXPECT_EQ(r.log, (std::vector<std::string>{"Distant down 960,540", "Distant up 960,540", "Distant click 960,540"}));
    // Only x and z follow the target; the height of 50 is kept. Had the second press moved the
    // view as well, x would be 502. From the unmoved view that press is 20 pixels right of the
    // unit, outside its 10 pixel radius, so it logs nothing.
    EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(500, 50, -300));
}
