#include <gtest/gtest.h>

#include <vector>

#include "engine/scene.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60;

struct Runner : Component {
    std::vector<std::pair<int, uint64_t>> marks;  // (step, frame)
    std::vector<int>* outside = nullptr;          // survives the component
    bool frozen = false;

    void Mark(int step) {
        marks.emplace_back(step, GetScene().FrameCount());
        if (outside) outside->push_back(step);
    }

    Sequence Steps(float wait) {
        Mark(1);
        co_await Wait(wait);
        Mark(2);
        co_await WaitUntil([this] { return !frozen; });
        Mark(3);
        co_await Wait(wait);
        Mark(4);
    }
    Sequence DestroysItsObject() {
        Mark(1);
        co_await Wait(0.1f);
        GetScene().Destroy(&Object());
        Mark(2);  // the step in progress finishes
        co_await WaitUntil([] { return true; });
        Mark(3);  // never: the owner is gone
    }
};

}  // namespace

TEST(Sequence, CreatingDoesNotRunStartingRunsFirstStepInCaller) {
    Scene scene;
    Runner& r = scene.CreateObject("r").AddComponent<Runner>();
    Sequence s = r.Steps(0.5f);
    EXPECT_TRUE(r.marks.empty());
    r.StartSequence(std::move(s));
    ASSERT_EQ(r.marks.size(), 1u);
    EXPECT_EQ(r.marks[0].first, 1);
}

TEST(Sequence, WaitsResumeOnTheRightFrameAndAHoldingConditionCostsNoFrame) {
    Scene scene;
    Runner& r = scene.CreateObject("r").AddComponent<Runner>();
    scene.Step(kDt);  // frame 1
    r.StartSequence(r.Steps(0.5f));
    for (int i = 0; i < 80; ++i) scene.Step(kDt);
    ASSERT_EQ(r.marks.size(), 4u);
    EXPECT_EQ(r.marks[1], std::make_pair(2, uint64_t{31}));  // 0.5 s = 30 frames later
    EXPECT_EQ(r.marks[2], std::make_pair(3, uint64_t{31}));  // condition held: same pass
    EXPECT_EQ(r.marks[3], std::make_pair(4, uint64_t{61}));
}

TEST(Sequence, ConditionHoldsTheSequenceWhileFalse) {
    Scene scene;
    Runner& r = scene.CreateObject("r").AddComponent<Runner>();
    r.frozen = true;
    r.StartSequence(r.Steps(0.1f));
    for (int i = 0; i < 30; ++i) scene.Step(kDt);
    EXPECT_EQ(r.marks.size(), 2u);
    r.frozen = false;
    scene.Step(kDt);
    EXPECT_EQ(r.marks.size(), 3u);
    EXPECT_EQ(r.marks.back().second, scene.FrameCount());
}

TEST(Sequence, DestroyCancelsWithNoResumptionAfterwards) {
    Scene scene;
    GameObject& o = scene.CreateObject("r");
    Runner& r = o.AddComponent<Runner>();
    Runner& other = o.AddComponent<Runner>();
    r.StartSequence(r.Steps(0.1f));
    other.StartSequence(other.Steps(0.1f));
    scene.Destroy(&r);  // one component: only its sequence ends
    for (int i = 0; i < 60; ++i) scene.Step(kDt);
    EXPECT_EQ(other.marks.size(), 4u);
    EXPECT_EQ(scene.Sequences().Count(), 0u);
}

