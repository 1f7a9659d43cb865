// A battle at scale on the real battle scene: two armies of every unit kind,
// spread over the whole map, close in and fight. For each army size it reports
// the median time of one simulated frame, the alive counts, where the frame's
// time goes and the time to draw it, at the start view and zoomed out to the
// whole battle, split into our draw lists, the rest of the submission and the
// software pixel fill; at the end tables and the growth exponent (least-squares
// slope of log time over log units).
//
//   battle_bench [--benchmark_filter=Battle/2000]
//   BATTLE_WARMUP=3 BATTLE_SECONDS=5 BATTLE_PROFILE=1 battle_bench
//     simulated seconds before timing, timed, and then profiled for the shares
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cxxabi.h>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "bench/battle_field.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/step_profile.h"

namespace {

using Clock = std::chrono::steady_clock;

// This thread's processor time: on a shared machine it leaves out the time
// other work held the core.
double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec * 1e-6;
}

float EnvSeconds(const char* name, float fallback) {
    const char* v = std::getenv(name);
    return v ? static_cast<float>(std::atof(v)) : fallback;
}

// The share-of-frame groups, by the class that ran the work.
const char* GroupOf(const std::string& cls) {
    static const std::map<std::string, const char*> groups = {
        {"BotSearch", "search"},      {"BotFight", "attack"},         {"BotBase", "movement"},
        {"UnitMover", "movement"},    {"NavMesh", "movement"},        {"NavAgent", "movement"},
        {"BotPatrol", "movement"},    {"PhysicsWorld", "physics"},    {"RigidBody", "physics"},
        {"Collider", "physics"},      {"Bullet", "projectiles"},      {"Grenade", "projectiles"},
        {"Blood", "effects"},         {"Shell", "effects"},           {"AutoRemove", "effects"},
        {"FollowObject", "effects"},  {"LockIcon", "effects"},        {"AudioSystem", "sound"},
        {"AudioSource", "sound"},     {"BotAudio", "sound"},          {"GunFireAudio", "sound"},
        {"BulletAudio", "sound"},
    };
    const auto it = groups.find(cls);
    return it == groups.end() ? "other" : it->second;
}

std::string ClassName(std::type_index t) {
    // Demangled without namespaces, as dumps show classes.
    std::string name = t.name();
    int status = 0;
    if (char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status)) {
        name = d;
        std::free(d);
    }
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Where one drawn frame's time went, ms: our draw lists, the rest of the
// frame's work up to SDL's queue (the submit an accelerated renderer leaves on
// the processor), and the software pixel fill of that queue.
struct DrawTimes {
    double collect = 0, submit = 0, fill = 0;
    double Total() const { return collect + submit + fill; }
};

struct Result {
    int units;
    double medianMs;
    double cpuMs;  // median of this thread's processor time a frame
    int aliveStart, aliveEnd;
    double drawMs;
    DrawTimes start, whole;  // medians of each part
    std::map<std::string, double> shares;  // of the simulated frame
};
std::vector<Result> results;

