/*
 * Builds a throwaway scene with its physics world, fills it with units and walls placed by ground
 * coordinates, advances it by whole frames and reads positions back in the same coordinates.
 */
#pragma once
// Small worlds for the physics and navigation tests: units are spheres on the
// "Bot" layer, walls boxes on the "Wall" layer, stepped at 60 frames a second.
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene.h"

namespace testworld {

constexpr float kFrame = 1.0f / 60.0f;

struct World {
    // Declared first because members initialise in order: the layers, masks and physics reference
    // below are all drawn from it.
    engine::Scene scene{7};
    int bot = scene.LayerByName("Bot");
    int wall = scene.LayerByName("Wall");
    uint32_t botMask = engine::Scene::LayerMask(bot);
    uint32_t wallMask = engine::Scene::LayerMask(wall);
    engine::PhysicsWorld& physics = engine::Physics(scene);

    engine::GameObject& Unit(const std::string& name, glm::vec2 at, bool body = false, float radius = 0.5f) {
        engine::GameObject& o = scene.CreateObject(name);
        o.SetLayer(bot);
        // The second ground coordinate becomes world z, so {0, 5} stands at (0, 0, 5).
        o.GetTransform().SetPosition({at.x, 0.0f, at.y});
        o.AddComponent<engine::SphereCollider>().radius = radius;
        if (body) o.AddComponent<engine::RigidBody>();
        return o;
    }

    engine::GameObject& Wall(const std::string& name, glm::vec2 at, glm::vec2 size, float yaw = 0.0f) {
        engine::GameObject& o = scene.CreateObject(name);
        o.SetLayer(wall);
        o.GetTransform().SetPosition({at.x, 0.0f, at.y});
        o.GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
        // A size of {8, 1} centred at z = 20 has its near face at 19.5 when yaw is 0.
        o.AddComponent<engine::BoxCollider>().size = {size.x, 1.0f, size.y};
        return o;
    }

    void Frames(int n) {
        // A frame is shorter than the 0.02 s physics step, so a single one may move no body; six
        // make about five steps.
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
};

inline glm::vec2 Ground(const engine::GameObject& o) {
    const glm::vec3 p = o.GetTransform().Position();
    return {p.x, p.z};
}

}  // namespace testworld
