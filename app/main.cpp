// The game program: loads a scene by name and runs it headless (a window comes
// with the desktop front end).
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/headless.h"
#include "engine/scene.h"
#include "scene/scenes.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), app::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::Usage().c_str());
        return 0;
    }
    engine::Scene world(options->seed);
    try {
        if (!scene::BuildScene(world, options->scene)) {
            std::fprintf(stderr, "no scene named \"%s\"\n", options->scene.c_str());
            return 2;
        }
    } catch (const std::exception& e) {  // a scene that fails its start-up check
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    return engine::RunHeadless(world, options->run);
}
