#include "engine/headless.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/input_script.h"
#include "engine/scene.h"

namespace engine {
namespace {

std::string TimedDumpPath(const std::string& base, double t) {
    const std::filesystem::path p(base.empty() ? "dump.json" : base);
    return (p.parent_path() / fmt::format("{}-{:g}.json", p.stem().string(), t)).string();
}

std::optional<std::ofstream> OpenForWriting(const std::string& path) {
    const std::filesystem::path p(path);
    std::error_code ec;
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream out(p);
    if (!out) return std::nullopt;
    return out;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

// One JSON line of the chosen objects every few frames.
class TraceWriter {
public:
    explicit TraceWriter(const TraceOptions& options) : options_(options) {}
    bool Open() {
        if (options_.path.empty()) return true;
        out_ = OpenForWriting(options_.path);
        return out_.has_value();
    }
    bool Write(Scene& scene) {
        if (!out_ || scene.FrameCount() % static_cast<uint64_t>(options_.everyFrames) != 0) return true;
        *out_ << DumpChosen(scene, options_.filter).dump() << '\n';
        return static_cast<bool>(*out_);
    }

private:
    const TraceOptions& options_;
    std::optional<std::ofstream> out_;
};

}  // namespace

std::string HeadlessOptionsError(const HeadlessOptions& o) {
    if (!std::isfinite(o.seconds) || o.seconds < 0.0 || o.seconds > HeadlessOptions::kMaxSeconds)
        return fmt::format("--seconds must lie between 0 and {:.0f}", HeadlessOptions::kMaxSeconds);
    if (!std::isfinite(o.frameTime) || o.frameTime < HeadlessOptions::kMinFrameTime ||
        o.frameTime > HeadlessOptions::kMaxFrameTime)
        return fmt::format("--frame-time must lie between {:g} and {:g}", HeadlessOptions::kMinFrameTime,
                           HeadlessOptions::kMaxFrameTime);
    for (double t : o.dumpTimes) {
        if (!std::isfinite(t) || t < 0.0) return "--dump-at must be a time of 0 or more";
        if (t > o.seconds) return fmt::format("--dump-at {:g} lies after the end of the run at {:g} s", t, o.seconds);
    }
    if (o.trace.everyFrames < 1) return "--trace-every must be a whole number of frames, 1 or more";
    if (o.trace.path.empty() && (!o.trace.filter.tags.empty() || !o.trace.filter.components.empty()))
        return "--trace-tag and --trace-component need --trace";
    return {};
}

long long FramesFor(double seconds, float frameTime) {
    return static_cast<long long>(std::ceil(seconds / frameTime - InputScript::kTimeSlack));
}

bool WriteDump(Scene& scene, const std::string& path) {
    std::optional<std::ofstream> out = OpenForWriting(path);
    if (!out) return false;
    *out << DumpScene(scene).dump(1) << '\n';
    return static_cast<bool>(*out);
}

int RunHeadless(Scene& scene, const HeadlessOptions& options) {
    if (const std::string error = HeadlessOptionsError(options); !error.empty()) return Fail(error);
    InputScript script;
    try {
        if (!options.scriptPath.empty()) script = InputScript::FromFile(options.scriptPath);
        script.CheckEndsBy(options.seconds);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    TraceWriter trace(options.trace);
    if (!trace.Open()) return Fail(fmt::format("cannot write the trace {}", options.trace.path));
    auto writeAll = [&](const std::vector<std::string>& dumps) {
        for (const std::string& d : dumps)
            if (!WriteDump(scene, d)) return Fail(fmt::format("cannot write dump {}", d));
        return 0;
    };

    scene.StartPending();
    if (!trace.Write(scene)) return Fail(fmt::format("cannot write the trace {}", options.trace.path));
    std::vector<double> pendingTimes = options.dumpTimes;
    const long long frames = FramesFor(options.seconds, options.frameTime);
    for (long long f = 0; f < frames; ++f) {
        const double next = scene.Time() + options.frameTime;
        std::vector<std::string> dumps;
        try {
            dumps = script.ApplyDue(scene, next);
        } catch (const std::exception& e) {
            return Fail(fmt::format("{} (at {:.3f} s)", e.what(), next));
        }
        scene.Step(options.frameTime);
        std::erase_if(pendingTimes, [&](double t) {
            if (t > scene.Time() + InputScript::kTimeSlack) return false;
            dumps.push_back(TimedDumpPath(options.dumpPath, t));
            return true;
        });
        if (int rc = writeAll(dumps)) return rc;
        if (!trace.Write(scene)) return Fail(fmt::format("cannot write the trace {}", options.trace.path));
        if (scene.App().QuitRequested()) break;
    }
    if (!scene.App().QuitRequested()) {
        if (const ScriptEvent* e = script.FirstUnapplied())
            return Fail(fmt::format("input script {}: event {} at {:g} s was never reached", options.scriptPath,
                                    e->number, e->at));
        // Times the last frame's rounding left short of (the run has reached them).
        for (double t : pendingTimes)
            if (int rc = writeAll({TimedDumpPath(options.dumpPath, t)})) return rc;
    }
    if (!options.dumpPath.empty())
        if (int rc = writeAll({options.dumpPath})) return rc;
    return scene.App().ExitCode();
}

}  // namespace engine
