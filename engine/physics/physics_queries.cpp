#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/physics/physics_world_impl.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Walks the layer trees along a ray, testing the exact shape only of colliders
// on an accepted layer, and keeps the hits; with firstOnly the ray is clipped
// to each hit, as Box2D's own ray cast does.
class LayerRay {
public:
    LayerRay(const PhysicsWorld::Impl& w, uint32_t mask, bool firstOnly) : w_(w), mask_(mask), firstOnly_(firstOnly) {}

    void Cast(const glm::vec2& from, const glm::vec2& to) {
        b2RayCastInput input;
        input.p1 = ToB2(from);
        input.p2 = ToB2(to);
        input.maxFraction = 1.0f;
        w_.RefileIfLayersChanged();
        w_.RayCastLayers(mask_, *this, input);
    }

    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        const int slot = PhysicsWorld::Impl::SlotOfProxy(*tree, proxyId);
        if (!w_.Accepts(slot, mask_)) return input.maxFraction;
        b2RayCastOutput output;
        if (!w_.colliders[slot].fixture->RayCast(&output, input, 0)) return input.maxFraction;
        const float fraction = output.fraction;
        const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
        hits.push_back({slot, fraction, FromB2(point)});
        return firstOnly_ ? fraction : 1.0f;
    }

    struct Hit {
        int slot;
        float fraction;
        glm::vec2 point;
    };
    std::vector<Hit> hits;
    const b2DynamicTree* tree = nullptr;

private:
    const PhysicsWorld::Impl& w_;
    uint32_t mask_;
    bool firstOnly_;
};

// Colliders on an accepted layer whose boxes come within `reach` of the segment from a to b.
class AabbCollector {
public:
    AabbCollector(const PhysicsWorld::Impl& w, uint32_t mask, std::vector<int>& out, glm::vec2 a, glm::vec2 b,
                  float reach)
        : w_(w), mask_(mask), out_(out), a_(a), b_(b), reach_(reach) {
        const glm::vec2 ab = b - a;
        const float len = glm::length(ab);
        if (len > 0.0f) normal_ = glm::vec2(-ab.y, ab.x) / len;
    }
    bool QueryCallback(int32 proxyId) {
        // The tree's box holds the collider's: one wholly off the line by more
        // than the reach (and a shape's skin) can hold nothing the caller may meet,
        // and is dropped before the collider is looked at.
        if (OffTheLine(tree->GetFatAABB(proxyId))) return true;
        const int slot = PhysicsWorld::Impl::SlotOfProxy(*tree, proxyId);
        if (!w_.Accepts(slot, mask_)) return true;
        const b2AABB& box = w_.colliders[slot].fixture->GetAABB(0);
        const glm::vec2 centre = FromB2(box.GetCenter());
        const float halfDiagonal = glm::length(FromB2(box.GetExtents()));
        if (DistanceToSegment(centre) <= reach_ + halfDiagonal) out_.push_back(slot);
        return true;
    }
    const b2DynamicTree* tree = nullptr;

private:
    bool OffTheLine(const b2AABB& box) const {
        const glm::vec2 centre = FromB2(box.GetCenter());
        const glm::vec2 half = FromB2(box.GetExtents());
        const float across = std::abs(glm::dot(normal_, centre - a_));
        const float extent = std::abs(normal_.x) * half.x + std::abs(normal_.y) * half.y;
        return across - extent > reach_ + kBoundSlack;
    }
    float DistanceToSegment(const glm::vec2& p) const {
        const glm::vec2 ab = b_ - a_;
        const float len2 = glm::dot(ab, ab);
        const float t = len2 > 0.0f ? glm::clamp(glm::dot(p - a_, ab) / len2, 0.0f, 1.0f) : 0.0f;
        return glm::length(p - (a_ + ab * t));
    }

    const PhysicsWorld::Impl& w_;
    uint32_t mask_;
    std::vector<int>& out_;
    glm::vec2 a_, b_;
    glm::vec2 normal_{0.0f};  // across the segment; zero for a point, which keeps every box
    float reach_;
};

bool BoxesApart(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound.x - b.upperBound.x > kBoundSlack || b.lowerBound.x - a.upperBound.x > kBoundSlack ||
           a.lowerBound.y - b.upperBound.y > kBoundSlack || b.lowerBound.y - a.upperBound.y > kBoundSlack;
}

