#pragma once
// Internal state of PhysicsWorld, shared by its source files.
//
// Every collider has a slot and a Box2D fixture. Colliders on an object with a
// RigidBody hang on that body; every other collider has a fixed body of its
// own that follows its transform. Slots are reused; a serial number tells a
// reused slot from the collider that held it before.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layer_grid.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

inline b2Vec2 ToB2(const glm::vec2& p) { return {p.x, p.y}; }
inline glm::vec2 FromB2(const b2Vec2& p) { return {p.x, p.y}; }
inline glm::vec2 Ground(const glm::vec3& p) { return {p.x, p.z}; }
// Box2D turns counter-clockwise in (x, z), while a yaw turns +z towards +x.
inline float BodyAngle(float yawDegrees) { return -glm::radians(yawDegrees); }

struct ColliderKey {
    int slot = -1;
    uint64_t serial = 0;
    bool operator==(const ColliderKey&) const = default;
};

struct ColliderSlot {
    Collider* collider = nullptr;  // null while the slot is free
    GameObject* object = nullptr;  // the collider's, kept here so that queries need not read the collider
    uint64_t serial = 0;
    int body = -1;
    b2Fixture* fixture = nullptr;
    GroundShape shape;
    bool trigger = false;
    int layer = -1;                    // the layer tree that holds it
    int treeProxy = -1;
    GridCells gridCells;               // solids: where its layer's grid files it
    glm::vec2 pathStart{0.0f};         // triggers: where this step's path begins
    uint64_t pathMark = 0;             // triggers: the mark that set pathStart
    std::vector<ColliderKey> touching;  // triggers: colliders touched after the last step
};

struct BodySlot {
    b2Body* body = nullptr;  // null while the slot is free
    GameObject* object = nullptr;
    RigidBody* rigid = nullptr;  // null: a fixed body that follows its transform
    int fixtures = 0;
    glm::vec2 position{0.0f};  // as last synced or written back
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    uint64_t transformStamp = 0;  // the transform's change stamp when position and rotation were read
    bool enabled = true;
    b2AABB box{};  // holds every fixture's box as last filed
    float mass = 0.0f;
    float drag = 0.0f;
    bool kinematic = false;
};

// Colliders of one object tree and trigger colliders never collide.
class GroundContactFilter : public b2ContactFilter {
public:
    explicit GroundContactFilter(const std::vector<ColliderSlot>& slots) : slots_(slots) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    const std::vector<ColliderSlot>& slots_;
};

struct SweepHit {
    int slot = -1;
    float fraction = 0.0f;  // of the translation; 0 for start overlaps
    bool startOverlap = false;
};

struct PhysicsWorld::Impl {
    explicit Impl(Scene& s);

    Scene& scene;
    b2World world{b2Vec2(0.0f, 0.0f)};
    std::vector<ColliderSlot> colliders;
    std::vector<int> freeColliders;
    std::vector<BodySlot> bodies;
    std::vector<int> freeBodies;
    std::vector<int> triggerSlots;  // slots whose fixture is a trigger, ascending: the ones sweeps look at
    GroundContactFilter filter{colliders};
    uint64_t nextSerial = 1;
    // Queries walk only the trees of the layers they ask for. Each holds its
    // colliders' boxes, kept around the boxes Box2D itself has for them.
    // Triggers lie in trees of their own: trigger contacts look for solids
    // only, and a query seldom asks for a layer with triggers on it, so their
    // boxes are brought up to date only when a query is about to walk them.
    std::array<b2DynamicTree, 32> solidTrees;
    std::array<b2DynamicTree, 32> triggerTrees;
    // The solids of each layer again, by their tree boxes, for sweeps.
    std::array<LayerGrid, 32> solidGrids;
    std::array<int, 32> solidsOnLayer{};
    std::array<int, 32> triggersOnLayer{};
    uint32_t filledLayers = 0;  // layers with a collider in either tree
    bool triggerBoxesStale = false;
    uint64_t layerChanges = 0;  // the scene's count when layers were last filed
    uint64_t pathMarks = 0;     // how often trigger path starts were marked

