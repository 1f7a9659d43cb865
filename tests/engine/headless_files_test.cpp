// What a headless run leaves on disk and says when it stops early: an
// interrupt, a quit before the script's end, the dumps' place in the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/headless.h"
#include "engine/scene.h"
#include "support/temp_path.h"

using namespace engine;
using nlohmann::json;

namespace {

// Directory iteration has no fixed order, so the names are sorted to compare with a literal list.
// Subfolders are listed but not entered.
std::vector<std::string> Files(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Raises `signal` in the step of frame `frame`, as a Ctrl-C or a kill would arrive.
struct RaiseAtFrame : Component {
    int signal = SIGINT;
    uint64_t frame = 0;
    void OnFrame(float) override {
        // std::raise returns only after the handler has run, so the signal is sure to land inside
        // this frame's step.
        if (GetScene().FrameCount() == frame) std::raise(signal);
    }
};

// Raises SIGINT the first time the end dump is being made.
struct RaiseWhileDumped : Component {
    // Mutable because Dump is const.
    mutable bool raised = false;
    void Dump(json&) const override {
        if (!raised) std::raise(SIGINT);
        raised = true;
    }
};

// Quits from inside a step. With the default frame time of 1/60 s, frame 6 ends at 6/60 = 0.1 s,
// the time the messages name.
struct Quitter : Component {
    uint64_t frame = 0;
    int code = 0;
    void OnFrame(float) override {
        if (GetScene().FrameCount() == frame) GetScene().App().Quit(code);
    }
};

// Puts its count of steps in the dump, so that a test can tell whether a dump was taken before or
// after the step of its frame.
struct FrameCounter : Component {
    int frames = 0;
    void OnFrame(float) override { ++frames; }
    void Dump(json& out) const override { out["frames"] = frames; }
};

// The frames of the trace's lines; a failure unless the trace ends on a whole line.
std::vector<uint64_t> TraceFrames(const test_support::ScratchDir& dir) {
    const std::string trace = dir.Read("trace.jsonl");
    // The empty check comes first because back() on an empty string is undefined. A line cut off
    // in the middle would lack its newline.
    if (trace.empty() || trace.back() != '\n') {
        ADD_FAILURE() << "the trace does not end on a whole line: " << trace.size() << " bytes";
        return {};
    }
    std::istringstream lines(trace);
    std::vector<uint64_t> frames;
    // A line that is not valid JSON makes parse throw, which fails the test.
    for (std::string line; std::getline(lines, line);) frames.push_back(json::parse(line)["frame"]);
    return frames;
}

// Returns the run's exit code and puts what it wrote to stderr in `said`. The capture must be
// ended before the checks, so that their own output is not swallowed.
int RunCapturing(Scene& scene, const HeadlessOptions& options, std::string& said) {
    testing::internal::CaptureStderr();
    const int code = RunHeadless(scene, options);
    said = testing::internal::GetCapturedStderr();
    return code;
}

// The newline that ends the last line adds no empty entry, and empty text gives no lines at all,
// so the size is the number of messages.
std::vector<std::string> LinesOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(HeadlessInterrupt, EndsTheFrameKeepsWholeTraceLinesAndWritesNoDumpAfter) {
    const test_support::ScratchDir dir("headless_interrupt");
    // Known old content shows whether the run touched the file: a rewritten or truncated dump
    // would no longer match.
    dir.Write("end.json", "the good dump of an earlier run\n");
    Scene scene;
    auto& r = scene.CreateObject("Signal").AddComponent<RaiseAtFrame>();
    r.signal = SIGTERM;
    r.frame = 30;
    HeadlessOptions options;
    options.seconds = 2.0;
    options.dumpPath = (dir / "end.json").string();
    // Due at frame 60, well after the signal in frame 30, so its file must not appear.
    options.dumpTimes = {1.0};
    options.trace.path = (dir / "trace.jsonl").string();
    options.trace.everyFrames = 10;
    std::string said;
    EXPECT_EQ(RunCapturing(scene, options, said), 128 + SIGTERM);
    EXPECT_EQ(said, "interrupted by SIGTERM at 0.500 s of simulated time\n");
    EXPECT_EQ(scene.FrameCount(), 30u) << "the frame it came in ends, no other runs";

    // Frame 30 has its line because the interrupted frame is finished first, trace included.
    EXPECT_EQ(TraceFrames(dir), (std::vector<uint64_t>{0, 10, 20, 30}));
    EXPECT_EQ(dir.Read("end.json"), "the good dump of an earlier run\n") << "the end was not reached";
    EXPECT_EQ(Files(dir.dir), (std::vector<std::string>{"end.json", "trace.jsonl"})) << "no dump at 1 s, no temporary";
}

TEST(HeadlessInterrupt, AnInterruptWhileTheEndDumpIsMadeLeavesTheOldDump) {
    const test_support::ScratchDir dir("headless_interrupt_dump");
    dir.Write("end.json", "the good dump of an earlier run\n");
    Scene scene;
    scene.CreateObject("Signal").AddComponent<RaiseWhileDumped>();
    HeadlessOptions options;
    options.seconds = 1.0;
    options.dumpPath = (dir / "end.json").string();
    std::string said;
    // All the simulated time has run, yet the exit code is still the signal's, since the end dump
    // was not completed.
    EXPECT_EQ(RunCapturing(scene, options, said), 128 + SIGINT);
    EXPECT_EQ(said, "interrupted by SIGINT at 1.000 s of simulated time\n");
    EXPECT_EQ(dir.Read("end.json"), "the good dump of an earlier run\n");
    // A dump in progress must not leave a partial or temporary file beside the old one.
    EXPECT_EQ(Files(dir.dir), (std::vector<std::string>{"end.json"}));
}

TEST(HeadlessQuit, DumpsAndEventsAQuitLeavesUnreachedAreReportedOneLineEach) {
    // The scene quits in frame 6 (at 0.1 s); the script and --dump-at ask for more.
    const test_support::ScratchDir dir("headless_quit");
    Scene scene;
    scene.CreateObject("Quit").AddComponent<Quitter>().frame = 6;
    HeadlessOptions options;
    options.seconds = 2.0;
    options.dumpPath = (dir / "end.json").string();
    // 0.05 s is reached in frame 3, before the quit; 0.5 s would need frame 30.
    options.dumpTimes = {0.05, 0.5};
    const std::string late = (dir / "late.json").string();
    // Events are numbered from 1 in the messages. Event 1 is reached, event 2 is the dump, and
    // events 3 to 9 are seven keys that are not.
    options.scriptPath = dir.Write("s.json", R"([{"at": 0.05, "key": "W"}, {"at": 0.5, "dump": ")" + late + R"("},
        {"at": 0.6, "key": "A"}, {"at": 0.7, "key": "A"}, {"at": 0.8, "key": "A"}, {"at": 0.9, "key": "A"},
        {"at": 1.0, "key": "A"}, {"at": 1.1, "key": "A"}, {"at": 1.2, "key": "A"}])");
    std::string said;
    // The quit's own code is 0; the unreached dumps and events turn it into 1.
    EXPECT_EQ(RunCapturing(scene, options, said), 1);
    const std::string quit = "was never reached: the game quit at 0.100 s";
    const std::string source = "input script " + options.scriptPath;
    // Five of the seven unreached keys get a line and the other two are summed up. The dump's line
    // does not count towards the five. The --dump-at times come before the script's events.
    const std::vector<std::string> expected = {
        "--dump-at 0.5 " + quit,
        source + ": event 2, a dump of " + late + ", at 0.5 s " + quit,
        source + ": event 3 at 0.6 s " + quit,
        source + ": event 4 at 0.7 s " + quit,
        source + ": event 5 at 0.8 s " + quit,
        source + ": event 6 at 0.9 s " + quit,
        source + ": event 7 at 1 s " + quit,
        source + ": and 2 more events were never reached",
    };
    EXPECT_EQ(LinesOf(said), expected);
    EXPECT_TRUE(std::filesystem::exists(dir / "end-0.05.json")) << "reached before the quit";
    EXPECT_FALSE(std::filesystem::exists(dir / "end-0.5.json"));
    EXPECT_FALSE(std::filesystem::exists(late));
    const json end = json::parse(dir.Read("end.json"));
    EXPECT_EQ(end["frame"], 6) << "the final dump is still written, at the quit";
}

TEST(HeadlessQuit, AScriptDumpAQuitLeavesUnreachedGetsItsOwnLineAfterFiveOtherEvents) {
    const test_support::ScratchDir dir("headless_quit_late_dump");
    Scene scene;
    scene.CreateObject("Quit").AddComponent<Quitter>().frame = 6;
    HeadlessOptions options;
    options.seconds = 2.0;
    const std::string late = (dir / "late.json").string();
    options.scriptPath = dir.Write("s.json", R"([{"at": 0.5, "key": "A"}, {"at": 0.6, "key": "A"},
        {"at": 0.7, "key": "A"}, {"at": 0.8, "key": "A"}, {"at": 0.9, "key": "A"}, {"at": 1.0, "key": "A"},
        {"at": 1.1, "dump": ")" + late + R"("}, {"at": 1.2, "key": "A"}])");
    std::string said;
    EXPECT_EQ(RunCapturing(scene, options, said), 1);
    const std::string quit = "was never reached: the game quit at 0.100 s";
    const std::string source = "input script " + options.scriptPath;
    // All eight events are unreached. Keys 1 to 5 use up the five lines, but the dump, event 7, is
    // still named because a missing file matters by itself. Events 6 and 8 remain, hence "2 more".
    const std::vector<std::string> expected = {
        source + ": event 1 at 0.5 s " + quit,
        source + ": event 2 at 0.6 s " + quit,
        source + ": event 3 at 0.7 s " + quit,
        source + ": event 4 at 0.8 s " + quit,
        source + ": event 5 at 0.9 s " + quit,
        source + ": event 7, a dump of " + late + ", at 1.1 s " + quit,
        source + ": and 2 more events were never reached",
    };
    EXPECT_EQ(LinesOf(said), expected);
}

