#pragma once
// Colliders in the ground plane (x, z); heights take no part in collisions.
// A collider registers with the scene's PhysicsWorld when it is created and
// leaves it at its destroy call. Its physics layer is its object's layer.
//
// Sizes and the centre offset are world units: the offset turns with the
// object's yaw, scale does not apply. Changes to the fields are picked up at
// the world's next transform sync.
#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/game_object.h"

namespace engine {

class PhysicsWorld;

// The outline a collider gives the physics backend, in its object's frame.
struct GroundShape {
    enum class Kind { Circle, Box };
    Kind kind = Kind::Circle;
    glm::vec2 offset{0.0f};
    float radius = 0.0f;
    glm::vec2 halfExtents{0.0f};
    bool operator==(const GroundShape&) const = default;
};

class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};

    void OnCreate() override;
    void OnDestroy() override;
    void Dump(nlohmann::json& out) const override;

    virtual GroundShape Shape() const = 0;
    // World-space centre on the ground plane.
    glm::vec2 GroundCenter() const;
    int Layer() const { return Object().Layer(); }

    int proxy = -1;  // backend handle; -1 when not registered
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    GroundShape Shape() const override;
};

// A box turned with its object's yaw; size.x and size.z span the ground plane.
class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};
    GroundShape Shape() const override;
};

}  // namespace engine
