#pragma once
// Colliders in the ground plane (x, z); heights take no part in collisions.
// A collider registers with the scene's PhysicsWorld when it is created and
// leaves it at its destroy call. Its physics layer is its object's layer.
#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {

class PhysicsWorld;

class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // offset in the object's local space

    void OnCreate() override;
    void OnDestroy() override;
    void Dump(nlohmann::json& out) const override;

    // World-space centre on the ground plane.
    glm::vec2 GroundCenter() const;
    int Layer() const;
    // Internal handle of the physics backend; -1 when not registered.
    int proxy = -1;

protected:
    PhysicsWorld* world_ = nullptr;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
};

// A box turned with its object's yaw; size.x and size.z span the ground plane.
class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};
};

}  // namespace engine