// Whether two circles overlap, where their centres lie clearly nearer or
// farther apart than touching, as Box2D's exact test would find: that test
// runs a general distance routine. Nothing when they come within rounding of
// touching.
std::optional<bool> CirclesSurelyOverlap(const b2Shape& shape, const b2Transform& xf, const b2Fixture& f) {
    constexpr float kSureGap = 0.01f;
    const b2Shape& other = *f.GetShape();
    if (shape.GetType() != b2Shape::e_circle || other.GetType() != b2Shape::e_circle) return std::nullopt;
    const auto& a = static_cast<const b2CircleShape&>(shape);
    const auto& b = static_cast<const b2CircleShape&>(other);
    const glm::vec2 apart = FromB2(b2Mul(f.GetBody()->GetTransform(), b.m_p)) - FromB2(b2Mul(xf, a.m_p));
    const float gap = glm::length(apart) - (a.m_radius + b.m_radius);
    if (gap > kSureGap) return false;
    if (gap < -kSureGap) return true;
    return std::nullopt;
}

// Whether a circle moving from `xf` by `translation` surely passes clear of
// the fixture's circle: its centre stays farther from the other's than both
// radii (each at least Box2D's skin) and a margin all the way. Neither the
// overlap test nor the shape cast can then find a touch: the cast's steps
// close at least half the way to the nearest approach each time, and are
// done well within its twenty.
bool CirclesSurelyApartAlong(const b2Shape& shape, const b2Transform& xf, const glm::vec2& translation,
                             const b2Fixture& f) {
    constexpr float kClearGap = 0.03f;
    const b2Shape& other = *f.GetShape();
    if (shape.GetType() != b2Shape::e_circle || other.GetType() != b2Shape::e_circle) return false;
    const auto& a = static_cast<const b2CircleShape&>(shape);
    const auto& b = static_cast<const b2CircleShape&>(other);
    const glm::vec2 apart = FromB2(b2Mul(f.GetBody()->GetTransform(), b.m_p)) - FromB2(b2Mul(xf, a.m_p));
    const float run = glm::dot(translation, translation);
    const float along = run > 0.0f ? glm::clamp(glm::dot(apart, translation) / run, 0.0f, 1.0f) : 0.0f;
    const glm::vec2 nearest = apart - translation * along;
    const float clear = std::max(a.m_radius, b2_polygonRadius) + std::max(b.m_radius, b2_polygonRadius) + kClearGap;
    return glm::dot(nearest, nearest) > clear * clear;
}

b2AABB BoxAround(const glm::vec2& a, const glm::vec2& b, float inflate) {
    b2AABB box;
    box.lowerBound = b2Vec2(std::min(a.x, b.x) - inflate, std::min(a.y, b.y) - inflate);
    box.upperBound = b2Vec2(std::max(a.x, b.x) + inflate, std::max(a.y, b.y) + inflate);
    return box;
}

}  // namespace

bool PhysicsWorld::Impl::Accepts(int slot, uint32_t layerMask) const {
    const GameObject* o = colliders[slot].object;
    return o && (Scene::LayerMask(o->Layer()) & layerMask) && o->ActiveInHierarchy();
}

uint32_t PhysicsWorld::Impl::NextVisit() const {
    visitMarks.resize(colliders.size(), 0);
    if (++visits == 0) {
        std::fill(visitMarks.begin(), visitMarks.end(), 0);
        visits = 1;
    }
    return visits;
}

bool PhysicsWorld::Impl::Before(int a, int b) const {
    const uint64_t oa = colliders[a].object->Order();
    const uint64_t ob = colliders[b].object->Order();
    return oa != ob ? oa < ob : colliders[a].serial < colliders[b].serial;
}

// Boxes not much bigger than the swept shape, so a long diagonal sweep does not
// gather everything in its bounding box.
int PhysicsWorld::Impl::PiecesAlong(float length, float inflate) {
    const float piece = std::max(4.0f * inflate, 2.0f);
    return std::max(1, static_cast<int>(std::ceil(length / piece)));
}

