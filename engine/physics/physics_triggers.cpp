#include <algorithm>

#include "engine/physics/physics_world_impl.h"
#include "engine/scene.h"

namespace engine {
namespace {

constexpr uint32_t kAllLayers = 0xffffffffu;

bool Contains(const std::vector<ColliderKey>& keys, const ColliderKey& k) {
    return std::find(keys.begin(), keys.end(), k) != keys.end();
}

// Calls every live component of the trigger's object; false once the trigger is gone.
bool DeliverEnter(Collider& trigger, Collider& other) {
    GameObject& o = trigger.Object();
    const auto& comps = o.Components();
    for (size_t i = 0; i < comps.size(); ++i) {
        if (!trigger.IsAlive() || !o.IsAlive()) return false;
        if (!other.IsAlive() || !other.Object().IsAlive()) return true;
        Component& c = *comps[i];
        if (c.IsAlive()) c.OnTriggerEnter(other);
    }
    return trigger.IsAlive() && o.IsAlive();
}

}  // namespace

void PhysicsWorld::Impl::MarkPathStarts() {
    // Only triggers that are swept need a path; one that gains a contact
    // handler later starts with none.
    ++pathMarks;
    for (int slot : triggerSlots) {
        ColliderSlot& c = colliders[slot];
        if (!c.collider->Object().HandlesContacts()) continue;
        c.pathStart = c.collider->GroundCenter();
        c.pathMark = pathMarks;
    }
}

void PhysicsWorld::Impl::SweepTriggers() {
    // Handlers may make and destroy colliders: walk a snapshot of the triggers.
    // A trigger with no handler on its object cannot tell what it meets, so it
    // is not swept.
    std::vector<ColliderKey> triggers;
    for (int slot : triggerSlots) {
        const ColliderSlot& c = colliders[slot];
        if (c.collider->Object().HandlesContacts()) triggers.push_back({slot, c.serial});
    }
    for (const ColliderKey& k : triggers) {
        const ColliderSlot& c = colliders[k.slot];
        if (c.serial != k.serial || !c.collider) continue;
        SweepTrigger(k.slot);
    }
}

void PhysicsWorld::Impl::SweepTrigger(int slot) {
    ColliderSlot& cs = colliders[slot];
    Collider& trigger = *cs.collider;
    const uint64_t serial = cs.serial;
    if (!trigger.Object().ActiveInHierarchy()) {
        cs.touching.clear();
        return;
    }
    const b2Fixture& f = *cs.fixture;
    const b2AABB& box = f.GetAABB(0);
    const float inflate = 0.5f * std::max(box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y);
    const glm::vec2 to = trigger.GroundCenter();
    const glm::vec2 from = cs.pathMark == pathMarks ? cs.pathStart : to;
    b2Transform start = f.GetBody()->GetTransform();
    start.p += ToB2(from - to);

    const GameObject& root = RootOf(trigger.Object());
    std::vector<int> candidates = CandidatesAlong(from, to, inflate, kAllLayers, Colliders::SolidsOnly);
    std::erase_if(candidates,
                  [&](int other) { return &RootOf(colliders[other].collider->Object()) == &root; });
    const std::vector<SweepHit> hits = Sweep(*f.GetShape(), start, to - from, candidates, true);

    std::vector<ColliderKey> nowTouching;
    const b2Transform& end = f.GetBody()->GetTransform();
    for (int other : candidates)
        if (Overlaps(*f.GetShape(), end, other)) nowTouching.push_back({other, colliders[other].serial});

    // Copy what the handlers may invalidate before calling them.
    const std::vector<ColliderKey> wasTouching = std::move(cs.touching);
    std::vector<Ref<Collider>> met;
    std::vector<ColliderKey> metKeys;
    auto meet = [&](int other) {
        const ColliderKey key{other, colliders[other].serial};
        if (Contains(wasTouching, key) || Contains(metKeys, key)) return;
        metKeys.push_back(key);
        met.emplace_back(colliders[other].collider);
    };
    for (const SweepHit& h : hits) meet(h.slot);
    // The shape cast can miss a touch that begins within its tolerance of the path's
    // end; what overlaps at the end and was not touching is met there, last.
    for (const ColliderKey& k : nowTouching) meet(k.slot);
    for (const Ref<Collider>& other : met) {
        if (!other) continue;
        if (!DeliverEnter(trigger, *other)) return;
    }
    ColliderSlot& after = colliders[slot];
    if (after.collider && after.serial == serial) after.touching = std::move(nowTouching);
}

}  // namespace engine
