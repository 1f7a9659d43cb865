#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene.h"

using namespace engine;

namespace {

// Records the order of its steps into a shared log.
struct Probe : Component {
    std::vector<std::string>* log = nullptr;
    std::string id;
    int frames = 0;
    Probe(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
    void OnCreate() override { log->push_back(id + ":create"); }
    void OnStart() override { log->push_back(id + ":start"); }
    void OnFrame(float) override {
        ++frames;
        log->push_back(id + ":frame");
    }
    void OnDestroy() override { log->push_back(id + ":destroy"); }
};

struct Filled : Component {
    int value = 0;
    int seenAtStart = -1;
    void OnStart() override { seenAtStart = value; }
};

}  // namespace

TEST(Scene, CreationRunsInsideInstantiateAndStartBeforeFirstFrame) {
    Scene scene;
    std::vector<std::string> log;
    Template t{"unit", [&](GameObject& root) {
                   root.AddComponent<Probe>(&log, "root");
                   root.AddChild("child").AddComponent<Probe>(&log, "child");
               }};
    GameObject& o = scene.Instantiate(t, {1, 0, 2});
    EXPECT_EQ(log, (std::vector<std::string>{"root:create", "child:create"}));
    EXPECT_EQ(o.GetTransform().Position(), glm::vec3(1, 0, 2));
    // The creating code fills fields between creation and start.
    Filled& f = o.AddComponent<Filled>();
    f.value = 42;
    scene.Step(1.0f / 60);
    EXPECT_EQ(f.seenAtStart, 42);
    EXPECT_EQ(log, (std::vector<std::string>{"root:create", "child:create", "root:start", "child:start",
                                             "root:frame", "child:frame"}));
}

TEST(Scene, EveryCreationAtLoadPrecedesEveryStart) {
    Scene scene;
    std::vector<std::string> log;
    scene.CreateObject("a").AddComponent<Probe>(&log, "a");
    scene.CreateObject("b").AddComponent<Probe>(&log, "b");
    scene.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "b:create", "a:start", "b:start", "a:frame", "b:frame"}));
}

TEST(Scene, DestroyedObjectReadsAbsentAtOnceAndIsFreedAtFrameEnd) {
    Scene scene;
    std::vector<std::string> log;
    GameObject& o = scene.CreateObject("unit");
    o.SetTag("Bot");
    Probe& p = o.AddComponent<Probe>(&log, "p");
    GameObject& child = o.AddChild("part");
    Ref<GameObject> ref(&o), childRef(&child);
    Ref<Probe> compRef(&p);
    scene.Step(0.02f);
    ASSERT_TRUE(ref && childRef && compRef);

    scene.Destroy(&o);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(scene.FindWithTag("Bot"), nullptr);
    EXPECT_EQ(log.back(), "p:destroy");
    GameObject& keeper = scene.CreateObject("keeper");
    GameObject& lost = keeper.AddChild("lost");
    GameObject& kept = keeper.AddChild("kept");
    scene.Destroy(&lost);  // a child alone: its parent lists it no more
    EXPECT_EQ(keeper.Children(), std::vector<GameObject*>{&kept});
    EXPECT_EQ(keeper.FindChild("lost"), nullptr);
    scene.Destroy(&o);  // already gone: nothing happens
    const int frames = p.frames;
    scene.Step(0.02f);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(scene.ObjectCount(), 2u);  // the keeper and its kept child
    EXPECT_EQ(keeper.Children(), std::vector<GameObject*>{&kept});
}

