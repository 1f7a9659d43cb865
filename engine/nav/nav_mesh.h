#pragma once
// The navigation mesh of a scene, built with Recast from a ground rectangle and
// the walls (boxes) standing on it, and the system that walks every NavAgent.
// The mesh lies at height 0; agents keep their own height.
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene_system.h"

namespace engine {

class NavAgent;
class Scene;

struct NavBuildSettings {
    glm::vec2 min{0.0f};  // ground rectangle (x, z)
    glm::vec2 max{100.0f};
    float agentRadius = 0.5f;  // walls and the rectangle's border are kept this far off
    float cellSize = 0.25f;
};

struct NavObstacle {  // a wall box in the ground plane
    glm::vec2 center{0.0f};
    glm::vec2 halfExtents{0.5f};
    float yawDegrees = 0.0f;
};

class NavMesh : public SceneSystem {
public:
    explicit NavMesh(Scene& scene);
    ~NavMesh() override;

    // Builds the mesh; false (with nothing built) if Recast fails. Agents are
    // put on the new mesh at their next step and plan their paths again.
    bool Build(const NavBuildSettings& settings, const std::vector<NavObstacle>& walls);
    bool Built() const;
    // The nearest walkable point to `p`, if any lies within `searchRadius` on the ground.
    std::optional<glm::vec3> NearestPoint(const glm::vec3& p, float searchRadius = 50.0f) const;

    void AfterFrameSteps(float dt) override;
    // A scene change takes the map with it: the next scene builds its own.
    void OnSceneCleared() override;
    void Dump(nlohmann::json& out) const override;

    int Register(NavAgent& agent);
    void Unregister(NavAgent& agent);

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// The scene's navigation mesh, made (empty) on first use.
NavMesh& Navigation(Scene& scene);

}  // namespace engine
