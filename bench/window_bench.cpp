// The battle as the window shows it: a real window and its renderer, the
// 2000-unit contact battle (bench/battle_field.h: two armed armies placed
// through the unit buttons 20 apart, all fighting), unpaced, so the figures
// are the work a frame costs against the 16.7 ms of 60 frames a second. Each
// simulated frame is stepped once, then drawn and presented at two views: the
// start view, where the battle scene puts the camera, and zoomed out over the
// whole deployment area, both armies in view. A view's frame is the step plus
// its own draw and present. Needs a display (a virtual one does:
// xvfb-run -a -s "-screen 0 1280x720x24" build-rel/bench/window_bench).
//
//   window_bench [UNITS] [SECONDS]      default 2000 units, 5 s after 3 s of fighting
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/battle_field.h"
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

bool ReadCount(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out >= 0;
}

struct View {
    const char* name;
    glm::vec3 position;
    float orthographicSize;
};

// Centred on the deployment area, the orthographic size (half the visible
// height) that shows all of it on a screen of `screen` pixels.
View WholeBattle(glm::vec2 screen) {
    const glm::vec4 a = scene::kDeploymentArea;  // x from, x to, z from, z to
    const float halfWidth = 0.5f * (a.y - a.x), halfDepth = 0.5f * (a.w - a.z);
    const float size = std::max(halfDepth, halfWidth * screen.y / std::max(screen.x, 1.0f));
    return {"whole battle", {0.5f * (a.x + a.y), scene::kCameraStart.y, 0.5f * (a.z + a.w)}, size};
}

struct ViewTimes {
    std::vector<double> draw, present, frame;
};

}  // namespace

int main(int argc, char** argv) {
    double units = 2000, seconds = 5;
    if (argc > 3 || (argc > 1 && !ReadCount(argv[1], units)) || (argc > 2 && !ReadCount(argv[2], seconds))) {
        std::fprintf(stderr, "usage: window_bench [UNITS] [SECONDS]\n");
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

    bench::BattleField field(bench::Layout::Contact, static_cast<int>(units), 7);
    engine::Display& display = engine::Display::Of(field.scene);
    engine::Camera& camera = *engine::Camera::Main(field.scene);
    engine::Transform& eye = camera.GetTransform();
    display.screenSize = window->PixelSize();
    const View views[] = {{"start view", eye.Position(), camera.orthographicSize}, WholeBattle(display.screenSize)};
    // Draws and presents one view, then puts the camera back for the next step.
    const auto show = [&](const View& v, ViewTimes* times, double stepMs) {
        const glm::vec3 position = eye.Position();
        const float size = camera.orthographicSize;
        eye.SetPosition(v.position);
        camera.orthographicSize = v.orthographicSize;
        const auto t0 = Clock::now();
        renderer.DrawFrame(field.scene);
        const auto t1 = Clock::now();
        window->Present();
        const auto t2 = Clock::now();
        eye.SetPosition(position);
        camera.orthographicSize = size;
        if (!times) return;
        times->draw.push_back(MsBetween(t0, t1));
        times->present.push_back(MsBetween(t1, t2));
        times->frame.push_back(stepMs + MsBetween(t0, t2));
    };

    field.Seconds(kWarmupSeconds);
    for (const View& v : views) show(v, nullptr, 0.0);  // the pictures' textures are made here
    const int aliveStart = field.Alive();
    std::vector<double> step;
    ViewTimes times[2];
    const int frames = std::max(1, static_cast<int>(seconds / bench::kFrameTime));
    for (int f = 0; f < frames; ++f) {
        for (SDL_Event e; SDL_PollEvent(&e);) {
        }
        display.screenSize = window->PixelSize();
        const auto t0 = Clock::now();
        field.Step();
        step.push_back(MsBetween(t0, Clock::now()));
        for (int v = 0; v < 2; ++v) show(views[v], &times[v], step.back());
    }

    std::printf("%s renderer, contact battle, %d units, %d frames after %.0f s, %d alive at the start, %d at the end\n",
                info.name, static_cast<int>(units), frames, kWarmupSeconds, aliveStart, field.Alive());
    std::printf("%-13s %6s %6s %8s %7s %7s %7s %7s\n", "median ms", "step", "draw", "present", "frame", "95th",
                "fps", "95th");
    for (int v = 0; v < 2; ++v) {
        const double median = Quantile(times[v].frame, 0.5), slow = Quantile(times[v].frame, 0.95);
        std::printf("%-13s %6.2f %6.2f %8.2f %7.2f %7.2f %7.0f %7.0f\n", views[v].name, Quantile(step, 0.5),
                    Quantile(times[v].draw, 0.5), Quantile(times[v].present, 0.5), median, slow,
                    median > 0 ? 1000.0 / median : 0.0, slow > 0 ? 1000.0 / slow : 0.0);
    }
    return 0;
}
