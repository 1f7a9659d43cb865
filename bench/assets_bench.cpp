// Generation time of the pictures and sounds: the whole library is made at
// start-up, so it should take well under a second.
#include <benchmark/benchmark.h>

#include "engine/audio/mixer.h"
#include "scene/assets/sound_library.h"
#include "scene/assets/sprite_painters.h"

namespace {

void BM_PaintAllSprites(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(scene::assets::PaintAllSprites());
}
BENCHMARK(BM_PaintAllSprites)->Unit(benchmark::kMillisecond);

// One thread, every clip: the library spreads this over the machine's cores.
void BM_SynthesiseAllSounds(benchmark::State& state) {
    const std::vector<std::string> names = scene::assets::SoundNames();
    for (auto _ : state)
        for (const std::string& name : names) benchmark::DoNotOptimize(scene::assets::MakeSound(name));
}
BENCHMARK(BM_SynthesiseAllSounds)->Unit(benchmark::kMillisecond);

void BM_MixSixtyFourVoices(benchmark::State& state) {
    const std::vector<std::string> names = scene::assets::SoundNames();
    engine::Mixer mixer;
    mixer.SetRendered(true);
    for (size_t v = 0; v < 64; ++v) mixer.Play(scene::assets::FindSound(names[v * 5]), 1.0f, true);
    std::vector<float> block(512);  // one device block, about 12 ms of sound
    for (auto _ : state) {
        mixer.Render(block.data(), 512);
        benchmark::DoNotOptimize(block);
    }
}
BENCHMARK(BM_MixSixtyFourVoices)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
