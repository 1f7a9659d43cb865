#pragma once
// Battles on the real battle scene for measurements and dump comparisons.
// BattleField(count, seed): two armies placed through the placement service
// across the whole map, GUR and PSA on the left, APR and the zombies on the
// right, every unit kind in turn. BattleField(layout, count, seed): the
// battles players fight, placed through the unit buttons and map taps, each
// army spread over its side of the map, the armed kinds of its factions in turn:
//   contact  GUR and PSA against APR, 20 apart across the middle of the map,
//            the fronts fighting from the start;
//   meeting  the same armies 146 apart with a band of zombies between them.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "control/service_tags.h"
#include "control/spawn_system.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "engine/ui/ui_system.h"
#include "scene/battle_interface.h"
#include "scene/battle_map.h"
#include "scene/battle_scene.h"
#include "scene/unit_roster.h"
#include "units/data_slots.h"
#include "units/data_system.h"
#include "units/kind_groups.h"

namespace bench {

inline constexpr float kFrameTime = 1.0f / 60.0f;

// Where unit `i` of `count` stands: each army fills its half of the map on a
// grid, the left army from even i, the right one from odd i.
inline glm::vec3 ArmyPoint(int i, int count) {
    const glm::vec4 area = scene::kDeploymentArea;
    const float border = scene::kDeploymentBorderX;
    const bool left = i % 2 == 0;
    const int perSide = std::max(1, (count + 1) / 2);
    const int k = i / 2;
    const float x0 = left ? area.x : border + 10.0f;
    const float x1 = left ? border - 10.0f : area.y;
    const float width = x1 - x0, depth = area.w - area.z;
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(perSide * width / depth))));
    const int rows = (perSide + columns - 1) / columns;
    const float dx = width / columns, dz = depth / rows;
    // Both armies fill their half from the middle of the map outwards.
    const int column = k % columns;
    const float x = left ? x1 - (column + 0.5f) * dx : x0 + (column + 0.5f) * dx;
    return {x, 0.0f, area.z + (k / columns + 0.5f) * dz};
}

// The unit button (1..50) of unit `i`: the left army takes the GUR and PSA
// buttons in turn, the right army the APR and zombie buttons.
inline int ArmyButton(int i) {
    static const std::array<std::vector<int>, 2> sides = [] {
        std::array<std::vector<int>, 2> out;
        const auto buttons = scene::SpawnButtons();
        for (size_t b = 0; b < buttons.size(); ++b) {
            const units::BotFaction f = buttons[b].faction;
            const bool left = f == units::BotFaction::GUR || f == units::BotFaction::PSA;
            out[left ? 0 : 1].push_back(static_cast<int>(b) + 1);
        }
        return out;
    }();
    const std::vector<int>& side = sides[i % 2];
    return side[(i / 2) % side.size()];
}

enum class Layout { Contact, Meeting };

inline const char* LayoutName(Layout l) { return l == Layout::Contact ? "contact" : "meeting"; }

// The unit buttons (1..50) of one side's kinds: `armed` picks the kinds with a
// gun or without one.
inline std::vector<int> SideButtons(std::initializer_list<units::BotFaction> factions, bool armed) {
    std::vector<int> out;
    const auto buttons = scene::SpawnButtons();
    for (size_t b = 0; b < buttons.size(); ++b) {
        const bool ours = std::find(factions.begin(), factions.end(), buttons[b].faction) != factions.end();
        if (ours && units::IsGunKind(buttons[b].type) == armed) out.push_back(static_cast<int>(b) + 1);
    }
    return out;
}

// One body of units spread evenly over the strip of the deployment area from
// x `front` to x `back`, on a grid that fills it from the front backwards.
struct Formation {
    int count;
    float front, back;
    std::vector<int> buttons;  // the kinds: unit i of the body takes buttons[i % size]

    glm::vec3 Point(int i) const {
        const glm::vec4 area = scene::kDeploymentArea;
        const float width = std::abs(back - front), depth = area.w - area.z;
        const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * width / depth))));
        const int rows = (count + columns - 1) / columns;
        const float dx = width / columns, dz = depth / rows;
        const float x = front + (back > front ? 1.0f : -1.0f) * (i % columns + 0.5f) * dx;
        return {x, 0.0f, area.z + (i / columns + 0.5f) * dz};
    }
};

