#include "engine/headless.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/excerpt.h"
#include "engine/input_script.h"
#include "engine/interrupt.h"
#include "engine/run_outputs.h"
#include "engine/scene.h"
#include "engine/whole_file.h"

namespace engine {
namespace {

// Events a quit leaves unreached that are listed one by one before the rest are counted.
constexpr size_t kListedEvents = 5;

// T in its shortest exact form, as it was given: a rounded one would name
// nearby times alike.
std::string TimedDumpPath(const std::string& base, double t) {
    const std::filesystem::path p(base.empty() ? "dump.json" : base);
    return (p.parent_path() / fmt::format("{}-{}.json", p.stem().string(), t)).string();
}

void Say(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }

int Fail(const std::string& message) {
    Say(message);
    return 1;
}

std::vector<PlannedOutput> PlannedOutputs(const HeadlessOptions& o, const InputScript& script) {
    std::vector<PlannedOutput> out;
    if (!o.dumpPath.empty()) out.push_back({"the dump", o.dumpPath});
    for (double t : o.dumpTimes) out.push_back({fmt::format("the dump at {} s", t), TimedDumpPath(o.dumpPath, t)});
    if (!o.trace.path.empty()) out.push_back({"the trace", o.trace.path});
    for (const ScriptEvent& e : script.Events())
        if (e.kind == ScriptEvent::Kind::Dump) out.push_back({fmt::format("the dump of event {}", e.number), e.target});
    return out;
}

// One JSON line of the chosen objects every few frames, into a file that takes
// its name when the run stops, holding whole lines only.
class TraceWriter {
public:
    explicit TraceWriter(const TraceOptions& options) : options_(options), file_(options.path) {}
    bool Open() { return options_.path.empty() || file_.Open(); }
    bool Write(Scene& scene) {
        if (options_.path.empty() || scene.FrameCount() % static_cast<uint64_t>(options_.everyFrames) != 0) return true;
        return file_.Write(DumpChosen(scene, options_.filter).dump() + '\n');
    }
    bool Finish() { return options_.path.empty() || file_.Commit(); }
    std::string Error() const {
        return fmt::format("cannot write the trace {}: {}", Excerpt(options_.path, kPathExcerptLength), file_.Error());
    }

private:
    const TraceOptions& options_;
    WholeFile file_;
};

class HeadlessRun {
public:
    HeadlessRun(Scene& scene, const HeadlessOptions& options, InputScript& script)
        : scene_(scene), options_(options), script_(script), trace_(options.trace), pendingTimes_(options.dumpTimes) {}

    int Go() {
        if (!trace_.Open()) return Fail(trace_.Error());
        scene_.StartPending();
        if (!trace_.Write(scene_)) return Fail(trace_.Error());
        const long long frames = FramesFor(options_.seconds, options_.frameTime);
        for (long long f = 0; f < frames; ++f) {
            if (std::optional<int> stop = Frame()) return *stop;
            if (scene_.App().QuitRequested() || interrupt_.Caught()) break;
        }
        return Finish();
    }

private:
    // Runs one frame and writes what is due after it; a code when the run must stop.
    std::optional<int> Frame() {
        const double next = scene_.Time() + options_.frameTime;
        std::vector<std::string> dumps;
        try {
            dumps = script_.ApplyDue(scene_, next);
        } catch (const std::exception& e) {
            return Stop(1, fmt::format("{} (at {:.3f} s)", e.what(), next));
        }
        scene_.Step(options_.frameTime);
        std::erase_if(pendingTimes_, [&](double t) {
            if (t > scene_.Time() + InputScript::kTimeSlack) return false;
            dumps.push_back(TimedDumpPath(options_.dumpPath, t));
            return true;
        });
        if (std::string error = WriteDumps(dumps); !error.empty()) return Stop(1, error);
        if (!trace_.Write(scene_)) return Fail(trace_.Error());
        return std::nullopt;
    }

    // Writes each dump whole, in order; an interrupt leaves the rest unwritten,
    // also one whose text was being made when it came.
    std::string WriteDumps(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            if (interrupt_.Caught()) return {};
            const std::string text = DumpText(scene_);
            if (interrupt_.Caught()) return {};
            if (std::string why = WriteWholeFile(path, text); !why.empty())
                return fmt::format("cannot write the dump {}: {}", Excerpt(path, kPathExcerptLength), why);
        }
        return {};
    }

