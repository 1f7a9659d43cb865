#pragma once
// A navigation-mesh agent that walks its object's transform towards a
// destination on the scene's NavMesh.
//
// RemainingDistance is known as soon as a destination is set and is exactly 0
// once the agent stands at its destination, also when read right after the same
// destination is set again. A destination that cannot be reached leads to the
// nearest reachable point, where the agent arrives and reports 0. An agent
// placed or pushed off the mesh is put back on its nearest point; a transform
// moved by code is taken over by the agent.
#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {

class NavAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 8.0f;
    float radius = 0.5f;
    bool isStopped = false;

    // Plans a path; false when no point of the mesh is near enough to walk to.
    bool SetDestination(const glm::vec3& target);
    glm::vec3 Destination() const;
    float RemainingDistance() const;
    bool HasPath() const;
    // Stops in place and forgets the path.
    void ResetPath();
    // Puts the agent at a point (snapped to the mesh) with no path.
    void Warp(const glm::vec3& position);
    glm::vec3 Velocity() const;

    void OnCreate() override;
    void OnDestroy() override;
    void Dump(nlohmann::json& out) const override;

    int proxy = -1;  // backend handle
};

}  // namespace engine