// The bodies of a layout of `count` units: the armies on the two sides of
// the border between the deployment areas, the zombies along it.
inline std::vector<Formation> LayoutFormations(Layout layout, int count) {
    using units::BotFaction;
    const glm::vec4 area = scene::kDeploymentArea;
    const float border = scene::kDeploymentBorderX;
    const std::vector<int> left = SideButtons({BotFaction::GUR, BotFaction::PSA}, true);
    const std::vector<int> right = SideButtons({BotFaction::APR}, true);
    if (layout == Layout::Contact) {
        const float half = 10.0f;
        return {{(count + 1) / 2, border - half, area.x, left}, {count / 2, border + half, area.y, right}};
    }
    // A fifth of the units are zombies, in a band 20 wide.
    const int zombies = count / 5, armies = count - zombies;
    const float half = 73.0f;
    return {{(armies + 1) / 2, border - half, area.x, left},
            {armies / 2, border + half, area.y, right},
            {zombies, border - 10.0f, border + 10.0f, SideButtons({BotFaction::ZOMBIE}, false)}};
}

// The player's hand on the battle interface: clicks on shown elements and taps
// on map points, each brought to the middle of the screen first as the player
// pans there, so that no panel lies over it.
struct PlayerHand {
    engine::Scene& scene;

    engine::ui::UiSystem& Router() { return engine::ui::UiSystem::Of(scene); }
    void Click(const std::string& name) {
        engine::GameObject* o = scene.FindByName(name);
        const auto centre = o ? Router().ElementCentre(*o) : std::nullopt;
        if (!centre) throw std::runtime_error(name + " is not shown");
        Router().PointerDown(*centre);
        Router().PointerUp(*centre);
    }
    void Tap(const glm::vec3& point) {
        engine::Camera* camera = engine::Camera::Main(scene);
        engine::Transform& view = camera->GetTransform();
        view.SetPosition({point.x, view.Position().y, point.z});
        const glm::vec2 screen = camera->WorldToScreen(point);
        Router().PointerDown(screen);
        Router().PointerUp(screen);
    }
    // Unit button k (1..50), on its page.
    void Arm(int button) {
        Click("Unit Page Tab " + std::to_string((button - 1) / scene::kUnitButtonsPerPage + 1));
        Click(control::ArmingOperations()[button - 1].name);
    }
    // Every page of unit buttons shown once, a frame each, so that all have started.
    void OpenUnitPages() {
        const int pages = (control::kUnitButtonCount + scene::kUnitButtonsPerPage - 1) / scene::kUnitButtonsPerPage;
        for (int p = pages; p >= 1; --p) {
            Click("Unit Page Tab " + std::to_string(p));
            scene.Step(kFrameTime);
        }
    }
    // Places a body kind by kind: each button is armed once and taps its units' points.
    void Place(const Formation& f) {
        for (size_t k = 0; k < f.buttons.size(); ++k) {
            Arm(f.buttons[k]);
            for (int i = static_cast<int>(k); i < f.count; i += static_cast<int>(f.buttons.size())) Tap(f.Point(i));
        }
    }
    // Back to the start view, where the battle is fought.
    void LookAtStart() {
        engine::Camera* camera = engine::Camera::Main(scene);
        camera->GetTransform().SetPosition(scene::kCameraStart);
        camera->orthographicSize = scene::kCameraStartSize;
    }
};

// The battle scene with `count` units placed as the player places them.
struct BattleField {
    engine::Scene scene;

    // The battle players fight: `count` units placed through the unit buttons.
    BattleField(Layout layout, int count, uint64_t seed) : scene(seed) {
        scene::BuildBattle(scene);
        scene.Step(kFrameTime);  // services start
        PlayerHand hand{scene};
        hand.OpenUnitPages();
        for (const Formation& f : LayoutFormations(layout, count)) hand.Place(f);
        hand.Click("Mode Close Button");
        hand.LookAtStart();
        if (Units() != count)
            throw std::runtime_error("placed " + std::to_string(Units()) + " units, not " + std::to_string(count));
    }

    BattleField(int count, uint64_t seed) : scene(seed) {
        scene::BuildBattle(scene);
        scene.Step(kFrameTime);  // services start
        auto* spawn = scene.FindComponentWithTag<control::SpawnSystem>(control::kSpawnSystemTag);
        const auto& arming = control::ArmingOperations();
        for (int i = 0; i < count; ++i) {
            (spawn->*arming[ArmyButton(i) - 1].ready)();
            spawn->SpawnNewBot(ArmyPoint(i, count));
        }
        spawn->CloseSpawn();
    }

    void Step() { scene.Step(kFrameTime); }
    void Seconds(float s) {
        for (int f = static_cast<int>(std::lround(s / kFrameTime)); f > 0; --f) Step();
    }
    int Units() const { return static_cast<int>(scene.FindAllWithTag("Bot").size()); }
    int Alive() const { return SumOverFactions(units::DataInt::AliveCount); }
    int Deaths() const { return SumOverFactions(units::DataInt::DeathCount); }
    // Every unit made so far, dead or alive.
    int Made() const { return Units() + Deaths(); }

private:
    int SumOverFactions(int slot) const {
        const auto* data = scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
        int sum = 0;
        for (int f = 0; f < 4; ++f) sum += data->TheInts[slot + f];
        return sum;
    }
};

}  // namespace bench
