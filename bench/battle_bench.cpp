// Battles at scale on the real battle scene, timed frame by frame.
//
// Battle/N: two armies of every unit kind, spread over the whole map, close in
// and fight. For each army size it reports the median time of one simulated
// frame, the alive counts, where the frame's time goes and the time to draw
// it, at the start view and zoomed out to the whole battle, split into our
// draw lists, the rest of the submission and the software pixel fill.
//
// contact/N and meeting/N: the battles players fight, placed through the unit
// buttons (bench/battle_field.h): armed armies 20 apart, fighting from the
// start, and armies 146 apart with a zombie band between them, timed once the
// kills between the two armies reach 1 % of the units. Each reports the median
// frame, the alive counts and the shares.
//
// wave, unpause, clear: single frames of a 2000-unit contact battle against
// its median frame: the frames in which four waves of 100 units land, the
// first frame after the pause is released, and the clear-all button's tap
// with the frame after it.
//
// At the end come tables and the growth exponents (least-squares slope of log
// time over log units).
//
//   battle_bench [--benchmark_filter=Battle/2000]
//   BATTLE_WARMUP=3 BATTLE_SECONDS=5 BATTLE_PROFILE=1 battle_bench
//     simulated seconds before timing (after contact), timed, and then
//     profiled for the shares
#include <benchmark/benchmark.h>

#include <fmt/core.h>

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
#include <utility>
#include <vector>

#include "bench/battle_field.h"
#include "bench/bench_input.h"
#include "engine/platform/large_pages.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "control/auto_spawn_system.h"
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

// The simulated seconds of the environment, read once before anything runs.
struct Durations {
    float warmup = 3.0f, timed = 5.0f, profiled = 1.0f;
};
Durations durations;

