/*
 * Runs the whole life of a windowed scene, from checking its inputs to the exit code. RunWindow
 * first loads the script, checks the output paths and finds a font, so that these failures show
 * before a window opens. Each turn of its loop then applies events and script, steps the scene,
 * writes dumps, draws, and sleeps until the pacer's next frame time. The helpers report trouble as
 * a non-empty string, which Fail prints and turns into exit code 1.
 */
#include "engine/platform/window_runner.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>

#include "engine/dump.h"
#include "engine/excerpt.h"
#include "engine/input_script.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/frame_pacer.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/run_outputs.h"
#include "engine/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/whole_file.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Every text the scene holds at start: the glyphs the font must have.
std::string SceneTexts(Scene& scene) {
    std::string all;
    scene.ForEachObject([&](GameObject& o) {
        if (const ui::Text* t = o.GetComponent<ui::Text>()) all += t->text;
        if (const TextLabel* l = o.GetComponent<TextLabel>()) all += l->text;
    });
    return all;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

// The scene quit or the window closed before --seconds: a screenshot asked for was never taken.
int EndedEarly(const char* how, int code, const Scene& scene, const WindowRunOptions& options) {
    // `code` counts only when no screenshot was asked for; otherwise even a quit with code 0 ends
    // as a failure.
    if (!options.screenshotPath.empty())
        return Fail(fmt::format("{} at {:.3f} s, before the screenshot was due", how, scene.Time()));
    return code;
}

// Lists the files this run is going to write, each with a name for messages, so that
// OutputsProblem can check them together.
std::vector<PlannedOutput> PlannedOutputs(const WindowRunOptions& o, const InputScript& script) {
    std::vector<PlannedOutput> out;
    if (!o.screenshotPath.empty()) out.push_back({"the screenshot", o.screenshotPath});
    for (const ScriptEvent& e : script.Events())
        if (e.kind == ScriptEvent::Kind::Dump) out.push_back({fmt::format("the dump of event {}", e.number), e.target});
    return out;
}

// The script's dumps of this frame, after its step as in a headless run.
std::string WriteDumps(Scene& scene, const std::vector<std::string>& paths) {
    // Stops at the first dump that cannot be written; an empty result means all were.
    for (const std::string& path : paths)
        if (std::string why = WriteWholeFile(path, DumpText(scene)); !why.empty())
            return fmt::format("cannot write the dump {}: {}", Excerpt(path, kPathExcerptLength), why);
    return {};
}

}  // namespace

int RunWindow(Scene& scene, const WindowRunOptions& options) {
    InputScript script;
    try {
        if (!options.scriptPath.empty()) script = InputScript::FromFile(options.scriptPath);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    if (std::string error = OutputsProblem(options.scriptPath, PlannedOutputs(options, script)); !error.empty())
        return Fail(error);
    const std::optional<std::string> font = FindCjkFont(SceneTexts(scene));
    if (!font) return Fail(MissingFontMessage());
    std::string error;
    std::unique_ptr<Window> window = Window::Open(options.window, error);
    if (!window) return Fail(error);
    // Declared after the window, so it is destroyed before the SDL renderer it was given.
    Renderer renderer(window->Renderer(), *font);
    if (!renderer.Ready(error)) return Fail(error);

    Display& display = Display::Of(scene);
    ui::UiSystem::Of(scene);
    // With a screenshot due, each step lasts options.frameTime whatever the clock says, so the
    // simulated time in the picture does not depend on the machine's speed.
    const bool fixedSteps = !options.screenshotPath.empty();
    FramePacer pacer;
    scene.StartPending();
    const Clock::time_point start = Clock::now();
    while (true) {
        // Read anew each frame since the window can be resized, and before the events, so that
        // pointer handlers using a camera convert with the current size.
        display.screenSize = window->PixelSize();
        pacer.SetFramesPerSecond(scene.App().TargetFrameRate());
        if (PumpEvents(scene, window->PointScale()) == PumpResult::Quit)
            return EndedEarly("the window was closed", 0, scene, options);
        // Called with fixed steps too, because NextFrameAt depends on it for the sleep below.
        const float measured = pacer.BeginFrame(SecondsSince(start));
        const float dt = fixedSteps ? options.frameTime : measured;
        std::vector<std::string> dumps;
        try {
            // The time passed is the one this frame's step will reach, so events due within the
            // step are applied before it. The paths returned are kept until after the step.
            dumps = script.ApplyDue(scene, scene.Time() + dt);
        } catch (const std::exception& e) {
            return Fail(fmt::format("{} (at {:.3f} s)", e.what(), scene.Time() + dt));
        }
        scene.Step(dt);
        if (std::string error = WriteDumps(scene, dumps); !error.empty()) return Fail(error);
        renderer.DrawFrame(scene);
        // The small tolerance absorbs rounding in the summed time: 0.9999999999 s counts as 1 s
        // instead of costing one more frame.
        const bool done = options.seconds && scene.Time() + 1e-9 >= *options.seconds;
        // The pixels are read before Present, since SDL leaves the back buffer's contents
        // undefined afterwards.
        if (done && fixedSteps)
            if (std::string why = WritePng(options.screenshotPath, renderer.ReadPixels()); !why.empty())
                return Fail(fmt::format("cannot write the screenshot {}: {}",
                                        Excerpt(options.screenshotPath, kPathExcerptLength), why));
        window->Present();
        if (done) return 0;
        // Tested after `done`, so a quit asked for in the final frame still returns 0.
        if (scene.App().QuitRequested()) return EndedEarly("the game quit", scene.App().ExitCode(), scene, options);
        // The pacer counts seconds from `start`, so they are turned back into a clock time here. A
        // time already past does not sleep.
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(pacer.NextFrameAt())));
    }
}

}  // namespace engine
