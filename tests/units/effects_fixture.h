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
#include "units/data_slots.h"

namespace unit_tests {

inline std::string EffectName(int slot) { return fmt::format("effect.{}", slot); }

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

    // Where a blast's explosion sounds, explosion effects and damage reports
    // stand in the scene order, to tell which came first.
    struct BlastOrder {
        std::vector<uint64_t> sounds, effects, reports;
    };
    BlastOrder BlastOrders() const {
        const auto orders = [this](const std::string& prefix) {
            std::vector<uint64_t> out;
            for (engine::GameObject* o : Named(prefix)) out.push_back(o->Order());
            return out;
        };
        return {orders("ExplosionAudio"), orders(EffectName(units::DataGameObject::ExplosionParticleTemplate)),
                orders(EffectName(units::DataGameObject::DamageReportTemplate))};
    }
};

}  // namespace unit_tests