    // The end of a run that reached its last frame, a quit or an interrupt.
    int Finish() {
        int code = scene_.App().ExitCode();
        std::vector<std::string> lines;
        if (scene_.App().QuitRequested() && !interrupt_.Caught()) {
            lines = Unreached();
            if (!lines.empty()) code = 1;
        } else if (!interrupt_.Caught()) {
            if (const ScriptEvent* e = script_.FirstUnapplied())
                return Stop(1, fmt::format("{}: event {} at {} s was never reached", script_.Source(), e->number,
                                           e->at));
            // Times the last frame's rounding left short of (the run has reached them).
            std::vector<std::string> late;
            for (double t : pendingTimes_) late.push_back(TimedDumpPath(options_.dumpPath, t));
            if (std::string error = WriteDumps(late); !error.empty()) return Stop(1, error);
        }
        if (!options_.dumpPath.empty())
            if (std::string error = WriteDumps({options_.dumpPath}); !error.empty()) return Stop(1, error);
        if (const int signal = interrupt_.Caught()) {
            code = InterruptCatcher::ExitCode(signal);
            lines = {fmt::format("interrupted by {} at {:.3f} s of simulated time", InterruptCatcher::Name(signal),
                                 scene_.Time())};
        }
        if (!trace_.Finish()) return Fail(trace_.Error());
        for (const std::string& line : lines) Say(line);
        return code;
    }

    // A run that stops early keeps its trace of the frames that ran.
    int Stop(int code, const std::string& message) {
        Say(message);
        if (!trace_.Finish()) return Fail(trace_.Error());
        return code;
    }

    // A line for each dump asked for and each event that a quit leaves unreached.
    std::vector<std::string> Unreached() const {
        const std::string quit = fmt::format("the game quit at {:.3f} s", scene_.Time());
        std::vector<std::string> lines;
        for (double t : pendingTimes_) lines.push_back(fmt::format("--dump-at {} was never reached: {}", t, quit));
        size_t listed = 0, more = 0;
        for (const ScriptEvent* e : script_.Unapplied()) {
            if (e->kind != ScriptEvent::Kind::Dump && listed >= kListedEvents) {
                ++more;
                continue;
            }
            listed += e->kind != ScriptEvent::Kind::Dump;
            const std::string what = e->kind == ScriptEvent::Kind::Dump
                                         ? fmt::format(", a dump of {},", Excerpt(e->target, kPathExcerptLength))
                                         : std::string();
            lines.push_back(fmt::format("{}: event {}{} at {} s was never reached: {}", script_.Source(), e->number,
                                        what, e->at, quit));
        }
        if (more > 0) lines.push_back(fmt::format("{}: and {} more events were never reached", script_.Source(), more));
        return lines;
    }

    Scene& scene_;
    const HeadlessOptions& options_;
    InputScript& script_;
    TraceWriter trace_;
    InterruptCatcher interrupt_;
    std::vector<double> pendingTimes_;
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
        if (t > o.seconds) return fmt::format("--dump-at {} lies after the end of the run at {} s", t, o.seconds);
    }
    if (o.trace.everyFrames < 1) return "--trace-every must be a whole number of frames, 1 or more";
    if (o.trace.path.empty() && (!o.trace.filter.tags.empty() || !o.trace.filter.components.empty()))
        return "--trace-tag and --trace-component need --trace";
    return {};
}

long long FramesFor(double seconds, float frameTime) {
    return static_cast<long long>(std::ceil(seconds / frameTime - InputScript::kTimeSlack));
}

int RunHeadless(Scene& scene, const HeadlessOptions& options) {
    if (const std::string error = HeadlessOptionsError(options); !error.empty()) return Fail(error);
    InputScript script;
    try {
        if (!options.scriptPath.empty()) script = InputScript::FromFile(options.scriptPath);
        // The run ends with its last whole frame, which may fall a hair short of
        // --seconds: an event past that end would never be applied.
        script.CheckEndsBy(static_cast<double>(FramesFor(options.seconds, options.frameTime)) * options.frameTime);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    if (std::string error = OutputsProblem(options.scriptPath, PlannedOutputs(options, script)); !error.empty())
        return Fail(error);
    return HeadlessRun(scene, options, script).Go();
}

}  // namespace engine