// An unreached event raises a quit code of 0 to 1 and adds a line; a quit that is itself failing
// keeps its code and says nothing more.
TEST(HeadlessQuit, TheRunExitsWithTheQuitsCodeUnlessTheQuitLeftSomethingUnreached) {
    // The scene quits in frame 6 (at 0.1 s).
    const struct {
        const char* name;
        int quitCode;
        const char* script;
        int exitCode;
        // Lines expected on stderr.
        size_t lines;
    } kCases[] = {
        {"all reached", 0, R"([{"at": 0.05, "key": "W"}])", 0, 0},
        {"one event left", 0, R"([{"at": 0.05, "key": "W"}, {"at": 0.5, "key": "A"}])", 1, 1},
        {"a failing quit, all reached", 1, R"([])", 1, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const test_support::ScratchDir dir("headless_quit_code");
        Scene scene;
        Quitter& q = scene.CreateObject("Quit").AddComponent<Quitter>();
        q.frame = 6;
        q.code = c.quitCode;
        HeadlessOptions options;
        options.seconds = 2.0;
        options.scriptPath = dir.Write("s.json", c.script);
        std::string said;
        EXPECT_EQ(RunCapturing(scene, options, said), c.exitCode);
        EXPECT_EQ(LinesOf(said).size(), c.lines) << said;
        // No frame runs after the one that quit, although 2 s were asked for.
        EXPECT_EQ(scene.FrameCount(), 6u);
    }
}

TEST(HeadlessDumps, AScriptDumpIsWrittenAtTheEndOfItsFrameAfterTheStep) {
    // An event at 0.5 s is applied before the step of frame 30, the first to
    // end at 0.5 s; its dump shows that frame stepped, as --dump-at 0.5 does.
    const test_support::ScratchDir dir("headless_dump_time");
    Scene scene;
    scene.CreateObject("Counter").AddComponent<FrameCounter>();
    HeadlessOptions options;
    options.seconds = 1.0;
    options.dumpPath = (dir / "end.json").string();
    options.dumpTimes = {0.5};
    options.scriptPath = dir.Write("s.json", R"([{"at": 0.5, "dump": ")" + (dir / "mid.json").string() + R"("}])");
    ASSERT_EQ(RunHeadless(scene, options), 0);
    const json mid = json::parse(dir.Read("mid.json"));
    EXPECT_EQ(mid["frame"], 30);
    // 30 and not 29: the step of frame 30 is already counted. The counter is the scene's only
    // object, so it stands at index 0.
    EXPECT_EQ(mid["objects"][0]["components"]["FrameCounter"]["frames"], 30);
    // The whole text is compared, so the two kinds of dump must show the same moment in everything
    // they write.
    EXPECT_EQ(dir.Read("mid.json"), dir.Read("end-0.5.json"));
}

TEST(HeadlessDumps, ATimedDumpIsWrittenAtTheFrameThatReachesItsTime) {
    // Frames of 0.7f, which lies below 0.7: the first frame's end falls a hair
    // short of 0.7 s and still reaches it.
    const test_support::ScratchDir dir("headless_dump_short_frames");
    Scene scene;
    scene.CreateObject("Counter").AddComponent<FrameCounter>();
    HeadlessOptions options;
    options.seconds = 2.1;
    // As a float this is about 0.69999999, so an exact comparison with 0.7 would put the first
    // dump off to frame 2.
    options.frameTime = 0.7f;
    options.dumpPath = (dir / "end.json").string();
    options.dumpTimes = {0.7, 1.4};
    ASSERT_EQ(RunHeadless(scene, options), 0);
    EXPECT_EQ(json::parse(dir.Read("end-0.7.json"))["frame"], 1);
    EXPECT_EQ(json::parse(dir.Read("end-1.4.json"))["frame"], 2);
    // The run's own end allows the same hair: three frames add up to slightly under 2.1 s, and no
    // fourth is run.
    EXPECT_EQ(json::parse(dir.Read("end.json"))["frame"], 3);
}

TEST(HeadlessRefusal, ARunRefusedWhileRunningKeepsTheTraceOfTheFramesThatRan) {
    // Takes away the folder of a dump the script asks for later.
    struct FolderRemover : Component {
        std::filesystem::path folder;
        void OnFrame(float) override {
            // Frame 20 ends at 0.33 s: the folder is there when the run starts and gone before the
            // dump at 0.5 s, so the failure comes in the middle of the run.
            if (GetScene().FrameCount() == 20) std::filesystem::remove_all(folder);
        }
    };
    struct Case {
        const char* name;
        const char* script;  // {dir} stands for the run's folder
        // Only a part of the message, as the rest may hold the scratch folder's path.
        const char* said;
    };
    const Case cases[] = {
        {"a click on no object", R"([{"at": 0.5, "click": "Nobody"}])",
         "no object named \"Nobody\" to click (at 0.500 s)"},
        {"a dump into a folder gone meanwhile", R"([{"at": 0.5, "dump": "{dir}/gone/d.json"}])", "cannot write the dump"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test_support::ScratchDir dir("headless_refused_trace");
        std::filesystem::create_directory(dir / "gone");
        std::string script = c.script;
        // 5 is the length of "{dir}". The click script has no such mark, so find may return npos,
        // which replace would not accept.
        if (const size_t at = script.find("{dir}"); at != std::string::npos) script.replace(at, 5, dir.dir.string());
        Scene scene;
        // Runs in both cases, so "gone" is missing from the final file list in both.
        scene.CreateObject("Remover").AddComponent<FolderRemover>().folder = dir / "gone";
        HeadlessOptions options;
        options.seconds = 2.0;
        options.scriptPath = dir.Write("s.json", script);
        options.trace.path = (dir / "trace.jsonl").string();
        options.trace.everyFrames = 10;
        std::string said;
        EXPECT_EQ(RunCapturing(scene, options, said), 1);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        // One newline means one message: the refusal is reported once, with nothing about later
        // events.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

        // 0.5 s is reached in frame 30, which the refusal cuts short.
        EXPECT_EQ(TraceFrames(dir), (std::vector<uint64_t>{0, 10, 20}));
        EXPECT_EQ(Files(dir.dir), (std::vector<std::string>{"s.json", "trace.jsonl"})) << "no temporary";
    }
}
