#pragma once
// Physics queries, trigger contacts and rigid bodies of one scene.
//
// Queries work in the ground plane against a layer mask and answer from a broad
// phase. A ray or sphere cast never reports a collider that contains its start
// point (so a unit casting from its own centre never sees itself), and a sphere
// cast does not report colliders that already overlap its start sphere.
//
// Trigger contacts: after each fixed step, every trigger collider is swept from
// where it was at the previous step to where it is now; every collider it meets
// on the way gets one OnTriggerEnter call on the trigger's components (and the
// trigger on the other side's), in order along the path, once per pair while
// they keep touching. No contact reaches a destroyed object.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene_system.h"

namespace engine {

class Collider;
class GameObject;
class Scene;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* object = nullptr;
    glm::vec3 point{0.0f};  // y = 0
    float distance = 0.0f;
};

class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      uint32_t layerMask) const;
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       uint32_t layerMask) const;
    std::optional<RaycastHit> SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                         float maxDistance, uint32_t layerMask) const;
    // Every collider touching the sphere, in scene order.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask) const;

    void AfterFixedStep(float fixedDt) override;

    // Backend registration, used by Collider and RigidBody.
    int Register(Collider& c);
    void Unregister(Collider& c);
    int Register(class RigidBody& b);
    void Unregister(class RigidBody& b);

private:
    struct Impl;
    Impl* impl_;
};

// The scene's physics world, made on first use.
PhysicsWorld& Physics(Scene& scene);

}  // namespace engine
