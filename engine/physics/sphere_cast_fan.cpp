#include <cmath>
#include <limits>

#include "engine/physics/physics_world_impl.h"

namespace engine {
namespace {

// Where a ground direction points, 0 to 4 round the circle, rising with its
// angle: cheaper than the angle and as good for telling sectors apart.
float Turn(const glm::vec2& d) {
    const float s = std::abs(d.x) + std::abs(d.y);
    if (!(s > 0.0f)) return 0.0f;
    const float x = d.x / s, y = d.y / s;
    if (y >= 0.0f) return x >= 0.0f ? y : 1.0f - x;
    return x < 0.0f ? 2.0f - y : 3.0f + x;
}

// The direction at a place round the circle that Turn gives.
glm::vec2 TurnDirection(float turn) {
    if (turn < 1.0f) return glm::normalize(glm::vec2(1.0f - turn, turn));
    if (turn < 2.0f) return glm::normalize(glm::vec2(1.0f - turn, 2.0f - turn));
    if (turn < 3.0f) return glm::normalize(glm::vec2(turn - 3.0f, 2.0f - turn));
    return glm::normalize(glm::vec2(turn - 3.0f, turn - 4.0f));
}

// How far short of touching a circle the geometry below must stay, so that
// the shape cast's own tolerances (a few mm) cannot tell otherwise.
constexpr float kSureMargin = 0.03f;

}  // namespace

SphereCastFan PhysicsWorld::SphereCastsFrom(const glm::vec3& origin, float radius, uint32_t layerMask) const {
    return SphereCastFan(*impl_, origin, radius, layerMask);
}

int SphereCastFan::Sector(const glm::vec2& direction) {
    return std::min(kSectors - 1, static_cast<int>(Turn(direction) * (kSectors / 4)));
}

inline bool SphereCastFan::HiddenByBlocker(const SphereSweep& sweep, const GameObject& target,
                                           const RigidBody* targetBody) const {
    const glm::vec2 translation = sweep.to - sweep.from;
    const int sector = Sector(translation);
    const uint64_t suspects = sectors_[sector];
    if (!suspects) return false;
    // No cast meets the target before this fraction of its way: its colliders
    // hang on its body, inside the body's box.
    const PathNear path(sweep.from, sweep.to, sweep.sphere.m_radius + kBoundSlack);
    const RigidBody* rigid = targetBody ? targetBody : target.GetComponent<RigidBody>();
    if (!rigid || rigid->proxy < 0 || &rigid->Object() != &target) return false;
    const BodySlot& body = world_.bodies[rigid->proxy];
    const float targetFrom =
        body.fixtures > 0 ? path.Earliest(body.box) : std::numeric_limits<float>::infinity();
    if (targetFrom * path.length > sure_[sector] && sureObject_[sector] != &target) return true;
    return SuspectMetBefore(sweep, path, suspects, target, targetFrom);
}

// Whether one of the blockers in `suspects` stands in the cast's way before
// `targetFrom` of it.
bool SphereCastFan::SuspectMetBefore(const SphereSweep& sweep, const PathNear& path, uint64_t suspects,
                                     const GameObject& target, float targetFrom) const {
    const glm::vec2 translation = sweep.to - sweep.from;
    const b2Transform start(ToB2(sweep.from), b2Rot(0.0f));
    for (uint64_t left = suspects; left; left &= left - 1) {
        const Blocker& b = blockers_[std::countr_zero(left)];
        if (b.object == &target || path.Misses(b.box) || path.Earliest(b.box) >= targetFrom) continue;
        if (b.circle && SurelyMetBefore(path, sweep.sphere.m_radius, b, targetFrom)) return true;
        const std::optional<SweepHit> hit = world_.SweepOne(sweep.sphere, start, translation, b.slot);
        if (hit && !hit->startOverlap && hit->fraction < targetFrom) return true;
    }
    return false;
}

bool SphereCastFan::MeetsFirstOrNothing(const glm::vec3& direction, float maxDistance, const GameObject& target,
                                        const RigidBody* targetBody) {
    const SphereSweep sweep(origin_, radius_, direction, maxDistance);
    if (!sweep.valid) return true;
    if (HiddenByBlocker(sweep, target, targetBody)) return false;
    const std::optional<SweepHit> first = sweep.First(world_, mask_);
    if (!first) return true;
    AddBlocker(sweep.from, first->slot);
    return world_.colliders[first->slot].object == &target;
}

const glm::vec2& SphereCastFan::SectorEdge(int edge) {
    static const std::array<glm::vec2, kSectors + 1> edges = [] {
        std::array<glm::vec2, kSectors + 1> out;
        for (int k = 0; k <= kSectors; ++k) out[k] = TurnDirection(4.0f * (k % kSectors) / kSectors);
        return out;
    }();
    return edges[edge];
}

// Whether the cast surely meets the circle before `fraction` of its way, as the
// exact cast would tell: it starts clear of the circle and, by then, comes well
// within touching. The exact cast advances towards the first touch without
// passing it, so it reports a fraction no later than the one worked out here.
bool SphereCastFan::SurelyMetBefore(const PathNear& path, float radius, const Blocker& b, float fraction) {
    const glm::vec2 to = b.centre - path.from;
    const float touch = radius + b.radius;
    if (glm::dot(to, to) <= (touch + kSureMargin) * (touch + kSureMargin)) return false;
    const float along = glm::dot(to, path.dir), across = std::abs(glm::dot(to, path.normal));
    const float deep = touch - kSureMargin;
    if (along <= 0.0f || across >= deep - kSureMargin) return false;
    const float first = (along - std::sqrt(deep * deep - across * across)) / path.length;
    return first < fraction - kSureMargin / path.length;
}

void SphereCastFan::AddBlocker(const glm::vec2& from, int slot) {
    for (int i = 0; i < blockerCount_; ++i)
        if (blockers_[i].slot == slot) return;
    if (blockerCount_ == kMostBlockers) return;
    const ColliderSlot& cs = world_.colliders[slot];
    const b2AABB& box = cs.fixture->GetAABB(0);
    const int index = blockerCount_++;
    Blocker& b = blockers_[index];
    b = {slot, cs.object, box, false, glm::vec2(0.0f), 0.0f};
    if (const b2Shape* shape = cs.fixture->GetShape(); shape->GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(*shape);
        b.circle = true;
        b.centre = FromB2(b2Mul(cs.fixture->GetBody()->GetTransform(), circle.m_p));
        b.radius = circle.m_radius;
    }
    // The directions in which a cast can meet the collider's box: within the
    // box's reach of the line towards it, or every way from inside that reach.
    const glm::vec2 to = FromB2(box.GetCenter()) - from;
    const float distance = glm::length(to);
    const float reach = radius_ + glm::length(FromB2(box.GetExtents())) + kBoundSlack;
    const uint64_t bit = uint64_t{1} << index;
    if (!(distance > reach)) {
        for (uint64_t& sector : sectors_) sector |= bit;
        return;
    }
    const glm::vec2 u = to / distance;
    const float sine = reach / distance, cosine = std::sqrt(1.0f - sine * sine);
    const int first = Sector({u.x * cosine + u.y * sine, u.y * cosine - u.x * sine});
    const int last = Sector({u.x * cosine - u.y * sine, u.y * cosine + u.x * sine});
    // A sector is covered when casts along both its edges are; neighbours
    // share an edge, so each edge is asked once.
    const bool clear = b.circle && StartsClearOf(from, b);
    bool edgeBefore = clear && EdgePassesWithin(from, b, first);
    for (int s = first;; s = (s + 1) % kSectors) {
        sectors_[s] |= bit;
        const bool edgeAfter = clear && EdgePassesWithin(from, b, s + 1);
        if (edgeBefore && edgeAfter) {
            // Any cast into the sector meets the circle, surely, before it
            // runs this far; see SurelyMetBefore.
            const float sure = glm::length(b.centre - from) + kSureMargin;
            if (sure < sure_[s]) {
                sure_[s] = sure;
                sureObject_[s] = b.object;
            }
        }
        edgeBefore = edgeAfter;
        if (s == last) break;
    }
}

// Whether casts from `from` start clear of the circle, with room to spare.
bool SphereCastFan::StartsClearOf(const glm::vec2& from, const Blocker& b) const {
    const glm::vec2 to = b.centre - from;
    const float touch = std::max(radius_, 0.0f) + b.radius;
    return glm::dot(to, to) > (touch + kSureMargin) * (touch + kSureMargin);
}

// Whether a cast along the sectors' edge passes well within touching the
// circle on its way out.
bool SphereCastFan::EdgePassesWithin(const glm::vec2& from, const Blocker& b, int edge) const {
    const glm::vec2 to = b.centre - from;
    const float deep = std::max(radius_, 0.0f) + b.radius - kSureMargin;
    const glm::vec2& u = SectorEdge(edge);
    const float along = glm::dot(to, u), across = std::abs(to.x * u.y - to.y * u.x);
    return along > 0.0f && across < deep - kSureMargin;
}

}  // namespace engine
