// Scene changes and quitting: a load asked for during a frame empties the
// scene at the frame's end (every object, running sequence, pending start and
// delayed destroy) and builds the named scene, numbered as a fresh one; the
// clock and the systems carry over. The first quit's exit code stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "engine/platform/frame_pacer.h"
#include "engine/scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct StartProbe : Component {
    bool* started = nullptr;
    void OnStart() override { *started = true; }
};

// A loop that counts its rounds; in round 3 it makes an object (whose start
// would be pending) and asks for a scene change.
struct Looper : Component {
    int* rounds = nullptr;
    bool* lateStarted = nullptr;
    void OnStart() override { StartSequence(Loop()); }
    Sequence Loop() {
        while (true) {
            ++*rounds;
            if (*rounds == 3) {
                GetScene().CreateObject("late").AddComponent<StartProbe>().started = lateStarted;
                GetScene().LoadScene("second");
            }
            co_await Wait{0.0f};
        }
    }
};

bool BuildNamed(Scene& s, std::string_view name) {
    if (name != "second") return false;
    s.CreateObject("second root").AddChild("second child");
    return true;
}

}  // namespace

TEST(SceneLoad, EmptiesTheSceneAtTheFrameEndAndBuildsTheNamedOne) {
    Scene scene(4);
    scene.SetSceneLoader(BuildNamed);
    int rounds = 0;
    bool lateStarted = false;
    GameObject& first = scene.CreateObject("first");
    auto& looper = first.AddComponent<Looper>();
    looper.rounds = &rounds;
    looper.lateStarted = &lateStarted;
    scene.CreateObject("timed").AddChild("timed child");
    scene.Destroy(scene.FindByName("timed"), 10.0f);
    Ref<GameObject> firstRef(first), child(scene.FindByName("timed child"));

    scene.Step(kFrame);  // rounds 1 (start) and 2 (the frame's resumption pass)
    EXPECT_EQ(rounds, 2);
    EXPECT_TRUE(firstRef);
    scene.Step(kFrame);  // round 3 asks for the load
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(child);
    EXPECT_EQ(scene.Sequences().Count(), 0u);
    EXPECT_EQ(scene.ObjectCount(), 2u);
    ASSERT_NE(scene.FindByName("second root"), nullptr);
    EXPECT_EQ(scene.FindByName("second root")->Order(), 0u);
    EXPECT_EQ(scene.FindByName("second child")->Order(), 1u);
    EXPECT_FALSE(scene.App().QuitRequested());

    for (int i = 0; i < 700; ++i) scene.Step(kFrame);  // past the old delayed destroy
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(lateStarted);
    EXPECT_EQ(scene.ObjectCount(), 2u);
    EXPECT_NEAR(scene.Time(), 702 * kFrame, 1e-3);  // the clock carries on
}

TEST(SceneLoad, AnUnknownSceneOrNoLoaderEndsTheRunWithCode1) {
    for (const bool withLoader : {true, false}) {
        Scene scene;
        if (withLoader) scene.SetSceneLoader(BuildNamed);
        scene.CreateObject("old");
        scene.LoadScene("nowhere");
        scene.Step(kFrame);
        EXPECT_EQ(scene.ObjectCount(), 0u);
        EXPECT_TRUE(scene.App().QuitRequested());
        EXPECT_EQ(scene.App().ExitCode(), 1);
    }
}

TEST(SceneLoad, TheNavigationMeshGoesWithTheScene) {
    Scene scene;
    scene.SetSceneLoader(BuildNamed);
    NavBuildSettings settings;
    ASSERT_TRUE(Navigation(scene).Build(settings, {}));
    scene.LoadScene("second");
    scene.Step(kFrame);
    EXPECT_FALSE(Navigation(scene).Built());
}

TEST(Application, TheFirstQuitsExitCodeStands) {
    Application app;
    EXPECT_EQ(app.TargetFrameRate(), Application::kDefaultFrameRate);
    EXPECT_FALSE(app.QuitRequested());
    app.Quit(3);
    app.Quit(0);
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_EQ(app.ExitCode(), 3);
}

TEST(FramePacer, TheTargetRateSetsThePeriodAndNoneKeepsTheDefault) {
    FramePacer pacer;
    pacer.SetFramesPerSecond(30);
    EXPECT_DOUBLE_EQ(pacer.Period(), 1.0 / 30);
    pacer.BeginFrame(0.0);
    EXPECT_DOUBLE_EQ(pacer.NextFrameAt(), 1.0 / 30);
    pacer.SetFramesPerSecond(Application::kDefaultFrameRate);
    EXPECT_DOUBLE_EQ(pacer.Period(), 1.0 / FramePacer::kDefaultFramesPerSecond);
}