void PhysicsWorld::Impl::CandidatesInPiece(const glm::vec2& from, const glm::vec2& to, float inflate,
                                           uint32_t layerMask, Colliders which, int piece, int pieces,
                                           std::vector<int>& out) const {
    RefileIfLayersChanged();
    AabbCollector collect(*this, layerMask, out, from, to, inflate);
    const glm::vec2 a = from + (to - from) * (static_cast<float>(piece) / pieces);
    const glm::vec2 b = from + (to - from) * (static_cast<float>(piece + 1) / pieces);
    QueryLayers(layerMask, which, collect, BoxAround(a, b, inflate));
}

std::vector<int> PhysicsWorld::Impl::CandidatesAlong(const glm::vec2& from, const glm::vec2& to, float inflate,
                                                     uint32_t layerMask, Colliders which) const {
    std::vector<int> out;
    const int pieces = PiecesAlong(glm::length(to - from), inflate);
    for (int i = 0; i < pieces; ++i) CandidatesInPiece(from, to, inflate, layerMask, which, i, pieces, out);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

bool PhysicsWorld::Impl::Overlaps(const b2Shape& shape, const b2Transform& xf, int slot) const {
    // The collider's box holds it where its body stands, so shapes whose boxes
    // lie clearly apart cannot touch; most tests end here, before the exact one.
    const b2Fixture* f = colliders[slot].fixture;
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    if (BoxesApart(box, f->GetAABB(0))) return false;
    if (const std::optional<bool> sure = CirclesSurelyOverlap(shape, xf, *f)) return *sure;
    return b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform());
}

std::optional<SweepHit> PhysicsWorld::Impl::SweepOne(const b2Shape& shape, const b2Transform& start,
                                                     const glm::vec2& translation, int slot) const {
    if (CirclesSurelyApartAlong(shape, start, translation, *colliders[slot].fixture)) return std::nullopt;
    if (Overlaps(shape, start, slot)) return SweepHit{slot, 0.0f, true};
    if (translation == glm::vec2(0.0f)) return std::nullopt;
    const b2Fixture* f = colliders[slot].fixture;
    b2ShapeCastInput input;
    input.proxyA.Set(f->GetShape(), 0);
    input.proxyB.Set(&shape, 0);
    input.transformA = f->GetBody()->GetTransform();
    input.transformB = start;
    input.translationB = ToB2(translation);
    b2ShapeCastOutput output;
    if (b2ShapeCast(&output, &input) && output.lambda <= 1.0f) return SweepHit{slot, output.lambda, false};
    return std::nullopt;
}

std::vector<SweepHit> PhysicsWorld::Impl::Sweep(const b2Shape& shape, const b2Transform& start,
                                                const glm::vec2& translation, const std::vector<int>& candidates,
                                                bool withStartOverlaps) const {
    std::vector<SweepHit> hits;
    for (int slot : candidates) {
        const std::optional<SweepHit> hit = SweepOne(shape, start, translation, slot);
        if (hit && (withStartOverlaps || !hit->startOverlap)) hits.push_back(*hit);
    }
    std::sort(hits.begin(), hits.end(), [&](const SweepHit& a, const SweepHit& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : Before(a.slot, b.slot);
    });
    return hits;
}

namespace {

// Hands every proxy of a tree that touches the query box to `consider`, with its tree box.
template <class Consider>
struct TreeGather {
    bool QueryCallback(int32 proxyId) {
        consider(PhysicsWorld::Impl::SlotOfProxy(*tree, proxyId), tree->GetFatAABB(proxyId));
        return true;
    }
    const b2DynamicTree* tree;
    Consider& consider;
};

// The grid cells near a sweep's path, column by column in the order the sweep
// reaches them. Columns run across the axis the path follows most, so each
// holds a short run of cells: those that may hold a point within `reach` of
// the path's line, between its ends pushed out by the reach.
class ColumnWalk {
public:
    ColumnWalk(const glm::vec2& from, const glm::vec2& to, float reach) {
        const glm::vec2 d = to - from;
        axis_ = std::abs(d.x) >= std::abs(d.y) ? 0 : 1;
        const float length = glm::length(d);
        const float du = d[axis_] / length;
        u0_ = from[axis_];
        v0_ = from[1 - axis_];
        const float u1 = to[axis_], v1 = to[1 - axis_];
        // Far from the origin the measures below round by more than near it.
        const float rounding = 0.05f + 1e-6f * (std::abs(from.x) + std::abs(from.y) + length + kSize);
        const float margin = reach + rounding;
        uLo_ = std::min(u0_, u1) - margin;
        uHi_ = std::max(u0_, u1) + margin;
        vLo_ = std::min(v0_, v1) - margin;
        vHi_ = std::max(v0_, v1) + margin;
        slope_ = (v1 - v0_) / (u1 - u0_);
        // A point within the reach of the line lies within this of it along
        // v; a collider met at a point of the path reaches at most this much
        // farther along u.
        spread_ = margin / std::abs(du);
        forward_ = du >= 0.0f;
        const int a = static_cast<int>(std::floor(uLo_ / kSize)), b = static_cast<int>(std::floor(uHi_ / kSize));
        first_ = forward_ ? a : b;
        last_ = forward_ ? b : a;
        uPerLength_ = du;
        walkable_ = Finite(uLo_) && Finite(uHi_) && Finite(vLo_) && Finite(vHi_) &&
                    spread_ < LayerGrid::kWideCells * kSize / 4.0f;
    }

