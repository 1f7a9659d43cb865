#include "engine/platform/window_runner.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>

#include "engine/input_script.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/frame_pacer.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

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

// The scene quit before --seconds: a screenshot asked for was never taken.
int QuitEarly(const Scene& scene, const WindowRunOptions& options) {
    if (!options.screenshotPath.empty())
        return Fail(fmt::format("the game quit at {:.3f} s, before the screenshot was due", scene.Time()));
    return scene.App().ExitCode();
}

}  // namespace

int RunWindow(Scene& scene, const WindowRunOptions& options) {
    InputScript script;
    try {
        if (!options.scriptPath.empty()) script = InputScript::FromFile(options.scriptPath);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    const std::optional<std::string> font = FindCjkFont(SceneTexts(scene));
    if (!font) return Fail(MissingFontMessage());
    std::string error;
    std::unique_ptr<Window> window = Window::Open(options.window, error);
    if (!window) return Fail(error);
    Renderer renderer(window->Renderer(), *font);
    if (!renderer.Ready(error)) return Fail(error);

    Display& display = Display::Of(scene);
    ui::UiSystem::Of(scene);
    const bool fixedSteps = !options.screenshotPath.empty();
    FramePacer pacer;
    scene.StartPending();
    const Clock::time_point start = Clock::now();
    while (true) {
        display.screenSize = window->PixelSize();
        pacer.SetFramesPerSecond(scene.App().TargetFrameRate());
        if (PumpEvents(scene, window->PointScale()) == PumpResult::Quit) return 0;
        const float measured = pacer.BeginFrame(SecondsSince(start));
        const float dt = fixedSteps ? options.frameTime : measured;
        try {
            script.ApplyDue(scene, scene.Time() + dt);
        } catch (const std::exception& e) {
            return Fail(fmt::format("{} (at {:.3f} s)", e.what(), scene.Time() + dt));
        }
        scene.Step(dt);
        renderer.DrawFrame(scene);
        const bool done = options.seconds && scene.Time() + 1e-9 >= *options.seconds;
        if (done && fixedSteps && !WritePng(options.screenshotPath, renderer.ReadPixels()))
            return Fail(fmt::format("cannot write the screenshot {}", options.screenshotPath));
        window->Present();
        if (done) return 0;
        if (scene.App().QuitRequested()) return QuitEarly(scene, options);
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(pacer.NextFrameAt())));
    }
}

}  // namespace engine
