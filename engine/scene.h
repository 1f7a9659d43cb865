#pragma once
// The scene: owns every object, runs the frame, answers look-ups by tag.
//
// One frame (Step):
//   1. the clock advances by dt; systems' OnFrameBegin
//   2. pending start steps (components whose object is active)
//   3. per-frame steps, objects in scene order, components in attach order
//   4. systems' AfterFrameSteps
//   5. fixed steps at FixedDeltaTime as often as the accumulated time allows,
//      each: pending starts, components' OnFixedStep, systems' AfterFixedStep
//   6. timed sequences resume
//   7. delayed destroys that are due
//   8. systems' OnFrameEnd
//   9. destroyed objects and components are freed (of objects, at most a
//      thousand or so a frame; the rest in the frames after); key presses are cleared
//  10. a scene change asked for during the frame: every object and sequence is
//      destroyed and freed, then the loader builds the named scene
//
// A destroyed object vanishes from the game at the destroy call (no look-up finds
// it, no step or contact reaches it, its sequences are cancelled); its memory is
// freed in step 9 or later, so code still running inside it may finish its statement.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/object_template.h"
#include "engine/prefetch.h"
#include "engine/pointer_router.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "engine/scene_system.h"
#include "engine/sequence.h"

namespace engine {

class StepProfile;

class Scene {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;  // 50 Hz

    explicit Scene(uint64_t seed = 1);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // --- objects
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject& Instantiate(const Template& t, const glm::vec3& position,
                            const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                            GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(GameObject* object, float delaySeconds);
    void Destroy(Component* component);
    void Destroy(Component* component, float delaySeconds);

    // --- look-ups (active, live objects only)
    GameObject* FindWithTag(std::string_view tag) const;
    // A snapshot in scene order: callers may destroy objects while walking it.
    std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag) const;
    // Calls fn(object) for the same objects without a snapshot: fn must not
    // destroy, make or retag objects.
    template <class Fn>
    void ForEachWithTag(std::string_view tag, Fn&& fn) const {
        auto it = tags_.find(tag);
        if (it == tags_.end()) return;
        // A large tag's objects lie all over the heap: ask for them ahead.
        constexpr size_t kAhead = 8;
        const std::vector<Tagged::Entry>& objects = it->second.objects;
        for (size_t i = 0; i < objects.size(); ++i) {
            if (i + kAhead < objects.size())
                if (const GameObject* ahead = objects[i + kAhead].object) Prefetch(ahead);
            const Tagged::Entry& e = objects[i];
            if (e.object && e.object->ActiveInHierarchy()) fn(*e.object);
        }
    }
    GameObject* FindByName(std::string_view name) const;
    template <class T>
    T* FindComponentWithTag(std::string_view tag) const {
        GameObject* o = FindWithTag(tag);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Counts the times an object gained `tag` (made with it or retagged to it),
    // so a cache of the tagged objects knows when to look again.
    uint64_t TagGains(std::string_view tag) const;
    // Where that count is kept, for the scene's whole life (scene changes
    // included): a cache that asks every frame reads it without hashing the tag.
    const uint64_t& TagGainsCounter(std::string_view tag);
    // Counts the frees of destroyed objects' memory, so that a cache holding
    // plain pointers knows when they may have gone stale.
    uint64_t FreePasses() const { return freePasses_; }
    // Calls fn for every live object in scene order (objects made meanwhile are not visited).
    void ForEachObject(const std::function<void(GameObject&)>& fn) const;
    size_t ObjectCount() const { return liveObjects_; }
    // The creation order the next object made will get.
    uint64_t NextObjectOrder() const { return nextOrder_; }

    // --- physics layers by name; a name gets the next free index on first use.
    // Layer 0 is "Default", where every object starts.
    int LayerByName(std::string_view name);
    std::string LayerName(int layer) const;
    static uint32_t LayerMask(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
    // Counts the objects' layer changes, so caches filed by layer know when to look again.
    uint64_t LayerChanges() const { return layerChanges_; }

    // --- the frame
    void Step(float dt);
    // Runs the start steps now due; runners call it once before their first frame
    // so that input of the first frame meets a started scene.
    void StartPending() { RunPendingStarts(); }
    // Runs now the start steps that wait for `object`, its parents or its
    // children to be shown, parents first, as showing them would: a scripted
    // click on an element never shown then acts as a tap on the shown one.
    void StartNow(GameObject& object);
    double Time() const { return time_; }
    float DeltaTime() const { return dt_; }
    uint64_t FrameCount() const { return frame_; }
    float FixedDeltaTime() const { return fixedDt_; }
    void SetFixedDeltaTime(float dt) { fixedDt_ = dt; }

    // The interface layer that routes pointer events; none in a bare scene.
    PointerRouter* GetPointerRouter() const { return pointerRouter_; }
    void SetPointerRouter(PointerRouter* router) { pointerRouter_ = router; }

    // Times the frame's parts into `profile` (none: the default, no timing).
    void SetProfile(StepProfile* profile);
    // --- scene changes. The clock, the random source, the input and the
    // systems carry over; objects, sequences and pending steps do not.
    // Builds the named scene into an emptied scene; false when it cannot.
    using SceneLoader = std::function<bool(Scene&, std::string_view)>;
    void SetSceneLoader(SceneLoader loader) { loader_ = std::move(loader); }
    // The named scene replaces this one at the end of the current frame. A
    // scene that cannot be loaded ends the run with exit code 1.
    void LoadScene(std::string name) { pendingLoad_ = std::move(name); }
    Application& App() { return app_; }
    const Application& App() const { return app_; }

    Random& Rng() { return random_; }
    Input& GetInput() { return input_; }
    SequenceRunner& Sequences() { return sequences_; }

    // --- systems
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        systems_.push_back(std::move(owned));
        systemIndex_[&kSystemKey<T>] = &ref;
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        auto it = systemIndex_.find(&kSystemKey<T>);
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }
    const std::vector<std::unique_ptr<SceneSystem>>& Systems() const { return systems_; }

private:
    friend class GameObject;
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double due = 0.0;
    };
    // A destroyed object with its creation order: taking it out of the scene's
    // list then needs no look at the object itself.
    struct DeadObject {
        uint64_t order;
        GameObject* object;
    };
    struct DueAt {
        double due;
        uint64_t serial;  // the order the destroys were asked for
        uint32_t slot;    // in delayedSlots_
        bool operator>(const DueAt& o) const { return due != o.due ? due > o.due : serial > o.serial; }
    };

