#include "engine/scene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/step_profile.h"

namespace engine {
namespace {

constexpr double kTimeSlack = 1e-6;  // as for sequence waits
constexpr size_t kStepsAhead = 8;    // how far ahead the step and start passes ask for memory
constexpr size_t kSweepShare = 8;    // a free pass sweeps a list it takes more than an eighth of
// Objects whose memory one frame frees at most: freeing is a cache miss or
// more per object, so the thousands a clear-all leaves are spread over the
// frames after it instead of stalling one.
constexpr size_t kFreesPerFrame = 1024;
constexpr size_t kMergeFrom = 64;  // shorter lists of the dead are sorted outright

}  // namespace

Scene::Scene(uint64_t seed) : random_(seed) { sequences_.SetNow(0.0); }

Scene::~Scene() {
    // Sequence frames may hold references into components, and components may
    // deregister from systems: free sequences, then objects, then systems.
    sequences_.Clear();
    unfreed_.clear();
    objects_.clear();
}

// ---------------------------------------------------------------- objects

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(this, std::move(name), nextOrder_++));
    GameObject& o = *objects_.back();
    ++liveObjects_;
    if (parent) {
        o.parent_ = parent;
        parent->AddToChildren(&o);
    }
    return o;
}

GameObject& Scene::Instantiate(const Template& t, const glm::vec3& position, const glm::quat& rotation,
                               GameObject* parent) {
    ++building_;
    GameObject& root = CreateObject(t.name, parent);
    root.GetTransform().SetPosition(position);
    root.GetTransform().SetRotation(rotation);
    if (t.build) t.build(root);
    --building_;
    CreateTree(root);
    return root;
}

void Scene::AddStepper(std::vector<Component*>& list, Component& c) {
    if (list.empty() || list.back()->stepKey_ < c.stepKey_) {
        list.push_back(&c);
        return;
    }
    auto at = std::lower_bound(list.begin(), list.end(), c.stepKey_,
                               [](const Component* a, uint64_t key) { return a->stepKey_ < key; });
    list.insert(at, &c);
}

void Scene::EnterNewSteppers() {
    for (Component* c : newSteppers_) {
        if (!c->IsAlive()) continue;
        if (c->stepsFrame_) AddStepper(frameSteppers_, *c);
        if (c->stepsFixed_) AddStepper(fixedSteppers_, *c);
    }
    newSteppers_.clear();
}

void Scene::OnComponentAttached(Component& c) {
    // Entered in the step lists before the next pass, never during one: an entry
    // between two others would shift the list under the walk.
    if (c.stepsFrame_ || c.stepsFixed_) newSteppers_.push_back(&c);
    if (building_ > 0) return;  // the instantiate call creates the whole tree at its end
    c.created_ = true;
    pendingStarts_.push_back({Ref<Component>(&c), c.object_});
    c.OnCreate();
}

void Scene::CreateTree(GameObject& root) {
    // Parents before children, components in attach order. Indices, because a
    // creation step may add components or children.
    for (size_t i = 0; i < root.components_.size(); ++i) {
        Component& c = *root.components_[i];
        if (c.created_ || !c.IsAlive()) continue;
        c.created_ = true;
        pendingStarts_.push_back({Ref<Component>(&c), c.object_});
        c.OnCreate();
    }
    for (size_t i = 0; i < root.children_.size(); ++i)
        if (root.children_[i]->IsAlive()) CreateTree(*root.children_[i]);
}

void Scene::Destroy(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    DestroyTree(*object);
}

void Scene::Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    KillComponent(*component);
}

void Scene::Destroy(GameObject* object, float delaySeconds) {
    if (!object || !object->IsAlive()) return;
    AddDelayed({Ref<GameObject>(object), {}, time_ + delaySeconds});
}

void Scene::Destroy(Component* component, float delaySeconds) {
    if (!component || !component->IsAlive()) return;
    AddDelayed({{}, Ref<Component>(component), time_ + delaySeconds});
}

void Scene::DestroyTree(GameObject& o) {
    // The parts of a tree lie all over the heap: ask for them all at once, not
    // one after another as the walk reaches them.
    for (const auto& c : o.components_) PrefetchLines(c.get(), 2);
    for (const GameObject* child : o.children_) Prefetch(child);
    o.MarkDead();
    --liveObjects_;
    deadObjects_.push_back({o.order_, &o});
    if (o.parent_ && o.parent_->IsAlive()) lostParts_.push_back(o.parent_);
    if (!o.tag_.empty()) Retag(o, o.tag_, "");
    // By index, re-reading the sizes: a destroy hook may attach a component or
    // make a child here, which then goes down with the rest.
    for (size_t i = 0; i < o.components_.size(); ++i)
        if (o.components_[i]->IsAlive()) KillComponent(*o.components_[i]);
    // The children have come in meanwhile: ask for their component lists.
    for (const GameObject* child : o.children_) PrefetchLines(child->components_.data(), 1);
    for (size_t i = 0; i < o.children_.size(); ++i)
        if (o.children_[i]->IsAlive()) DestroyTree(*o.children_[i]);
}

