#pragma once
// Base of every script attached to a scene object. The scene calls the steps:
// OnCreate inside the call that made the object, OnStart just before the
// component's first frame, OnFrame once per frame, OnFixedStep at the fixed rate,
// OnDestroy at the destroy call. Pointer handlers receive events routed to the
// object; OnTriggerEnter receives contacts of the object's trigger collider.
#include <cstdint>
#include <string>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "engine/input.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace engine {

class Collider;
class GameObject;
class Random;
class Scene;
class Transform;

class Component : public Lifetime {
public:
    virtual ~Component() = default;

    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnFrame(float /*dt*/) {}
    virtual void OnFixedStep(float /*dt*/) {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // Asks for the memory outside the component that its next step reads (its
    // arrays, say): the step passes call it a few components ahead.
    virtual void PrefetchStep() const {}

    // Pointer events; a component that overrides one returns true here so that
    // the interface knows the object handles pointers.
    virtual bool HandlesPointer() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

    // Adds this component's state (slot arrays and the like) to the scene dump.
    virtual void Dump(nlohmann::json& /*out*/) const {}
    // The class name, for dumps and messages.
    std::string TypeName() const;

    GameObject& Object() const { return *object_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    Random& Rng() const;
    bool Started() const { return started_; }

    template <class T>
    T* GetComponent() const;

    // Runs the first step of `seq` now; this component owns it from then on.
    void StartSequence(Sequence seq);
    void StopAllSequences();

private:
    friend class GameObject;
    friend class Scene;
    GameObject* object_ = nullptr;
    uint64_t stepKey_ = 0;  // object order and attach index: the order of steps
    bool created_ = false;
    bool started_ = false;
    bool stepsFrame_ = false;
    bool stepsFixed_ = false;
    bool handlesContacts_ = false;
    bool prefetchesStep_ = false;
    bool ranSequences_ = false;  // it has owned a sequence, which must end with it
};

// Whether T overrides the per-frame or fixed step: only those components are
// visited by the scene's step passes.
template <class T>
constexpr bool kStepsFrame = !std::is_same_v<decltype(&T::OnFrame), void (Component::*)(float)>;
template <class T>
constexpr bool kStepsFixed = !std::is_same_v<decltype(&T::OnFixedStep), void (Component::*)(float)>;
// Whether T asks ahead for what its step reads.
template <class T>
constexpr bool kPrefetchesStep = !std::is_same_v<decltype(&T::PrefetchStep), void (Component::*)() const>;
// Whether T overrides the contact handler: only triggers on objects with one are swept.
template <class T>
constexpr bool kHandlesContacts = !std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>;

}  // namespace engine
