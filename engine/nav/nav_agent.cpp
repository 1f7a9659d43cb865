/*
 * Forwards each call on an agent to its slot in the scene's navigation system. The slot is looked
 * up through the proxy index every time, because slots sit in a vector that can move them as it
 * grows. OnCreate takes the slot and OnDestroy gives it back; without one, queries answer zero or
 * false.
 */
#include "engine/nav/nav_agent.h"

#include <nlohmann/json.hpp>

#include "engine/nav/nav_mesh_impl.h"
#include "engine/scene.h"

namespace engine {
namespace {

NavMesh::Impl* MeshOf(const NavAgent& agent) {
    auto* mesh = agent.GetScene().GetSystem<NavMesh>();
    return mesh && agent.proxy >= 0 ? &mesh->impl() : nullptr;
}

AgentSlot* SlotOf(const NavAgent& agent) {
    NavMesh::Impl* n = MeshOf(agent);
    return n ? &n->agents[agent.proxy] : nullptr;
}

}  // namespace

void NavAgent::OnCreate() { proxy = Navigation(GetScene()).Register(*this); }

void NavAgent::OnDestroy() {
    // Stop must come before Unregister: it releases the driven body through the slot, which
    // Unregister wipes.
    if (AgentSlot* a = SlotOf(*this)) MeshOf(*this)->Stop(*a);
    if (auto* mesh = GetScene().GetSystem<NavMesh>()) mesh->Unregister(*this);
    proxy = -1;
}

bool NavAgent::SetDestination(const glm::vec3& target) {
    NavMesh::Impl* n = MeshOf(*this);
    if (!n || !n->query) return false;
    AgentSlot& a = n->agents[proxy];
    // Takes over any move made by code since the last step, so the path starts where the object
    // stands now.
    n->Follow(a);
    if (!a.placed) return false;
    return n->Plan(a, target);
}

glm::vec3 NavAgent::Destination() const {
    const AgentSlot* a = SlotOf(*this);
    return a ? a->end : glm::vec3(0.0f);
}

float NavAgent::RemainingDistance() const {
    NavMesh::Impl* n = MeshOf(*this);
    return n ? n->Remaining(n->agents[proxy]) : 0.0f;
}

bool NavAgent::HasPath() const {
    const AgentSlot* a = SlotOf(*this);
    return a && a->hasPath;
}

void NavAgent::ResetPath() {
    if (AgentSlot* a = SlotOf(*this)) MeshOf(*this)->Stop(*a);
}

void NavAgent::Warp(const glm::vec3& position) {
    NavMesh::Impl* n = MeshOf(*this);
    Transform& t = GetTransform();
    t.SetPosition(position);
    if (!n || !n->query) return;
    AgentSlot& a = n->agents[proxy];
    n->Stop(a);
    if (!n->Place(a, position)) return;
    const float* p = a.corridor->getPos();
    // x and z come from the snapped corridor, y from the caller, because corridor positions are
    // kept at height 0.
    t.SetPosition({p[0], position.y, p[2]});
}

glm::vec3 NavAgent::Velocity() const {
    const AgentSlot* a = SlotOf(*this);
    return a ? glm::vec3(a->velocity.x, 0.0f, a->velocity.y) : glm::vec3(0.0f);
}

void NavAgent::Dump(nlohmann::json& out) const {
    const glm::vec3 d = Destination();
    out["speed"] = speed;
    out["hasPath"] = HasPath();
    out["destination"] = {d.x, d.y, d.z};
    out["remaining"] = RemainingDistance();
}

}  // namespace engine
