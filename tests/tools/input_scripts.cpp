#include "tools/input_scripts.h"

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "control/spawn_system.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/render/display.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "scene/battle_interface.h"
#include "scene/battle_map.h"
#include "scene/scenes.h"
#include "ui/all_units_settings.h"
#include "units/data_system.h"

namespace scripts {

using nlohmann::json;

namespace {

constexpr const char* kClear = "Clear Button";
// The exit and back-to-menu buttons (and any like them) would end or leave the battle.
// The system page that holds them is never opened either.
const std::regex kLeavesScene("exit|quit|menu|scene|^System Page Opener$", std::regex::icase);

// Elements a generated press must never reach: those that leave the battle, and
// those that clear it (the clear button, whose beat is planned, and the bulk
// order that removes every unit the faction filter passes).
bool OffPlan(const engine::GameObject& o) {
    if (std::regex_search(o.Name(), kLeavesScene) || o.Name() == kClear) return true;
    const auto* order = o.GetComponent<ui::BotSetButton>();
    return order && order->TheType == ui::BotSetButton::SetType::ClearOrder;
}

bool HandlesPointer(const engine::GameObject& o) {
    const auto& cs = o.Components();
    return std::any_of(cs.begin(), cs.end(), [](const auto& c) { return c->HandlesPointer(); });
}

bool CatchesTaps(const engine::GameObject& o) {
    const auto* image = o.GetComponent<engine::ui::Image>();
    const auto* text = o.GetComponent<engine::ui::Text>();
    return (image && image->raycastTarget) || (text && text->raycastTarget);
}

// The element's screen rectangle as it shows when its page is open.
std::optional<engine::ui::Rect> RectWhenShown(engine::ui::UiSystem& ui, engine::GameObject& o) {
    std::vector<engine::GameObject*> hidden;
    for (engine::GameObject* p = &o; p; p = p->Parent())
        if (!p->ActiveSelf()) hidden.push_back(p);
    for (engine::GameObject* p : hidden) p->SetActive(true);
    std::optional<engine::ui::Rect> r = ui.ScreenRect(o);
    for (engine::GameObject* p : hidden) p->SetActive(false);
    return r;
}

bool InAny(const std::vector<engine::ui::Rect>& rects, glm::vec2 p) {
    return std::any_of(rects.begin(), rects.end(), [&](const auto& r) { return r.Contains(p); });
}

// What the soak may press, found in a battle as the scene builds it. A press goes
// to whatever lies at its screen point, which is known in advance for the
// interface but not for the map under it (the camera wanders): so every press is
// given on screen, and world points serve only drags, which stay with what was pressed.
struct Battle {
    engine::Scene scene{1};
    std::vector<std::string> clickable;        // names of pointer handlers, each once
    std::vector<engine::ui::Rect> offPlan;     // screen rectangles of off-plan elements and their parts
    std::vector<engine::ui::Rect> offMap;      // the above, and every panel shown from the start
    glm::vec2 screen{0.0f};

    Battle() {
        scene::BuildScene(scene, "battle");
        engine::ui::UiSystem& ui = engine::ui::UiSystem::Of(scene);
        screen = engine::Display::Of(scene).screenSize;
        const auto* data = scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
        const engine::GameObject* layer = data ? data->TheUIObjects[units::DataUI::InputLayer].get() : nullptr;
        std::vector<engine::GameObject*> handlers;
        scene.ForEachObject([&](engine::GameObject& o) {
            if (&o != layer && CatchesTaps(o))
                if (auto r = ui.ScreenRect(o)) offMap.push_back(*r);
            if (!HandlesPointer(o)) return;
            if (OffPlan(o)) {
                AddWithParts(ui, o);
                return;
            }
            handlers.push_back(&o);
        });
        offMap.insert(offMap.end(), offPlan.begin(), offPlan.end());
        // A click by name reaches the first object of that name: at its centre, on
        // whatever lies on top there, or straight when it is hidden.
        for (const engine::GameObject* o : handlers) {
            engine::GameObject& target = *scene.FindByName(o->Name());
            if (OffPlan(target)) continue;
            const auto r = RectWhenShown(ui, target);
            if (r && InAny(offPlan, r->Centre())) continue;
            if (std::find(clickable.begin(), clickable.end(), o->Name()) == clickable.end())
                clickable.push_back(o->Name());
        }
    }

