// The game program: loads a scene by name and runs it in a window, or headless.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/audio/audio_system.h"
#include "engine/excerpt.h"
#include "engine/headless.h"
#include "engine/platform/large_pages.h"
#include "engine/platform/window_runner.h"
#include "engine/scene.h"
#include "engine/ui/ui_system.h"
#include "scene/scenes.h"

int main(int argc, char** argv) {
    engine::RestartWithLargePages(argv);
    // Past a file-size limit a write then fails like any other (the file stays as it
    // was, the run says why) instead of the kernel ending the program mid-file.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string error;
    const auto options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "sandbox: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::Usage().c_str());
        return 0;
    }
    engine::Scene world(options->seed);
    try {
        if (!scene::BuildScene(world, options->scene)) {
            std::fprintf(stderr, "no scene named \"%s\"; the scenes are %s\n",
                         engine::Excerpt(options->scene).c_str(), scene::SceneNames().c_str());
            return 2;
        }
    } catch (const std::exception& e) {  // a scene that fails its start-up check
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    // Script presses route through the interface in both modes.
    engine::ui::UiSystem::Of(world);
    if (options->headless) return engine::RunHeadless(world, options->run);
    if (engine::AudioSystem* audio = world.GetSystem<engine::AudioSystem>()) audio->OpenDevice();
    engine::WindowRunOptions window;
    if (options->secondsGiven) window.seconds = options->run.seconds;
    window.screenshotPath = options->screenshotPath;
    window.scriptPath = options->run.scriptPath;
    window.frameTime = options->run.frameTime;
    return engine::RunWindow(world, window);
}
