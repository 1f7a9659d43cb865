/*
 * Keeps a scene object's links, switches and components in step, and tells the scene of changes it
 * follows: tag, layer, activation and new components. Parent and child point at each other with
 * plain pointers, so SetParent changes both sides together. Components are owned here and enter
 * through Attach.
 */
#include "engine/game_object.h"

#include "engine/scene.h"

namespace engine {
namespace {
// Most objects get a few components and children, a unit's root eight and
// seven: room for four at the first saves the regrowths through one and two.
constexpr size_t kFirstRoom = 4;
}  // namespace

GameObject::GameObject(Scene* scene, std::string name, uint64_t order)
    : transform_(this), scene_(scene), order_(order), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(const std::string& tag) {
    if (tag == tag_) return;
    // The old tag is moved out before the new one is stored, because Retag needs both; a dead
    // object changes only its own field.
    const std::string old = std::move(tag_);
    tag_ = tag;
    if (IsAlive()) scene_->Retag(*this, old, tag_);
}

void GameObject::SetActive(bool active) {
    if (active && !active_) scene_->NoteActivation();
    active_ = active;
}

void GameObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    scene_->NoteLayerChange();
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> live;
    live.reserve(children_.size());
    for (GameObject* c : children_)
        if (c->IsAlive()) live.push_back(c);
    return live;
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (GameObject* c : children_)
        if (c->IsAlive() && c->name_ == name) return c;
    return nullptr;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    scene_->NoteActivation();  // under a new parent an object may become active
    // The world pose is read while the old parent still applies; after the relink the same local
    // values could mean another place.
    const glm::vec3 pos = transform_.Position();
    const glm::quat rot = transform_.Rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->AddToChildren(this);
    transform_.MarkChanged();
    if (keepWorldPosition) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
    }
}

void GameObject::AddToChildren(GameObject* child) {
    if (children_.empty()) children_.reserve(kFirstRoom);
    children_.push_back(child);
}

GameObject& GameObject::AddChild(std::string name) { return scene_->CreateObject(std::move(name), this); }

void GameObject::Attach(std::unique_ptr<Component> c, Overrides overrides) {
    c->object_ = this;
    // Keys order components by object first, then by attachment: order 3 and a second component
    // give 3 * 1048576 + 1 = 3145729.
    c->stepKey_ = (order_ << 20) | (attachCount_++ & 0xFFFFF);
    c->stepsFrame_ = overrides.frame;
    c->stepsFixed_ = overrides.fixed;
    c->handlesContacts_ = overrides.contacts;
    c->prefetchesStep_ = overrides.prefetch;
    if (overrides.contacts) ++contactHandlers_;
    // Remembered answers include nullptr, which would hide the new component.
    ForgetFound();
    Component& ref = *c;
    if (components_.empty()) components_.reserve(kFirstRoom);
    components_.push_back(std::move(c));
    scene_->OnComponentAttached(ref);
}

}  // namespace engine
