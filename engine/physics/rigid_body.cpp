/*
 * Keeps forces and drive velocities as ground-plane requests, dropping y, and leaves registration
 * and velocity to the scene's physics world.
 */
#include "engine/physics/rigid_body.h"

#include <nlohmann/json.hpp>

#include "engine/physics/physics_world.h"
#include "engine/scene.h"

namespace engine {

void RigidBody::AddForce(const glm::vec3& force) { pendingForce += glm::vec2(force.x, force.z); }

// Gives zero when the scene has no physics world.
glm::vec3 RigidBody::Velocity() const {
    const auto* world = GetScene().GetSystem<PhysicsWorld>();
    return world ? world->VelocityOf(*this) : glm::vec3(0.0f);
}

void RigidBody::Drive(const glm::vec3& velocity) { drive = glm::vec2(velocity.x, velocity.z); }

void RigidBody::ReleaseDrive(bool stop) {
    drive.reset();
    // Only ever raised here: a later release without stop leaves an earlier request standing.
    if (stop) stopRequested = true;
}

void RigidBody::OnCreate() { Physics(GetScene()).Register(*this); }

void RigidBody::OnDestroy() {
    // Looked up rather than fetched through Physics, which would make a world just to unregister
    // from it.
    if (auto* world = GetScene().GetSystem<PhysicsWorld>()) world->Unregister(*this);
}

void RigidBody::Dump(nlohmann::json& out) const {
    const glm::vec3 v = Velocity();
    out["mass"] = mass;
    out["velocity"] = {v.x, v.y, v.z};
}

}  // namespace engine
