#pragma once
// Internal state of NavMesh, shared by its source files.
//
// Agents are walked with Detour path queries and a path corridor per agent,
// steered by our own code: see nav_steering.cpp.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/nav_mesh.h"
#include "engine/ref.h"

namespace engine {

class RigidBody;

struct NavMeshFree {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct NavQueryFree {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
using DetourMesh = std::unique_ptr<dtNavMesh, NavMeshFree>;
using DetourQuery = std::unique_ptr<dtNavMeshQuery, NavQueryFree>;

// Recast build of a flat ground rectangle with wall boxes cut out; null on failure.
DetourMesh BuildDetourMesh(const NavBuildSettings& settings, const std::vector<NavObstacle>& walls);

// A point of the mesh: its polygon and position (y = mesh height).
struct MeshPoint {
    dtPolyRef poly = 0;
    glm::vec3 position{0.0f};
};

struct AgentSlot {
    NavAgent* agent = nullptr;  // null while the slot is free
    std::unique_ptr<dtPathCorridor> corridor;
    bool placed = false;   // the corridor holds the agent's position
    bool hasPath = false;
    glm::vec3 target{0.0f};  // as asked for
    glm::vec3 end{0.0f};     // the reachable point the path leads to (y = 0)
    glm::vec2 velocity{0.0f};
    glm::vec2 corner{0.0f};  // the point steered at, looked up again when due
    bool cornerIsEnd = false;
    float cornerDue = 0.0f;  // seconds until the next look-up
    Ref<RigidBody> body;
};

struct NavMesh::Impl {
    explicit Impl(Scene& s) : scene(s) {}

    Scene& scene;
    NavBuildSettings settings;
    DetourMesh mesh;
    DetourQuery query;
    dtQueryFilter filter;
    std::vector<AgentSlot> agents;
    std::vector<int> freeAgents;

    float SearchLimit() const;  // far enough to reach the mesh from anywhere near the map
    std::optional<MeshPoint> Locate(const glm::vec3& p, float searchRadius) const;

    // nav_steering.cpp
    bool Place(AgentSlot& a, const glm::vec3& position);
    void Follow(AgentSlot& a);
    bool Plan(AgentSlot& a, const glm::vec3& target);
    MeshPoint NearestReachable(dtPolyRef from, const glm::vec3& goal) const;
    std::optional<glm::vec2> NextCorner(AgentSlot& a, bool& isEnd) const;
    void Steer(AgentSlot& a, float dt);
    void Arrive(AgentSlot& a);
    void Stop(AgentSlot& a);
    float Remaining(AgentSlot& a) const;
};

// The body an agent walks, if it has a dynamic one; looked up again only once
// the one found before is gone.
RigidBody* DrivenBody(AgentSlot& a);

}  // namespace engine
