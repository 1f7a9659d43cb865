#pragma once
// The navigation mesh of a scene, built from a ground rectangle and the walls
// (box colliders) standing on it, and the system that moves every NavAgent.
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/scene_system.h"

namespace engine {

class NavAgent;
class Scene;

struct NavBuildSettings {
    glm::vec2 min{0.0f};   // ground rectangle (x, z)
    glm::vec2 max{100.0f};
    float agentRadius = 0.5f;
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

    // Builds the mesh; false (with nothing built) if Recast fails.
    bool Build(const NavBuildSettings& settings, const std::vector<NavObstacle>& walls);
    bool Built() const;
    // The nearest walkable point to `p`, if any lies within `searchRadius`.
    std::optional<glm::vec3> NearestPoint(const glm::vec3& p, float searchRadius = 50.0f) const;

    void AfterFrameSteps(float dt) override;

    int Register(NavAgent& agent);
    void Unregister(NavAgent& agent);

    struct Impl;
    Impl* impl() const { return impl_; }

private:
    Impl* impl_;
};

// The scene's navigation mesh, made (empty) on first use.
NavMesh& Navigation(Scene& scene);

}  // namespace engine
