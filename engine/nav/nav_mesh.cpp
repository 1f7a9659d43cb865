/*
 * Owns a scene's walkable mesh and its agent slots, and moves the agents on each call of
 * AfterFrameSteps. Build swaps in a new mesh with its query, and the query's presence is what
 * marks the mesh as built; until then no agent is stepped. Register hands out the slot index an
 * agent keeps as its proxy, and Unregister frees that index for reuse.
 */
#include "engine/nav/nav_mesh.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh_impl.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/slot_list.h"
#include "engine/scene.h"

namespace engine {
namespace {

constexpr int kQueryNodes = 8192;
// Polygons a corridor has room for. Plan in nav_steering.cpp fills a buffer sized by its own
// constant of the same value, so change both together.
constexpr int kMaxPath = 256;
constexpr float kFirstSearch = 1.0f;  // half extent of the first nearest-polygon search
constexpr float kSearchHeight = 4.0f;
constexpr size_t kAgentsAhead = 4;  // how far ahead the agent walk asks for memory

}  // namespace

NavMesh::NavMesh(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}
NavMesh::~NavMesh() = default;

NavMesh& Navigation(Scene& scene) {
    if (auto* n = scene.GetSystem<NavMesh>()) return *n;
    return scene.AddSystem<NavMesh>(scene);
}

bool NavMesh::Build(const NavBuildSettings& settings, const std::vector<NavObstacle>& walls) {
    DetourMesh mesh = BuildDetourMesh(settings, walls);
    if (!mesh) return false;
    DetourQuery query(dtAllocNavMeshQuery());
    // Mesh and query are completed in locals first, so a failure leaves those in use untouched.
    if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) return false;
    Impl& n = *impl_;
    n.settings = settings;
    n.mesh = std::move(mesh);
    n.query = std::move(query);
    // Corridors still hold polygon references of the old mesh. Clearing this makes Follow place
    // the agent afresh and, if it had a path, plan again to its stored target.
    for (AgentSlot& a : n.agents) a.placed = false;
    return true;
}

bool NavMesh::Built() const { return impl_->query != nullptr; }

float NavMesh::Impl::SearchLimit() const {
    // The rectangle's diagonal plus the agent radius: about 141.9 for the default 100 by 100
    // ground.
    return glm::length(settings.max - settings.min) + settings.agentRadius;
}

std::optional<MeshPoint> NavMesh::Impl::Locate(const glm::vec3& p, float searchRadius) const {
    if (!query) return std::nullopt;
    const float centre[3] = {p.x, 0.0f, p.z};
    // Small boxes first: most points lie on or next to the mesh.
    for (float half = std::min(kFirstSearch, searchRadius);; half = std::min(half * 4.0f, searchRadius)) {
        const float extents[3] = {half, kSearchHeight, half};
        MeshPoint found;
        float nearest[3];
        if (dtStatusSucceed(query->findNearestPoly(centre, extents, &filter, &found.poly, nearest)) && found.poly) {
            found.position = {nearest[0], nearest[1], nearest[2]};
            const float d = glm::length(glm::vec2(nearest[0] - p.x, nearest[2] - p.z));
            // Beyond the box's half width a nearer polygon may lie outside the box.
            if (d <= half) return found;
            if (half >= searchRadius) return d <= searchRadius ? std::optional(found) : std::nullopt;
            continue;
        }
        if (half >= searchRadius) return std::nullopt;
    }
}

std::optional<glm::vec3> NavMesh::NearestPoint(const glm::vec3& p, float searchRadius) const {
    const auto found = impl_->Locate(p, searchRadius);
    if (!found) return std::nullopt;
    return glm::vec3(found->position.x, 0.0f, found->position.z);
}

int NavMesh::Register(NavAgent& agent) {
    Impl& n = *impl_;
    const int i = TakeSlot(n.agents, n.freeAgents);
    AgentSlot& a = n.agents[i];
    a.agent = &agent;
    a.corridor = std::make_unique<dtPathCorridor>();
    a.corridor->init(kMaxPath);
    return i;
}

void NavMesh::Unregister(NavAgent& agent) {
    Impl& n = *impl_;
    if (agent.proxy < 0) return;
    // The empty slot frees the corridor and has a null agent, which the walk skips. It stays in
    // the vector so that other agents' indices remain valid.
    n.agents[agent.proxy] = AgentSlot{};
    n.freeAgents.push_back(agent.proxy);
}

void NavMesh::AfterFrameSteps(float dt) {
    Impl& n = *impl_;
    if (!n.query) return;
    const size_t count = n.agents.size();
    for (size_t i = 0; i < count; ++i) {
        // Agents, their objects and corridors lie all over the heap: ask for
        // the agent ahead, and once it is near, for what it points at.
        if (i + 2 * kAgentsAhead < count) __builtin_prefetch(n.agents[i + 2 * kAgentsAhead].agent);
        // At slot 10 this loads what agent 14 points at; that agent itself was requested at slot
        // 6.
        if (i + kAgentsAhead < count && n.agents[i + kAgentsAhead].agent) {
            const AgentSlot& ahead = n.agents[i + kAgentsAhead];
            ahead.agent->Object().PrefetchState();
            __builtin_prefetch(ahead.corridor.get());
            ahead.body.Prefetch();
        }
        AgentSlot& a = n.agents[i];
        if (!a.agent || !a.agent->Object().ActiveInHierarchy()) continue;
        // Follow first brings the corridor in line with where physics or code left the object;
        // Steer then starts from the corridor's position.
        n.Follow(a);
        n.Steer(a, dt);
    }
}

void NavMesh::OnSceneCleared() {
    Impl& n = *impl_;
    // The query points into the mesh, so it goes first.
    n.query.reset();
    n.mesh.reset();
    n.agents.clear();
    n.freeAgents.clear();
}

void NavMesh::Dump(nlohmann::json& out) const {
    const Impl& n = *impl_;
    out["navigation"] = {{"built", Built()}, {"agents", n.agents.size() - n.freeAgents.size()}};
}

}  // namespace engine
