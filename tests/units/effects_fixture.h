#pragma once
// Helpers for the effect, sound and grenade tests: a unit world with a main
// camera, and look-ups of the copies the registry's services place.
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "unit_test_world.h"

namespace unit_tests {

struct EffectsWorld : UnitTestWorld {
    engine::GameObject& camera;

    explicit EffectsWorld(uint64_t seed = 7, glm::vec3 cameraAt = {0.0f, 0.0f, 0.0f})
        : UnitTestWorld(seed), camera(scene.CreateObject("Main Camera")) {
        camera.GetTransform().SetPosition(cameraAt);
        camera.AddComponent<engine::Camera>();
    }

    // Live objects of the scene whose name starts with `prefix`, in scene order.
    std::vector<engine::GameObject*> Named(const std::string& prefix) const {
        std::vector<engine::GameObject*> found;
        scene.ForEachObject([&](engine::GameObject& o) {
            if (o.Name().rfind(prefix, 0) == 0) found.push_back(&o);
        });
        return found;
    }
    size_t Count(const std::string& prefix) const { return Named(prefix).size(); }
};

inline std::string EffectName(int slot) { return fmt::format("effect.{}", slot); }

}  // namespace unit_tests