    // bodies and fixtures (physics_world.cpp)
    int NewBody(GameObject& object, RigidBody* rigid);
    void FreeBodyIfEmpty(int b);
    void AttachFixture(int c, int b);
    void DetachFixture(int c);
    void ListTrigger(int c);
    void UnlistTrigger(int c);
    bool SyncBody(BodySlot& b);  // true when Box2D moved the body's boxes
    bool SyncPose(BodySlot& b);  // position and rotation; true when they moved
    void SyncCollider(int c);
    void SyncAll();
    void ApplyRequests();
    void FollowStep();  // the layer trees and transforms of the bodies a step moved
    void WriteBack(BodySlot& b);

    // layer trees (physics_layers.cpp)
    void FileInLayerTree(int c);
    void TakeFromLayerTree(int c);
    void RefreshInLayerTree(int c);
    void RefreshBodyInLayerTrees(b2Body& body);
    void FileBodyBox(int b);
    void RefreshMovedInLayerTrees(int b);  // a body with a rigid body, after a step
    void RefreshLayerTrees();          // every collider
    void RefileIfLayersChanged() const;  // an object changed its layer since the last filing
    void RefreshTriggerBoxesIfStale() const;
    b2DynamicTree& TreeOf(const ColliderSlot& cs) {
        return cs.trigger ? triggerTrees[cs.layer] : solidTrees[cs.layer];
    }
    // Walks the trees of the mask's layers, trigger trees too unless only
    // solids are asked for; the callback learns each tree (`tree`) before its
    // proxies are reported.
    enum class Colliders { All, SolidsOnly };
    template <class Callback>
    void QueryLayers(uint32_t layerMask, Colliders which, Callback& callback, const b2AABB& box) const {
        ForEachLayerTree(layerMask, which, callback, [&](const b2DynamicTree& t) { t.Query(&callback, box); });
    }
    template <class Callback>
    void RayCastLayers(uint32_t layerMask, Callback& callback, const b2RayCastInput& input) const {
        ForEachLayerTree(layerMask, Colliders::All, callback,
                         [&](const b2DynamicTree& t) { t.RayCast(&callback, input); });
    }
    template <class Callback, class Walk>
    void ForEachLayerTree(uint32_t layerMask, Colliders which, Callback& callback, Walk&& walk) const {
        // Empty trees are passed over: a query for every layer meets few filled ones.
        for (int l = NextFilledLayer(layerMask, 0); l < 32; l = NextFilledLayer(layerMask, l + 1)) {
            if (solidsOnLayer[l] > 0) {
                callback.tree = &solidTrees[l];
                walk(solidTrees[l]);
            }
            if (which == Colliders::SolidsOnly || triggersOnLayer[l] == 0) continue;
            RefreshTriggerBoxesIfStale();
            callback.tree = &triggerTrees[l];
            walk(triggerTrees[l]);
        }
    }
    // The first layer from `from` on that is in the mask and holds a collider; 32 when none.
    int NextFilledLayer(uint32_t layerMask, int from) const {
        const uint32_t left = from < 32 ? layerMask & filledLayers & (~0u << from) : 0u;
        return left ? std::countr_zero(left) : 32;
    }
    void CountOnLayer(const ColliderSlot& cs, int change);
    static int SlotOfProxy(const b2DynamicTree& tree, int proxy) {
        return static_cast<int>(reinterpret_cast<uintptr_t>(tree.GetUserData(proxy))) - 1;
    }