TEST(Scene, DestroyingOneComponentLeavesTheObject) {
    Scene scene;
    std::vector<std::string> log;
    GameObject& o = scene.CreateObject("unit");
    Probe& p = o.AddComponent<Probe>(&log, "p");
    Filled& f = o.AddComponent<Filled>();
    scene.Step(0.02f);
    scene.Destroy(&p);
    EXPECT_EQ(o.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(o.GetComponent<Filled>(), &f);
    scene.Step(0.02f);
    EXPECT_EQ(o.Components().size(), 1u);
}

// Look-ups are remembered; every attach and destroy must make them answer anew,
// including for a base class found through a later, derived component.
TEST(Scene, ComponentLookUpsFollowAttachAndDestroy) {
    struct Special : Filled {};
    Scene scene;
    GameObject& o = scene.CreateObject("unit");
    EXPECT_EQ(o.GetComponent<Filled>(), nullptr);
    Special& s = o.AddComponent<Special>();
    EXPECT_EQ(o.GetComponent<Filled>(), &s);
    EXPECT_EQ(o.GetComponent<Special>(), &s);
    Filled& f = o.AddComponent<Filled>();
    EXPECT_EQ(o.GetComponent<Filled>(), &s);  // the first in attach order
    scene.Destroy(&s);
    EXPECT_EQ(o.GetComponent<Filled>(), &f);
    EXPECT_EQ(o.GetComponent<Special>(), nullptr);
    scene.Step(0.02f);  // freed: the answers must not point at freed memory
    EXPECT_EQ(o.GetComponent<Filled>(), &f);
    EXPECT_EQ(o.GetComponent<Special>(), nullptr);
}

TEST(Scene, DelayedDestroyHappensOnTimeAndToleratesEarlierDestroy) {
    Scene scene;
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b");
    Ref<GameObject> ra(&a), rb(&b);
    scene.Destroy(&a, 0.5f);
    scene.Destroy(&b, 0.5f);
    scene.Destroy(&b);
    for (int i = 0; i < 29; ++i) scene.Step(1.0f / 60);
    EXPECT_TRUE(ra);
    scene.Step(1.0f / 60);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
}

TEST(Scene, TagWalkIsAStableSnapshotInSceneOrder) {
    Scene scene;
    std::vector<GameObject*> bots;
    for (int i = 0; i < 6; ++i) {
        GameObject& o = scene.CreateObject("bot" + std::to_string(i));
        o.SetTag(i % 2 ? "Bot" : "Other");
        bots.push_back(&o);
    }
    bots[4]->SetTag("Bot");  // retagged at run time: keeps its place in scene order
    bots[1]->SetTag("Bot Death");
    auto list = scene.FindAllWithTag("Bot");
    ASSERT_EQ(list.size(), 3u);
    std::vector<std::string> seen;
    for (auto& r : list) {
        if (!r) continue;
        seen.push_back(r->Name());
        scene.Destroy(bots[5]);  // destroying while walking: later entries read absent
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"bot3", "bot4"}));
    EXPECT_EQ(scene.FindWithTag("Bot Death"), bots[1]);
    bots[3]->SetActive(false);
    EXPECT_EQ(scene.FindWithTag("Bot"), bots[4]);
    // Look-ups by tag find active objects only, a snapshot or a walk alike.
    seen.clear();
    for (auto& r : scene.FindAllWithTag("Bot")) seen.push_back(r->Name());
    scene.ForEachWithTag("Bot", [&](GameObject& o) { seen.push_back(o.Name()); });
    EXPECT_EQ(seen, (std::vector<std::string>{"bot4", "bot4"}));
}

TEST(Scene, ObjectsMadeDuringAFrameStepFromTheNextFrame) {
    Scene scene;
    std::vector<std::string> log;
    struct Spawner : Component {
        std::vector<std::string>* log;
        explicit Spawner(std::vector<std::string>* l) : log(l) {}
        void OnFrame(float) override {
            if (GetScene().FrameCount() == 1) GetScene().CreateObject("late").AddComponent<Probe>(log, "late");
        }
    };
    scene.CreateObject("s").AddComponent<Spawner>(&log);
    scene.Step(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"late:create"}));
    scene.Step(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"late:create", "late:start", "late:frame"}));
}

TEST(Scene, AComponentAddedToAnOlderObjectMidPassStepsEveryOneOnce) {
    Scene scene;
    std::vector<std::string> log;
    GameObject& older = scene.CreateObject("older");
    older.AddComponent<Probe>(&log, "a");
    struct Adder : Component {
        GameObject* to = nullptr;
        std::vector<std::string>* log = nullptr;
        void OnFrame(float) override {
            if (GetScene().FrameCount() == 2) to->AddComponent<Probe>(log, "late");
        }
    };
    Adder& adder = scene.CreateObject("adder").AddComponent<Adder>();
    adder.to = &older;
    adder.log = &log;
    scene.CreateObject("after").AddComponent<Probe>(&log, "b");
    for (int i = 0; i < 3; ++i) scene.Step(0.02f);
    // Frame 2 adds "late" to the older object, ahead of the adder in step order.
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:frame"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b:frame"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "late:frame"), 1);
}

