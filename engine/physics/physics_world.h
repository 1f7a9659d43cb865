#pragma once
// Physics queries, trigger contacts and rigid bodies of one scene, in the
// ground plane (x, z).
//
// Queries take a layer mask, applied in the broad phase before any exact shape
// test, and stop at the first hit when only that is asked for. A ray or sphere
// cast never reports a collider that contains its start point (so a unit
// casting from its own centre never sees itself), and a sphere cast does not
// report colliders that already overlap its start sphere. Directions are
// flattened onto the ground; a zero direction or a distance <= 0 hits nothing.
// Ties (equal distance) go to the collider made first, on the object made first.
//
// The world reads colliders' transforms at the start of every frame, before
// every physics step and on SyncTransforms; queries see those positions.
//
// Trigger contacts: after each fixed step every trigger collider on an object
// with a contact handler (a component overriding OnTriggerEnter) is swept from
// where it stood after the frame steps (or its last physics step) to where it
// stands now. Each solid collider it meets on the way gets one OnTriggerEnter
// call on the components of the trigger's object, in order along the path,
// once per collider for as long as they keep touching. Only the trigger's side
// is called. No contact reaches a destroyed collider or object, also when a
// contact handler destroys things during the same step. Colliders of one object
// tree never touch each other.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <box2d/b2_collision.h>

#include <glm/glm.hpp>

#include "engine/scene_system.h"

namespace engine {

class Collider;
class GameObject;
class RigidBody;
class Scene;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* object = nullptr;
    glm::vec3 point{0.0f};  // y = 0
    float distance = 0.0f;  // along the ground plane
};

class SphereCastFan;
struct PathNear;
struct SphereSweep;

class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      uint32_t layerMask) const;
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       uint32_t layerMask) const;
    // The first collider the moving sphere meets; distance is how far its centre travelled.
    std::optional<RaycastHit> SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                         float maxDistance, uint32_t layerMask) const;
    // The collider SphereCast reports, without working out the contact point;
    // null when it meets none.
    Collider* SphereCastCollider(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                                 uint32_t layerMask) const;
    // Every collider touching the sphere, in scene order.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask) const;
    // Sphere casts from one origin towards many objects in turn (below).
    SphereCastFan SphereCastsFrom(const glm::vec3& origin, float radius, uint32_t layerMask) const;

    // Reads every collider's transform now (positions, shapes, bodies' settings).
    void SyncTransforms();

    void OnFrameBegin(float dt) override;
    void AfterFrameSteps(float dt) override;
    void AfterFixedStep(float fixedDt) override;
    void Dump(nlohmann::json& out) const override;

    // Backend registration, used by Collider and RigidBody.
    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(RigidBody& b);
    void Unregister(RigidBody& b);
    glm::vec3 VelocityOf(const RigidBody& b) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Sphere casts of one sphere from one origin, for a caller that asks of many
// objects in turn whether the cast towards each meets that object first (or
// nothing at all), as from a unit looking round. A collider that an earlier
// cast met first and that a later cast meets before it can reach its object
// shows that object hidden without a walk of the path. For use while the
// world stands still: between two syncs, with no collider made or removed.
class SphereCastFan {
public:
    // Whether SphereCastCollider(origin, radius, direction, maxDistance, mask)
    // gives null or a collider on `target`. A caller that knows the target's
    // rigid body passes it and saves the look-up.
    bool MeetsFirstOrNothing(const glm::vec3& direction, float maxDistance, const GameObject& target,
                             const RigidBody* targetBody = nullptr);

private:
    friend class PhysicsWorld;
    SphereCastFan(const PhysicsWorld::Impl& world, const glm::vec3& origin, float radius, uint32_t layerMask)
        : world_(world), origin_(origin), radius_(radius), mask_(layerMask) {}

    // A collider some cast met first, as it stands; the sectors say in which
    // directions it may stand in the way. Plain, so that a fan's room for
    // them costs nothing to make: only those added are read.
    struct Blocker {
        int slot;
        const GameObject* object;
        b2AABB box;
        bool circle;  // and if so, where and how big
        glm::vec2 centre;
        float radius;
    };
    static constexpr int kSectors = 64;
    static constexpr int kMostBlockers = 64;  // one bit each in a sector's mask

    static int Sector(const glm::vec2& direction);
    static const glm::vec2& SectorEdge(int edge);  // the direction where sector `edge` begins
    bool StartsClearOf(const glm::vec2& from, const Blocker& b) const;
    bool EdgePassesWithin(const glm::vec2& from, const Blocker& b, int edge) const;
    bool HiddenByBlocker(const SphereSweep& sweep, const GameObject& target, const RigidBody* targetBody) const;
    bool SuspectMetBefore(const SphereSweep& sweep, const PathNear& path, uint64_t suspects, const GameObject& target,
                          float targetFrom) const;
    static bool SurelyMetBefore(const PathNear& path, float radius, const Blocker& b, float fraction);
    void AddBlocker(const glm::vec2& from, int slot);

    const PhysicsWorld::Impl& world_;
    glm::vec3 origin_;
    float radius_;
    uint32_t mask_;
    std::array<Blocker, kMostBlockers> blockers_;
    int blockerCount_ = 0;
    std::array<uint64_t, kSectors> sectors_{};  // by direction: the blockers that may stand there
    // By direction: a cast whose target lies farther than this surely meets
    // the sector's nearest covering circle (on sureObject_) first.
    std::array<float, kSectors> sure_ = [] {
        std::array<float, kSectors> a;
        a.fill(std::numeric_limits<float>::infinity());
        return a;
    }();
    std::array<const GameObject*, kSectors> sureObject_{};
};

// The scene's physics world, made on first use.
PhysicsWorld& Physics(Scene& scene);

}  // namespace engine
