#pragma once
// A dynamic body in the ground plane: forces push it, other bodies and walls
// stop it, so units never overlap. The body's position is written back to its
// object's transform after every physics step, and code that moves the
// transform moves the body.
#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {

class RigidBody : public Component {
public:
    float mass = 1.0f;
    bool isKinematic = false;

    // A force applied over the next physics step: velocity += force / mass * dt.
    void AddForce(const glm::vec3& force);
    glm::vec3 Velocity() const;

    void OnCreate() override;
    void OnDestroy() override;

    int proxy = -1;  // backend handle
};

}  // namespace engine
