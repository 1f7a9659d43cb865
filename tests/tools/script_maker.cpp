// Writes input scripts for the battle scene, from a seed:
//   script_maker battle SEED FILE                  every unit button, four units per tap,
//                                                  the factions facing each other
//   script_maker soak SEED EVENTS SECONDS FILE     random clicks, taps, drags and keys
//                                                  anywhere, with placements and clears
// Interface elements that leave the scene (exit, scene change) are never pressed.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "control/spawn_system.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/render/display.h"
#include "engine/scene.h"
#include "engine/ui/ui_system.h"
#include "scene/battle_interface.h"
#include "scene/battle_map.h"
#include "scene/scenes.h"
#include "ui/all_units_settings.h"

namespace {

using nlohmann::json;

constexpr const char* kClear = "Clear Button";
// The exit and back-to-menu buttons (and any like them) would end or leave the battle.
// The system page that holds them is never opened either: once open, its buttons lie
// under map points whose screen place depends on where the camera has gone, which
// the script cannot know in advance.
const std::regex kLeavesScene("exit|quit|menu|scene|^System Page Opener$", std::regex::icase);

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

bool RemovesEveryUnit(const engine::GameObject& o) {
    const auto* order = o.GetComponent<ui::BotSetButton>();
    return order && order->TheType == ui::BotSetButton::SetType::ClearOrder;
}

struct Battle {
    engine::Scene scene{1};
    std::vector<std::string> clickable;        // names of pointer handlers, each once
    std::vector<engine::ui::Rect> forbidden;   // screen rectangles of elements that leave the scene
    glm::vec2 screen{0.0f};

    Battle() {
        scene::BuildScene(scene, "battle");
        engine::ui::UiSystem& ui = engine::ui::UiSystem::Of(scene);
        screen = engine::Display::Of(scene).screenSize;
        scene.ForEachObject([&](engine::GameObject& o) {
            const auto& cs = o.Components();
            if (std::none_of(cs.begin(), cs.end(), [](const auto& c) { return c->HandlesPointer(); })) return;
            if (std::regex_search(o.Name(), kLeavesScene)) {
                if (auto r = RectWhenShown(ui, o)) forbidden.push_back(*r);
                return;
            }
            // The clear comes at a steady beat of its own; the bulk order that removes
            // every unit would clear as well.
            if (o.Name() == kClear || RemovesEveryUnit(o)) return;
            if (std::find(clickable.begin(), clickable.end(), o.Name()) == clickable.end())
                clickable.push_back(o.Name());
        });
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

bool Forbidden(const Battle& battle, glm::vec2 p) {
    return std::any_of(battle.forbidden.begin(), battle.forbidden.end(), [&](const auto& r) { return r.Contains(p); });
}

json SoakScript(uint64_t seed, int count, double seconds) {
    const Battle battle;
    engine::Random rng(seed);
    const glm::vec4 b = scene::kBattleMapBounds;
    const char* keys[] = {"W", "A", "S", "D", "E", "Q", "R", "G", "1", "2", "3",
                          "LeftShift", "RightShift", "Escape", "Backspace"};
    auto mapPoint = [&] { return json{{"world", {rng.Range(b.x, b.y), rng.Range(b.z, b.w)}}}; };
    auto screenPoint = [&] {
        glm::vec2 p;
        do p = {rng.Range(0.0f, battle.screen.x), rng.Range(0.0f, battle.screen.y)};
        while (Forbidden(battle, p));
        return json{{"screen", {p.x, p.y}}};
    };
    json events = json::array();
    // Clears at a steady beat keep the crowd at a few hundred units; each comes in
    // the frame of a placement, whose units go before they ever started.
    for (double t = 25.0; t < seconds; t += 25.0) {
        const int k = rng.Range(0, control::kUnitButtonCount);
        events.push_back(Event(t, "click", PageTab(k)));
        events.push_back(Event(t, "click", control::ArmingOperations()[k].name));
        events.push_back(Event(t, "press", mapPoint()));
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
        } else if (pick < 0.30f) {  // a tap, a drag or a held press on the map
            json press = Event(t, "press", mapPoint());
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

int Usage() {
    std::fprintf(stderr, "usage: script_maker battle SEED FILE | script_maker soak SEED EVENTS SECONDS FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    json script;
    std::string out;
    try {
        if (args.size() == 3 && args[0] == "battle") {
            script = BattleScript(std::stoull(args[1]));
            out = args[2];
        } else if (args.size() == 5 && args[0] == "soak") {
            script = SoakScript(std::stoull(args[1]), std::stoi(args[2]), std::stod(args[3]));
            out = args[4];
        } else {
            return Usage();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "script_maker: %s\n", e.what());
        return Usage();
    }
    std::ofstream file(out);
    file << json{{"events", script}}.dump(0) << '\n';
    if (!file) {
        std::fprintf(stderr, "script_maker: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
