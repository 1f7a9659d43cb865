/*
 * Keeps a Box2D world on the ground plane in step with the scene's rigid bodies and colliders,
 * with world x and z as Box2D's x and y. Bodies and colliders live in reusable slots, and a
 * component's proxy is its slot index, or -1 while unregistered. Each slot caches what was last
 * copied from the scene, so a sync touches Box2D only where something differs. A fixed step runs
 * in strict order: scene to bodies, requested forces and velocities, the Box2D step, positions
 * back to transforms, then the trigger sweep, which relies on those new positions.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/physics/physics_world_impl.h"
#include "engine/physics/slot_list.h"
#include "engine/prefetch.h"
#include "engine/scene.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 8;
// Box2D replaces a mass of zero or less with 1, so the floor keeps a massless body light instead.
constexpr float kMinMass = 1e-4f;

b2BodyType TypeFor(const RigidBody* rigid) {
    if (!rigid) return b2_staticBody;
    return rigid->isKinematic ? b2_kinematicBody : b2_dynamicBody;
}

void SetMass(b2Body& body, float mass) {
    b2MassData data;
    data.mass = std::max(mass, kMinMass);
    data.center = b2Vec2(0.0f, 0.0f);
    data.I = 0.0f;
    body.SetMassData(&data);
}

// Objects and components lie all over memory, so the sync asks for what it
// will read a few slots before it reads it.
constexpr size_t kSyncAhead = 8;

}  // namespace

const GameObject& RootOf(const GameObject& o) {
    const GameObject* r = &o;
    while (r->Parent()) r = r->Parent();
    return *r;
}

// Overrides Box2D's own category and mask test. Sensors get no contacts here because SweepTriggers
// finds what they meet, and colliders under one root object never push each other apart.
bool GroundContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->IsSensor() || b->IsSensor()) return false;
    const Collider* ca = slots_[PhysicsWorld::Impl::SlotOf(a)].collider;
    const Collider* cb = slots_[PhysicsWorld::Impl::SlotOf(b)].collider;
    return &RootOf(ca->Object()) != &RootOf(cb->Object());
}

PhysicsWorld::Impl::Impl(Scene& s) : scene(s) {
    // Bodies step discretely, as rigid bodies do unless asked otherwise. The
    // time-of-impact pass walks every contact of the world in every step, and
    // in a crowd that costs more than it saves.
    world.SetContinuousPhysics(false);
    world.SetContactFilter(&filter);
    // Forces are cleared after each step, so a pendingForce acts for one step only.
    world.SetAutoClearForces(true);
}

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& Physics(Scene& scene) {
    if (auto* w = scene.GetSystem<PhysicsWorld>()) return *w;
    return scene.AddSystem<PhysicsWorld>(scene);
}

// ---------------------------------------------------------------- bodies and fixtures

int PhysicsWorld::Impl::NewBody(GameObject& object, RigidBody* rigid) {
    const int b = TakeSlot(bodies, freeBodies);
    const Transform& t = object.GetTransform();
    BodySlot& slot = bodies[b];
    slot.object = &object;
    slot.rigid = rigid;
    // The cached pose and stamp match what the body is created with, so the first SyncPose finds
    // nothing to do unless the transform changes in between.
    slot.position = Ground(t.Position());
    slot.rotation = t.Rotation();
    slot.transformStamp = t.ChangeStamp();
    b2BodyDef def;
    def.type = TypeFor(rigid);
    def.position = ToB2(slot.position);
    def.angle = BodyAngle(t.EulerAngles().y);
    // Contacts cannot turn a body; its angle comes only from the object's yaw, which is why
    // WriteBack returns positions alone.
    def.fixedRotation = true;
    if (rigid) {
        slot.mass = rigid->mass;
        slot.drag = rigid->drag;
        slot.kinematic = rigid->isKinematic;
        def.linearDamping = rigid->drag;
    }
    slot.body = world.CreateBody(&def);
    if (rigid && !rigid->isKinematic) SetMass(*slot.body, rigid->mass);
    return b;
}

// A body lives while it has a RigidBody or at least one fixture, so a RigidBody without colliders
// keeps its body. Clearing the slot leaves a null body, which the per-body loops skip.
void PhysicsWorld::Impl::FreeBodyIfEmpty(int b) {
    BodySlot& slot = bodies[b];
    if (slot.rigid || slot.fixtures > 0) return;
    world.DestroyBody(slot.body);
    slot = BodySlot{};
    freeBodies.push_back(b);
}

void PhysicsWorld::Impl::AttachFixture(int c, int b) {
    ColliderSlot& cs = colliders[c];
    BodySlot& bs = bodies[b];
    cs.body = b;
    // The shape and trigger flag are copied so that SyncCollider can tell when the component has
    // changed.
    cs.shape = cs.collider->Shape();
    cs.trigger = cs.collider->isTrigger;
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (cs.shape.kind == GroundShape::Kind::Circle) {
        circle.m_p = ToB2(cs.shape.offset);
        circle.m_radius = std::max(cs.shape.radius, 0.0f);
        def.shape = &circle;
    } else {
        // A flat box keeps some area: half extents of (1, 0) become (1, b2_linearSlop).
        box.SetAsBox(std::max(cs.shape.halfExtents.x, b2_linearSlop), std::max(cs.shape.halfExtents.y, b2_linearSlop),
                     ToB2(cs.shape.offset), 0.0f);
        def.shape = &box;
    }
    def.isSensor = cs.trigger;
    def.friction = 0.0f;
    def.density = 0.0f;
    // Stored one higher so that slot 0 is not confused with unset user data: slot 0 is kept as 1.
    def.userData.pointer = static_cast<uintptr_t>(c) + 1;
    cs.fixture = bs.body->CreateFixture(&def);
    ++bs.fixtures;
    if (cs.trigger) ListTrigger(c);
    FileInLayerTree(c);
    FileBodyBox(b);
    // Fixtures have zero density and so contribute no mass; the body's mass is set from the
    // RigidBody instead.
    if (bs.rigid && !bs.rigid->isKinematic) SetMass(*bs.body, bs.rigid->mass);
}

// Frees the body too when this was its last fixture and it has no RigidBody, so the body index
// must not be used afterwards. The layer tree entry goes first, while the fixture still exists.
void PhysicsWorld::Impl::DetachFixture(int c) {
    TakeFromLayerTree(c);
    ColliderSlot& cs = colliders[c];
    if (cs.trigger) UnlistTrigger(c);
    BodySlot& bs = bodies[cs.body];
    bs.body->DestroyFixture(cs.fixture);
    --bs.fixtures;
    cs.fixture = nullptr;
    const int b = cs.body;
    cs.body = -1;
    FileBodyBox(b);
    FreeBodyIfEmpty(b);
}

// Keeps the list sorted by slot, so triggers are swept in slot order: adding 5 to {2, 7} gives {2,
// 5, 7}.
void PhysicsWorld::Impl::ListTrigger(int c) {
    triggerSlots.insert(std::lower_bound(triggerSlots.begin(), triggerSlots.end(), c), c);
}

void PhysicsWorld::Impl::UnlistTrigger(int c) {
    const auto at = std::lower_bound(triggerSlots.begin(), triggerSlots.end(), c);
    if (at != triggerSlots.end() && *at == c) triggerSlots.erase(at);
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Register(Collider& collider) {
    Impl& w = *impl_;
    const int c = TakeSlot(w.colliders, w.freeColliders);
    ColliderSlot& slot = w.colliders[c];
    slot.collider = &collider;
    slot.object = &collider.Object();
    // A slot is reused but its serial is not, so a key held from before no longer matches once
    // another collider takes the slot.
    slot.serial = w.nextSerial++;
    slot.pathStart = collider.GroundCenter();
    // Carrying the current mark makes the path start valid, so a new trigger's first sweep begins
    // where it was registered.
    slot.pathMark = w.pathMarks;
    collider.proxy = c;
    const RigidBody* rigid = collider.Object().GetComponent<RigidBody>();
    // Joins the body of a RigidBody on the same object if that is registered; otherwise the
    // collider gets a static body of its own, until Register(RigidBody&) moves it.
    const int b = rigid && rigid->proxy >= 0 ? rigid->proxy : w.NewBody(collider.Object(), nullptr);
    w.AttachFixture(c, b);
}

void PhysicsWorld::Unregister(Collider& collider) {
    Impl& w = *impl_;
    const int c = collider.proxy;
    if (c < 0) return;
    // Must come before the slot is cleared, since it reads the fixture and body from it.
    w.DetachFixture(c);
    w.colliders[c] = ColliderSlot{};
    w.freeColliders.push_back(c);
    collider.proxy = -1;
}

void PhysicsWorld::Register(RigidBody& rigid) {
    Impl& w = *impl_;
    const int b = w.NewBody(rigid.Object(), &rigid);
    rigid.proxy = b;
    // Colliders made before the body move onto it.
    for (const auto& comp : rigid.Object().Components()) {
        auto* collider = dynamic_cast<Collider*>(comp.get());
        if (!collider || !collider->IsAlive() || collider->proxy < 0) continue;
        w.DetachFixture(collider->proxy);
        w.AttachFixture(collider->proxy, b);
    }
}

void PhysicsWorld::Unregister(RigidBody& rigid) {
    Impl& w = *impl_;
    const int b = rigid.proxy;
    if (b < 0) return;
    rigid.proxy = -1;
    // Its colliders stay, each on a fixed body of its own, made in slot order.
    std::vector<int> moving;
    // Slots are collected first because detaching a fixture changes the list being walked.
    for (b2Fixture* f = w.bodies[b].body->GetFixtureList(); f; f = f->GetNext()) moving.push_back(Impl::SlotOf(f));
    std::sort(moving.begin(), moving.end());
    for (int c : moving) {
        // The slot's rigid pointer is still set here, so detaching the last fixture does not free
        // body b, and NewBody cannot be handed its slot. Clearing the pointer after the loop lets
        // it go.
        w.DetachFixture(c);
        w.AttachFixture(c, w.NewBody(w.colliders[c].collider->Object(), nullptr));
    }
    w.bodies[b].rigid = nullptr;
    w.FreeBodyIfEmpty(b);
}

glm::vec3 PhysicsWorld::VelocityOf(const RigidBody& rigid) const {
    if (rigid.proxy < 0) return glm::vec3(0.0f);
    const b2Vec2 v = impl_->bodies[rigid.proxy].body->GetLinearVelocity();
    return {v.x, 0.0f, v.y};
}

// ---------------------------------------------------------------- transforms

bool PhysicsWorld::Impl::SyncPose(BodySlot& b) {
    const Transform& t = b.object->GetTransform();
    const uint64_t stamp = t.ChangeStamp();
    // An unchanged stamp means the transform was not touched since the last sync or write-back,
    // which spares reading the pose.
    if (stamp == b.transformStamp) return false;
    b.transformStamp = stamp;
    bool moved = false;
    const glm::vec2 position = Ground(t.Position());
    const glm::quat rotation = t.Rotation();
    if (rotation != b.rotation) {
        b.rotation = rotation;
        b.body->SetTransform(b.body->GetPosition(), BodyAngle(QuatToEuler(rotation).y));
        moved = true;
    }
    if (position != b.position) {
        b.position = position;
        b.body->SetTransform(ToB2(position), b.body->GetAngle());
        // SetTransform does not wake a sleeping body, so one moved by the scene would otherwise
        // stay asleep in its new place.
        b.body->SetAwake(true);
        moved = true;
    }
    return moved;
}

// Returns true when the layer trees must be refreshed: after a change of enabled state, pose or
// body type. Mass and drag are passed on without counting.
bool PhysicsWorld::Impl::SyncBody(BodySlot& b) {
    bool moved = false;
    const bool enabled = b.object->ActiveInHierarchy();
    if (enabled != b.enabled) {
        b.enabled = enabled;
        b.body->SetEnabled(enabled);
        moved = true;
    }
    if (SyncPose(b)) moved = true;
    if (!b.rigid) return moved;
    const RigidBody& r = *b.rigid;
    if (r.isKinematic != b.kinematic) {
        b.kinematic = r.isKinematic;
        b.body->SetType(TypeFor(&r));
        // Changing the type makes Box2D recompute the mass from the densities, which are zero, so
        // it is set again.
        if (!r.isKinematic) SetMass(*b.body, r.mass);
        moved = true;
    }
    if (r.mass != b.mass) {
        b.mass = r.mass;
        if (!r.isKinematic) SetMass(*b.body, r.mass);
    }
    if (r.drag != b.drag) {
        b.drag = r.drag;
        b.body->SetLinearDamping(r.drag);
    }
    return moved;
}

void PhysicsWorld::Impl::SyncCollider(int c) {
    ColliderSlot& cs = colliders[c];
    if (cs.collider->Shape() == cs.shape && cs.collider->isTrigger == cs.trigger) return;
    const int b = cs.body;
    BodySlot& bs = bodies[b];
    // Keep the body while its only fixture is rebuilt.
    TakeFromLayerTree(c);
    // Uses the old trigger flag, so it has to run before AttachFixture overwrites it.
    if (cs.trigger) UnlistTrigger(c);
    bs.body->DestroyFixture(cs.fixture);
    --bs.fixtures;
    AttachFixture(c, b);
}

void PhysicsWorld::Impl::SyncAll() {
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (i + kSyncAhead < bodies.size()) {
            // Prefetching only warms the cache and stops near the end: with 20 slots, i = 11 asks
            // for slot 19 and i = 12 for none.
            if (const GameObject* o = bodies[i + kSyncAhead].object) o->PrefetchState();
            PrefetchLines(bodies[i + kSyncAhead].rigid, 2);   // its settings
        }
        BodySlot& b = bodies[i];
        if (b.body && SyncBody(b)) RefreshBodyInLayerTrees(*b.body);
    }
    for (size_t c = 0; c < colliders.size(); ++c) {
        if (c + kSyncAhead < colliders.size()) PrefetchLines(colliders[c + kSyncAhead].collider, 3);  // its shape
        if (colliders[c].collider) SyncCollider(static_cast<int>(c));
    }
    RefileIfLayersChanged();
}

void PhysicsWorld::SyncTransforms() { impl_->SyncAll(); }

// ---------------------------------------------------------------- the step

void PhysicsWorld::Impl::ApplyRequests() {
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (i + kSyncAhead < bodies.size()) {
            PrefetchLines(bodies[i + kSyncAhead].rigid, 2);
            PrefetchLines(bodies[i + kSyncAhead].body, 3);
        }
        BodySlot& b = bodies[i];
        if (!b.body || !b.rigid) continue;
        RigidBody& r = *b.rigid;
        // Order decides the result: a drive overrides a stop, and a force adds to whichever
        // velocity is left. A stop with a drive of (3, 0) gives (3, 0).
        if (r.stopRequested) b.body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        if (r.drive) b.body->SetLinearVelocity(ToB2(*r.drive));
        // Drag slows free motion only: a driven body keeps its drive's speed.
        const float damping = r.drive ? 0.0f : r.drag;
        if (b.body->GetLinearDamping() != damping) b.body->SetLinearDamping(damping);
        if (r.pendingForce != glm::vec2(0.0f)) b.body->ApplyForceToCenter(ToB2(r.pendingForce), true);
        // Stop and force are used up by this step, even on a kinematic body, which ignores forces.
        // The drive is left set and applies again next step.
        r.stopRequested = false;
        r.pendingForce = glm::vec2(0.0f);
    }
}

void PhysicsWorld::Impl::WriteBack(BodySlot& b) {
    if (!b.body->IsAwake()) return;
    const glm::vec2 p = FromB2(b.body->GetPosition());
    if (p == b.position) return;
    Transform& t = b.object->GetTransform();
    // What the body was synced from needs no second reading.
    const bool synced = t.ChangeStamp() == b.transformStamp;
    const glm::vec3 old = t.Position();
    t.SetPosition({p.x, old.y, p.y});
    // Read back rather than taken from p, so the cache holds exactly what SyncPose will compare
    // against, whatever rounding SetPosition brings.
    b.position = Ground(t.Position());
    // If the transform had changed since the sync, the old stamp stays, so the next SyncPose still
    // looks and picks up, say, a rotation made meanwhile.
    if (synced) b.transformStamp = t.ChangeStamp();
}

void PhysicsWorld::Impl::FollowStep() {
    // One walk for the trees and the transforms: each body, its fixtures and
    // its object are read once after the step. Neither part reads what the
    // other writes.
    for (size_t i = 0; i < bodies.size(); ++i) {
        // Bodies are asked for twice as far ahead because the fixture list is read through them: i
        // = 10 asks for body 26 and for the fixtures of body 18, requested at i = 2.
        if (i + 2 * kSyncAhead < bodies.size()) PrefetchLines(bodies[i + 2 * kSyncAhead].body, 2);
        if (i + kSyncAhead < bodies.size()) {
            const BodySlot& ahead = bodies[i + kSyncAhead];
            if (ahead.rigid) {
                PrefetchLines(ahead.body->GetFixtureList(), 1);
                ahead.object->PrefetchState();
            }
        }
        BodySlot& b = bodies[i];
        // A body without a RigidBody is static, so the step cannot have moved it.
        if (!b.body || !b.rigid) continue;
        RefreshMovedInLayerTrees(static_cast<int>(i));
        WriteBack(b);
    }
}

void PhysicsWorld::OnFrameBegin(float) { impl_->SyncAll(); }

// Movement made before this call is left out of the next sweep, as each path restarts from the
// trigger's present centre.
void PhysicsWorld::AfterFrameSteps(float) { impl_->MarkPathStarts(); }

void PhysicsWorld::AfterFixedStep(float fixedDt) {
    Impl& w = *impl_;
    w.SyncAll();
    w.ApplyRequests();
    w.world.Step(fixedDt, kVelocityIterations, kPositionIterations);
    w.FollowStep();
    w.SweepTriggers();
    // Runs after the handlers, so anything they moved starts its next path from there.
    w.MarkPathStarts();
}

void PhysicsWorld::Dump(nlohmann::json& out) const {
    // Free slots stay in the list, so they are subtracted to count registered colliders. The body
    // count includes static bodies made for colliders alone.
    const size_t colliders = impl_->colliders.size() - impl_->freeColliders.size();
    out["physics"] = {{"colliders", colliders}, {"bodies", impl_->world.GetBodyCount()}};
}

}  // namespace engine

// Box2D times each phase of every step, and of every island in it, for a
// profile this world never reads; in a crowd those clock reads come to about
// 2 % of the frame. A program's own definitions take the place of a shared
// library's, so these stand in for the library's timer.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }
