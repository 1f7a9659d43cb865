#pragma once
// A body in the ground plane: forces push it, other bodies and walls stop it,
// so units never overlap. The colliders on the same object are its shape. The
// body's position is written back to its object's transform after every
// physics step, and code that moves the transform moves the body.
//
// Requests (forces, an agent's drive) are kept here and taken over by the
// physics world at its next step.
#include <optional>

#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {

class RigidBody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;  // linear damping per second of free motion; 0 keeps the velocity
    bool isKinematic = false;

    // A force applied over the next physics step: velocity += force / mass * dt.
    void AddForce(const glm::vec3& force);
    glm::vec3 Velocity() const;

    // A navigation agent walks the body by setting its velocity each step, and
    // drag does not slow it meanwhile;
    // releasing the drive with stop also zeroes the velocity once.
    void Drive(const glm::vec3& velocity);
    void ReleaseDrive(bool stop);

    void OnCreate() override;
    void OnDestroy() override;
    void Dump(nlohmann::json& out) const override;

    // Read and cleared by the physics world.
    glm::vec2 pendingForce{0.0f};
    std::optional<glm::vec2> drive;
    bool stopRequested = false;
    int proxy = -1;  // backend handle
};

}  // namespace engine
