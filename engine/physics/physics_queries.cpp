#include <algorithm>
#include <cmath>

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

// A measure that rises by `step` a cell along a row of cells, and the band
// of it that a cell near the path may take, widened by `rounding`.
struct RowBand {
    RowBand(float step, float below, float above, float rounding)
        : step(step), inverse(step != 0.0f ? 1.0f / step : 0.0f), below(below - rounding), above(above + rounding) {}

    // Narrows the run [lo, hi] to the x for which step * x + at may lie within the band.
    void Narrow(float at, int& lo, int& hi) const {
        if (step == 0.0f) {
            if (!(at >= below && at <= above)) hi = lo - 1;
            return;
        }
        float first = (below - at) * inverse, last = (above - at) * inverse;
        if (step < 0.0f) std::swap(first, last);
        if (first > static_cast<float>(lo))
            lo = first > static_cast<float>(hi) ? hi + 1 : static_cast<int>(std::floor(first));
        if (last < static_cast<float>(hi))
            hi = last < static_cast<float>(lo) ? lo - 1 : static_cast<int>(std::ceil(last));
    }

    float step, inverse, below, above;
};

// Hands consider(slot, box) what the grid files in the cells near the path,
// those of `walked` left out. Each row's cells near the path form one run,
// worked out once for the row. The filled buckets are asked for all at once,
// then their entries, before any is read: cell by cell, each read would wait
// for the one before.
template <class Consider>
void GatherCells(const LayerGrid& grid, const PathNear& path, const GridCells& cells, const GridCells& walked,
                 Consider& consider) {
    std::array<const std::vector<LayerGrid::Entry>*, 16> filled;
    int count = 0;
    auto take = [&] {
        for (int i = 0; i < count; ++i) __builtin_prefetch(filled[i]->data());
        for (int i = 0; i < count; ++i)
            for (const LayerGrid::Entry& e : *filled[i]) consider(e.slot, e.box);
        count = 0;
    };
    auto gather = [&](int z, int lo, int hi) {
        for (int x = lo; x <= hi; ++x) {
            const std::vector<LayerGrid::Entry>* bucket = grid.FilledBucket(x, z);
            if (!bucket) continue;
            __builtin_prefetch(bucket);
            filled[count++] = bucket;
            if (count == static_cast<int>(filled.size())) take();
        }
    };
    // A cell lies off the path as PathNear::Misses tells for its box: its
    // centre too far across the path or beyond either end.
    constexpr float size = LayerGrid::kCellSize, half = size / 2.0f;
    const float reach = path.reach + kBoundSlack;
    const float across = reach + half * (std::abs(path.normal.x) + std::abs(path.normal.y));
    const float ahead = reach + half * (std::abs(path.dir.x) + std::abs(path.dir.y));
    // Far from the origin the measures below round by more than near it.
    const float rounding = 0.05f + 1e-6f * (std::abs(path.from.x) + std::abs(path.from.y) + path.length + size);
    const RowBand sideways(path.normal.x * size, -across, across, rounding);
    const RowBand onwards(path.dir.x * size, -ahead, path.length + ahead, rounding);
    const float dx = half - path.from.x;
    for (int z = cells.lo.y; z <= cells.hi.y; ++z) {
        // Along a row, where the cell centres lie across and along the path
        // rises linearly with x.
        const float dz = static_cast<float>(z) * size + half - path.from.y;
        int lo = cells.lo.x, hi = cells.hi.x;
        sideways.Narrow(path.normal.x * dx + path.normal.y * dz, lo, hi);
        onwards.Narrow(path.dir.x * dx + path.dir.y * dz, lo, hi);
        if (walked.wide || z < walked.lo.y || z > walked.hi.y) {
            gather(z, lo, hi);
            continue;
        }
        gather(z, lo, std::min(hi, walked.lo.x - 1));
        gather(z, std::max(lo, walked.hi.x + 1), hi);
    }
    take();
}

// Hands consider(slot, box) the colliders on the mask's layers filed near the
// box (and perhaps others), each with a box that holds it; `cells` are the
// box's, and those of `walked`, which the walk has just looked at, are passed over.
template <class Consider>
void GatherNear(const PhysicsWorld::Impl& w, const PathNear& path, const b2AABB& box, const GridCells& cells,
                const GridCells& walked, uint32_t layerMask, Consider& consider) {
    for (int l = w.NextFilledLayer(layerMask, 0); l < 32; l = w.NextFilledLayer(layerMask, l + 1)) {
        if (w.solidsOnLayer[l] > 0) {
            const LayerGrid& grid = w.solidGrids[l];
            if (cells.wide) {
                TreeGather<Consider> gather{&w.solidTrees[l], consider};
                w.solidTrees[l].Query(&gather, box);
            } else {
                GatherCells(grid, path, cells, walked, consider);
            }
            for (const LayerGrid::Entry& e : grid.Wide()) consider(e.slot, e.box);
        }
        if (w.triggersOnLayer[l] > 0) {
            w.RefreshTriggerBoxesIfStale();
            TreeGather<Consider> gather{&w.triggerTrees[l], consider};
            w.triggerTrees[l].Query(&gather, box);
        }
    }
}

}  // namespace

std::optional<SweepHit> PhysicsWorld::Impl::FirstAlong(const b2CircleShape& sphere, const glm::vec2& from,
                                                      const glm::vec2& to, uint32_t layerMask) const {
    // The sweep meets no collider before it reaches the collider's box. The
    // path is walked in slabs a grid cell long, each gathering the colliders
    // filed near it, which are tested nearest box first; the walk stops once
    // no box still to come can beat the best hit. Start overlaps are never
    // reported.
    const glm::vec2 translation = to - from;
    const float length = glm::length(translation);
    if (length <= 0.0f) return std::nullopt;
    RefileIfLayersChanged();
    const PathNear path(from, to, sphere.m_radius + kBoundSlack);
    const b2Transform start(ToB2(from), b2Rot(0.0f));
    const int slabs = std::max(1, static_cast<int>(std::ceil(length / LayerGrid::kCellSize)));
    std::vector<std::pair<float, int>>& order = piecesOrder;
    const uint32_t visit = NextVisit();
    auto consider = [&](int slot, const b2AABB& box) {
        if (visitMarks[slot] == visit) return;
        visitMarks[slot] = visit;
        if (!path.Misses(box) && Accepts(slot, layerMask)) order.push_back({path.Earliest(box), slot});
    };
    std::optional<SweepHit> best;
    // Slabs move one way along each axis, so a cell of both the slab before
    // last and this one lies in the last one's box too.
    GridCells walked;
    for (int slab = 0; slab < slabs; ++slab) {
        // Everything met before this slab's start has been gathered.
        if (best && best->fraction * length < slab * (length / slabs) - kBoundSlack) break;
        const glm::vec2 a = from + translation * (static_cast<float>(slab) / slabs);
        const glm::vec2 b = from + translation * (static_cast<float>(slab + 1) / slabs);
        const b2AABB box = BoxAround(a, b, path.reach + kBoundSlack);
        order.clear();
        const GridCells cells = LayerGrid::CellsOf(box);
        GatherNear(*this, path, box, cells, walked, layerMask, consider);
        walked = cells;
        std::sort(order.begin(), order.end());
        for (const auto& [earliest, slot] : order) {
            if (best && earliest > best->fraction) break;
            const std::optional<SweepHit> hit = SweepOne(sphere, start, translation, slot);
            if (!hit || hit->startOverlap) continue;
            if (!best || hit->fraction < best->fraction ||
                (hit->fraction == best->fraction && Before(slot, best->slot)))
                best = hit;
        }
    }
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