    // queries (physics_queries.cpp)
    static int SlotOf(b2Fixture* f) { return static_cast<int>(f->GetUserData().pointer) - 1; }
    bool Accepts(int slot, uint32_t layerMask) const;
    // A number for one walk over candidates; a slot marked with it was seen.
    uint32_t NextVisit() const;
    mutable std::vector<uint32_t> visitMarks;  // by collider slot
    mutable uint32_t visits = 0;
    // FirstAlong's list, kept for its capacity: it runs many times a frame
    // and calls nothing that could cast again.
    mutable std::vector<std::pair<float, int>> piecesOrder;  // earliest possible fraction, slot
    bool Before(int a, int b) const;  // scene order
    // Colliders on the mask's layers near the segment, by slot; the segment is
    // gathered in pieces, and CandidatesInPiece adds one piece's (repeats possible).
    std::vector<int> CandidatesAlong(const glm::vec2& from, const glm::vec2& to, float inflate, uint32_t layerMask,
                                     Colliders which) const;
    static int PiecesAlong(float length, float inflate);
    void CandidatesInPiece(const glm::vec2& from, const glm::vec2& to, float inflate, uint32_t layerMask,
                           Colliders which, int piece, int pieces, std::vector<int>& out) const;
    // Solid or trigger colliders met by `shape` moving from `start` by `translation`,
    // nearest first; start overlaps are included when asked for.
    std::vector<SweepHit> Sweep(const b2Shape& shape, const b2Transform& start, const glm::vec2& translation,
                                const std::vector<int>& candidates, bool withStartOverlaps) const;
    // The collider met first (nearest, then first in scene order), start overlaps left out.
    std::optional<SweepHit> FirstAlong(const b2CircleShape& sphere, const glm::vec2& from, const glm::vec2& to,
                                       uint32_t layerMask) const;
    std::optional<SweepHit> SweepOne(const b2Shape& shape, const b2Transform& start, const glm::vec2& translation,
                                     int slot) const;
    bool Overlaps(const b2Shape& shape, const b2Transform& xf, int slot) const;

    // trigger contacts (physics_triggers.cpp)
    void MarkPathStarts();
    void SweepTriggers();
    void SweepTrigger(int slot);
};

// The root of an object's tree.
const GameObject& RootOf(const GameObject& o);

// ---------------------------------------------------------------- casts (physics_queries.cpp)

inline constexpr float kMinLength = 1e-6f;
// Keeps the earliest fraction a collider's box allows below the exact cast's
// answer, whatever the rounding.
inline constexpr float kBoundSlack = 0.01f;

// The ground-plane part of a direction, normalised; false when the cast has no
// direction or no length.
inline bool FlatDirection(const glm::vec3& direction, float maxDistance, glm::vec2& out) {
    if (!(maxDistance > kMinLength)) return false;
    const glm::vec2 d = Ground(direction);
    const float len = glm::length(d);
    if (len < kMinLength) return false;
    out = d / len;
    return true;
}

// A sphere cast as the public queries take it, flattened onto the ground.
struct SphereSweep {
    SphereSweep(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance) {
        glm::vec2 dir;
        valid = FlatDirection(direction, maxDistance, dir);
        from = Ground(origin);
        to = valid ? from + dir * maxDistance : from;
        sphere.m_radius = std::max(radius, 0.0f);
    }
    std::optional<SweepHit> First(const PhysicsWorld::Impl& w, uint32_t layerMask) const {
        return valid ? w.FirstAlong(sphere, from, to, layerMask) : std::nullopt;
    }
    bool valid;
    glm::vec2 from, to;
    b2CircleShape sphere;
};

// Where a sweep's path runs: a box wholly farther than the reach from the
// segment, across it or along it, holds nothing the sweep can meet.
struct PathNear {
    PathNear(const glm::vec2& from, const glm::vec2& to, float reach) : from(from), reach(reach) {
        length = glm::length(to - from);
        dir = (to - from) / length;
        normal = {-dir.y, dir.x};
    }
    bool Misses(const b2AABB& box) const {
        const glm::vec2 centre = FromB2(box.GetCenter()) - from;
        const glm::vec2 half = FromB2(box.GetExtents());
        const float across = std::abs(glm::dot(normal, centre)) - glm::dot(glm::abs(normal), half);
        if (across > reach + kBoundSlack) return true;
        const float along = glm::dot(dir, centre), extent = glm::dot(glm::abs(dir), half);
        return along + extent < -reach - kBoundSlack || along - extent > length + reach + kBoundSlack;
    }
    // No fraction of the sweep before this one meets what lies in the box.
    float Earliest(const b2AABB& box) const {
        const float ahead = glm::dot(FromB2(box.GetCenter()) - from, dir) - glm::length(FromB2(box.GetExtents()));
        return std::max(0.0f, ahead - reach) / length;
    }

    glm::vec2 from, dir, normal;
    float length, reach;
};

}  // namespace engine
