// Walking agents along their paths: Detour finds the path and keeps each
// agent's corridor on the mesh; the steering itself is ours, so that arrival
// is exact and a body under the agent moves with the physics step.
#include <DetourCommon.h>

#include <algorithm>
#include <optional>

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh_impl.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene.h"

namespace engine {
namespace {

constexpr int kMaxPath = 256;
constexpr int kMaxCorners = 64;
constexpr float kArriveDistance = 0.01f;  // this close to the end counts as standing on it
constexpr float kTakeOverJump = 2.0f;     // moves longer than this relocate the agent instead of walking it
constexpr float kOnMeshTolerance = 1e-3f;
constexpr int kRefineRounds = 3;
constexpr int kRefinePolys = 256;
constexpr int kSteerPolys = 16;         // steering looks this many corridor polygons ahead
constexpr float kCornerRefresh = 0.25f;  // seconds between corner look-ups far from corners

glm::vec2 Flat(const float* p) { return {p[0], p[2]}; }
glm::vec2 Flat(const glm::vec3& p) { return {p.x, p.z}; }

void ToDetour(const glm::vec3& p, float* out) {
    out[0] = p.x;
    out[1] = 0.0f;
    out[2] = p.z;
}

glm::vec2 MoveTowards(const glm::vec2& from, const glm::vec2& to, float maxStep) {
    const glm::vec2 d = to - from;
    const float len = glm::length(d);
    return len <= maxStep || len <= 0.0f ? to : from + d * (maxStep / len);
}

void SetGroundPosition(Transform& t, const glm::vec2& p) {
    const float y = t.Position().y;
    t.SetPosition({p.x, y, p.y});
}

}  // namespace

RigidBody* DrivenBody(AgentSlot& a) {
    if (!a.body) a.body = a.agent->GetComponent<RigidBody>();
    RigidBody* body = a.body.get();
    return body && !body->isKinematic && body->proxy >= 0 ? body : nullptr;
}

bool NavMesh::Impl::Place(AgentSlot& a, const glm::vec3& position) {
    const auto found = Locate(position, SearchLimit());
    if (!found) return false;
    float p[3];
    ToDetour(found->position, p);
    a.corridor->reset(found->poly, p);
    a.placed = true;
    a.cornerDue = 0.0f;
    return true;
}

void NavMesh::Impl::Follow(AgentSlot& a) {
    Transform& t = a.agent->GetTransform();
    const glm::vec3 pos = t.Position();
    const glm::vec2 here = Flat(pos);
    if (!a.placed || glm::length(here - Flat(a.corridor->getPos())) > kTakeOverJump) {
        if (!Place(a, pos)) return;
        if (a.hasPath) Plan(a, a.target);
    } else if (here != Flat(a.corridor->getPos())) {
        float p[3];
        ToDetour(pos, p);
        a.corridor->movePosition(p, query.get(), &filter);
    }
    const glm::vec2 onMesh = Flat(a.corridor->getPos());
    if (glm::length(onMesh - here) > kOnMeshTolerance) SetGroundPosition(t, onMesh);
}

bool NavMesh::Impl::Plan(AgentSlot& a, const glm::vec3& target) {
    const auto goal = Locate(target, SearchLimit());
    if (!goal) return false;
    dtPolyRef path[kMaxPath];
    int count = 0;
    float start[3], end[3];
    dtVcopy(start, a.corridor->getPos());
    ToDetour(goal->position, end);
    const dtStatus s =
        query->findPath(a.corridor->getFirstPoly(), goal->poly, start, end, &filter, path, &count, kMaxPath);
    if (dtStatusFailed(s) || count == 0) return false;
    if (path[count - 1] != goal->poly) {
        // The goal lies apart from the agent's part of the mesh.
        const MeshPoint best = NearestReachable(path[count - 1], goal->position);
        ToDetour(best.position, end);
        if (best.poly != path[count - 1]) {
            const dtStatus again =
                query->findPath(a.corridor->getFirstPoly(), best.poly, start, end, &filter, path, &count, kMaxPath);
            if (dtStatusFailed(again) || count == 0) return false;
        }
    }
    a.corridor->setCorridor(end, path, count);
    a.target = target;
    a.end = {end[0], 0.0f, end[2]};
    a.hasPath = true;
    a.cornerDue = 0.0f;
    if (glm::length(Flat(a.end) - Flat(a.corridor->getPos())) <= kArriveDistance) Arrive(a);
    return true;
}

MeshPoint NavMesh::Impl::NearestReachable(dtPolyRef from, const glm::vec3& goal) const {
    // Detour ends a partial path where its search came closest by its own
    // measure (polygon entry points); look around that end for the point truly
    // nearest the goal, a few rounds while it improves.
    float g[3];
    ToDetour(goal, g);
    MeshPoint best{from, glm::vec3(0.0f)};
    float p[3];
    query->closestPointOnPoly(from, g, p, nullptr);
    best.position = {p[0], 0.0f, p[2]};
    float bestDistance = glm::length(Flat(best.position) - Flat(goal));
    for (int round = 0; round < kRefineRounds && bestDistance > 0.0f; ++round) {
        dtPolyRef polys[kRefinePolys];
        int n = 0;
        ToDetour(best.position, p);
        query->findPolysAroundCircle(best.poly, p, 2.0f * bestDistance, &filter, polys, nullptr, nullptr, &n,
                                     kRefinePolys);
        const float before = bestDistance;
        for (int i = 0; i < n; ++i) {
            float c[3];
            if (dtStatusFailed(query->closestPointOnPoly(polys[i], g, c, nullptr))) continue;
            const float d = glm::length(Flat(c) - Flat(goal));
            if (d < bestDistance) {
                bestDistance = d;
                best = {polys[i], {c[0], 0.0f, c[2]}};
            }
        }
        if (bestDistance >= before) break;
    }
    return best;
}

std::optional<glm::vec2> NavMesh::Impl::NextCorner(AgentSlot& a, bool& isEnd) const {
    // The string-pulled path over the first polygons of the corridor only: a
    // long open corridor would otherwise cost its whole length every frame.
    const dtPolyRef* path = a.corridor->getPath();
    const int count = a.corridor->getPathCount();
    if (count == 0) return std::nullopt;
    const int window = std::min(count, kSteerPolys);
    float end[3];
    if (window < count)
        query->closestPointOnPolyBoundary(path[window - 1], a.corridor->getTarget(), end);
    else
        dtVcopy(end, a.corridor->getTarget());
    float points[3 * 3];
    unsigned char flags[3];
    int n = 0;
    query->findStraightPath(a.corridor->getPos(), end, path, window, points, flags, nullptr, &n, 3);
    const glm::vec2 pos = Flat(a.corridor->getPos());
    for (int i = 0; i < n; ++i) {
        const bool last = (flags[i] & DT_STRAIGHTPATH_END) != 0;
        const glm::vec2 p = Flat(points + 3 * i);
        // The first point is where the agent stands; pass points it already reached.
        if (!last && glm::length(p - pos) <= kArriveDistance) continue;
        isEnd = last && window == count;
        return p;
    }
    return std::nullopt;
}

void NavMesh::Impl::Steer(AgentSlot& a, float dt) {
    if (!a.hasPath) return;
    RigidBody* body = DrivenBody(a);
    if (a.agent->isStopped) {
        a.velocity = glm::vec2(0.0f);
        if (body) body->Drive(glm::vec3(0.0f));
        return;
    }
    const glm::vec2 pos = Flat(a.corridor->getPos());
    // Corners change only near them or when the path does: look them up a few
    // times a second, and every frame within a second's walk of one.
    a.cornerDue -= dt;
    if (a.cornerDue <= 0.0f || glm::length(a.corner - pos) <= a.agent->speed) {
        const std::optional<glm::vec2> corner = NextCorner(a, a.cornerIsEnd);
        if (!corner) {
            Arrive(a);
            return;
        }
        a.corner = *corner;
        a.cornerDue = kCornerRefresh;
    }
    const bool lastCorner = a.cornerIsEnd;
    const glm::vec2 toCorner = a.corner - pos;
    const float distance = glm::length(toCorner);
    const glm::vec2 desired = distance > 0.0f ? toCorner * (a.agent->speed / distance) : glm::vec2(0.0f);
    a.velocity = MoveTowards(a.velocity, desired, a.agent->acceleration * dt);
    // A body moves at the physics steps after this frame, so it looks one step further ahead.
    const float lookAhead = dt + (body ? scene.FixedDeltaTime() : 0.0f);
    if (lastCorner && distance <= std::max(kArriveDistance, glm::length(a.velocity) * lookAhead)) {
        Arrive(a);
        return;
    }
    if (body) {
        body->Drive({a.velocity.x, 0.0f, a.velocity.y});
        return;
    }
    float next[3] = {pos.x + a.velocity.x * dt, 0.0f, pos.y + a.velocity.y * dt};
    a.corridor->movePosition(next, query.get(), &filter);
    SetGroundPosition(a.agent->GetTransform(), Flat(a.corridor->getPos()));
}

void NavMesh::Impl::Arrive(AgentSlot& a) {
    float end[3];
    ToDetour(a.end, end);
    a.corridor->movePosition(end, query.get(), &filter);
    SetGroundPosition(a.agent->GetTransform(), Flat(a.end));
    Stop(a);
}

void NavMesh::Impl::Stop(AgentSlot& a) {
    a.hasPath = false;
    a.velocity = glm::vec2(0.0f);
    if (RigidBody* body = DrivenBody(a)) body->ReleaseDrive(true);
}

float NavMesh::Impl::Remaining(AgentSlot& a) const {
    if (!a.hasPath) return 0.0f;
    float corners[3 * kMaxCorners];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    const int n = a.corridor->findCorners(corners, flags, polys, kMaxCorners, query.get(), &filter);
    glm::vec2 at = Flat(a.corridor->getPos());
    float total = 0.0f;
    for (int i = 0; i < n; ++i) {
        const glm::vec2 c = Flat(corners + 3 * i);
        total += glm::length(c - at);
        at = c;
    }
    if (n == 0 || (flags[n - 1] & DT_STRAIGHTPATH_END) == 0) total += glm::length(Flat(a.end) - at);
    return total;
}

}  // namespace engine