void Scene::KillComponent(Component& c) {
    c.MarkDead();
    if (c.ranSequences_) sequences_.OwnerEnded(c.Token().get());
    c.object_->ForgetFound();
    if (c.handlesContacts_) --c.object_->contactHandlers_;
    deadComponents_.push_back(&c);
    if (c.object_->IsAlive()) lostParts_.push_back(c.object_);
    c.OnDestroy();
}

void Scene::Retag(GameObject& o, const std::string& oldTag, const std::string& newTag) {
    if (!oldTag.empty()) {
        auto it = tags_.find(oldTag);
        if (it != tags_.end()) it->second.Remove(o);
    }
    if (!newTag.empty() && o.IsAlive()) tags_[newTag].Add(o);
}

void Scene::Tagged::Add(GameObject& o) {
    auto byOrder = [](const Entry& e, uint64_t order) { return e.order < order; };
    if (objects.empty() || objects.back().order < o.order_) {
        objects.push_back({o.order_, &o});
    } else if (auto at = std::lower_bound(objects.begin(), objects.end(), o.order_, byOrder);
               at != objects.end() && at->order == o.order_) {
        if (at->object) return;  // already there
        at->object = &o;
        --holes;
    } else {
        objects.insert(at, {o.order_, &o});
    }
    ++gains;
}

void Scene::Tagged::Remove(const GameObject& o) {
    auto at = std::lower_bound(objects.begin(), objects.end(), o.order_,
                               [](const Entry& e, uint64_t order) { return e.order < order; });
    if (at == objects.end() || at->object != &o) return;
    at->object = nullptr;
    if (++holes * 2 <= objects.size()) return;
    std::erase_if(objects, [](const Entry& e) { return !e.object; });
    holes = 0;
}

uint64_t Scene::TagGains(std::string_view tag) const {
    auto it = tags_.find(tag);
    return it == tags_.end() ? 0 : it->second.gains;
}

const uint64_t& Scene::TagGainsCounter(std::string_view tag) {
    auto it = tags_.find(tag);
    if (it == tags_.end()) it = tags_.emplace(std::string(tag), Tagged{}).first;
    return it->second.gains;  // map nodes stay where they are, and no entry is ever erased
}

// ---------------------------------------------------------------- look-ups

GameObject* Scene::FindWithTag(std::string_view tag) const {
    auto it = tags_.find(tag);
    if (it == tags_.end()) return nullptr;
    for (const Tagged::Entry& e : it->second.objects)
        if (e.object && e.object->ActiveInHierarchy()) return e.object;
    return nullptr;
}

std::vector<Ref<GameObject>> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<Ref<GameObject>> out;
    auto it = tags_.find(tag);
    if (it == tags_.end()) return out;
    out.reserve(it->second.objects.size() - it->second.holes);
    for (const Tagged::Entry& e : it->second.objects)
        if (e.object && e.object->ActiveInHierarchy()) out.emplace_back(e.object);
    return out;
}

GameObject* Scene::FindByName(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->IsAlive() && o->name_ == name) return o.get();
    return nullptr;
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& fn) const {
    const size_t count = objects_.size();
    for (size_t i = 0; i < count; ++i)
        if (objects_[i]->IsAlive()) fn(*objects_[i]);
}

int Scene::LayerByName(std::string_view name) {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i] == name) return static_cast<int>(i);
    layers_.emplace_back(name);
    return static_cast<int>(layers_.size() - 1);
}

std::string Scene::LayerName(int layer) const {
    return layer >= 0 && static_cast<size_t>(layer) < layers_.size() ? layers_[layer] : std::string();
}

// ---------------------------------------------------------------- the frame

void Scene::Step(float dt) {
    dt_ = dt;
    time_ += dt;
    ++frame_;
    sequences_.SetNow(time_);
    ForEachSystem([&](SceneSystem& s) { s.OnFrameBegin(dt); });
    RunPendingStarts();
    RunFrameSteps(dt);
    ForEachSystem([&](SceneSystem& s) { s.AfterFrameSteps(dt); });
    RunFixedSteps();
    sequences_.ResumeDue();
    RunDelayedDestroys();
    ForEachSystem([&](SceneSystem& s) { s.OnFrameEnd(dt); });
    FreeDestroyed();
    input_.EndFrame();
    ApplyPendingLoad();
}