    void AddWithParts(engine::ui::UiSystem& ui, engine::GameObject& o) {
        if (auto r = RectWhenShown(ui, o)) offPlan.push_back(*r);
        for (engine::GameObject* child : o.Children()) AddWithParts(ui, *child);
    }
};

json Event(double at, const char* action, json value) { return {{"at", at}, {action, std::move(value)}}; }

std::string PageTab(int button) { return fmt::format("Unit Page Tab {}", button / scene::kUnitButtonsPerPage + 1); }

// Arms button `k` (0-based) and taps the map at `p` with left Shift held: four units.
void PlaceGroup(json& events, double& t, int k, glm::vec2 p) {
    const std::string name = control::ArmingOperations()[k].name;
    events.push_back(Event(t, "click", PageTab(k)));
    events.push_back(Event(t + 0.02, "click", name));
    json shift = Event(t + 0.03, "key", "LeftShift");
    shift["down"] = true;
    events.push_back(shift);
    json press = Event(t + 0.04, "press", {{"world", {p.x, p.y}}});
    press["label"] = name;
    events.push_back(press);
    events.push_back(Event(t + 0.05, "release", json::object()));
    events.push_back(Event(t + 0.06, "keyup", "LeftShift"));
    t += 0.1;
}

// A random screen point outside every rectangle given.
glm::vec2 ScreenPointOutside(engine::Random& rng, glm::vec2 screen, const std::vector<engine::ui::Rect>& rects) {
    glm::vec2 p;
    do p = {rng.Range(0.0f, screen.x), rng.Range(0.0f, screen.y)};
    while (InAny(rects, p));
    return p;
}

}  // namespace

// Every kind, faction by faction, in four camps around the map's middle.
json BattleScript(uint64_t seed) {
    engine::Random rng(seed);
    const glm::vec4 b = scene::kBattleMapBounds;
    const glm::vec2 mid{(b.x + b.y) / 2, (b.z + b.w) / 2};
    const glm::vec2 camps[4] = {{-40, 20}, {40, 20}, {-40, -20}, {0, -35}};  // GUR, APR, PSA, ZOMBIE
    json events = json::array();
    double t = 0.1;
    for (int round = 0; round < 2; ++round) {
        for (int k = 0; k < control::kUnitButtonCount; ++k) {
            const std::string name = control::ArmingOperations()[k].name;
            const int camp = name.rfind("GUR", 0) == 0 ? 0 : name.rfind("APR", 0) == 0 ? 1 : name.rfind("PSA", 0) == 0 ? 2 : 3;
            const glm::vec2 p = mid + camps[camp] + glm::vec2(rng.Range(-12.0f, 12.0f), rng.Range(-8.0f, 8.0f));
            PlaceGroup(events, t, k, p);
        }
    }
    events.push_back(Event(t, "click", "Mode Close Button"));
    return events;
}

json SoakScript(uint64_t seed, int count, double seconds) {
    const Battle battle;
    engine::Random rng(seed);
    const glm::vec4 b = scene::kBattleMapBounds;
    const char* keys[] = {"W", "A", "S", "D", "E", "Q", "R", "G", "1", "2", "3",
                          "LeftShift", "RightShift", "Escape", "Backspace"};
    auto mapPoint = [&] { return json{{"world", {rng.Range(b.x, b.y), rng.Range(b.z, b.w)}}}; };
    auto screenPoint = [&] {
        const glm::vec2 p = ScreenPointOutside(rng, battle.screen, battle.offPlan);
        return json{{"screen", {p.x, p.y}}};
    };
    // Off the panels always shown: the map, unless a page or a mode panel is open.
    auto groundPoint = [&] {
        const glm::vec2 p = ScreenPointOutside(rng, battle.screen, battle.offMap);
        return json{{"screen", {p.x, p.y}}};
    };
    json events = json::array();
    // Clears at a steady beat keep the crowd at a few hundred units; each comes in
    // the frame of a placement, whose units go before they ever started.
    for (double t = kClearBeat; t < seconds; t += kClearBeat) {
        const int k = rng.Range(0, control::kUnitButtonCount);
        events.push_back(Event(t, "click", PageTab(k)));
        events.push_back(Event(t, "click", control::ArmingOperations()[k].name));
        events.push_back(Event(t, "press", groundPoint()));
        events.push_back(Event(t, "release", json::object()));
        events.push_back(Event(t, "click", kClear));
    }
    const double spacing = seconds / count;
    while (static_cast<int>(events.size()) < count) {
        // Spread evenly over the run whatever the number of events each choice makes.
        const double t = std::min(seconds - 1.0, spacing * (events.size() + rng.Range(0.0f, 1.0f)));
        const float pick = rng.Value();
        if (pick < 0.08f) {  // arm a unit kind
            const int k = rng.Range(0, control::kUnitButtonCount);
            events.push_back(Event(t, "click", PageTab(k)));
            events.push_back(Event(t, "click", control::ArmingOperations()[k].name));
        } else if (pick < 0.30f) {  // a tap, a drag or a held press on the map, dragged anywhere on it
            json press = Event(t, "press", groundPoint());
            if (rng.Value() < 0.2f) press["label"] = fmt::format("tap {}", events.size());
            events.push_back(press);
            const int drags = rng.Range(0, 3);
            for (int d = 0; d < drags; ++d) events.push_back(Event(t + 0.01 * (d + 1), "drag", mapPoint()));
            events.push_back(Event(t + 0.01 * (drags + 1) + rng.Range(0.0f, 0.5f), "release", json::object()));
        } else if (pick < 0.45f) {  // anywhere on screen, panels included
            events.push_back(Event(t, "press", screenPoint()));
            events.push_back(Event(t + rng.Range(0.0f, 0.2f), "release", rng.Value() < 0.5f ? screenPoint() : json::object()));
        } else if (pick < 0.70f) {  // any element, shown or not
            events.push_back(Event(t, "click", battle.clickable[rng.Range(0, static_cast<int>(battle.clickable.size()))]));
        } else {
            json key = Event(t, "key", keys[rng.Range(0, 15)]);
            if (rng.Value() < 0.3f) key["hold"] = rng.Range(0.0f, 1.0f);
            events.push_back(key);
        }
    }
    return events;
}

// One line: how many events of each kind the script holds.
std::string Tally(const json& events) {
    std::map<std::string, int> kinds;
    for (const json& e : events)
        for (const char* action : {"click", "press", "drag", "release", "key", "keyup"})
            if (e.contains(action)) ++kinds[e.contains("hold") ? "held key" : action];
    std::string out = fmt::format("{} events:", events.size());
    for (const auto& [kind, n] : kinds) out += fmt::format(" {} {},", n, kind);
    out.pop_back();
    return out;
}

}  // namespace scripts