TEST(Sequence, UnitDestroyingItselfInsideItsOwnSequence) {
    Scene scene;
    GameObject& o = scene.CreateObject("unit");
    Runner& r = o.AddComponent<Runner>();
    std::vector<int> log;
    r.outside = &log;
    r.StartSequence(r.DestroysItsObject());
    r.StartSequence(r.Steps(0.2f));  // a second sequence of the same unit, waiting meanwhile
    for (int i = 0; i < 60; ++i) scene.Step(kDt);
    // 1, 1 at start; at 0.1 s the first destroys the unit and finishes its step (2);
    // neither sequence runs again.
    EXPECT_EQ(log, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(scene.FindByName("unit"), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_EQ(scene.Sequences().Count(), 0u);
}

// Thousands of owners ending in one frame (a clear-all) end exactly their own
// sequences: every other owner's run on, however many share the frame.
TEST(Sequence, ManyOwnersEndingAtOnceEndTheirSequencesAndNoOthers) {
    Scene scene;
    constexpr int kOwners = 3000;
    std::vector<Runner*> runners;
    for (int i = 0; i < kOwners; ++i) {
        Runner& r = scene.CreateObject("r").AddComponent<Runner>();
        r.frozen = true;  // held at its condition until released
        r.StartSequence(r.Steps(0.01f));
        r.StartSequence(r.Steps(0.01f));
        runners.push_back(&r);
    }
    for (int i = 0; i < 3; ++i) scene.Step(kDt);
    ASSERT_EQ(scene.Sequences().Count(), 2u * kOwners);
    size_t kept = 0;
    for (int i = 0; i < kOwners; ++i) {
        if (i % 3 == 0) {
            scene.Destroy(runners[i]);
        } else if (i % 3 == 1) {
            runners[i]->StopAllSequences();
        } else {
            runners[i]->frozen = false;
            kept += 2;
        }
    }
    scene.Step(kDt);
    EXPECT_EQ(scene.Sequences().Count(), kept);
    for (int f = 0; f < 10; ++f) scene.Step(kDt);
    for (int i = 2; i < kOwners; i += 3) ASSERT_EQ(runners[i]->marks.size(), 8u) << "owner " << i;
    EXPECT_EQ(scene.Sequences().Count(), 0u);
}

// Stopping all of a component's sequences, from inside one of them, ends every
// one it runs then; one started afterwards runs, and other owners are untouched.
TEST(Sequence, StopAllEndsTheOwnersRunningSequencesOnly) {
    Scene scene;
    auto& a = scene.CreateObject("a").AddComponent<Runner>();
    auto& b = scene.CreateObject("b").AddComponent<Runner>();
    a.frozen = true;
    auto stopper = [](Runner& r) -> Sequence {
        co_await Wait(0.05f);
        r.StopAllSequences();
        r.Mark(10);  // the step in progress finishes
        co_await Wait(0.0f);
        r.Mark(11);  // never
    };
    a.StartSequence(a.Steps(0.01f));
    a.StartSequence(stopper(a));
    b.StartSequence(b.Steps(0.01f));
    for (int i = 0; i < 6; ++i) scene.Step(kDt);
    a.StartSequence(a.Steps(0.01f));  // after the stop
    a.frozen = false;
    b.frozen = false;
    for (int i = 0; i < 6; ++i) scene.Step(kDt);
    std::vector<int> steps;
    for (auto [step, frame] : a.marks) steps.push_back(step);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 10, 1, 2, 3, 4}));
    EXPECT_EQ(b.marks.size(), 4u);
}

TEST(Sequence, ASequenceStartedInTheStepOfAStopAllRunsOn) {
    // The stop-all and the new start come in one step, before the frame's
    // finished sequences are freed: the new one is none of them.
    Scene scene;
    auto& a = scene.CreateObject("a").AddComponent<Runner>();
    auto restarter = [](Runner& r) -> Sequence {
        co_await Wait(0.05f);
        r.StopAllSequences();
        r.StartSequence(r.Steps(0.01f));
    };
    a.frozen = true;
    a.StartSequence(a.Steps(0.01f));
    a.StartSequence(restarter(a));
    for (int i = 0; i < 6; ++i) scene.Step(kDt);
    a.frozen = false;
    for (int i = 0; i < 6; ++i) scene.Step(kDt);
    std::vector<int> steps;
    for (auto [step, frame] : a.marks) steps.push_back(step);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 1, 2, 3, 4}));
}