// Steps go in scene order, then in attach order within an object, however late
// a component comes: one attached to an older object steps before newer objects.
TEST(Scene, StepsGoInSceneOrderThenAttachOrderWhenComponentsComeLate) {
    struct Stepper : Component {
        std::vector<std::string>* log;
        std::string id;
        Stepper(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
        void OnFrame(float) override { log->push_back(id); }
        void OnFixedStep(float) override { log->push_back(id + " fixed"); }
    };
    Scene scene;
    std::vector<std::string> log;
    GameObject& older = scene.CreateObject("older");
    GameObject& newer = scene.CreateObject("newer");
    newer.AddComponent<Stepper>(&log, "newer 1");
    older.AddComponent<Stepper>(&log, "older 1");
    scene.Step(0.02f);
    newer.AddComponent<Stepper>(&log, "newer 2");
    older.AddComponent<Stepper>(&log, "older 2");
    log.clear();
    scene.Step(0.02f);  // one frame step and one fixed step each
    EXPECT_EQ(log, (std::vector<std::string>{"older 1", "older 2", "newer 1", "newer 2", "older 1 fixed",
                                             "older 2 fixed", "newer 1 fixed", "newer 2 fixed"}));
}

// A destroyed object leaves the game at the destroy call: one destroyed by an
// earlier step of the pass, or one of its components, takes no step afterwards.
TEST(Scene, WhatAnEarlierStepDestroysTakesNoFurtherStepInThePass) {
    struct Steps {
        int frames = 0, fixed = 0;
    };
    struct Counter : Component {
        Steps* steps = nullptr;  // outlives the component
        void OnFrame(float) override { ++steps->frames; }
        void OnFixedStep(float) override { ++steps->fixed; }
    };
    struct Killer : Component {
        bool inFixedStep = false;
        GameObject* object = nullptr;
        Component* component = nullptr;
        void OnFrame(float) override {
            if (!inFixedStep) Kill();
        }
        void OnFixedStep(float) override {
            if (inFixedStep) Kill();
        }
        void Kill() {
            if (GetScene().FrameCount() != 2) return;
            GetScene().Destroy(object);
            GetScene().Destroy(component);
        }
    };
    for (const bool inFixedStep : {false, true}) {
        SCOPED_TRACE(inFixedStep ? "killed in a fixed step" : "killed in a frame step");
        Scene scene;
        Steps victim, part, rest;
        Killer& killer = scene.CreateObject("killer").AddComponent<Killer>();
        GameObject& victimObject = scene.CreateObject("victim");
        victimObject.AddComponent<Counter>().steps = &victim;
        GameObject& survivor = scene.CreateObject("survivor");
        Counter& doomed = survivor.AddComponent<Counter>();
        doomed.steps = &part;
        survivor.AddComponent<Counter>().steps = &rest;
        killer.inFixedStep = inFixedStep;
        killer.object = &victimObject;
        killer.component = &doomed;
        for (int i = 0; i < 3; ++i) scene.Step(0.02f);  // one fixed step a frame, after the frame steps
        const int frames = inFixedStep ? 2 : 1;
        for (const Steps& s : {victim, part}) {
            EXPECT_EQ(s.frames, frames);
            EXPECT_EQ(s.fixed, 1);
        }
        EXPECT_EQ(rest.frames, 3);
        EXPECT_EQ(rest.fixed, 3);
    }
}

TEST(Scene, InactiveSubtreeGetsNoStepsUntilShown) {
    Scene scene;
    std::vector<std::string> log;
    GameObject& panel = scene.CreateObject("panel");
    panel.AddChild("label").AddComponent<Probe>(&log, "label");
    panel.SetActive(false);
    scene.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"label:create"}));
    panel.SetActive(true);
    scene.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"label:create", "label:start", "label:frame"}));
}