// Draws the scene as the window does when it falls back to software: SDL's
// software renderer on a hidden window of the dummy video driver, which
// batches, so the frame only queues SDL's work and the flush after it fills
// the pixels.
struct Painter {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::optional<engine::Renderer> renderer;
    explicit Painter(engine::Scene& scene) {
        engine::Display::Of(scene).screenSize = {1280, 720};
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("battle_bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
        sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        if (const auto font = engine::FindCjkFont(); font && sdl) renderer.emplace(sdl, *font);
    }
    ~Painter() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    DrawTimes Draw(engine::Scene& scene) {
        if (!renderer) return {};
        const auto t0 = Clock::now();
        renderer->DrawFrame(scene);
        const auto t1 = Clock::now();
        SDL_RenderFlush(sdl);
        const auto t2 = Clock::now();
        const double collect = Ms(renderer->ListTime());
        return {collect, Ms(t1 - t0) - collect, Ms(t2 - t1)};
    }
    static double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
};

// The frame drawn at the start view, then zoomed out as far as the player can
// to the whole battle; the view is put back before the next step.
constexpr float kWholeBattleSize = 130.0f;

struct FrameDraws {
    DrawTimes start, whole;
};

FrameDraws DrawViews(Painter& painter, engine::Scene& scene) {
    FrameDraws out;
    out.start = painter.Draw(scene);
    if (engine::Camera* camera = engine::Camera::Main(scene)) {
        const float size = camera->orthographicSize;
        camera->orthographicSize = kWholeBattleSize;
        out.whole = painter.Draw(scene);
        camera->orthographicSize = size;
    }
    return out;
}

// The timed frames in a function of their own, so an instruction counter can
// be told to count only them (valgrind --toggle-collect=*TimedFrame*).
[[gnu::noinline]] void TimedFrame(bench::BattleField& field) { field.Step(); }

void BM_Battle(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    bench::BattleField field(units, 7);
    field.Seconds(EnvSeconds("BATTLE_WARMUP", 3.0f));
    Painter painter(field.scene);
    const int aliveStart = field.Alive();
    std::vector<double> frameMs, cpuMs;
    std::vector<FrameDraws> draws;
    for (auto _ : state) {
        const double c0 = ThreadCpuMs();
        const auto t0 = Clock::now();
        TimedFrame(field);
        const auto t1 = Clock::now();
        cpuMs.push_back(ThreadCpuMs() - c0);
        draws.push_back(DrawViews(painter, field.scene));
        frameMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const int aliveEnd = field.Alive();
    // The shares from frames of their own: timing every step slows the frame.
    engine::StepProfile profile;
    field.scene.SetProfile(&profile);
    Clock::duration total{};
    const int profiled =
        std::max(1, static_cast<int>(std::lround(EnvSeconds("BATTLE_PROFILE", 1.0f) / bench::kFrameTime)));
    for (int f = 0; f < profiled; ++f) {
        const auto t0 = Clock::now();
        field.Step();
        total += Clock::now() - t0;
    }
    field.scene.SetProfile(nullptr);
    auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    auto part = [&](auto pick) {
        std::vector<double> v;
        for (const FrameDraws& d : draws) v.push_back(pick(d));
        return median(v);
    };
    const DrawTimes start{part([](const FrameDraws& d) { return d.start.collect; }),
                          part([](const FrameDraws& d) { return d.start.submit; }),
                          part([](const FrameDraws& d) { return d.start.fill; })};
    const DrawTimes whole{part([](const FrameDraws& d) { return d.whole.collect; }),
                          part([](const FrameDraws& d) { return d.whole.submit; }),
                          part([](const FrameDraws& d) { return d.whole.fill; })};
    const double drawMs = part([](const FrameDraws& d) { return d.start.Total(); });
    Result r{units, median(frameMs), median(cpuMs), aliveStart, aliveEnd, drawMs, start, whole, {}};
    double charged = 0;
    for (const auto& [who, spent] : profile.Spent()) {
        const double share = std::chrono::duration<double>(spent) / std::chrono::duration<double>(total);
        r.shares[GroupOf(ClassName(who))] += share;
        charged += share;
    }
    r.shares["engine"] = std::max(0.0, 1.0 - charged);  // untimed: destroys, freeing, look-ups
    state.counters["median_ms"] = r.medianMs;
    state.counters["cpu_ms"] = r.cpuMs;
    state.counters["alive_start"] = aliveStart;
    state.counters["alive_end"] = r.aliveEnd;
    state.counters["draw_ms"] = r.drawMs;
    state.counters["whole_draw_ms"] = part([](const FrameDraws& d) { return d.whole.Total(); });
    results.push_back(r);
}

void Register() {
    const int frames = static_cast<int>(std::lround(EnvSeconds("BATTLE_SECONDS", 5.0f) / bench::kFrameTime));
    benchmark::RegisterBenchmark("Battle", BM_Battle)
        ->Arg(250)
        ->Arg(500)
        ->Arg(1000)
        ->Arg(2000)
        ->Arg(4000)
        ->Iterations(std::max(frames, 1))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void PrintSummary() {
    if (results.empty()) return;
    const char* groups[] = {"search", "attack", "movement", "physics", "projectiles",
                            "effects", "sound", "other", "engine"};
    std::printf("\nunits  ms/frame  cpu ms  alive(start->end)  draw ms |");
    for (const char* g : groups) std::printf(" %11s", g);
    std::printf("\n");
    for (const Result& r : results) {
        std::printf("%5d  %8.2f  %6.2f  %6d -> %6d  %7.2f |", r.units, r.medianMs, r.cpuMs, r.aliveStart, r.aliveEnd,
                    r.drawMs);
        for (const char* g : groups) {
            const auto it = r.shares.find(g);
            std::printf(" %10.1f%%", it == r.shares.end() ? 0.0 : 100.0 * it->second);
        }
        std::printf("\n");
    }
    std::printf("\ndraw ms (medians)   start view: collect  submit    fill | whole battle: collect  submit    fill\n");
    for (const Result& r : results)
        std::printf("%5d %28.2f %7.2f %7.2f | %21.2f %7.2f %7.2f\n", r.units, r.start.collect, r.start.submit,
                    r.start.fill, r.whole.collect, r.whole.submit, r.whole.fill);
    if (results.size() < 2) return;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Result& r : results) {
        const double x = std::log(r.units), y = std::log(std::max(r.medianMs, 1e-6));
        sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    const double n = static_cast<double>(results.size());
    std::printf("growth exponent (log ms over log units): %.2f\n", (n * sxy - sx * sy) / (n * sxx - sx * sx));
}

}  // namespace

int main(int argc, char** argv) {
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary();
    return 0;
}
