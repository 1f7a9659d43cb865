#pragma once
// A scene object: name, tag, physics layer, active switch, parent and children,
// a transform and attached components. Objects are made and destroyed only
// through their Scene.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace engine {

class Scene;

class GameObject : public Lifetime {
public:
    GameObject(Scene* scene, std::string name, uint64_t order);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(const std::string& tag);
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (!o->active_) return false;
        return true;
    }
    void SetActive(bool active);

    GameObject* Parent() const { return parent_; }
    // The live children, in the order they were added.
    std::vector<GameObject*> Children() const;
    GameObject* FindChild(const std::string& name) const;
    void SetParent(GameObject* parent, bool keepWorldPosition = true);
    GameObject& AddChild(std::string name);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene& GetScene() const { return *scene_; }
    // Position in the scene's stable order (creation order).
    uint64_t Order() const { return order_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned), {kStepsFrame<T>, kStepsFixed<T>, kHandlesContacts<T>, kPrefetchesStep<T>});
        return ref;
    }
    // The first live component of type T (or derived from it), else nullptr.
    // Answers are remembered per type until a component is attached or destroyed.
    template <class T>
    T* GetComponent() const {
        for (const Found& f : found_)
            if (f.type == &kTypeKey<T>) return static_cast<T*>(f.component);
        T* t = FindComponent<T>();
        found_.push_back({&kTypeKey<T>, t});
        return t;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Asks for the switches, tag and pose of an object that a walk will read a
    // few entries on, so that they are near when it gets there.
    [[gnu::always_inline]] void PrefetchState() const {
        const char* from = reinterpret_cast<const char*>(&parent_);
        const char* last = reinterpret_cast<const char*>(&transform_ + 1) - 1;
        for (const char* at = from; at < last; at += 64) __builtin_prefetch(at);
        __builtin_prefetch(last);
    }
    // Whether a live component of this object receives trigger contacts.
    bool HandlesContacts() const { return contactHandlers_ > 0; }

private:
    friend class Scene;
    template <class T>
    static constexpr char kTypeKey = 0;  // one address per type
    struct Found {
        const char* type;
        Component* component;
    };
    template <class T>
    T* FindComponent() const {
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    void ForgetFound() { found_.clear(); }

    struct Overrides {
        bool frame, fixed, contacts, prefetch;
    };
    void Attach(std::unique_ptr<Component> c, Overrides overrides);
    void AddToChildren(GameObject* child);

    // What the per-frame passes over thousands of objects read (the switches
    // up the parent line, the tag, the pose) lies together, in the first
    // three cache lines at most.
    GameObject* parent_ = nullptr;
    bool active_ = true;
    int layer_ = 0;
    std::string tag_;
    Transform transform_;
    Scene* scene_;
    uint64_t order_;
    std::string name_;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Found> found_;  // GetComponent's answers while the components stay as they are
    uint32_t attachCount_ = 0;
    int contactHandlers_ = 0;  // live components that override OnTriggerEnter
};

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace engine
