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
// font, the script, a dump it asks for or the screenshot fails, or when the
// game quits or the window closes before the screenshot is due. The
// screenshot and the script's dumps are checked before the first frame and
// written whole or not at all; a script's dump is written after its frame's step.
int RunWindow(Scene& scene, const WindowRunOptions& options);

}  // namespace engine