    // False for a path the grid cannot walk (not finite, or too wide).
    bool Walkable() const { return walkable_; }
    int First() const { return first_; }
    bool Done(int column) const { return forward_ ? column > last_ : column < last_; }
    int Next(int column) const { return forward_ ? column + 1 : column - 1; }

    // The rows of a column near the path, lo to hi (none when hi < lo).
    void Rows(int column, int& lo, int& hi) const {
        const float ua = std::max(static_cast<float>(column) * kSize, uLo_);
        const float ub = std::min(static_cast<float>(column + 1) * kSize, uHi_);
        const float va = v0_ + (ua - u0_) * slope_, vb = v0_ + (ub - u0_) * slope_;
        const float vlo = std::max(std::min(va, vb) - spread_, vLo_);
        const float vhi = std::min(std::max(va, vb) + spread_, vHi_);
        lo = static_cast<int>(std::floor(vlo / kSize));
        hi = static_cast<int>(std::floor(vhi / kSize));
    }
    // The ground box of a column's rows lo to hi.
    b2AABB Box(int column, int lo, int hi) const {
        const glm::vec2 a(static_cast<float>(column) * kSize, static_cast<float>(lo) * kSize);
        const glm::vec2 b(static_cast<float>(column + 1) * kSize, static_cast<float>(hi + 1) * kSize);
        b2AABB box;
        box.lowerBound = axis_ == 0 ? b2Vec2(a.x, a.y) : b2Vec2(a.y, a.x);
        box.upperBound = axis_ == 0 ? b2Vec2(b.x, b.y) : b2Vec2(b.y, b.x);
        return box;
    }
    glm::ivec2 Cell(int column, int row) const { return axis_ == 0 ? glm::ivec2(column, row) : glm::ivec2(row, column); }
    // How far along the path the columns up to this one hold every point
    // within the reach of it.
    float Covered(int column) const {
        const float edge = static_cast<float>(forward_ ? column + 1 : column) * kSize;
        return (edge - u0_) / uPerLength_ - spread_;
    }

private:
    static constexpr float kSize = LayerGrid::kCellSize;
    static bool Finite(float v) { return std::abs(v) < 1e8f; }  // NaN fails too

    int axis_;  // 0: columns across x, rows along the ground's y; 1: the other way round
    float u0_, v0_, uLo_, uHi_, vLo_, vHi_, slope_, spread_, uPerLength_;
    bool forward_, walkable_;
    int first_, last_;
};

// Hands consider(slot, box) what the grids of `layers` file in the cells of a
// column's rows lo to hi. The filled buckets are asked for all at once, then
// their entries, before any is read: cell by cell, each read would wait for
// the one before.
template <class Consider>
void GatherColumn(const std::array<const LayerGrid*, 32>& grids, int count, const ColumnWalk& walk, int column,
                  int lo, int hi, Consider& consider) {
    std::array<const std::vector<LayerGrid::Entry>*, 16> filled;
    int found = 0;
    auto take = [&] {
        for (int i = 0; i < found; ++i) __builtin_prefetch(filled[i]->data());
        for (int i = 0; i < found; ++i)
            for (const LayerGrid::Entry& e : *filled[i]) consider(e.slot, e.box);
        found = 0;
    };
    for (int g = 0; g < count; ++g)
        for (int row = lo; row <= hi; ++row) {
            const glm::ivec2 cell = walk.Cell(column, row);
            const std::vector<LayerGrid::Entry>* bucket = grids[g]->FilledBucket(cell.x, cell.y);
            if (!bucket) continue;
            __builtin_prefetch(bucket);
            filled[found++] = bucket;
            if (found == static_cast<int>(filled.size())) take();
        }
    take();
}

}  // namespace