// Whatever the frame time, fixed steps keep to 50 a second: a long frame takes several.
TEST(Scene, FixedStepRunsAtFiftyHertz) {
    struct Counter : Component {
        int steps = 0;
        float dt = 0;
        void OnFixedStep(float d) override {
            ++steps;
            dt = d;
        }
    };
    struct Case {
        float frameTime;
        int frames;
        int steps;
    };
    // 0.9f lies below 0.9: its frames sum a hair short of 45 steps each.
    for (const Case c : {Case{1.0f / 60, 60, 50}, Case{0.05f, 40, 100}, Case{0.7f, 10, 350}, Case{0.9f, 10, 450}}) {
        Scene scene;
        Counter& counter = scene.CreateObject("c").AddComponent<Counter>();
        for (int i = 0; i < c.frames; ++i) scene.Step(c.frameTime);
        EXPECT_EQ(counter.steps, c.steps) << c.frameTime << " s a frame";
        EXPECT_FLOAT_EQ(counter.dt, 0.02f);
    }
}

namespace {

// Counts the steps a component takes.
struct StepCounts : Component {
    int starts = 0, frames = 0, fixed = 0;
    void OnStart() override { ++starts; }
    void OnFrame(float) override { ++frames; }
    void OnFixedStep(float) override { ++fixed; }
};

}  // namespace

// An object switched off after its start, or under a parent switched off,
// takes no steps until it is switched on again, and does not start again.
TEST(Scene, AnObjectSwitchedOffAfterItsStartTakesNoStepsUntilSwitchedOnAgain) {
    for (const bool parent : {false, true}) {
        SCOPED_TRACE(parent ? "its parent switched off" : "itself switched off");
        Scene scene;
        GameObject& panel = scene.CreateObject("panel");
        GameObject& label = panel.AddChild("label");
        StepCounts& c = label.AddComponent<StepCounts>();
        GameObject& switched = parent ? panel : label;
        scene.Step(0.02f);  // started: one frame step and one fixed step
        switched.SetActive(false);
        for (int i = 0; i < 3; ++i) scene.Step(0.02f);
        EXPECT_EQ(c.frames, 1);
        EXPECT_EQ(c.fixed, 1);
        switched.SetActive(true);
        scene.Step(0.02f);
        EXPECT_EQ(c.starts, 1);
        EXPECT_EQ(c.frames, 2);
        EXPECT_EQ(c.fixed, 2);
    }
}

// Starts run before each fixed step too: what a frame step or a fixed step
// makes takes the fixed steps left in its frame.
TEST(Scene, WhatAStepMakesTakesTheFixedStepsLeftInItsFrame) {
    struct Maker : Component {
        int fixedSteps = 0;
        StepCounts* byFrame = nullptr;
        StepCounts* byFixed = nullptr;
        void OnFrame(float) override {
            if (!byFrame) byFrame = &GetScene().CreateObject("made by a frame step").AddComponent<StepCounts>();
        }
        void OnFixedStep(float) override {
            if (++fixedSteps == 2) byFixed = &GetScene().CreateObject("made by a fixed step").AddComponent<StepCounts>();
        }
    };
    Scene scene;
    Maker& maker = scene.CreateObject("maker").AddComponent<Maker>();
    scene.Step(0.1f);  // the frame steps, then five fixed steps
    ASSERT_NE(maker.byFrame, nullptr);
    ASSERT_NE(maker.byFixed, nullptr);
    EXPECT_EQ(maker.byFrame->starts, 1);
    EXPECT_EQ(maker.byFrame->frames, 0) << "made after the frame steps";
    EXPECT_EQ(maker.byFrame->fixed, 5);
    EXPECT_EQ(maker.byFixed->starts, 1);
    EXPECT_EQ(maker.byFixed->fixed, 3) << "the third to the fifth";
}

TEST(Scene, LayersByNameAndMasks) {
    Scene scene;
    EXPECT_EQ(scene.CreateObject("x").Layer(), scene.LayerByName("Default"));
    const int bot = scene.LayerByName("Bot");
    const int wall = scene.LayerByName("Wall");
    EXPECT_NE(bot, 0);  // a named layer never shares the objects' start layer
    EXPECT_NE(bot, wall);
    EXPECT_EQ(scene.LayerByName("Bot"), bot);
    EXPECT_EQ(scene.LayerName(wall), "Wall");
    EXPECT_EQ(Scene::LayerMask(wall), 1u << wall);
}

