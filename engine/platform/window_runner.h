#pragma once
// Runs a scene in a window at 60 frames a second, in the headless runner's
// frame order: input (window events, then the input script), the scene's
// step, then drawing. Closing the window or a quit asked for by the scene ends
// the run; the scene's target frame rate sets the pace.
#include <optional>
#include <string>

#include "engine/platform/window.h"

namespace engine {

class Scene;

struct WindowRunOptions {
    WindowOptions window;
    std::optional<double> seconds;  // simulated time after which the run ends
    std::string screenshotPath;     // PNG of the window written when `seconds` is reached
    std::string scriptPath;         // optional input script
    float frameTime = 1.0f / 60.0f; // each frame's step while a screenshot is due
};

// Returns 0 on success; prints the reason and returns 1 when the window, the
// font, the script or the screenshot fails.
int RunWindow(Scene& scene, const WindowRunOptions& options);

}  // namespace engine
