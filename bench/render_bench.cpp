// Drawing cost of a crowded battle: tens of thousands of pictures, each
// frame's sorted draw list (standing still, and all moved) and a whole frame
// through SDL's software renderer.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/ground_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"

namespace {

// Fills a scene with a fixed grid of sprites under one camera, without random numbers, so that
// runs are comparable. Two benchmarks time only the collecting of the draw list, with transforms
// untouched or marked as changed, and the third draws whole frames into memory. Building the crowd
// stays outside the timed loops, and the count of pictures is reported as items.
struct Crowd {
    engine::Scene scene;
    engine::Camera* camera = nullptr;

    explicit Crowd(int count) {
        engine::Display::Of(scene).screenSize = {1280, 720};
        engine::GameObject& cam = scene.CreateObject("Camera");
        cam.GetTransform().SetPosition({0, 40, 0});
        camera = &cam.AddComponent<engine::Camera>();
        camera->orthographicSize = 60;
        camera->renderShadows = true;
        scene.CreateObject("Ground").AddComponent<engine::GroundRenderer>().size = {400, 300};
        std::vector<engine::SpriteRef> sprites;
        for (int k = 0; k < 16; ++k) {
            auto s = std::make_shared<engine::Sprite>();
            // Every byte of picture k is 60 + 10k, from 60 to 210, the fourth byte of each pixel
            // included.
            s->image = {32, 32, std::vector<uint8_t>(32 * 32 * 4, static_cast<uint8_t>(60 + k * 10))};
            sprites.push_back(s);
        }
        for (int i = 0; i < count; ++i) {
            engine::GameObject& o = scene.CreateObject("unit");
            // Rows of 200, 1.1 apart in x and 0.6 in z: unit 201 stands at x -108.9, z -59.4.
            o.GetTransform().SetPosition({(i % 200) * 1.1f - 110.0f, 0.0f, (i / 200) * 0.6f - 60.0f});
            // 37 shares no factor with 360, so 360 units in a row get 360 different angles.
            o.GetTransform().SetEulerAngles({90.0f, static_cast<float>(i * 37 % 360), 0.0f});
            auto& r = o.AddComponent<engine::SpriteRenderer>();
            r.sprite = sprites[i % sprites.size()];
            // 16 is a multiple of 4, so each picture keeps one sorting order, and only orders 0
            // and 2 cast shadows.
            r.sortingOrder = i % 4;
            r.castsShadow = i % 2 == 0;
        }
    }
};

void BM_CollectSpriteDraws(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    // Kept across iterations so that the list's storage can be reused.
    std::vector<engine::SpriteDraw> draws;
    for (auto _ : state) {
        engine::CollectSpriteDraws(engine::Display::Of(crowd.scene), *crowd.camera, draws);
        benchmark::DoNotOptimize(draws.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CollectSpriteDraws)->Arg(1000)->Arg(20000);

// The same with every picture moved since the last frame, so no kept pose holds.
void BM_CollectMovedSpriteDraws(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    engine::Display& display = engine::Display::Of(crowd.scene);
    std::vector<engine::SpriteDraw> draws;
    for (auto _ : state) {
        state.PauseTiming();
        // Positions stay as they are; only the marks are set, with the clock paused so that
        // setting them is not timed.
        for (engine::SpriteRenderer* r : display.sprites.Items()) r->Object().GetTransform().MarkChanged();
        state.ResumeTiming();
        engine::CollectSpriteDraws(display, *crowd.camera, draws);
        benchmark::DoNotOptimize(draws.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CollectMovedSpriteDraws)->Arg(1000)->Arg(20000);

void BM_SoftwareFrame(benchmark::State& state) {
    const auto font = engine::FindCjkFont();
    if (!font) {
        state.SkipWithError("no CJK font");
        return;
    }
    Crowd crowd(static_cast<int>(state.range(0)));
    // The same size as the crowd's display. Drawing goes into this surface, so no window is
    // needed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner block ends this renderer's life before the SDL renderer it was given is
        // destroyed.
        engine::Renderer renderer(sdl, *font);
        for (auto _ : state) renderer.DrawFrame(crowd.scene);
    }
    // The SDL renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SoftwareFrame)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