TEST(Scene, DestroyHooksThatAddPartsToTheDyingObjectTakeThemDownToo) {
    // Hooks that attach components and make children while their object goes:
    // enough of them that the lists reallocate under the destroy walk.
    struct Spawner : Component {
        int* destroyed = nullptr;
        int depth = 0;
        void OnDestroy() override {
            ++*destroyed;
            if (depth > 0) return;
            for (int i = 0; i < 8; ++i) {
                for (Spawner* s : {&Object().AddComponent<Spawner>(), &Object().AddChild("late").AddComponent<Spawner>()}) {
                    s->destroyed = destroyed;
                    s->depth = 1;
                }
            }
        }
    };
    Scene scene;
    int destroyed = 0;
    GameObject& root = scene.CreateObject("root");
    root.AddComponent<Spawner>().destroyed = &destroyed;
    GameObject& child = root.AddChild("child");
    child.AddComponent<Spawner>().destroyed = &destroyed;
    scene.Step(0.02f);
    scene.Destroy(&root);
    // Each of the two first hooks adds 8 components and 8 children; all go down with it.
    EXPECT_EQ(scene.FindByName("late"), nullptr);
    EXPECT_EQ(destroyed, 2 * (1 + 8 + 8));
    scene.Step(0.02f);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

namespace {

// Logs its destructor, to see the order in which the scene frees objects.
struct FreeProbe : Component {
    std::vector<std::string>* log = nullptr;
    ~FreeProbe() override {
        if (log) log->push_back(Object().Name());
    }
};

// `count` objects named "0", "1", ... in scene order, each logging its freeing to `log`.
std::vector<GameObject*> MakeFreeProbes(Scene& scene, int count, std::vector<std::string>& log) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < count; ++i) {
        GameObject& o = scene.CreateObject(std::to_string(i));
        o.AddComponent<FreeProbe>().log = &log;
        objects.push_back(&o);
    }
    return objects;
}

std::vector<std::string> LiveNames(const Scene& scene) {
    std::vector<std::string> names;
    scene.ForEachObject([&](GameObject& o) { names.push_back(o.Name()); });
    return names;
}

}  // namespace

// Thousands destroyed at once (a clear-all) are freed over the frames after,
// in scene order, whether or not more are destroyed meanwhile; a scene
// change frees what still waits at once.
TEST(Scene, ManyDestroyedAtOnceAreAllFreedWithinAFewFramesInSceneOrder) {
    for (const bool change : {false, true}) {
        std::vector<std::string> freed;
        Scene scene;
        scene.SetSceneLoader([](Scene&, std::string_view) { return true; });
        constexpr int kCount = 5000;
        const std::vector<GameObject*> objects = MakeFreeProbes(scene, kCount, freed);
        scene.Step(0.02f);
        for (GameObject* o : objects) scene.Destroy(o);
        EXPECT_EQ(scene.ObjectCount(), 0u);
        if (change) scene.LoadScene("next");
        scene.Step(0.02f);
        if (!change) {
            EXPECT_LE(freed.size(), 1024u) << "at most 1024 a frame";
            for (int f = 0; f < 10; ++f) {
                const size_t before = freed.size();
                scene.Step(0.02f);
                EXPECT_LE(freed.size() - before, 1024u) << "at most 1024 a frame";
            }
        }
        ASSERT_EQ(freed.size(), static_cast<size_t>(kCount)) << change;
        for (int i = 0; i < kCount; ++i) ASSERT_EQ(freed[i], std::to_string(i));
    }
}

// However the destroys interleave scene order (runs of any length and number,
// odd or even, or none at all), what they leave is freed in scene order.
TEST(Scene, ObjectsDestroyedInAnyOrderAreFreedInSceneOrder) {
    constexpr int kCount = 600;
    std::vector<int> backwardsRuns, interleaved, shuffled;
    // Seven ascending runs destroyed last made first, one of them a single object.
    int end = kCount;
    for (int from : {590, 400, 399, 250, 100, 30, 0}) {
        for (int i = from; i < end; ++i) backwardsRuns.push_back(i);
        end = from;
    }
    for (int i = 1; i < kCount; i += 2) interleaved.push_back(i);  // two runs: odd, then even
    for (int i = 0; i < kCount; i += 2) interleaved.push_back(i);
    for (int i = 0; i < kCount; ++i) shuffled.push_back((i * 7919) % kCount);  // 7919 shares no factor with 600: a permutation
    std::vector<int> ascending(kCount);
    for (int i = 0; i < kCount; ++i) ascending[i] = i;
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"in scene order", ascending},
        {"seven runs backwards", backwardsRuns},
        {"two interleaved runs", interleaved},
        {"a run per few objects", shuffled},
    };
    for (const auto& [what, destroyOrder] : cases) {
        ASSERT_EQ(destroyOrder.size(), static_cast<size_t>(kCount)) << what;
        std::vector<std::string> freed;
        Scene scene;
        const std::vector<GameObject*> objects = MakeFreeProbes(scene, kCount, freed);
        scene.Step(0.02f);
        for (int i : destroyOrder) scene.Destroy(objects[i]);
        for (int f = 0; f < 3; ++f) scene.Step(0.02f);
        ASSERT_EQ(freed.size(), static_cast<size_t>(kCount)) << what;
        for (int i = 0; i < kCount; ++i) ASSERT_EQ(freed[i], std::to_string(i)) << what;
    }
}

