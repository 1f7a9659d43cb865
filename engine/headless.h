#pragma once
// Runs a scene with no window: a fixed frame time for a given simulated time,
// feeding an input script and writing JSON dumps.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Scene;

struct HeadlessOptions {
    double seconds = 60.0;
    float frameTime = 1.0f / 60.0f;
    std::string scriptPath;           // optional input script
    std::string dumpPath;             // dump written at the end, if set
    std::vector<double> dumpTimes;    // extra dumps, written as <dumpPath stem>-<time>.json
};

// Returns 0 on success; prints the reason and returns 1 on a bad script or an
// unwritable dump. A quit asked for by the scene ends the run after its frame
// (the final dump is still written) with the quit's exit code.
int RunHeadless(Scene& scene, const HeadlessOptions& options);

// Writes the scene dump to `path`; false when it cannot be written.
bool WriteDump(Scene& scene, const std::string& path);

}  // namespace engine
