#pragma once
// A battle on the real battle scene for measurements and dump comparisons:
// two armies placed through the placement service across the whole map, GUR
// and PSA on the left, APR and the zombies on the right, every unit kind in turn.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "control/service_tags.h"
#include "control/spawn_system.h"
#include "engine/scene.h"
#include "scene/battle_map.h"
#include "scene/battle_scene.h"
#include "scene/unit_roster.h"
#include "units/data_slots.h"
#include "units/data_system.h"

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

// The battle scene with `count` units placed as the player places them.
struct BattleField {
    engine::Scene scene;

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
    int Alive() const {
        const auto* data = scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
        int alive = 0;
        for (int f = 0; f < 4; ++f) alive += data->TheInts[units::DataInt::AliveCount + f];
        return alive;
    }
};

}  // namespace bench