// A free pass finds what goes in its lists when few go, and sweeps them when
// many do: both ways free in scene order and keep the rest in theirs.
TEST(Scene, DestroyedObjectsAreFreedInSceneOrderAndTheRestKeepTheirs) {
    for (const int count : {8, 80}) {
        std::vector<std::string> freed, steps;  // outlive the scene, whose end frees the rest
        Scene scene;
        std::vector<GameObject*> objects;
        for (int i = 0; i < count; ++i) {
            GameObject& o = scene.CreateObject(std::to_string(i));
            o.AddComponent<FreeProbe>().log = &freed;
            o.AddComponent<Probe>(&steps, o.Name());
            objects.push_back(&o);
        }
        scene.Step(0.02f);
        // Destroyed out of order, one component alone on a live object, and one
        // object made and destroyed within the frame.
        for (int i : {6, 1, 4}) scene.Destroy(objects[i]);
        scene.Destroy(objects[3]->GetComponent<FreeProbe>());
        GameObject& brief = scene.CreateObject("brief");
        brief.AddComponent<FreeProbe>().log = &freed;
        scene.Destroy(&brief);
        steps.clear();
        scene.Step(0.02f);
        EXPECT_EQ(freed, (std::vector<std::string>{"3", "1", "4", "6", "brief"})) << count << " objects";
        std::vector<std::string> live, stepped;
        for (int i = 0; i < count; ++i)
            if (i != 1 && i != 4 && i != 6) {
                live.push_back(std::to_string(i));
                stepped.push_back(std::to_string(i) + ":frame");
            }
        EXPECT_EQ(LiveNames(scene), live) << count << " objects";
        steps.clear();
        scene.Step(0.02f);
        EXPECT_EQ(steps, stepped) << count << " objects";
    }
}

