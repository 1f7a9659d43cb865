/*
 * Registers colliders with the scene's physics world and flattens their fields to the ground
 * plane. The y of centre and size is dropped, and shapes stay in the object's frame, unturned.
 */
#include "engine/physics/collider.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/scene.h"

namespace engine {

void Collider::OnCreate() { Physics(GetScene()).Register(*this); }

void Collider::OnDestroy() {
    // The world may be gone by now, and then there is nothing to leave.
    if (auto* world = GetScene().GetSystem<PhysicsWorld>()) world->Unregister(*this);
}

void Collider::Dump(nlohmann::json& out) const {
    out["trigger"] = isTrigger;
    out["center"] = {center.x, center.y, center.z};
}

glm::vec2 Collider::GroundCenter() const {
    const Transform& t = GetTransform();
    // Height is zeroed before the turn, so a tilted object cannot swing it into x or z.
    const glm::vec3 p = t.Position() + t.Rotation() * glm::vec3(center.x, 0.0f, center.z);
    return {p.x, p.z};
}


GroundShape SphereCollider::Shape() const {
    GroundShape s;
    s.kind = GroundShape::Kind::Circle;
    s.offset = {center.x, center.z};
    s.radius = radius;
    return s;
}

GroundShape BoxCollider::Shape() const {
    GroundShape s;
    s.kind = GroundShape::Kind::Box;
    s.offset = {center.x, center.z};
    s.halfExtents = {0.5f * size.x, 0.5f * size.z};
    return s;
}

}  // namespace engine
