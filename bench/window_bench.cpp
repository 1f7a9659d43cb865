// The battle as the window shows it: a real window and its renderer, each frame
// the scene's step, the draw and the present, unpaced, so the figure is the work a
// frame costs against the 16.7 ms of 60 frames a second. Needs a display (a
// virtual one does: xvfb-run -s "-screen 0 1280x720x24" build-rel/bench/window_bench).
//
//   window_bench [UNITS] [SECONDS]      default 2000 units, 5 s after 3 s of closing in
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/battle_field.h"
#include "engine/platform/window.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    const size_t k = std::min(v.size() - 1, static_cast<size_t>(q * v.size()));
    std::nth_element(v.begin(), v.begin() + k, v.end());
    return v[k];
}

bool ReadCount(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    double units = 2000, seconds = 5;
    if (argc > 3 || (argc > 1 && !ReadCount(argv[1], units)) || (argc > 2 && !ReadCount(argv[2], seconds))) {
        std::fprintf(stderr, "usage: window_bench [UNITS] [SECONDS]\n");
        return 2;
    }
    bench::BattleField field(static_cast<int>(units), 7);
    field.Seconds(3.0f);
    std::string error;
    const auto window = engine::Window::Open({}, error);
    const auto font = engine::FindCjkFont();
    if (!window || !font) {
        std::fprintf(stderr, "window_bench: %s\n", window ? engine::MissingFontMessage().c_str() : error.c_str());
        return 1;
    }
    engine::Renderer renderer(window->Renderer(), *font);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->Renderer(), &info);
    engine::Display& display = engine::Display::Of(field.scene);

    std::vector<double> step, draw, present, whole;
    const int frames = std::max(1, static_cast<int>(seconds / bench::kFrameTime));
    for (int f = 0; f < frames; ++f) {
        for (SDL_Event e; SDL_PollEvent(&e);) {
        }
        display.screenSize = window->PixelSize();
        const auto t0 = Clock::now();
        field.Step();
        const auto t1 = Clock::now();
        renderer.DrawFrame(field.scene);
        const auto t2 = Clock::now();
        window->Present();
        const auto t3 = Clock::now();
        step.push_back(MsBetween(t0, t1));
        draw.push_back(MsBetween(t1, t2));
        present.push_back(MsBetween(t2, t3));
        whole.push_back(MsBetween(t0, t3));
    }
    const double median = Quantile(whole, 0.5);
    std::printf("%s renderer, %d units, %d frames (%d alive at the end)\n", info.name, static_cast<int>(units),
                frames, field.Alive());
    std::printf("median ms: step %.2f  draw %.2f  present %.2f  frame %.2f (95th %.2f)  -> %.0f frames a second\n",
                Quantile(step, 0.5), Quantile(draw, 0.5), Quantile(present, 0.5), median, Quantile(whole, 0.95),
                median > 0 ? 1000.0 / median : 0.0);
    return 0;
}
