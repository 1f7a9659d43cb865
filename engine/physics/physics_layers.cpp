// The per-layer trees that queries walk. Box2D's own broad phase holds every
// collider of every layer, so a wall ray would visit every unit on its way;
// these trees hold each layer apart. A collider's box here contains the box
// Box2D has for it whenever a query walks its tree, so a query finds every
// collider Box2D's would. Each layer's grid files its solids by their tree
// boxes, and so follows the tree.
#include "engine/physics/physics_world_impl.h"
#include "engine/scene.h"

namespace engine {
namespace {

constexpr float kFiledSteps = 2.0f;

void* SlotData(int c) { return reinterpret_cast<void*>(static_cast<uintptr_t>(c) + 1); }

// The box Box2D has for the fixture, or none while its body is disabled.
bool BoxOf(const b2Fixture& f, b2AABB& out) {
    if (!f.GetBody()->IsEnabled()) return false;
    out = f.GetAABB(0);
    return true;
}

}  // namespace

void PhysicsWorld::Impl::FileInLayerTree(int c) {
    ColliderSlot& cs = colliders[c];
    const int layer = cs.collider->Layer();
    cs.layer = layer >= 0 && layer < 32 ? layer : -1;
    cs.treeProxy = -1;
    b2AABB box;
    if (cs.layer < 0 || !BoxOf(*cs.fixture, box)) return;
    b2DynamicTree& tree = TreeOf(cs);
    cs.treeProxy = tree.CreateProxy(box, SlotData(c));
    if (!cs.trigger) cs.gridCells = solidGrids[cs.layer].Insert(c, tree.GetFatAABB(cs.treeProxy));
    CountOnLayer(cs, 1);
}

void PhysicsWorld::Impl::TakeFromLayerTree(int c) {
    ColliderSlot& cs = colliders[c];
    if (cs.treeProxy >= 0) {
        TreeOf(cs).DestroyProxy(cs.treeProxy);
        if (!cs.trigger) solidGrids[cs.layer].Remove(c, cs.gridCells);
        CountOnLayer(cs, -1);
    }
    cs.treeProxy = -1;
    cs.layer = -1;
}

void PhysicsWorld::Impl::CountOnLayer(const ColliderSlot& cs, int change) {
    int& count = cs.trigger ? triggersOnLayer[cs.layer] : solidsOnLayer[cs.layer];
    count += change;
    const uint32_t bit = 1u << cs.layer;
    if (solidsOnLayer[cs.layer] + triggersOnLayer[cs.layer] > 0)
        filledLayers |= bit;
    else
        filledLayers &= ~bit;
}

void PhysicsWorld::Impl::RefreshInLayerTree(int c) {
    ColliderSlot& cs = colliders[c];
    b2AABB box;
    const bool enabled = BoxOf(*cs.fixture, box);
    if (cs.layer != cs.collider->Layer() || enabled != (cs.treeProxy >= 0)) {
        TakeFromLayerTree(c);
        FileInLayerTree(c);
    } else if (enabled) {
        // Stretched along the way it moves, as Box2D does, so a walking unit is
        // not filed anew at every step.
        const b2Vec2 step = kFiledSteps * scene.FixedDeltaTime() * cs.fixture->GetBody()->GetLinearVelocity();
        b2DynamicTree& tree = TreeOf(cs);
        if (tree.MoveProxy(cs.treeProxy, box, step) && !cs.trigger)
            cs.gridCells = solidGrids[cs.layer].Move(c, cs.gridCells, tree.GetFatAABB(cs.treeProxy));
    }
}

void PhysicsWorld::Impl::RefreshBodyInLayerTrees(b2Body& body) {
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor())
            triggerBoxesStale = true;
        else
            RefreshInLayerTree(SlotOf(f));
    }
    if (b2Fixture* f = body.GetFixtureList()) FileBodyBox(colliders[SlotOf(f)].body);
}

void PhysicsWorld::Impl::FileBodyBox(int b) {
    // A disabled body has no boxes, and no query meets it: its last box stays.
    BodySlot& bs = bodies[b];
    const b2Fixture* f = bs.body->GetFixtureList();
    if (!f || !bs.body->IsEnabled()) return;
    bs.box = f->GetAABB(0);
    for (f = f->GetNext(); f; f = f->GetNext()) bs.box.Combine(f->GetAABB(0));
}

void PhysicsWorld::Impl::RefreshTriggerBoxesIfStale() const {
    if (!triggerBoxesStale) return;
    // Queries are const; the trees are a cache of what the colliders say.
    auto& self = const_cast<Impl&>(*this);
    for (int slot : triggerSlots) self.RefreshInLayerTree(slot);
    self.triggerBoxesStale = false;
}

void PhysicsWorld::Impl::RefreshMovedInLayerTrees(int b) {
    // A step moves only the boxes of bodies that are not static, those with a
    // rigid body. Layers and switches change only where the full refresh
    // runs (the syncs, and the refiling before any query), so only the boxes
    // of filed solids follow here.
    const BodySlot& bs = bodies[b];
    const b2Vec2 step = kFiledSteps * scene.FixedDeltaTime() * bs.body->GetLinearVelocity();
    for (b2Fixture* f = bs.body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) {
            triggerBoxesStale = true;
            continue;
        }
        const int c = SlotOf(f);
        ColliderSlot& cs = colliders[c];
        if (cs.treeProxy < 0) continue;
        b2DynamicTree& tree = solidTrees[cs.layer];
        if (tree.MoveProxy(cs.treeProxy, f->GetAABB(0), step))
            cs.gridCells = solidGrids[cs.layer].Move(c, cs.gridCells, tree.GetFatAABB(cs.treeProxy));
    }
    FileBodyBox(b);
}

void PhysicsWorld::Impl::RefreshLayerTrees() {
    for (size_t i = 0; i < colliders.size(); ++i)
        if (colliders[i].collider) RefreshInLayerTree(static_cast<int>(i));
    layerChanges = scene.LayerChanges();
    triggerBoxesStale = false;
}

void PhysicsWorld::Impl::RefileIfLayersChanged() const {
    // Queries are const; the trees are a cache of what the colliders say.
    if (scene.LayerChanges() != layerChanges) const_cast<Impl*>(this)->RefreshLayerTrees();
}

}  // namespace engine