// Frame times add up in floating point, and some sums fall just short of the
// wait: 25 frames of 0.02 s make 0.5 s all the same.
TEST(Sequence, AWaitEndsOnTheFrameWhoseTimeReachesItWhateverTheFrameTime) {
    struct Case {
        float frameTime;
        float wait;
        uint64_t frames;  // from the frame that started it
    };
    const Case cases[] = {
        {1.0f / 60, 0.5f, 30}, {0.02f, 0.5f, 25}, {0.02f, 1.0f, 50}, {0.7f, 7.0f, 10}, {0.1f, 0.3f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wait << " s at " << c.frameTime << " s a frame");
        Scene scene;
        Runner& r = scene.CreateObject("r").AddComponent<Runner>();
        r.StartSequence(r.Steps(c.wait));
        for (uint64_t i = 0; i < 2 * c.frames + 2; ++i) scene.Step(c.frameTime);
        ASSERT_GE(r.marks.size(), 2u);
        EXPECT_EQ(r.marks[1].second, c.frames);
    }
}

// A unit killed by another's step, in the pass in which its own sequences are
// due too, runs no further step of theirs: its death ended them.
TEST(Sequence, AnOwnerDestroyedByAnEarlierStepOfThePassRunsNoFurtherStep) {
    struct Case {
        const char* name;
        bool wholeObject;  // else only the component that runs the sequences
    };
    for (const Case c : {Case{"the object", true}, Case{"the component", false}}) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Runner& killer = scene.CreateObject("killer").AddComponent<Runner>();
        Runner& victim = scene.CreateObject("victim").AddComponent<Runner>();
        std::vector<int> victimSteps;
        victim.outside = &victimSteps;
        auto kill = [](Runner& self, Runner& other, bool wholeObject) -> Sequence {
            co_await Wait(0.1f);
            if (wholeObject)
                self.GetScene().Destroy(&other.Object());
            else
                self.GetScene().Destroy(&other);
        };
        killer.StartSequence(kill(killer, victim, c.wholeObject));
        victim.StartSequence(victim.Steps(0.1f));  // due in the same pass, after the killer's
        for (int i = 0; i < 30; ++i) scene.Step(kDt);
        EXPECT_EQ(victimSteps, (std::vector<int>{1}));
        EXPECT_EQ(scene.Sequences().Count(), 0u);
    }
}

// A destroyed component's sequences are over, and so is one it starts after its
// destroy (a casing run by a unit that died first): no step of it runs.
TEST(Sequence, ASequenceStartedByADestroyedOwnerRunsNoStep) {
    for (const bool wholeObject : {true, false}) {
        SCOPED_TRACE(wholeObject ? "the object destroyed" : "the component destroyed");
        Scene scene;
        Runner& r = scene.CreateObject("unit").AddComponent<Runner>();
        scene.Step(kDt);
        if (wholeObject)
            scene.Destroy(&r.Object());
        else
            scene.Destroy(&r);
        std::vector<int> steps;
        r.outside = &steps;
        r.StartSequence(r.Steps(0.0f));
        EXPECT_TRUE(steps.empty());
        scene.Step(kDt);
        EXPECT_TRUE(steps.empty());
        EXPECT_EQ(scene.Sequences().Count(), 0u);
    }
}

// Every sequence is resumed once a pass: one started by another's step has run
// its first step and waits for the next pass, even when its wait is 0.
TEST(Sequence, ASequenceStartedInThePassWaitsForTheNextOneEvenWithAZeroWait) {
    Scene scene;
    Runner& r = scene.CreateObject("r").AddComponent<Runner>();
    auto starter = [](Runner& self) -> Sequence {
        co_await Wait(0.1f);
        self.StartSequence(self.Steps(0.0f));
    };
    r.StartSequence(starter(r));
    for (int i = 0; i < 12; ++i) scene.Step(kDt);
    ASSERT_EQ(r.marks.size(), 4u);
    const uint64_t first = r.marks[0].second;
    EXPECT_EQ(first, 6u);  // 0.1 s at 1/60 s a frame
    const std::vector<std::pair<int, uint64_t>> expected = {{1, first}, {2, first + 1}, {3, first + 1}, {4, first + 2}};
    EXPECT_EQ(r.marks, expected);
}
