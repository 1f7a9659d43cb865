#pragma once
// A navigation-mesh agent that walks its object towards a destination on the
// scene's NavMesh. On an object with a (non-kinematic) RigidBody it walks the
// body, so other bodies and walls can stop it; otherwise it moves the transform.
//
// RemainingDistance is known as soon as a destination is set (measured on the
// ground along the path) and is exactly 0 once the agent stands at its
// destination, also when read right after the same destination is set again.
// A destination that cannot be reached leads to the nearest reachable point,
// where the agent arrives and reports 0. An agent placed or pushed off the mesh
// is put back on its nearest point; a transform moved by code is taken over.
#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {

class NavAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 8.0f;
    float radius = 0.5f;
    bool isStopped = false;  // keeps the path but stands still

    // Plans a path to the nearest reachable point of `target`; false (path
    // unchanged) when there is no mesh or no walkable point near enough.
    bool SetDestination(const glm::vec3& target);
    // The point the path leads to (the reachable one).
    glm::vec3 Destination() const;
    // Ground distance left along the path; 0 without a path.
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