Durations ReadDurations() {
    constexpr double kLongest = 3600.0;
    auto read = [&](const char* name, float fallback) {
        return static_cast<float>(bench::EnvSecondsOrExit("battle_bench", name, fallback, kLongest));
    };
    return {read("BATTLE_WARMUP", 3.0f), read("BATTLE_SECONDS", 5.0f), read("BATTLE_PROFILE", 1.0f)};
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

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

double MsSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// The share of the frame by group, from frames of their own after the timed
// ones: timing every step slows the frame.
std::map<std::string, double> Shares(bench::BattleField& field) {
    engine::StepProfile profile;
    field.scene.SetProfile(&profile);
    Clock::duration total{};
    const int profiled =
        std::max(1, static_cast<int>(std::lround(durations.profiled / bench::kFrameTime)));
    for (int f = 0; f < profiled; ++f) {
        const auto t0 = Clock::now();
        field.Step();
        total += Clock::now() - t0;
    }
    field.scene.SetProfile(nullptr);
    std::map<std::string, double> shares;
    double charged = 0;
    for (const auto& [who, spent] : profile.Spent()) {
        const double share = std::chrono::duration<double>(spent) / std::chrono::duration<double>(total);
        shares[GroupOf(ClassName(who))] += share;
        charged += share;
    }
    shares["engine"] = std::max(0.0, 1.0 - charged);  // untimed: destroys, freeing, look-ups
    return shares;
}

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

// The wall-clock and processor times of the timed frames, ms.
struct FrameTimes {
    std::vector<double> wall, cpu;

    void Step(benchmark::State& state, bench::BattleField& field) {
        const double c0 = ThreadCpuMs();
        const auto t0 = Clock::now();
        TimedFrame(field);
        const auto t1 = Clock::now();
        cpu.push_back(ThreadCpuMs() - c0);
        wall.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
};

void BM_Battle(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    bench::BattleField field(units, 7);
    field.Seconds(durations.warmup);
    Painter painter(field.scene);
    const int aliveStart = field.Alive();
    FrameTimes times;
    std::vector<FrameDraws> draws;
    for (auto _ : state) {
        times.Step(state, field);
        draws.push_back(DrawViews(painter, field.scene));
    }
    const int aliveEnd = field.Alive();
    auto part = [&](auto pick) {
        std::vector<double> v;
        for (const FrameDraws& d : draws) v.push_back(pick(d));
        return Median(v);
    };
    const DrawTimes start{part([](const FrameDraws& d) { return d.start.collect; }),
                          part([](const FrameDraws& d) { return d.start.submit; }),
                          part([](const FrameDraws& d) { return d.start.fill; })};
    const DrawTimes whole{part([](const FrameDraws& d) { return d.whole.collect; }),
                          part([](const FrameDraws& d) { return d.whole.submit; }),
                          part([](const FrameDraws& d) { return d.whole.fill; })};
    const double drawMs = part([](const FrameDraws& d) { return d.start.Total(); });
    Result r{units, Median(times.wall), Median(times.cpu), aliveStart, aliveEnd, drawMs, start, whole, Shares(field)};
    state.counters["median_ms"] = r.medianMs;
    state.counters["cpu_ms"] = r.cpuMs;
    state.counters["alive_start"] = aliveStart;
    state.counters["alive_end"] = r.aliveEnd;
    state.counters["draw_ms"] = r.drawMs;
    state.counters["whole_draw_ms"] = part([](const FrameDraws& d) { return d.whole.Total(); });
    results.push_back(r);
}

// ---------------------------------------------------------------- the players' battles

struct LayoutResult {
    bench::Layout layout;
    int units;
    double medianMs, cpuMs;
    int aliveStart, aliveEnd;
    double contactSeconds;  // simulated time before the timed frames began
    std::map<std::string, double> shares;
};
std::vector<LayoutResult> layoutResults;

constexpr float kLongestMeeting = 90.0f;

// Kills between the two armies: GUR and PSA against APR.
int KillsBetweenArmies(const bench::BattleField& field) {
    using units::BotFaction;
    const auto* data = field.scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
    auto kills = [&](BotFaction victim, BotFaction killer) {
        return data->TheInts[units::DataInt::KillMatrix + 4 * units::Index(victim) + units::Index(killer)];
    };
    return kills(BotFaction::APR, BotFaction::GUR) + kills(BotFaction::APR, BotFaction::PSA) +
           kills(BotFaction::GUR, BotFaction::APR) + kills(BotFaction::PSA, BotFaction::APR);
}

// Runs the battle to contact: the armies of the contact layout start in it
// and get BATTLE_WARMUP seconds to open fire; those of the meeting layout
// close in until the kills between them reach 1 % of the units placed (the
// first kills come from the longest guns, before the clash). The simulated
// seconds it took.
float RunToContact(bench::BattleField& field, bench::Layout layout, int units) {
    if (layout == bench::Layout::Contact) {
        field.Seconds(durations.warmup);
        return durations.warmup;
    }
    const int clash = std::max(1, units / 100);
    int frames = 0;
    while (KillsBetweenArmies(field) < clash && frames * bench::kFrameTime < kLongestMeeting) {
        field.Step();
        ++frames;
    }
    return frames * bench::kFrameTime;
}

void BM_Layout(benchmark::State& state, bench::Layout layout) {
    const int units = static_cast<int>(state.range(0));
    bench::BattleField field(layout, units, 7);
    const float contact = RunToContact(field, layout, units);
    const int aliveStart = field.Alive();
    FrameTimes times;
    for (auto _ : state) times.Step(state, field);
    const LayoutResult r{layout,     units,         Median(times.wall), Median(times.cpu),
                         aliveStart, field.Alive(), contact,            Shares(field)};
    state.counters["median_ms"] = r.medianMs;
    state.counters["cpu_ms"] = r.cpuMs;
    state.counters["alive_start"] = r.aliveStart;
    state.counters["alive_end"] = r.aliveEnd;
    state.counters["contact_s"] = r.contactSeconds;
    layoutResults.push_back(r);
}

// ---------------------------------------------------------------- single frames

constexpr int kSpikeUnits = 2000;
constexpr int kFramesAfterClear = 30;

struct SpikeResult {
    const char* name;
    double ms;        // the frame (or frames) measured
    double medianMs;  // the battle's median frame just before
    std::string detail;
};
std::vector<SpikeResult> spikeResults;

// A contact battle that has fought for BATTLE_WARMUP seconds, and its median
// frame over the second after.
struct SpikeBattle {
    bench::BattleField field{bench::Layout::Contact, kSpikeUnits, 7};
    bench::PlayerHand hand{field.scene};
    double medianMs = 0;

    SpikeBattle() {
        RunToContact(field, bench::Layout::Contact, kSpikeUnits);
        std::vector<double> ms;
        for (int f = 0; f < 60; ++f) ms.push_back(TimedStep());
        medianMs = Median(ms);
    }
    double TimedStep() {
        const auto t0 = Clock::now();
        field.Step();
        return MsSince(t0);
    }
};

// The measured taps and frames of the spikes, apart for an instruction
// counter as the timed frames are (valgrind --toggle-collect='*SpikeFrame*'
// --toggle-collect='*SpikeTap*'; a plain *Spike* also takes in the battle's
// set-up wherever SpikeBattle's constructor is not inlined).
[[gnu::noinline]] double SpikeFrame(SpikeBattle& battle) { return battle.TimedStep(); }
[[gnu::noinline]] void SpikeTap(SpikeBattle& battle, const char* button) { battle.hand.Click(button); }

void Report(benchmark::State& state, SpikeResult r) {
    state.SetIterationTime(r.ms / 1e3);
    state.counters["frame_ms"] = r.ms;
    state.counters["median_ms"] = r.medianMs;
    spikeResults.push_back(std::move(r));
}

// Four waves of 100 units (the most the wave panel allows a faction) land at
// once: the frame that makes them and the next, their first.
void BM_Wave(benchmark::State& state) {
    for (auto _ : state) {
        SpikeBattle battle;
        namespace S = control::AutoSpawnSlot;
        auto& waves = *control::FindAutoSpawnSystem(battle.field.scene);
        waves.TheBoolean[S::AutoSpawnOn] = true;
        for (int f = 0; f < 4; ++f) {
            waves.TheInts[S::SpawnCount + f] = 100;
            waves.TheInts[S::CountLimit + f] = 1000;  // the panel's largest
            waves.TheFloats[S::WaveCountdown + f] = 0.0f;
        }
        const int before = battle.field.Made();
        const double made = SpikeFrame(battle);
        const int landed = battle.field.Made() - before;  // also those killed in their first frame
        const double first = SpikeFrame(battle);
        Report(state, {"wave", std::max(made, first), battle.medianMs,
                       fmt::format("{} units; frames {:.2f} and {:.2f} ms", landed, made, first)});
    }
}

// The pause held for half a second, then released: the tap and the first frame after.
void BM_Unpause(benchmark::State& state) {
    for (auto _ : state) {
        SpikeBattle battle;
        battle.hand.Click("Pause Button");
        for (int f = 0; f < 30; ++f) battle.field.Step();
        const auto t0 = Clock::now();
        SpikeTap(battle, "Pause Button");
        SpikeFrame(battle);
        Report(state, {"unpause", MsSince(t0), battle.medianMs, fmt::format("{} units", battle.field.Alive())});
    }
}

// The clear-all button: its tap and the frame after it, and the slowest of
// the frames after those, which free the rest of what it removed.
void BM_Clear(benchmark::State& state) {
    for (auto _ : state) {
        SpikeBattle battle;
        const int units = battle.field.Units();
        const auto t0 = Clock::now();
        SpikeTap(battle, "Clear Button");
        const double tap = MsSince(t0);
        const double frame = SpikeFrame(battle);
        double after = 0;
        for (int f = 0; f < kFramesAfterClear; ++f) after = std::max(after, battle.TimedStep());
        Report(state, {"clear", tap + frame, battle.medianMs,
                       fmt::format("{} units; tap {:.2f} ms, frame {:.2f} ms, slowest of the {} after {:.2f} ms",
                                   units, tap, frame, kFramesAfterClear, after)});
    }
}

void Register() {
    const int frames = static_cast<int>(std::lround(durations.timed / bench::kFrameTime));
    benchmark::RegisterBenchmark("Battle", BM_Battle)
        ->Arg(250)
        ->Arg(500)
        ->Arg(1000)
        ->Arg(2000)
        ->Arg(4000)
        ->Iterations(std::max(frames, 1))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (const bench::Layout layout : {bench::Layout::Contact, bench::Layout::Meeting}) {
        auto* b = benchmark::RegisterBenchmark(bench::LayoutName(layout), BM_Layout, layout);
        for (const int units : {250, 500, 1000, 2000, 4000, 8000, 16000}) b->Arg(units);
        b->Iterations(std::max(frames, 1))->UseManualTime()->Unit(benchmark::kMillisecond);
    }
    using Spike = void (*)(benchmark::State&);
    const std::pair<const char*, Spike> spikes[] = {{"wave", BM_Wave}, {"unpause", BM_Unpause}, {"clear", BM_Clear}};
    for (const auto& [name, fn] : spikes)
        benchmark::RegisterBenchmark(name, fn)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

const char* const kGroups[] = {"search", "attack", "movement", "physics", "projectiles",
                               "effects", "sound",  "other",    "engine"};

void PrintShares(const std::map<std::string, double>& shares) {
    for (const char* g : kGroups) {
        const auto it = shares.find(g);
        std::printf(" %10.1f%%", it == shares.end() ? 0.0 : 100.0 * it->second);
    }
    std::printf("\n");
}

// The least-squares slope of log ms over log units.
double GrowthExponent(const std::vector<std::pair<int, double>>& points) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [units, ms] : points) {
        const double x = std::log(units), y = std::log(std::max(ms, 1e-6));
        sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    const double n = static_cast<double>(points.size());
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

void PrintLayoutSummary() {
    if (layoutResults.empty()) return;
    std::printf("\nlayout   units  ms/frame  alive(start->end) |");
    for (const char* g : kGroups) std::printf(" %11s", g);
    std::printf("\n");
    for (const LayoutResult& r : layoutResults) {
        std::printf("%-7s %6d  %8.2f  %6d -> %6d  |", bench::LayoutName(r.layout), r.units, r.medianMs, r.aliveStart,
                    r.aliveEnd);
        PrintShares(r.shares);
    }
    for (const bench::Layout layout : {bench::Layout::Contact, bench::Layout::Meeting}) {
        std::vector<std::pair<int, double>> all, upTo8000;
        for (const LayoutResult& r : layoutResults) {
            if (r.layout != layout) continue;
            all.emplace_back(r.units, r.medianMs);
            if (r.units <= 8000) upTo8000.emplace_back(r.units, r.medianMs);
        }
        // A slope needs two counts: a run filtered to one prints none.
        if (all.size() < 2) continue;
        std::printf("%s growth exponent:", bench::LayoutName(layout));
        if (upTo8000.size() >= 2)
            std::printf(" %.2f from %d to %d units%s", GrowthExponent(upTo8000), upTo8000.front().first,
                        upTo8000.back().first, all.size() > upTo8000.size() ? "," : "");
        if (all.size() > upTo8000.size())
            std::printf(" %.2f from %d up to %d", GrowthExponent(all), all.front().first, all.back().first);
        std::printf("\n");
    }
    for (const LayoutResult& r : layoutResults)
        if (r.layout == bench::Layout::Meeting)
            std::printf("meeting %6d: the armies' kills reached 1 %% of the units after %.1f s\n", r.units,
                        r.contactSeconds);
}

void PrintSpikeSummary() {
    if (spikeResults.empty()) return;
    std::printf("\nspike    units  ms  median frame ms  x median\n");
    for (const SpikeResult& r : spikeResults)
        std::printf("%-7s %6d  %7.2f  %7.2f  %8.2f   (%s)\n", r.name, kSpikeUnits, r.ms, r.medianMs,
                    r.ms / std::max(r.medianMs, 1e-6), r.detail.c_str());
}

void PrintSummary() {
    PrintLayoutSummary();
    PrintSpikeSummary();
    if (results.empty()) return;
    std::printf("\nunits  ms/frame  cpu ms  alive(start->end)  draw ms |");
    for (const char* g : kGroups) std::printf(" %11s", g);
    std::printf("\n");
    for (const Result& r : results) {
        std::printf("%5d  %8.2f  %6.2f  %6d -> %6d  %7.2f |", r.units, r.medianMs, r.cpuMs, r.aliveStart, r.aliveEnd,
                    r.drawMs);
        PrintShares(r.shares);
    }
    std::printf("\ndraw ms (medians)   start view: collect  submit    fill | whole battle: collect  submit    fill\n");
    for (const Result& r : results)
        std::printf("%5d %28.2f %7.2f %7.2f | %21.2f %7.2f %7.2f\n", r.units, r.start.collect, r.start.submit,
                    r.start.fill, r.whole.collect, r.whole.submit, r.whole.fill);
    if (results.size() < 2) return;
    std::vector<std::pair<int, double>> points;
    for (const Result& r : results) points.emplace_back(r.units, r.medianMs);
    std::printf("growth exponent (log ms over log units): %.2f\n", GrowthExponent(points));
}

}  // namespace

int main(int argc, char** argv) {
    engine::RestartWithLargePages(argv);  // as the game runs
    durations = ReadDurations();
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary();
    return 0;
}