void Scene::ApplyPendingLoad() {
    if (!pendingLoad_) return;
    const std::string name = std::move(*pendingLoad_);
    pendingLoad_.reset();
    Clear();
    if (!loader_ || !loader_(*this, name)) app_.Quit(1);
}

void Scene::Clear() {
    // By index: a destroy step may make objects, and those go too.
    for (size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i]->IsAlive()) DestroyTree(*objects_[i]);
    // No sequence is running between frames, so every frame can go now.
    sequences_.Clear();
    pendingStarts_.clear();
    waitingStarts_ = 0;
    delayed_.clear();
    delayedSlots_.clear();
    freeDelayedSlots_.clear();
    FreeDestroyed();
    unfreed_.clear();
    unfreedFront_ = 0;
    nextOrder_ = 0;  // the new scene numbers its objects as a fresh one would
    ForEachSystem([](SceneSystem& s) { s.OnSceneCleared(); });
}

void Scene::SetProfile(StepProfile* profile) {
    profile_ = profile;
    sequences_.SetProfile(profile);
}

void Scene::ForEachSystem(const std::function<void(SceneSystem&)>& fn) {
    // By index: a hook may make an object whose component adds a system.
    for (size_t i = 0; i < systems_.size(); ++i) {
        SceneSystem& s = *systems_[i];
        Charged(profile_, typeid(s), [&] { fn(s); });
    }
}

void Scene::RunPendingStarts() {
    // In place, without copying the many that wait for their object to become
    // active: those move to the front in their order, found so from the object
    // alone, and while no object is switched on the next pass begins after
    // them. A start step may create objects whose own starts then run in the
    // same pass.
    const size_t from = activations_ == waitingSince_ ? waitingStarts_ : 0;
    waitingSince_ = activations_;
    size_t kept = from;
    for (size_t i = from; i < pendingStarts_.size(); ++i) {
        if (i + kStepsAhead < pendingStarts_.size()) pendingStarts_[i + kStepsAhead].object->PrefetchState();
        if (!pendingStarts_[i].object->ActiveInHierarchy()) {
            if (kept != i) pendingStarts_[kept] = std::move(pendingStarts_[i]);
            ++kept;
            continue;
        }
        Component* c = pendingStarts_[i].component.get();
        if (!c) continue;
        c->started_ = true;
        Charged(profile_, typeid(*c), [c] { c->OnStart(); });
    }
    pendingStarts_.resize(kept);
    waitingStarts_ = kept;
}

void Scene::RunSteps(const std::vector<Component*>& list, bool fixed, float dt) {
    // Components added during the pass have not started, so the count at entry suffices;
    // destroyed ones stay in the list (unstepped) until the end of the frame.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // The tests below miss the cache for each component; ask ahead for the
        // component, and once it is near, for its object and what its step
        // reads elsewhere.
        if (i + 2 * kStepsAhead < count) __builtin_prefetch(list[i + 2 * kStepsAhead]);
        if (i + kStepsAhead < count) {
            const Component& ahead = *list[i + kStepsAhead];
            ahead.object_->PrefetchState();
            if (ahead.prefetchesStep_) ahead.PrefetchStep();
        }
        Component& c = *list[i];
        if (!c.started_ || !c.IsAlive() || !c.object_->ActiveInHierarchy()) continue;
        Charged(profile_, typeid(c), [&] {
            if (fixed)
                c.OnFixedStep(dt);
            else
                c.OnFrame(dt);
        });
    }
}

void Scene::RunFrameSteps(float dt) {
    EnterNewSteppers();
    RunSteps(frameSteppers_, false, dt);
}

void Scene::RunFixedSteps() {
    fixedAccumulator_ += dt_;
    while (fixedAccumulator_ + kTimeSlack >= fixedDt_) {
        fixedAccumulator_ -= fixedDt_;
        RunPendingStarts();
        EnterNewSteppers();
        RunSteps(fixedSteppers_, true, fixedDt_);
        ForEachSystem([&](SceneSystem& s) { s.AfterFixedStep(fixedDt_); });
    }
}

