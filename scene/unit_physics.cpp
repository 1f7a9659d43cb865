/*
 * Gives a unit's root its navigation agent, sphere collider and rigid body, and a mover that
 * passes the unit's movement orders on to them. AddUnitPhysics wires the mover's refs but leaves
 * the mass alone; the template code sets that afterwards from UnitMass.
 */
#include "scene/unit_physics.h"

#include "engine/game_object.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene.h"
#include "scene/unit_templates.h"
#include "units/unit_mover.h"

namespace scene {
namespace {

// A unit's mover over the engine's navigation agent and rigid body.
class NavMover : public units::UnitMover {
public:
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::SphereCollider> collider;
    engine::Ref<engine::RigidBody> body;

    void SetSpeed(float speed) override {
        // Each call checks its ref first, so an order to a mover whose part is gone does nothing.
        if (agent) agent->speed = speed;
    }
    void SetAcceleration(float acceleration) override {
        if (agent) agent->acceleration = acceleration;
    }
    void SetDestination(const glm::vec3& point) override {
        if (agent) agent->SetDestination(point);
    }
    // Without an agent the distance is 0, the same answer as for a unit that has no way left to
    // go.
    float RemainingDistance() const override { return agent ? agent->RemainingDistance() : 0.0f; }
    void ResetPath() override {
        if (agent) agent->ResetPath();
    }
    void SetMass(float mass) override {
        if (body) body->mass = mass;
    }
    void RemoveParts() override {
        engine::Scene& scene = GetScene();
        scene.Destroy(agent.get());
        scene.Destroy(collider.get());
        scene.Destroy(body.get());
        // The mover goes last, as the refs read above are its members. Callers must not use their
        // mover pointer after this.
        scene.Destroy(this);
    }
};

}  // namespace

// Heavier bodies need a push scaled by their mass: at drag 12, a unit of mass 10 and speed 3 needs
// 12 * 3 * 10 = 360 to keep that speed.
float UnitMass(units::BotType type) {
    using units::BotType;
    switch (type) {
        case BotType::SHIELD:
        case BotType::ZOMBIESHIELD:
        case BotType::ZOMBIEBOOMERSHIELD: return 10.0f;
        case BotType::ZOMBIECOFFIN:
        case BotType::ZOMBIEBOOMERCOFFIN: return 20.0f;
        default: return 1.0f;
    }
}

units::UnitMover* AddUnitPhysics(engine::GameObject& root) {
    auto& mover = root.AddComponent<NavMover>();
    mover.agent = &root.AddComponent<engine::NavAgent>();
    mover.agent->radius = kUnitRadius;
    auto& collider = root.AddComponent<engine::SphereCollider>();
    collider.radius = kUnitRadius;
    mover.collider = &collider;
    mover.body = &root.AddComponent<engine::RigidBody>();
    mover.body->drag = kUnitDrag;
    return &mover;
}

}  // namespace scene
