// Cost of one frame of the engine core with many objects: per-frame steps, timed
// sequences waiting on the clock and on conditions, tag look-ups and churn of
// short-lived objects (bullets, casings, sounds).
#include <benchmark/benchmark.h>

#include "engine/scene.h"

using namespace engine;

namespace {

struct Ticker : Component {
    float timer = 0;
    bool frozen = false;
    void OnFrame(float dt) override {
        if (timer > 0) timer -= dt;
    }
    Sequence Loop() {
        for (;;) {
            co_await Wait(Rng().Range(0.5f, 1.0f));
            co_await WaitUntil([this] { return !frozen; });
            timer += 0.1f;
        }
    }
    void OnStart() override { StartSequence(Loop()); }
};

struct Expires : Component {
    void OnStart() override { GetScene().Destroy(&Object(), 0.5f); }
};

void BuildUnits(Scene& scene, int units) {
    for (int i = 0; i < units; ++i) {
        GameObject& u = scene.CreateObject("unit");
        u.SetTag("Bot");
        u.AddComponent<Ticker>();
        for (int c = 0; c < 6; ++c) u.AddChild("part");
    }
}

void BM_Frame(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    Scene scene(1);
    BuildUnits(scene, units);
    for (int i = 0; i < 120; ++i) scene.Step(1.0f / 60);
    for (auto _ : state) {
        for (int b = 0; b < units / 20; ++b) scene.CreateObject("bullet").AddComponent<Expires>();
        auto bots = scene.FindAllWithTag("Bot");
        benchmark::DoNotOptimize(bots.size());
        scene.Step(1.0f / 60);
    }
    state.counters["objects"] = static_cast<double>(scene.ObjectCount());
}

}  // namespace

BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
