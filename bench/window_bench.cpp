// The battle as the window shows it: a real window and its renderer, the
// 2000-unit contact battle (bench/battle_field.h: two armed armies placed
// through the unit buttons 20 apart, all fighting), unpaced, so the figures
// are the work a frame costs against the 16.7 ms of 60 frames a second. Three
// views, each over its own run of the same battle (same seed, so the same
// frames): the start view, where the battle scene puts the camera; zoomed out
// over the whole deployment area, both armies in view, the camera standing
// still as a player's does while watching; and the same zoomed-out view
// panning to and fro at the keys' pan speed, so that nothing drawn stays put.
// A frame is the step plus the draw and the present; "drawn cpu" is the
// processor time all threads spent in the draw and present. Needs a display (a
// virtual one does: xvfb-run -a -s "-screen 0 1280x720x24" build-rel/bench/window_bench).
//
//   window_bench [UNITS] [SECONDS]      default 2000 units, 5 s after 3 s of fighting
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/battle_field.h"
#include "bench/bench_input.h"
#include "engine/platform/large_pages.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "scene/battle_map.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kWarmupSeconds = 3.0f;

double MsBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    const size_t k = std::min(v.size() - 1, static_cast<size_t>(q * v.size()));
    std::nth_element(v.begin(), v.begin() + k, v.end());
    return v[k];
}

struct View {
    const char* name;
    glm::vec3 position;
    float orthographicSize;
    float panSpeed = 0.0f;  // world units a second along x, to and fro
};

// Centred on the deployment area, the orthographic size (half the visible
// height) that shows all of it on a screen of `screen` pixels.
View WholeBattle(glm::vec2 screen) {
    const glm::vec4 a = scene::kDeploymentArea;  // x from, x to, z from, z to
    const float halfWidth = 0.5f * (a.y - a.x), halfDepth = 0.5f * (a.w - a.z);
    const float size = std::max(halfDepth, halfWidth * screen.y / std::max(screen.x, 1.0f));
    return {"whole battle", {0.5f * (a.x + a.y), scene::kCameraStart.y, 0.5f * (a.z + a.w)}, size};
}

// The keys' pan speed (scene/battle_services.cpp), turning every 20 units.
constexpr float kPanSpeed = 40.0f, kPanReach = 20.0f;

float PanOffset(float speed, float seconds) {
    if (speed <= 0.0f) return 0.0f;
    const float period = 4.0f * kPanReach / speed, t = std::fmod(seconds, period) / period;  // 0 to 1
    return kPanReach * (t < 0.5f ? 4.0f * t - 1.0f : 3.0f - 4.0f * t);
}

// Processor time of all the program's threads: Mesa's software OpenGL
// draws in threads of its own, and on a shared machine wall times scatter
// with the other work on the cores.
double ProcessorMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

struct ViewTimes {
    std::vector<double> step, draw, present, frame, processor;
    int aliveStart = 0, aliveEnd = 0;
};

// Runs the battle afresh and times `frames` frames of it at the view.
ViewTimes TimeView(engine::Window& window, engine::Renderer& renderer, int units, const View& v, int frames) {
    bench::BattleField field(bench::Layout::Contact, units, 7);
    engine::Display& display = engine::Display::Of(field.scene);
    engine::Camera& camera = *engine::Camera::Main(field.scene);
    engine::Transform& eye = camera.GetTransform();
    ViewTimes times;
    // The camera is back where the battle scene put it for each step: the
    // sounds a unit makes depend on how far the camera is.
    const auto show = [&](int frame) {
        const glm::vec3 position = eye.Position();
        const float size = camera.orthographicSize;
        eye.SetPosition(v.position + glm::vec3(PanOffset(v.panSpeed, frame * bench::kFrameTime), 0.0f, 0.0f));
        camera.orthographicSize = v.orthographicSize;
        renderer.DrawFrame(field.scene);
        const auto drawn = Clock::now();
        window.Present();
        eye.SetPosition(position);
        camera.orthographicSize = size;
        return drawn;
    };
    display.screenSize = window.PixelSize();
    field.Seconds(kWarmupSeconds);
    show(0);  // the pictures' textures are made here
    times.aliveStart = field.Alive();
    for (int f = 1; f <= frames; ++f) {
        for (SDL_Event e; SDL_PollEvent(&e);) {
        }
        display.screenSize = window.PixelSize();
        const auto t0 = Clock::now();
        field.Step();
        const auto t1 = Clock::now();
        const double p1 = ProcessorMs();
        const auto t2 = show(f);
        const auto t3 = Clock::now();
        times.processor.push_back(ProcessorMs() - p1);
        times.step.push_back(MsBetween(t0, t1));
        times.draw.push_back(MsBetween(t1, t2));
        times.present.push_back(MsBetween(t2, t3));
        times.frame.push_back(MsBetween(t0, t3));
    }
    times.aliveEnd = field.Alive();
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    engine::RestartWithLargePages(argv);  // as the game runs
    const auto units = argc > 1 ? bench::ReadWhole(argv[1], 0, 100000) : 2000ull;
    const auto seconds = argc > 2 ? bench::ReadNumber(argv[2], 0.0, 3600.0) : 5.0;
    if (argc > 3 || !units || !seconds) {
        std::fprintf(stderr, "usage: window_bench [UNITS] [SECONDS], UNITS from 0 to 100000, SECONDS from 0 to 3600\n");
        return 2;
    }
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

    const View whole = WholeBattle(window->PixelSize());
    View panning = whole;
    panning.name = "panning";
    panning.panSpeed = kPanSpeed;
    const View views[] = {{"start view", scene::kCameraStart, scene::kCameraStartSize}, whole, panning};
    const int frames = std::max(1, static_cast<int>(*seconds / bench::kFrameTime));
    std::vector<ViewTimes> times;
    for (const View& v : views) times.push_back(TimeView(*window, renderer, static_cast<int>(*units), v, frames));

    std::printf("%s renderer, contact battle, %d units, %d frames after %.0f s, %d alive at the start, %d at the end\n",
                info.name, static_cast<int>(*units), frames, kWarmupSeconds, times[0].aliveStart, times[0].aliveEnd);
    std::printf("%-13s %6s %6s %8s %7s %7s %7s %7s %9s\n", "median ms", "step", "draw", "present", "frame", "95th",
                "fps", "95th", "drawn cpu");
    for (size_t v = 0; v < times.size(); ++v) {
        const ViewTimes& t = times[v];
        const double median = Quantile(t.frame, 0.5), slow = Quantile(t.frame, 0.95);
        std::printf("%-13s %6.2f %6.2f %8.2f %7.2f %7.2f %7.0f %7.0f %9.2f\n", views[v].name, Quantile(t.step, 0.5),
                    Quantile(t.draw, 0.5), Quantile(t.present, 0.5), median, slow,
                    median > 0 ? 1000.0 / median : 0.0, slow > 0 ? 1000.0 / slow : 0.0, Quantile(t.processor, 0.5));
    }
    return 0;
}