std::optional<SweepHit> PhysicsWorld::Impl::FirstAlong(const b2CircleShape& sphere, const glm::vec2& from,
                                                      const glm::vec2& to, uint32_t layerMask) const {
    // The sweep meets no collider before it reaches the collider's box. The
    // grid cells near the path are walked column by column, and what they
    // file is tested nearest box first, once no collider still unseen can be
    // met before it; the walk stops once none can beat the best hit. Start
    // overlaps are never reported.
    const glm::vec2 translation = to - from;
    const float length = glm::length(translation);
    if (length <= 0.0f) return std::nullopt;
    RefileIfLayersChanged();
    const PathNear path(from, to, sphere.m_radius + kBoundSlack);
    const b2Transform start(ToB2(from), b2Rot(0.0f));
    const float reach = path.reach + kBoundSlack;
    const ColumnWalk walk(from, to, reach);
    const b2AABB whole = BoxAround(from, to, reach);
    // Earliest possible fraction and slot, nearest on top.
    std::vector<std::pair<float, int>>& waiting = piecesOrder;
    waiting.clear();
    const uint32_t visit = NextVisit();
    auto consider = [&](int slot, const b2AABB& box) {
        if (visitMarks[slot] == visit) return;
        visitMarks[slot] = visit;
        if (path.Misses(box)) return;
        waiting.push_back({path.Earliest(box), slot});
        std::push_heap(waiting.begin(), waiting.end(), std::greater<>());
    };
    std::optional<SweepHit> best;
    // Tests the waiting colliders whose boxes come before `covered`, nearest first.
    auto testUpTo = [&](float covered) {
        while (!waiting.empty()) {
            const auto [earliest, slot] = waiting.front();
            if (earliest > covered) return;
            if (best && earliest > best->fraction) {
                waiting.clear();
                return;
            }
            std::pop_heap(waiting.begin(), waiting.end(), std::greater<>());
            waiting.pop_back();
            if (!Accepts(slot, layerMask)) continue;
            const std::optional<SweepHit> hit = SweepOne(sphere, start, translation, slot);
            if (!hit || hit->startOverlap) continue;
            if (!best || hit->fraction < best->fraction ||
                (hit->fraction == best->fraction && Before(slot, best->slot)))
                best = hit;
        }
    };
    std::array<const LayerGrid*, 32> grids;
    int gridCount = 0;
    std::array<const b2DynamicTree*, 32> triggers;
    int triggerCount = 0;
    for (int l = NextFilledLayer(layerMask, 0); l < 32; l = NextFilledLayer(layerMask, l + 1)) {
        if (solidsOnLayer[l] > 0) {
            if (walk.Walkable()) {
                grids[gridCount++] = &solidGrids[l];
            } else {
                TreeGather<decltype(consider)> gather{&solidTrees[l], consider};
                solidTrees[l].Query(&gather, whole);
            }
            for (const LayerGrid::Entry& e : solidGrids[l].Wide()) consider(e.slot, e.box);
        }
        if (triggersOnLayer[l] > 0) {
            RefreshTriggerBoxesIfStale();
            triggers[triggerCount++] = &triggerTrees[l];
        }
    }
    if (!walk.Walkable()) {
        for (int t = 0; t < triggerCount; ++t) {
            TreeGather<decltype(consider)> gather{triggers[t], consider};
            triggers[t]->Query(&gather, whole);
        }
        testUpTo(std::numeric_limits<float>::infinity());
        return best;
    }
    for (int column = walk.First(); !walk.Done(column); column = walk.Next(column)) {
        int lo, hi;
        walk.Rows(column, lo, hi);
        if (lo <= hi) {
            GatherColumn(grids, gridCount, walk, column, lo, hi, consider);
            for (int t = 0; t < triggerCount; ++t) {
                TreeGather<decltype(consider)> gather{triggers[t], consider};
                triggers[t]->Query(&gather, walk.Box(column, lo, hi));
            }
        }
        // Every collider met before this fraction of the way has been gathered.
        const float covered = (walk.Covered(column) - kBoundSlack) / length;
        testUpTo(covered);
        if (best && best->fraction < covered) return best;
    }
    testUpTo(std::numeric_limits<float>::infinity());
    return best;
}