void Scene::AddDelayed(DelayedDestroy d) {
    if (std::isnan(d.due)) return;  // never comes due
    uint32_t slot;
    if (freeDelayedSlots_.empty()) {
        slot = static_cast<uint32_t>(delayedSlots_.size());
        delayedSlots_.push_back(std::move(d));
    } else {
        slot = freeDelayedSlots_.back();
        freeDelayedSlots_.pop_back();
        delayedSlots_[slot] = std::move(d);
    }
    delayed_.push_back({delayedSlots_[slot].due, delayedSerial_++, slot});
    std::push_heap(delayed_.begin(), delayed_.end(), std::greater<>());
}

void Scene::RunDelayedDestroys() {
    // A heap of small keys by due time, so that a frame looks only at the few
    // now due; those go in the order they were asked for.
    while (!delayed_.empty() && time_ + kTimeSlack >= delayed_.front().due) {
        std::pop_heap(delayed_.begin(), delayed_.end(), std::greater<>());
        dueDestroys_.push_back(delayed_.back());
        delayed_.pop_back();
    }
    if (dueDestroys_.empty()) return;
    std::sort(dueDestroys_.begin(), dueDestroys_.end(),
              [](const DueAt& a, const DueAt& b) { return a.serial < b.serial; });
    // What is due lies all over the heap (a clear-all's reports come due
    // together by the thousand): ask ahead for each one's token and memory.
    for (size_t i = 0; i < dueDestroys_.size(); ++i) {
        if (i + kStepsAhead < dueDestroys_.size()) {
            const DelayedDestroy& ahead = delayedSlots_[dueDestroys_[i + kStepsAhead].slot];
            ahead.object.PrefetchTarget();
            ahead.component.PrefetchTarget();
        }
        const DueAt& at = dueDestroys_[i];
        const DelayedDestroy d = std::exchange(delayedSlots_[at.slot], {});
        freeDelayedSlots_.push_back(at.slot);
        if (d.object) Destroy(d.object.get());
        if (d.component) Destroy(d.component.get());
    }
    dueDestroys_.clear();
}

void Scene::FreeDestroyed() {
    sequences_.Collect();
    if (deadObjects_.empty() && deadComponents_.empty()) {
        if (FreeSomeUnfreed()) ++freePasses_;
        return;
    }
    ++freePasses_;
    // Taken out first: whatever a destructor destroys waits for the next free.
    freeingObjects_.swap(deadObjects_);
    freeingComponents_.swap(deadComponents_);
    // Every dead component in a step list is one of those freed now.
    if (freeingComponents_.size() * kSweepShare > frameSteppers_.size() + fixedSteppers_.size()) {
        // So many (a clear-all, say) that one pass over the lists beats finding each.
        auto dead = [](const Component* c) { return !c->IsAlive(); };
        std::erase_if(frameSteppers_, dead);
        std::erase_if(fixedSteppers_, dead);
    } else {
        std::sort(freeingComponents_.begin(), freeingComponents_.end(),
                  [](const Component* a, const Component* b) { return a->stepKey_ < b->stepKey_; });
        DropSteppers(frameSteppers_, freeingComponents_);
        DropSteppers(fixedSteppers_, freeingComponents_);
    }
    std::erase_if(newSteppers_, [](const Component* c) { return !c->IsAlive(); });
    // Only a component created but not yet started waits in the start list.
    if (std::any_of(freeingComponents_.begin(), freeingComponents_.end(),
                    [](const Component* c) { return c->created_ && !c->started_; }))
        DropDeadStarts();
    for (GameObject* o : lostParts_) {
        if (!o->IsAlive()) continue;
        std::erase_if(o->children_, [](GameObject* c) { return !c->IsAlive(); });
        std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return !c->IsAlive(); });
    }
    lostParts_.clear();
    TakeObjects(freeingObjects_);
    freeingObjects_.clear();
    freeingComponents_.clear();
    FreeSomeUnfreed();
}

bool Scene::FreeSomeUnfreed() {
    // In the order taken, which is scene order within each pass.
    const size_t end = std::min(unfreed_.size(), unfreedFront_ + kFreesPerFrame);
    if (end == unfreedFront_) return false;
    for (size_t i = unfreedFront_; i < end; ++i) unfreed_[i].reset();
    unfreedFront_ = end;
    if (unfreedFront_ == unfreed_.size()) {
        unfreed_.clear();
        unfreedFront_ = 0;
    }
    return true;
}

void Scene::DropDeadStarts() {
    DropStarts([](const PendingStart& p) { return !p.component; });
}

template <class Gone>
void Scene::DropStarts(Gone gone) {
    const auto waitingEnd = pendingStarts_.begin() + static_cast<std::ptrdiff_t>(waitingStarts_);
    waitingStarts_ -= static_cast<size_t>(std::count_if(pendingStarts_.begin(), waitingEnd, gone));
    std::erase_if(pendingStarts_, gone);
}

