// The frame in which four waves of 100 units each arrive at once in the battle
// scene (the largest wave the panel allows, all factions due together), and
// the frame after it, in which the 400 new units start.
#include <benchmark/benchmark.h>

#include "control/auto_spawn_system.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "scene/scenes.h"
#include "units/data_system.h"

namespace {

namespace S = control::AutoSpawnSlot;
constexpr float kFrame = 1.0f / 60.0f;

void RemoveUnits(engine::Scene& scene, units::DataSystem& data) {
    for (const auto& o : scene.FindAllWithTag("Bot")) scene.Destroy(o.get());
    for (int f = 0; f < 4; ++f) data.TheInts[units::DataInt::AliveCount + f] = 0;
    scene.Step(kFrame);  // frees them
}

void BM_WaveFrame(benchmark::State& state) {
    const bool withStart = state.range(0) == 1;
    engine::Scene scene(3);
    if (!scene::BuildScene(scene, "battle")) {
        state.SkipWithError("no battle scene");
        return;
    }
    scene.Step(kFrame);  // the services start
    auto& waves = *control::FindAutoSpawnSystem(scene);
    auto& data = *scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
    waves.TheBoolean[S::AutoSpawnOn] = true;
    for (int f = 0; f < 4; ++f) {
        waves.TheInts[S::SpawnCount + f] = 100;
        waves.TheFloats[S::SpawnInterval + f] = 1000.0f;
    }
    for (auto _ : state) {
        state.PauseTiming();
        RemoveUnits(scene, data);
        for (int f = 0; f < 4; ++f) waves.TheFloats[S::WaveCountdown + f] = 0.0f;
        state.ResumeTiming();
        scene.Step(kFrame);
        if (withStart) scene.Step(kFrame);
    }
    state.counters["units"] = static_cast<double>(scene.FindAllWithTag("Bot").size());
}

}  // namespace

BENCHMARK(BM_WaveFrame)->ArgName("withStart")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