TEST(Scene, ADelayedDestroyOfOneComponentTakesItAloneWhenDue) {
    Scene scene;
    std::vector<std::string> log;
    GameObject& o = scene.CreateObject("unit");
    Probe& doomed = o.AddComponent<Probe>(&log, "doomed");
    Probe& kept = o.AddComponent<Probe>(&log, "kept");
    Ref<Probe> ref(&doomed);
    scene.Step(0.1f);
    scene.Destroy(&doomed, 0.3f);  // due at 0.4 s, counted from the call
    const auto destroyed = [&] { return std::count(log.begin(), log.end(), "doomed:destroy"); };
    for (int i = 0; i < 2; ++i) scene.Step(0.1f);
    EXPECT_TRUE(ref);
    EXPECT_EQ(destroyed(), 0);
    scene.Step(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(destroyed(), 1);
    scene.Step(0.1f);
    EXPECT_EQ(scene.ObjectCount(), 1u);
    EXPECT_EQ(o.GetComponent<Probe>(), &kept);
    EXPECT_EQ(kept.frames, 5);
}

TEST(Scene, ADelayedDestroyOfAnObjectCountsItsDelayFromTheCall) {
    Scene scene;
    GameObject& o = scene.CreateObject("corpse");
    Ref<GameObject> ref(&o);
    for (int i = 0; i < 5; ++i) scene.Step(0.1f);
    scene.Destroy(&o, 0.3f);  // asked at 0.5 s: due at 0.8 s
    for (int i = 0; i < 2; ++i) scene.Step(0.1f);
    EXPECT_TRUE(ref);
    scene.Step(0.1f);
    EXPECT_FALSE(ref);
}

TEST(Scene, DelayedDestroysGoInDueOrderThenInTheOrderAsked) {
    struct Case {
        const char* what;
        std::vector<float> delays;  // of objects "0", "1", ...
        std::vector<std::vector<std::string>> destroyedByFrame;  // frames 1..n of 1/10 s
    };
    const std::vector<Case> cases = {
        {"same due time: the order asked", {0.2f, 0.2f, 0.2f}, {{}, {"0:destroy", "1:destroy", "2:destroy"}}},
        {"earlier due first", {0.3f, 0.1f, 0.2f}, {{"1:destroy"}, {"2:destroy"}, {"0:destroy"}}},
        {"due in one frame: the order asked, not the due times", {0.3f, 0.1f, 0.25f, 0.2f},
         {{"1:destroy"}, {"3:destroy"}, {"0:destroy", "2:destroy"}}},
        {"a delay that is no number never comes due, nor holds up the rest", {std::nanf(""), 0.3f, 0.1f, 0.2f},
         {{"2:destroy"}, {"3:destroy"}, {"1:destroy"}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        std::vector<std::string> log;
        for (size_t i = 0; i < c.delays.size(); ++i)
            scene.Destroy(&scene.CreateObject(std::to_string(i)).AddComponent<Probe>(&log, std::to_string(i)).Object(),
                          c.delays[i]);
        for (const auto& expected : c.destroyedByFrame) {
            log.clear();
            scene.Step(0.1f);
            std::erase_if(log, [](const std::string& s) { return !s.ends_with(":destroy"); });
            EXPECT_EQ(log, expected);
        }
    }
}

TEST(Scene, ADelayedDestroyAskedByADestroyHookWaitsForTheNextFrame) {
    struct Chain : Component {
        GameObject* next = nullptr;
        void OnDestroy() override {
            if (next) GetScene().Destroy(next, 0.0f);
        }
    };
    Scene scene;
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b");
    a.AddComponent<Chain>().next = &b;
    Ref<GameObject> rb(&b);
    scene.Destroy(&a, 0.0f);
    scene.Step(0.02f);
    EXPECT_TRUE(rb);
    scene.Step(0.02f);
    EXPECT_FALSE(rb);
}

// A cache keeps the counter from before the first unit to after a scene change.
TEST(Scene, ATagsGainCounterAskedBeforeAnyObjectHadItFollowsEveryGain) {
    Scene scene;
    const uint64_t& gains = scene.TagGainsCounter("Bot");
    EXPECT_EQ(gains, 0u);
    EXPECT_EQ(scene.FindWithTag("Bot"), nullptr);  // asking made no object appear
    GameObject& a = scene.CreateObject("a");
    a.SetTag("Bot");
    scene.CreateObject("b").SetTag("Bot");
    a.SetTag("Other");
    a.SetTag("Bot");
    EXPECT_EQ(gains, 3u);
    scene.SetSceneLoader([](Scene& s, std::string_view) {
        s.CreateObject("c").SetTag("Bot");
        return true;
    });
    scene.LoadScene("next");
    scene.Step(0.02f);
    EXPECT_EQ(gains, 4u);
    EXPECT_EQ(gains, scene.TagGains("Bot"));
    EXPECT_EQ(&scene.TagGainsCounter("Bot"), &gains);
}

TEST(Scene, TagListsKeepSceneOrderThroughManyLossesAndGains) {
    Scene scene;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 20; ++i) {
        objects.push_back(&scene.CreateObject(std::to_string(i)));
        objects.back()->SetTag("Bot");
    }
    const uint64_t gains = scene.TagGains("Bot");
    // Most leave (the list compacts), two come back and one older object joins.
    for (int i = 0; i < 18; ++i) objects[i]->SetTag("Other");
    scene.Destroy(objects[19]);
    for (int i : {12, 3}) objects[i]->SetTag("Bot");
    GameObject& newer = scene.CreateObject("new");
    newer.SetTag("Bot");
    std::vector<std::string> names;
    for (const auto& r : scene.FindAllWithTag("Bot")) names.push_back(r->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"3", "12", "18", "new"}));
    EXPECT_EQ(scene.TagGains("Bot"), gains + 3);
    EXPECT_EQ(scene.FindWithTag("Bot"), objects[3]);
    names.clear();
    scene.ForEachWithTag("Other", [&](GameObject& o) { names.push_back(o.Name()); });
    EXPECT_EQ(names.size(), 16u);
    EXPECT_EQ(names.front(), "0");
    EXPECT_EQ(names.back(), "17");
}