void Scene::StartNow(GameObject& object) {
    std::vector<Ref<Component>> due;
    const auto collect = [&](GameObject& o) {
        for (const auto& c : o.components_)
            if (c->IsAlive() && c->created_ && !c->started_) due.emplace_back(c.get());
    };
    std::vector<GameObject*> line;  // the object and its parents, root first
    for (GameObject* o = &object; o; o = o->parent_) line.insert(line.begin(), o);
    for (GameObject* o : line) collect(*o);
    std::vector<GameObject*> below = {&object};
    for (size_t i = 0; i < below.size(); ++i)
        for (GameObject* child : below[i]->children_) {
            if (!child->IsAlive()) continue;
            collect(*child);
            below.push_back(child);
        }
    if (due.empty()) return;
    for (const Ref<Component>& ref : due) {
        Component* c = ref.get();
        if (!c || c->started_) continue;
        c->started_ = true;
        Charged(profile_, typeid(*c), [c] { c->OnStart(); });
    }
    DropStarts([](const PendingStart& p) { return !p.component || p.component->started_; });
}

void Scene::DropSteppers(std::vector<Component*>& list, const std::vector<Component*>& gone) {
    // The list is sorted by step key, so each one is found by search, not by a
    // walk; `gone` is in key order too, so a slot already emptied lies before.
    bool dropped = false;
    for (Component* c : gone) {
        auto at = std::lower_bound(list.begin(), list.end(), c->stepKey_,
                                   [](const Component* a, uint64_t key) { return !a || a->stepKey_ < key; });
        if (at != list.end() && *at == c) {
            *at = nullptr;
            dropped = true;
        }
    }
    if (dropped) std::erase(list, nullptr);
}

void Scene::SortByOrder(std::vector<DeadObject>& list) {
    // Trees die root first and their parts were mostly made after their root,
    // so the list is a few ascending runs (a clear-all's 17,000 objects make
    // some 150): merging them pairwise takes a few passes, not a full sort.
    const auto earlier = [](const DeadObject& a, const DeadObject& b) { return a.order < b.order; };
    if (list.size() < kMergeFrom) {
        std::sort(list.begin(), list.end(), earlier);
        return;
    }
    std::vector<size_t> bounds{0};  // where each run begins, then the end
    for (size_t i = 1; i < list.size(); ++i)
        if (earlier(list[i], list[i - 1])) bounds.push_back(i);
    bounds.push_back(list.size());
    if (bounds.size() == 2) return;
    std::vector<DeadObject> merged(list.size());
    std::vector<size_t> mergedBounds;
    while (bounds.size() > 2) {
        mergedBounds.assign(1, 0);
        const DeadObject* in = list.data();
        for (size_t r = 0; r + 1 < bounds.size(); r += 2) {
            const size_t begin = bounds[r], mid = bounds[r + 1];
            const size_t end = r + 2 < bounds.size() ? bounds[r + 2] : mid;  // a last run alone is copied
            std::merge(in + begin, in + mid, in + mid, in + end, merged.data() + begin, earlier);
            mergedBounds.push_back(end);
        }
        list.swap(merged);
        bounds.swap(mergedBounds);
    }
}

void Scene::TakeObjects(std::vector<DeadObject>& gone) {
    if (gone.empty()) return;
    // Taken in scene order to be freed; both lists are in creation order once
    // `gone` is sorted. When many go, one walk over the scene's list takes them
    // by address, reading no object; otherwise the list is searched for each.
    // Objects a destructor destroys wait for the next pass either way.
    SortByOrder(gone);
    if (gone.size() * kSweepShare > objects_.size()) {
        size_t next = 0;
        for (size_t i = 0; i < objects_.size() && next < gone.size(); ++i)
            if (objects_[i].get() == gone[next].object) {
                unfreed_.push_back(std::move(objects_[i]));
                ++next;
            }
        std::erase(objects_, nullptr);
        return;
    }
    auto first = objects_.end();
    for (const DeadObject& o : gone) {
        auto at = std::lower_bound(objects_.begin(), objects_.end(), o.order,
                                   [](const std::unique_ptr<GameObject>& a, uint64_t order) { return !a || a->order_ < order; });
        if (first == objects_.end()) first = at;
        unfreed_.push_back(std::move(*at));
    }
    objects_.erase(std::remove(first, objects_.end(), nullptr), objects_.end());
}

}  // namespace engine