    void OnComponentAttached(Component& c);
    void CreateTree(GameObject& root);
    void DestroyTree(GameObject& o);
    void KillComponent(Component& c);
    void Retag(GameObject& o, const std::string& oldTag, const std::string& newTag);
    void NoteLayerChange() { ++layerChanges_; }
    void NoteActivation() { ++activations_; }
    void ForEachSystem(const std::function<void(SceneSystem&)>& fn);
    void RunPendingStarts();
    void DropDeadStarts();
    template <class Gone>
    void DropStarts(Gone gone);
    static void AddStepper(std::vector<Component*>& list, Component& c);
    void EnterNewSteppers();
    void RunSteps(const std::vector<Component*>& list, bool fixed, float dt);
    void RunFrameSteps(float dt);
    void RunFixedSteps();
    void AddDelayed(DelayedDestroy d);
    void RunDelayedDestroys();
    void FreeDestroyed();
    static void DropSteppers(std::vector<Component*>& list, const std::vector<Component*>& gone);
    static void SortByOrder(std::vector<DeadObject>& list);
    void TakeObjects(std::vector<DeadObject>& gone);
    bool FreeSomeUnfreed();  // whether it freed any
    void ApplyPendingLoad();
    void Clear();

    std::vector<std::unique_ptr<GameObject>> objects_;
    // The objects with one tag in scene order, in a flat list for quick walks;
    // one that loses the tag leaves a hole (null object) until holes are many.
    struct Tagged {
        struct Entry {
            uint64_t order;
            GameObject* object;
        };
        std::vector<Entry> objects;
        size_t holes = 0;
        uint64_t gains = 0;

        void Add(GameObject& o);
        void Remove(const GameObject& o);
    };
    std::unordered_map<std::string, Tagged, StringHash, std::equal_to<>> tags_;
    struct PendingStart {
        Ref<Component> component;
        GameObject* object;  // the component's, alive while the entry is: freeing drops the entry first
    };
    std::vector<PendingStart> pendingStarts_;
    // The first entries of pendingStarts_ were found waiting for an inactive
    // object by the pass that began at the activation count given here; only an
    // object switched on or given a new parent can end their wait.
    size_t waitingStarts_ = 0;
    uint64_t waitingSince_ = 0;
    uint64_t activations_ = 0;
    // Components that override a step, in scene order then attach order.
    std::vector<Component*> frameSteppers_;
    std::vector<Component*> fixedSteppers_;
    std::vector<Component*> newSteppers_;  // attached since the last pass
    std::vector<GameObject*> lostParts_;  // live objects with destroyed children or components
    // Destroyed since the last free, so that freeing walks these and not the whole scene.
    std::vector<DeadObject> deadObjects_;
    std::vector<Component*> deadComponents_;
    std::vector<DeadObject> freeingObjects_;  // the two above while they are freed
    std::vector<Component*> freeingComponents_;
    // Destroyed objects out of the scene's list whose memory waits to be
    // freed, the first `unfreedFront_` of them freed already.
    std::vector<std::unique_ptr<GameObject>> unfreed_;
    size_t unfreedFront_ = 0;
    std::vector<DelayedDestroy> delayedSlots_;
    std::vector<uint32_t> freeDelayedSlots_;
    std::vector<DueAt> delayed_;  // a min-heap by due time
    std::vector<DueAt> dueDestroys_;
    uint64_t delayedSerial_ = 0;
    std::vector<std::string> layers_{"Default"};
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    // By an address per type, not by type_index, whose hash reads the type's
    // whole name: systems are looked up at every unit made and removed.
    template <class T>
    static constexpr char kSystemKey = 0;
    std::unordered_map<const char*, SceneSystem*> systemIndex_;
    SequenceRunner sequences_;
    Application app_;
    SceneLoader loader_;
    std::optional<std::string> pendingLoad_;
    Random random_;
    Input input_;
    PointerRouter* pointerRouter_ = nullptr;
    StepProfile* profile_ = nullptr;
    uint64_t nextOrder_ = 0;
    uint64_t layerChanges_ = 0;
    uint64_t freePasses_ = 0;
    size_t liveObjects_ = 0;
    int building_ = 0;
    double time_ = 0.0;
    float dt_ = 0.0f;
    double fixedAccumulator_ = 0.0;
    float fixedDt_ = kDefaultFixedDeltaTime;
    uint64_t frame_ = 0;
};

}  // namespace engine