TEST(Scene, StartsWaitingForAnInactiveObjectKeepTheirOrder) {
    Scene scene;
    std::vector<std::string> log;
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b");
    a.AddComponent<Probe>(&log, "a");
    b.AddComponent<Probe>(&log, "b");
    a.SetActive(false);
    b.SetActive(false);
    scene.CreateObject("c").AddComponent<Probe>(&log, "c");
    scene.Step(0.02f);
    b.SetActive(true);
    scene.Step(0.02f);
    a.SetActive(true);
    scene.CreateObject("d").AddComponent<Probe>(&log, "d");
    log.clear();
    scene.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "d:start", "a:frame", "b:frame", "c:frame", "d:frame"}));
}

TEST(Scene, WaitingStartsRunOnceTheirObjectBecomesActiveWhicheverWay) {
    // Passes skip the starts found waiting while no object is switched on or
    // moved, so each way an object can become active must end the wait.
    struct Case {
        const char* how;
        bool underShelf;  // else the object itself is switched off
        std::function<void(GameObject& object, GameObject& shelf, GameObject& open)> wake;
    };
    const Case cases[] = {
        {"switched on", false, [](GameObject& o, GameObject&, GameObject&) { o.SetActive(true); }},
        {"its parent switched on", true, [](GameObject&, GameObject& shelf, GameObject&) { shelf.SetActive(true); }},
        {"moved to an active parent", true, [](GameObject& o, GameObject&, GameObject& open) { o.SetParent(&open); }},
        {"moved out from its parent", true, [](GameObject& o, GameObject&, GameObject&) { o.SetParent(nullptr); }},
    };
    for (const Case& c : cases) {
        Scene scene;
        std::vector<std::string> log;
        GameObject& open = scene.CreateObject("open");
        GameObject& shelf = scene.CreateObject("shelf");
        shelf.SetActive(false);
        Probe& dropped = shelf.AddChild("dropped").AddComponent<Probe>(&log, "dropped");
        GameObject& o = c.underShelf ? shelf.AddChild("object") : scene.CreateObject("object");
        if (!c.underShelf) o.SetActive(false);
        o.AddComponent<Probe>(&log, "object");
        for (int i = 0; i < 3; ++i) {  // passes with new starts while the two wait
            scene.CreateObject("new").AddComponent<Probe>(&log, "new");
            scene.Step(0.02f);
        }
        scene.Destroy(&dropped);  // one waiting start goes before the other ends its wait
        scene.Step(0.02f);
        scene.CreateObject("after").AddComponent<Probe>(&log, "after");
        scene.Step(0.02f);
        EXPECT_EQ(std::count(log.begin(), log.end(), "after:start"), 1) << c.how;
        log.clear();
        c.wake(o, shelf, open);
        scene.Step(0.02f);
        EXPECT_EQ(std::count(log.begin(), log.end(), "object:start"), 1) << c.how;
        EXPECT_EQ(std::count(log.begin(), log.end(), "object:frame"), 1) << c.how;
    }
}

// A scripted click on an element never shown starts it as showing it would:
// what waits in its parents, in it and in its children, parents first, and
// nothing beside it.
TEST(Scene, StartNowRunsTheStartsThatShowingTheObjectWouldRun) {
    Scene scene;
    std::vector<std::string> log;
    GameObject& page = scene.CreateObject("page");
    page.AddComponent<Probe>(&log, "page");
    GameObject& button = page.AddChild("button");
    button.AddComponent<Probe>(&log, "button");
    button.AddChild("label").AddComponent<Probe>(&log, "label");
    page.AddChild("other").AddComponent<Probe>(&log, "other");
    page.SetActive(false);
    scene.Step(0.02f);
    log.clear();
    scene.StartNow(button);
    EXPECT_EQ(log, (std::vector<std::string>{"page:start", "button:start", "label:start"}));
    log.clear();
    page.SetActive(true);
    scene.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"other:start", "page:frame", "button:frame", "label:frame", "other:frame"}));
}