// ---------------------------------------------------------------- public queries

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, uint32_t layerMask) const {
    glm::vec2 dir;
    if (!FlatDirection(direction, maxDistance, dir)) return {};
    const Impl& w = *impl_;
    const glm::vec2 from = Ground(origin);
    LayerRay collect(w, layerMask, false);
    collect.Cast(from, from + dir * maxDistance);
    std::sort(collect.hits.begin(), collect.hits.end(), [&](const auto& a, const auto& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : w.Before(a.slot, b.slot);
    });
    std::vector<RaycastHit> out;
    out.reserve(collect.hits.size());
    for (const auto& h : collect.hits) {
        Collider* c = w.colliders[h.slot].collider;
        out.push_back({c, &c->Object(), {h.point.x, 0.0f, h.point.y}, h.fraction * maxDistance});
    }
    return out;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, uint32_t layerMask) const {
    glm::vec2 dir;
    if (!FlatDirection(direction, maxDistance, dir)) return std::nullopt;
    const Impl& w = *impl_;
    const glm::vec2 from = Ground(origin);
    LayerRay collect(w, layerMask, true);
    collect.Cast(from, from + dir * maxDistance);
    if (collect.hits.empty()) return std::nullopt;
    // Hits arrive in tree order with a shrinking limit: the best is the nearest,
    // then the one first in scene order.
    const auto best = std::min_element(collect.hits.begin(), collect.hits.end(), [&](const auto& a, const auto& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : w.Before(a.slot, b.slot);
    });
    Collider* c = w.colliders[best->slot].collider;
    return RaycastHit{c, &c->Object(), {best->point.x, 0.0f, best->point.y}, best->fraction * maxDistance};
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                   float maxDistance, uint32_t layerMask) const {
    const Impl& w = *impl_;
    const SphereSweep sweep(origin, radius, direction, maxDistance);
    const std::optional<SweepHit> first = sweep.First(w, layerMask);
    if (!first) return std::nullopt;
    const SweepHit& h = *first;
    Collider* c = w.colliders[h.slot].collider;
    const glm::vec2 centre = sweep.from + (sweep.to - sweep.from) * h.fraction;
    // The contact point: the nearest point of the hit shape to the sphere's centre there.
    b2DistanceInput din;
    din.proxyA.Set(&sweep.sphere, 0);
    din.proxyB.Set(w.colliders[h.slot].fixture->GetShape(), 0);
    din.transformA = b2Transform(ToB2(centre), b2Rot(0.0f));
    din.transformB = w.colliders[h.slot].fixture->GetBody()->GetTransform();
    din.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput dout;
    b2Distance(&dout, &cache, &din);
    return RaycastHit{c, &c->Object(), {dout.pointB.x, 0.0f, dout.pointB.y}, h.fraction * maxDistance};
}

Collider* PhysicsWorld::SphereCastCollider(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                           float maxDistance, uint32_t layerMask) const {
    const std::optional<SweepHit> first = SphereSweep(origin, radius, direction, maxDistance).First(*impl_, layerMask);
    return first ? impl_->colliders[first->slot].collider : nullptr;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask) const {
    const Impl& w = *impl_;
    const glm::vec2 c = Ground(center);
    b2CircleShape sphere;
    sphere.m_radius = std::max(radius, 0.0f);
    const b2Transform xf(ToB2(c), b2Rot(0.0f));
    std::vector<int> slots = w.CandidatesAlong(c, c, sphere.m_radius, layerMask, Impl::Colliders::All);
    std::erase_if(slots, [&](int slot) { return !w.Overlaps(sphere, xf, slot); });
    std::sort(slots.begin(), slots.end(), [&](int a, int b) { return w.Before(a, b); });
    std::vector<Collider*> out;
    out.reserve(slots.size());
    for (int slot : slots) out.push_back(w.colliders[slot].collider);
    return out;
}

}  // namespace engine
