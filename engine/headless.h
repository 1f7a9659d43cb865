#pragma once
// Runs a scene with no window: a fixed frame time for a given simulated time,
// feeding an input script and writing JSON dumps and a trace.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/dump.h"

namespace engine {

class Scene;

struct TraceOptions {
    std::string path;     // one JSON line every `everyFrames` frames, if set
    int everyFrames = 60;
    DumpFilter filter;
};

struct HeadlessOptions {
    static constexpr double kMaxSeconds = 1e6;
    static constexpr float kMinFrameTime = 1e-4f;
    static constexpr float kMaxFrameTime = 1.0f;

    double seconds = 60.0;
    float frameTime = 1.0f / 60.0f;
    std::string scriptPath;           // optional input script
    std::string dumpPath;             // dump written at the end, if set
    std::vector<double> dumpTimes;    // extra dumps, written as <dumpPath stem>-<time>.json
    TraceOptions trace;
};

// Why the options cannot make a run (one line), or empty when they can.
std::string HeadlessOptionsError(const HeadlessOptions& options);

// The number of frames a run of `seconds` takes: whole frames until the
// simulated time reaches it.
long long FramesFor(double seconds, float frameTime);

// Returns 0 on success; prints a one-line reason and returns 1 on bad options,
// a bad script, outputs that cannot be written as asked (checked before the
// first frame) or a dump or trace that fails while written. Every file is
// written whole or not at all. A quit asked for by the scene ends the run after
// its frame (the final dump is still written) with the quit's exit code, or 1
// with a line for each requested dump and event it leaves unreached. SIGINT or
// SIGTERM ends the run after its frame with 128 + the signal: the trace keeps
// its whole lines, dumps not yet written are not written.
int RunHeadless(Scene& scene, const HeadlessOptions& options);

}  // namespace engine
