/*
 * Checks how timed input scripts are read, refused and applied to a scene, and how a headless run
 * drives them. A script goes from JSON to an InputScript, whose due events are applied just before
 * each step. The helper components count or log what reaches them, so the expectations are exact
 * numbers of frames, clicks or messages. Refusals come at three stages: when the text is read,
 * when its times are compared with the end of the run, and when an event meets a scene that cannot
 * take it. The headless tests write scripts to a scratch directory and judge the run by its return
 * code and the files it leaves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/dump.h"
#include "engine/headless.h"
#include "engine/input_script.h"
#include "engine/render/display.h"
#include "engine/scene.h"
#include "engine/ui/ui_system.h"
#include "support/map_view.h"
#include "support/one_line.h"
#include "support/temp_path.h"

using namespace engine;
using nlohmann::json;

namespace {

// Sixty of these steps make one second, so the 60-frame runs below reach every event timed before
// 1 s.
constexpr float kDt = 1.0f / 60;

// Tells a press from a hold by adding the two booleans as 0 or 1 in each frame. A tap adds one to
// both counters; a key held for 15 frames adds one to pressedFrames and 15 to heldFrames.
struct KeyWatch : Component {
    int pressedFrames = 0, heldFrames = 0;
    void OnFrame(float) override {
        pressedFrames += GetScene().GetInput().KeyPressed(Key::W);
        heldFrames += GetScene().GetInput().KeyHeld(Key::W);
    }
};

struct Button : Component {
    int clicks = 0;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
};

// Stands in for an interface and writes down each pointer call as text, so a test can compare the
// whole sequence at once, order included.
struct RecordingRouter : PointerRouter {
    std::vector<std::string> events;
    void PointerDown(glm::vec2 p) override { events.push_back(fmt("down", p)); }
    void PointerMove(glm::vec2 p) override { events.push_back(fmt("move", p)); }
    void PointerUp(glm::vec2 p) override { events.push_back(fmt("up", p)); }
    // Maps a world point to the screen by dropping its height: world x and z become screen x and
    // y. A drag to world (2000, 1000) is therefore logged as "move 2000,1000", which shows that
    // the point came through here.
    std::optional<glm::vec2> WorldToScreen(const glm::vec3& w) const override { return glm::vec2(w.x, w.z); }
    std::optional<glm::vec2> ElementCentre(const GameObject&) const override { return std::nullopt; }
    // Cuts the coordinates to whole numbers, so tests should use whole ones to keep the expected
    // text exact.
    static std::string fmt(const char* k, glm::vec2 p) {
        return std::string(k) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    }
};

// Applies the script up to the end of the coming frame and only then steps, so an event is seen in
// the step of the frame that reaches it. With the order reversed each event would show one frame
// late. An event at 0.1 is applied when 5 frames have passed and is seen in the sixth.
void RunFrames(Scene& scene, InputScript& script, int frames) {
    for (int i = 0; i < frames; ++i) {
        script.ApplyDue(scene, scene.Time() + kDt);
        scene.Step(kDt);
    }
}

}  // namespace

// The tap gives one pressed and one held frame. The hold gives one pressed frame and 0.25 s x 60 =
// 15 held ones, hence 2 and 16. Its key-up falls at 0.75 s, well inside the 60 frames, so nothing
// is left waiting and the script is done.
TEST(InputScript, KeyTapLastsOneFrameAndHoldLastsItsTime) {
    Scene scene;
    KeyWatch& w = scene.CreateObject("w").AddComponent<KeyWatch>();
    InputScript script = InputScript::FromJson(json::parse(R"({"events": [
        {"at": 0.1, "key": "W"},
        {"at": 0.5, "key": "W", "hold": 0.25}
    ]})"));
    RunFrames(scene, script, 60);
    EXPECT_EQ(w.pressedFrames, 2);
    EXPECT_EQ(w.heldFrames, 1 + 15);
    EXPECT_TRUE(script.Done());
}

// A key held down stays held until its "keyup", or to the end without one; a hold
// of 0 is a tap. 0.1 s and 0.5 s are reached by the ends of frames 6 and 30.
TEST(InputScript, AKeyHeldDownLastsUntilItsKeyUpAndAHoldOfZeroIsATap) {
    // The key is down from the step of frame 6. Its "keyup" is applied before the step of frame
    // 30, so frames 6 to 29 hold it: 24. Without a "keyup" frames 6 to 60 hold it: 55. Either way
    // it is pressed anew only once.
    const struct {
        const char* name;
        const char* script;
        int pressed, held;  // frames of the 60 run
    } kCases[] = {
        {"down, then up", R"([{"at": 0.1, "key": "W", "down": true}, {"at": 0.5, "keyup": "W"}])", 1, 24},
        {"down, never up", R"([{"at": 0.1, "key": "W", "down": true}])", 1, 55},
        {"down false: a tap", R"([{"at": 0.1, "key": "W", "down": false}])", 1, 1},
        {"a hold of 0", R"([{"at": 0.1, "key": "W", "hold": 0}])", 1, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        KeyWatch& w = scene.CreateObject("w").AddComponent<KeyWatch>();
        InputScript script = InputScript::FromJson(json::parse(c.script));
        RunFrames(scene, script, 60);
        EXPECT_EQ(w.pressedFrames, c.pressed);
        EXPECT_EQ(w.heldFrames, c.held);
    }
}

// Each event is applied before the step of the first frame whose end reaches its
// time, wherever the script lists it.
TEST(InputScript, EventsApplyAtTheirOwnTimesWhateverTheirPlaceInTheList) {
    // Keeps only the first frame for each key, because a key already in the map is skipped. A
    // second press at a wrong time would not show here; the test asks only when each key first
    // arrives.
    struct FirstPress : Component {
        std::map<Key, uint64_t> frame;  // of the step in which each key was first seen pressed
        void OnFrame(float) override {
            for (Key k : {Key::W, Key::A, Key::D})
                if (GetScene().GetInput().KeyPressed(k) && !frame.count(k)) frame[k] = GetScene().FrameCount();
        }
    };
    Scene scene;
    FirstPress& watch = scene.CreateObject("watch").AddComponent<FirstPress>();
    // The hold of W spans the later taps of A and D; D is listed before A.
    InputScript script = InputScript::FromJson(json::parse(R"([
        {"at": 0.1, "key": "W", "hold": 0.5},
        {"at": 0.5, "key": "D"},
        {"at": 0.25, "key": "A"}
    ])"));
    RunFrames(scene, script, 60);
    // 0.1 s, 0.25 s and 0.5 s are reached by the ends of frames 6, 15 and 30.
    EXPECT_EQ(watch.frame, (std::map<Key, uint64_t>{{Key::W, 6}, {Key::A, 15}, {Key::D, 30}}));
}

// The first frame runs without a router and the next 30 with one, so both ways a pointer event can
// travel are covered. The later events lie at 0.1 to 0.3 s, and 31 frames reach past 0.5 s. The
// release names no point and is expected where the drag left the pointer, at 2000,1000.
TEST(InputScript, PointerEventsGoThroughTheRouterAndClicksReachNamedObjects) {
    Scene scene;
    RecordingRouter router;
    Button& b = scene.CreateObject("ClearButton").AddComponent<Button>();
    InputScript script = InputScript::FromJson(json::parse(R"([
        {"at": 0.0, "click": "ClearButton"},
        {"at": 0.1, "press": {"screen": [10, 20]}},
        {"at": 0.2, "drag": {"world": [2000, 1000]}},
        {"at": 0.3, "release": {}}
    ])"));
    RunFrames(scene, script, 1);
    EXPECT_EQ(b.clicks, 1);  // no router yet: the click goes straight to the object
    // The scene is handed the address of a local, so the router has to stay alive through the
    // frames that follow. It is set after the click at 0 has been applied, which is why no click
    // shows in its log.
    scene.SetPointerRouter(&router);
    RunFrames(scene, script, 30);
    EXPECT_EQ(router.events, (std::vector<std::string>{"down 10,20", "move 2000,1000", "up 2000,1000"}));
    EXPECT_FALSE(scene.GetInput().PointerHeld());
}

TEST(InputScript, MalformedScriptsAreRejectedWithAReason) {
    // Each script is paired with a piece of the expected reason, not the full message, so wording
    // around it may change freely. The scripts are valid JSON, so the refusal comes from the rules
    // for events and not from the parser.
    const std::pair<const char*, const char*> bad[] = {
        {R"([{"at": 1, "key": "F13"}])", "unknown key"},
        {R"([{"at": 1, "press": {}}])", "exactly one of"},
        {R"([{"at": 1, "press": {"screen": [1, 2], "world": [3, 4]}}])", "exactly one of"},
        {R"([{"at": 1, "press": {"screen": [1, 2], "button": 2}}])", "exactly one of"},
        {R"([{"at": 1, "press": {"screen": [1]}}])", "two numbers"},
        {R"([{"at": 1, "release": null}])", "\"release\" takes {} or a point"},
        {R"([{"at": 1, "release": []}])", "\"release\" takes {} or a point"},
        {R"([{"at": 1, "jump": true}])", "no action"},
        {R"([{"press": {"screen": [1, 2]}}])", "no \"at\""},
        {R"([{"at": -0.1, "key": "W"}])", "must not be negative"},
        {R"([{"at": "soon", "key": "W"}])", "must be a number"},
        {R"([{"at": 1, "key": "W", "hold": -0.5}])", "\"hold\" must not be negative"},
        {R"([{"at": 1, "key": "W", "hold": 1, "down": true}])", "exclude each other"},
        {R"([{"at": 1, "key": "W", "click": "A"}])", "two actions in one event"},
        {R"([{"at": 1, "click": "A", "hold": 1}])", "does not go with"},
        {R"([{"at": 1, "keyup": "W", "hold": 1}])", "\"hold\" does not go with \"keyup\""},
        {R"([{"at": 1, "release": {}, "down": true}])", "\"down\" does not go with \"release\""},
        {R"([{"at": 1, "click": ""}])", "non-empty"},
        {R"([{"at": 1, "dump": ""}])", "non-empty"},
        {R"([{"at": 1, "key": "W", "label": 3}])", "non-empty"},
        {R"([{"at": 1, "key": "W", "label": ""}])", "non-empty"},
        {R"([{"at": 1, "key": "W"}, 7])", "event 2 7: an event must be an object"},
        {R"({"events": [], "extra": 1})", "expected an array"},
        {R"("events")", "expected an array"},
    };
    for (const auto& [text, reason] : bad) {
        try {
            InputScript::FromJson(json::parse(text));
            // Reached only when nothing was thrown. Without it a script wrongly accepted would
            // pass this loop unnoticed.
            ADD_FAILURE() << text << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << text << ": " << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
        }
    }
    // A name can be looked up only in a scene, so a click on an unknown object passes the reading
    // stage and is refused when its time comes.
    Scene scene;
    InputScript script = InputScript::FromJson(json::parse(R"([{"at": 0, "click": "Nobody"}])"));
    EXPECT_THROW(script.ApplyDue(scene, 0.1), std::runtime_error);
}

TEST(Headless, RunsForTheGivenTimeAndDumpsObjectsWithTheirState) {
    struct Slots : Component {
        void Dump(json& out) const override { out["Ints"] = {3, 4}; }
    };
    Scene scene(11);
    GameObject& o = scene.CreateObject("unit");
    o.SetTag("Bot");
    o.SetLayer(scene.LayerByName("Bot"));
    o.GetTransform().SetPosition({1, 0, 2});
    o.AddComponent<Slots>();
    const test_support::ScratchDir dir("sandbox_headless_test");
    HeadlessOptions options;
    options.seconds = 2;
    // The raw string stops right after the opening quote of the file name, the path is put in, and
    // a second raw string closes the quote and the brackets.
    options.scriptPath = dir.Write("script.json", R"([{"at": 0.5, "dump": ")" + (dir / "mid.json").string() + R"("}])");
    options.dumpPath = (dir / "end.json").string();
    options.dumpTimes = {1.0};
    ASSERT_EQ(RunHeadless(scene, options), 0);
    EXPECT_NEAR(scene.Time(), 2.0, 1e-4);
    for (const char* f : {"mid.json", "end.json", "end-1.json"}) EXPECT_TRUE(std::filesystem::exists(dir / f)) << f;
    const json dump = json::parse(std::ifstream(dir / "end.json"));
    ASSERT_EQ(dump["objects"].size(), 1u);
    const json& unit = dump["objects"][0];
    EXPECT_EQ(unit["name"], "unit");
    EXPECT_EQ(unit["tag"], "Bot");
    EXPECT_EQ(unit["layer"], "Bot");
    EXPECT_EQ(unit["position"], json({1.0, 0.0, 2.0}));
    EXPECT_EQ(unit["components"]["Slots"]["Ints"], json({3, 4}));
    const json mid = json::parse(std::ifstream(dir / "mid.json"));
    // An event is applied at a frame boundary, so the time in the dump may miss 0.5 by up to a
    // frame, about 0.017 s. The tolerance of 0.02 is just wider than that.
    EXPECT_NEAR(mid["time"].get<double>(), 0.5, 0.02);
}

TEST(InputScript, ClickOnAnObjectWhoseHandlersAddComponentsReachesEachOnce) {
    // With no interface the click goes straight to the object; each stage's
    // handler attaches components, enough to reallocate the list under the walk.
    struct Growing : Component {
        // A pointer to the test's own list, set right after the component is made. It must be set
        // before the click, since Grow uses it without a check.
        std::vector<std::string>* log = nullptr;
        bool HandlesPointer() const override { return true; }
        // Logs the stage first, then adds 16 plain components to the very object being clicked, 48
        // over the three stages. A walk that held on to the old list would skip, repeat or lose a
        // handler, and the log would differ from down, up, click.
        void Grow(const char* stage) {
            log->push_back(stage);
            for (int i = 0; i < 16; ++i) Object().AddComponent<Component>();
        }
        void OnPointerDown(const PointerEvent&) override { Grow("down"); }
        void OnPointerUp(const PointerEvent&) override { Grow("up"); }
        void OnPointerClick(const PointerEvent&) override { Grow("click"); }
    };
    Scene scene;
    std::vector<std::string> log;
    scene.CreateObject("Grower").AddComponent<Growing>().log = &log;
    InputScript script = InputScript::FromJson(json::parse(R"([{"at": 0, "click": "Grower"}])"));
    RunFrames(scene, script, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
}

namespace {

// A button that only works once started, as the game's buttons do.
struct StartedButton : Component {
    bool started = false;
    int clicks = 0;
    void OnStart() override { started = true; }
    bool HandlesPointer() const override { return true; }
    // Adds 0 when the component has not been started, so this one counter shows both that the
    // click arrived and that OnStart came before it.
    void OnPointerClick(const PointerEvent&) override { clicks += started; }
};

// Makes a child object per click, to be labelled by the event.
struct Maker : Component {
    // Each click makes two objects, a tagged parent and an untagged child, so a test can see
    // whether a label reaches everything the event made and not just the top object.
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const PointerEvent&) override {
        GameObject& made = GetScene().CreateObject("made");
        made.SetTag("Made");
        made.AddChild("part");
    }
};

}  // namespace

// A click on an element of a page never opened goes straight to it, started
// first as opening the page would start it.
TEST(InputScript, AClickOnAnElementNeverShownFindsItStarted) {
    Scene scene;
    GameObject& page = scene.CreateObject("Settings Page");
    // The page is switched off before the switch is added to it, so the switch has never been
    // active and no ordinary frame has had cause to start it.
    page.SetActive(false);
    StartedButton& b = page.AddChild("Switch").AddComponent<StartedButton>();
    InputScript script = InputScript::FromJson(json::parse(R"([{"at": 0, "click": "Switch"}])"));
    RunFrames(scene, script, 1);
    EXPECT_TRUE(b.started);
    EXPECT_EQ(b.clicks, 1);
}

// Both ends of the run are covered: the click at 0 must find the button already started, though no
// frame has run, and the click at 0.1 lies exactly on the end and must still be applied. Two
// counted clicks need both.
TEST(Headless, EventsAtZeroMeetAStartedSceneOnTheFirstFrame) {
    Scene scene;
    StartedButton& b = scene.CreateObject("Go").AddComponent<StartedButton>();
    const test_support::ScratchDir run("sandbox_headless_zero");
    HeadlessOptions options;
    options.seconds = 0.1;
    options.scriptPath = run.Write("s.json", R"([{"at": 0, "click": "Go"}, {"at": 0.1, "click": "Go"}])");
    ASSERT_EQ(RunHeadless(scene, options), 0);
    EXPECT_EQ(b.clicks, 2);
}

TEST(Headless, LabelsMarkWhatTheirEventMadeAndTracesShowTheChosenState) {
    struct Counter : Component {
        int frames = 0;
        void OnFrame(float) override { ++frames; }
        void Dump(json& out) const override { out["frames"] = frames; }
    };
    Scene scene;
    scene.CreateObject("Maker").AddComponent<Maker>();
    // Carries the same tag as the objects Maker creates, so the tag filter alone would let them
    // all into the trace. Only the component filter sets this one apart.
    GameObject& counted = scene.CreateObject("counted");
    counted.SetTag("Made");
    counted.AddComponent<Counter>();
    // A second component that the trace must leave out: the expected components below hold Counter
    // alone.
    counted.AddComponent<Component>();
    const test_support::ScratchDir run("sandbox_headless_trace");
    HeadlessOptions options;
    options.seconds = 1.0;
    options.scriptPath = run.Write("s.json", R"([
        {"at": 0.2, "click": "Maker", "label": "first"},
        {"at": 0.5, "click": "Maker"},
        {"at": 0.6, "click": "Maker", "label": "third"}
    ])");
    options.dumpPath = (run.dir / "end.json").string();
    options.trace.path = (run.dir / "trace.jsonl").string();
    options.trace.everyFrames = 30;
    options.trace.filter.tags = {"Made"};
    options.trace.filter.components = {"Counter"};
    ASSERT_EQ(RunHeadless(scene, options), 0);

    // Three clicks make two objects each. The second click has no label, so its pair reads "-"
    // between the pairs of "first" and "third", which also shows that a label does not carry over
    // to the next event.
    std::vector<std::string> labels;  // of every object made, in scene order
    const json end = json::parse(std::ifstream(run.dir / "end.json"));
    for (const json& o : end["objects"])
        if (o["name"] == "made" || o["name"] == "part") labels.push_back(o.value("label", "-"));
    EXPECT_EQ(labels, (std::vector<std::string>{"first", "first", "-", "-", "third", "third"}));

    // The trace holds one JSON value per line, so it is parsed line by line; parsing the whole
    // file as a single document would fail at the second line.
    std::ifstream trace(run.dir / "trace.jsonl");
    std::vector<json> lines;
    for (std::string line; std::getline(trace, line);) lines.push_back(json::parse(line));
    ASSERT_EQ(lines.size(), 3u);  // frames 0, 30 and 60
    EXPECT_EQ(lines[2]["frame"], 60);
    ASSERT_EQ(lines[2]["objects"].size(), 1u);  // the made objects carry no Counter
    EXPECT_EQ(lines[2]["objects"][0]["components"], json({{"Counter", {{"frames", 60}}}}));
}

// The script with an event at 1.5 s in a run of 1 s is refused as a whole: even its good event at
// 0.5 s is not applied, as the frame count of 0 shows.
TEST(Headless, RefusesScriptsThatReachPastTheRunAndOptionsItCannotRun) {
    const test_support::ScratchDir run("sandbox_headless_refusals");
    Scene scene;
    HeadlessOptions late;
    late.seconds = 1.0;
    late.scriptPath = run.Write("late.json", R"([{"at": 0.5, "key": "W"}, {"at": 1.5, "key": "W"}])");
    EXPECT_EQ(RunHeadless(scene, late), 1);
    EXPECT_EQ(scene.FrameCount(), 0u);  // refused before running

    // Each entry changes one field of otherwise default options, so a refusal can only come from
    // that field. The default run lasts 60 s, which is why dumps at 61 and 60.001 lie past its end
    // while the list further down accepts one at 60.
    const std::vector<std::pair<const char*, std::function<void(HeadlessOptions&)>>> bad = {
        {"nan seconds", [](HeadlessOptions& o) { o.seconds = std::nan(""); }},
        {"endless seconds", [](HeadlessOptions& o) { o.seconds = 1e19; }},
        {"zero frame time", [](HeadlessOptions& o) { o.frameTime = 0.0f; }},
        {"infinite frame time", [](HeadlessOptions& o) { o.frameTime = INFINITY; }},
        {"dump after the end", [](HeadlessOptions& o) { o.dumpTimes = {61.0}; }},
        {"negative dump time", [](HeadlessOptions& o) { o.dumpTimes = {-1.0}; }},
        {"trace every 0 frames", [](HeadlessOptions& o) { o.trace = {"t.jsonl", 0, {}}; }},
        {"a second past a million", [](HeadlessOptions& o) { o.seconds = 1e6 + 1; }},
        {"frames under 0.0001 s", [](HeadlessOptions& o) { o.frameTime = 0.00009f; }},
        {"frames over 1 s", [](HeadlessOptions& o) { o.frameTime = 1.01f; }},
        {"a dump just after the end", [](HeadlessOptions& o) { o.dumpTimes = {60.001}; }},
    };
    for (const auto& [what, change] : bad) {
        HeadlessOptions o;
        change(o);
        EXPECT_FALSE(HeadlessOptionsError(o).empty()) << what;
    }
    // The unchanged defaults must be accepted, or the refusals above would prove nothing about the
    // changed fields.
    EXPECT_TRUE(HeadlessOptionsError(HeadlessOptions{}).empty());
    // The bounds themselves are taken.
    const std::vector<std::pair<const char*, std::function<void(HeadlessOptions&)>>> good = {
        {"a million seconds", [](HeadlessOptions& o) { o.seconds = 1e6; }},
        {"no time at all", [](HeadlessOptions& o) { o.seconds = 0; }},
        {"frames of 0.0001 s", [](HeadlessOptions& o) { o.frameTime = 0.0001f; }},
        {"frames of 1 s", [](HeadlessOptions& o) { o.frameTime = 1.0f; }},
        {"dumps at the start and the end", [](HeadlessOptions& o) { o.dumpTimes = {0.0, 60.0}; }},
        {"a trace every frame", [](HeadlessOptions& o) { o.trace = {"t.jsonl", 1, {}}; }},
    };
    for (const auto& [what, change] : good) {
        HeadlessOptions o;
        change(o);
        EXPECT_EQ(HeadlessOptionsError(o), "") << what;
    }
}

// The frame count is the time divided by the frame length, rounded up, with a little slack for
// float error. 1.005 s takes 60.3 frames, so 61. 7 s in frames of 0.7f comes to a hair over 10,
// because 0.7f is slightly below 0.7, and must still give 10, not 11.
TEST(Headless, RunsWholeFramesUntilTheTimeIsReachedAndWritesEveryDumpAsked) {
    EXPECT_EQ(FramesFor(60.0, 1.0f / 60), 3600);
    EXPECT_EQ(FramesFor(1.005, 1.0f / 60), 61);  // not a whole number of frames: one more
    EXPECT_EQ(FramesFor(7.0, 0.7f), 10);         // 0.7f lies below 0.7
    EXPECT_EQ(FramesFor(0.0, 1.0f / 60), 0);
    const test_support::ScratchDir run("sandbox_headless_frames");
    Scene scene;
    HeadlessOptions options;
    options.seconds = 7.0;
    options.frameTime = 0.7f;
    // Ten frames of 0.7f end just short of 7 s, so this event is written only if the same slack
    // applies to events as to the frame count.
    options.scriptPath = run.Write("s.json", R"([{"at": 7, "dump": ")" + (run.dir / "at7.json").string() + R"("}])");
    options.dumpPath = (run.dir / "end.json").string();
    // Each timed dump is named by its time as given, so near times are apart.
    options.dumpTimes = {7.0, 1.2345678, 1.2345679};
    ASSERT_EQ(RunHeadless(scene, options), 0);
    // The two near times both fall in the second frame, between 0.7 and 1.4 s, yet each must have
    // its own file. The time 7.0 is written without a fraction, as end-7.json.
    for (const char* f : {"at7.json", "end.json", "end-7.json", "end-1.2345678.json", "end-1.2345679.json"})
        EXPECT_TRUE(std::filesystem::exists(run.dir / f)) << f;
}

// The last whole frame may end a hair short of --seconds: an event past that end
// would never be applied, so it is refused before the first frame, and one within
// it is applied.
TEST(Headless, AnEventPastTheLastFramesEndIsRefusedBeforeTheRunAndOneWithinItIsApplied) {
    // Both times lie past the single frame's end at 1 s, by 1.5 and by 0.9 millionths of a second.
    // The first is beyond the slack and refused; the second is within it and applied.
    const struct {
        double at;
        bool refused;
    } kCases[] = {{1.0000015, true}, {1.0000009, false}};
    for (const auto& c : kCases) {
        const test_support::ScratchDir run("sandbox_headless_end_slack");
        Scene scene;
        HeadlessOptions options;
        options.seconds = 1.0000009;  // one frame of 1 s, ending at 1
        options.frameTime = 1.0f;
        const std::filesystem::path late = run.dir / "late.json", end = run.dir / "end.json";
        // Doubled braces come out of fmt::format as single ones, so only the two plain pairs are
        // filled, with the time and the path.
        options.scriptPath =
            run.Write("s.json", fmt::format(R"([{{"at": {}, "dump": "{}"}}])", c.at, late.string()));
        options.dumpPath = end.string();
        // The return code says only that the run was refused; the reason goes to stderr. The
        // capture has to start before the run and be collected right after it, before the checks
        // that read the text.
        testing::internal::CaptureStderr();
        const int code = RunHeadless(scene, options);
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.refused) {
            EXPECT_EQ(code, 1) << c.at;
            EXPECT_EQ(scene.FrameCount(), 0u) << c.at;
            EXPECT_NE(said.find("event 1 at 1.0000015 s comes after the end of the run at 1 s"), std::string::npos)
                << said;
            EXPECT_FALSE(std::filesystem::exists(end)) << c.at;
        } else {
            EXPECT_EQ(code, 0) << said;
            EXPECT_EQ(scene.FrameCount(), 1u) << c.at;
            EXPECT_TRUE(std::filesystem::exists(end)) << c.at;
        }
        EXPECT_EQ(std::filesystem::exists(late), !c.refused) << c.at;
    }
}

TEST(Headless, LabelsOfTheOldSceneNameNothingInTheNewOne) {
    // A labelled click that makes an object and asks for the second scene, whose
    // objects are numbered from 0 again.
    struct Leaver : Component {
        bool HandlesPointer() const override { return true; }
        void OnPointerClick(const PointerEvent&) override {
            GetScene().CreateObject("made");
            GetScene().LoadScene("second");
        }
    };
    // Static, so that the loader can set it with an empty capture list. It stays null until the
    // second scene is built, which is checked before it is used.
    static StartedButton* second = nullptr;
    Scene scene;
    scene.SetSceneLoader([](Scene& s, std::string_view) {
        second = &s.CreateObject("Go").AddComponent<StartedButton>();
        return true;
    });
    scene.CreateObject("Leave").AddComponent<Leaver>();
    const test_support::ScratchDir run("sandbox_headless_change");
    HeadlessOptions options;
    options.seconds = 0.5;
    options.scriptPath = run.Write("s.json", R"([{"at": 0.1, "click": "Leave", "label": "old"},
                                                 {"at": 0.2, "click": "Go"}])");
    options.dumpPath = (run.dir / "end.json").string();
    ASSERT_EQ(RunHeadless(scene, options), 0);
    ASSERT_NE(second, nullptr);
    // The click at 0.2 s has to find the button of the new scene, and a started one, since
    // StartedButton counts no others. The script thus carries on across the change of scene.
    EXPECT_EQ(second->clicks, 1);
    const json end = json::parse(std::ifstream(run.dir / "end.json"));
    ASSERT_EQ(end["objects"].size(), 1u);
    EXPECT_FALSE(end["objects"][0].contains("label"));  // order 0 again, but not made by the event
}

namespace {

// The message of the refusal of `text`, or "" when it is taken.
std::string RefusalOf(const std::string& text) {
    // Only std::runtime_error is taken as a refusal; an exception of another kind goes through and
    // fails the test. The name given here is the one that messages begin with.
    try {
        InputScript::FromText(text, "input script s.json");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

// The refusal of the first event when it is applied, or "" when it is taken.
std::string ApplyRefusal(Scene& scene, const std::string& text) {
    // Read outside the try block, so a script refused already at reading fails the test instead of
    // passing for a refusal on applying.
    InputScript script = InputScript::FromText(text, "input script s.json");
    try {
        // A frame end of 1 ms reaches events at 0, so scripts passed here should put theirs at 0.
        // No step is run, and an accepted event leaves its mark on the scene, so repeated calls on
        // one scene build on each other.
        script.ApplyDue(scene, 1e-3);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(InputScript, DeeplyNestedValuesAreRefusedInOneShortLine) {
    // An event, a press, its point and a label nested 10 000 and 50 000 deep
    // (20 kB and 100 kB): taken by the parser, refused with a short quote.
    for (int depth : {10000, 50000}) {
        const std::string nest = std::string(depth, '[') + std::string(depth, ']');
        const std::string scripts[] = {
            "[" + nest + "]",
            R"([{"at": 1, "press": )" + nest + "}]",
            R"([{"at": 1, "press": {"world": )" + nest + "}}]",
            R"([{"at": 1, "key": "W", "label": )" + nest + "}]",
        };
        for (const std::string& text : scripts) {
            const std::string message = RefusalOf(text);
            EXPECT_TRUE(test_support::IsOneShortLine(message)) << depth << ": " << text.substr(0, 40);
            // Searching backwards from position 0 can match only at the very start, so this asks
            // whether the message begins with the script's name and the event's number.
            EXPECT_EQ(message.rfind("input script s.json: event 1 ", 0), 0u) << message.substr(0, 200);
        }
    }
}

TEST(InputScript, PointsBeyondSinglePrecisionAreRefusedNamingTheRange) {
    for (const char* text : {R"([{"at": 1, "press": {"world": [1e39, 1000]}}])",
                             R"([{"at": 1, "drag": {"screen": [10, -1e39]}}])",
                             R"([{"at": 1, "release": {"world": [2000, 3.5e38]}}])"}) {
        const std::string message = RefusalOf(text);
        EXPECT_NE(message.find("must lie between -3.40282e+38 and 3.40282e+38"), std::string::npos) << text << ": "
                                                                                                 << message;
        EXPECT_TRUE(test_support::IsOneShortLine(message));
    }
    // The largest float is about 3.40282e38, so 3.4e38 just fits. 1e-300 is too small for a float
    // and becomes 0, which is no reason to refuse it: only size is limited.
    EXPECT_EQ(RefusalOf(R"([{"at": 1, "press": {"world": [3.4e38, 1e-300]}}])"), "") << "within range, tiny or not";
}

TEST(InputScript, PointsFarOffTheMapOrTheWindowAreRefusedNamingTheBounds) {
    // A map of 400 x 200 around (1000, 500): x 800 to 1200, z 400 to 600. A
    // point may lie off it by its own size; the window (1280 x 720) likewise.
    Scene scene;
    GameObject& view = test_support::AddMapUnderCamera(scene);
    ui::UiSystem::Of(scene);

    // The reach is the map widened by its own size on each side: x from 800 - 400 = 400 to 1200 +
    // 400 = 1600, z from 400 - 200 = 200 to 600 + 200 = 800.
    const std::string offMap = ApplyRefusal(scene, R"([{"at": 0, "press": {"world": [1e30, -1e30]}}])");
    EXPECT_NE(offMap.find("far off the map: x must lie between 400 and 1600, z between 200 and 800"),
              std::string::npos)
        << offMap;
    EXPECT_TRUE(test_support::IsOneShortLine(offMap));
    EXPECT_EQ(view.GetTransform().Position(), glm::vec3(1000, 40, 500)) << "the view stays where it was";

    EXPECT_EQ(ApplyRefusal(scene, R"([{"at": 0, "press": {"world": [1590, 210]}}])"), "");
    // A press on a world point brings the view over it: x and z follow the point, while the height
    // of 40 stays.
    EXPECT_EQ(view.GetTransform().Position(), glm::vec3(1590, 40, 210)) << "off the map, within reach";

    const std::string offWindow = ApplyRefusal(scene, R"([{"at": 0, "drag": {"screen": [5000, 10]}}])");
    EXPECT_NE(offWindow.find("far outside the window of 1280 x 720: x must lie between -1280 and 2560, "
                             "y between -720 and 1440"),
              std::string::npos)
        << offWindow;
    EXPECT_EQ(ApplyRefusal(scene, R"([{"at": 0, "drag": {"screen": [-1200, 1400]}}])"), "");

    // The bounds themselves are taken.
    EXPECT_EQ(ApplyRefusal(scene, R"([{"at": 0, "drag": {"screen": [-1280, 1440]}}])"), "");
    // Together with the line before, two opposite corners touch all four screen limits: -1280 and
    // 2560 across, -720 and 1440 down.
    EXPECT_EQ(ApplyRefusal(scene, R"([{"at": 0, "drag": {"screen": [2560, -720]}}])"), "");
    EXPECT_EQ(ApplyRefusal(scene, R"([{"at": 0, "press": {"world": [400, 800]}}])"), "");
    EXPECT_EQ(ApplyRefusal(scene, R"([{"at": 0, "press": {"world": [1600, 200]}}])"), "");
}

// The window may be of any size: the reach follows the one the scene shows.
TEST(InputScript, ScreenPointsMayLieOffAWindowOfAnySizeByItsOwnSize) {
    Scene scene;
    // Set before any event is applied, since the limits are expected to follow this size: x from
    // -800 to 800 + 800 = 1600, y from -600 to 600 + 600 = 1200. The cases 1601 and 1201 lie one
    // past them.
    Display::Of(scene).screenSize = {800, 600};
    const struct {
        const char* point;
        bool taken;
    } kCases[] = {
        {"[-800, 1200]", true}, {"[1600, -600]", true}, {"[1601, 0]", false}, {"[0, 1201]", false},
        {"[2000, 100]", false},  // within the reach of a window of 1280 x 720
    };
    for (const auto& c : kCases) {
        // After the braces are resolved the first script reads [{"at": 0, "drag": {"screen":
        // [-800, 1200]}}].
        const std::string message =
            ApplyRefusal(scene, fmt::format(R"([{{"at": 0, "drag": {{"screen": {}}}}}])", c.point));
        if (c.taken) {
            EXPECT_EQ(message, "") << c.point;
        } else {
            EXPECT_NE(message.find("far outside the window of 800 x 600: x must lie between -800 and 1600, "
                                   "y between -600 and 1200"),
                      std::string::npos)
                << c.point << ": " << message;
        }
    }
}

TEST(InputScript, AWorldPointWithNoCameraToBringItOnScreenIsRefused) {
    Scene bare;  // no interface either
    const std::string none = ApplyRefusal(bare, R"([{"at": 0, "drag": {"world": [0, 0]}}])");
    EXPECT_NE(none.find("a world point needs a camera"), std::string::npos) << none;
    // This scene has an interface but still no camera, so the refusal must come from the missing
    // camera itself and not from the missing interface.
    Scene scene;
    ui::UiSystem::Of(scene);
    for (const char* text : {R"([{"at": 0, "press": {"world": [0, 0]}}])",
                             R"([{"at": 0, "release": {"world": [5, -5]}}])"}) {
        const std::string message = ApplyRefusal(scene, text);
        EXPECT_EQ(message.rfind("input script s.json: event 1", 0), 0u) << message;
        EXPECT_NE(message.find("no camera"), std::string::npos) << message;
        EXPECT_TRUE(test_support::IsOneShortLine(message));
    }
    EXPECT_FALSE(scene.GetInput().PointerHeld()) << "the refused press never went down";
}

TEST(InputScript, TheMapOfSeveralGroundsIsTheBoxAroundThemAll) {
    // A second ground of 400 x 200 east of the first: together x 800 to 1600,
    // z 400 to 600, so a point may lie at x 0 to 2400 and z 200 to 800.
    Scene scene;
    test_support::AddMapUnderCamera(scene);
    GameObject& east = scene.CreateObject("East Ground");
    east.GetTransform().SetPosition({1400, 0, 500});
    east.AddComponent<GroundRenderer>().size = {400, 200};
    ui::UiSystem::Of(scene);
    // Neither ground alone would allow these points: the first reaches x 400 to 1600 and the
    // second 800 to 2000. Only the joint box, 800 wide, stretches far enough for 2390 and for 10.
    EXPECT_EQ(ApplyRefusal(scene, R"([{"at": 0, "press": {"world": [2390, 210]}}])"), "");
    EXPECT_EQ(ApplyRefusal(scene, R"([{"at": 0, "press": {"world": [10, 790]}}])"), "");
    const std::string off = ApplyRefusal(scene, R"([{"at": 0, "press": {"world": [2410, 500]}}])");
    EXPECT_NE(off.find("x must lie between 0 and 2400, z between 200 and 800"), std::string::npos) << off;
}

TEST(InputScript, RefusalsQuoteAShortExcerptWithControlCharactersEscaped) {
    const std::string huge(10'000'000, 'x');
    // Ten million characters in the label must not end up in the message: the quote shows the
    // start of the event and is cut, while the reason still has to appear.
    const std::string longLabel = RefusalOf(R"([{"at": 1, "label": ")" + huge + R"("}])");
    EXPECT_TRUE(test_support::IsOneShortLine(longLabel));
    EXPECT_NE(longLabel.find("no action"), std::string::npos) << longLabel.substr(0, 200);
    EXPECT_NE(longLabel.find(R"(event 1 {"at": 1, "label": "xxxx)"), std::string::npos) << longLabel.substr(0, 200);

    const std::pair<std::string, std::string> read[] = {
        {R"([{"at": 1, "key": "W\u0000X"}])", R"(unknown key "W\u0000X")"},
        {R"([{"at": 1, "click": "A", "ho\nld": 1}])", R"("ho\nld" does not go with "click")"},
        {R"([{"at": 1, "click": "A", "label": 3, "x": "a\tb"}])", R"("label": 3, "x": "a\tb"})"},
        {R"([{"at": 1, "click": "A", "x": "say \"hi\" \\ bye"}])", R"("x": "say \"hi\" \\ bye"})"},
        {"[{\"at\": 1, \"key\": \"W\"}", "parse error"},
        {"[{\"at\": 1, \"key\": \"W\xff\"}]", "\\xFF"},
    };
    for (const auto& [text, quoted] : read) {
        const std::string message = RefusalOf(text);
        EXPECT_NE(message.find(quoted), std::string::npos) << text << ": " << message;
        EXPECT_TRUE(test_support::IsOneShortLine(message)) << text;
    }
    Scene scene;
    const std::string click = ApplyRefusal(scene, R"([{"at": 0, "click": "GUR\u0000M4"}])");
    // The message is read back as a C string, which ends at the first NUL. A NUL left unescaped
    // would cut it after GUR, so comparing the whole text proves the escaping.
    EXPECT_EQ(click, R"(input script s.json: event 1: no object named "GUR\u0000M4" to click)");
}

// A tap or a hold at the end of a run adds a key-up after it; that is no event
// of the script's, so only events of its own after the end are refused.
TEST(InputScript, KeyUpsOfTapsAndHoldsMayFallPastTheEndOfTheRun) {
    // W is tapped exactly at the end, so its key-up comes later, and A is held from 0.5 to 2.5 s.
    // Neither key-up counts against the limit of 1 s, whereas the event at 1.01 below does.
    const InputScript taps = InputScript::FromJson(json::parse(R"([
        {"at": 1, "key": "W"},
        {"at": 0.5, "key": "A", "hold": 2}
    ])"));
    EXPECT_NO_THROW(taps.CheckEndsBy(1.0));
    const InputScript late = InputScript::FromJson(json::parse(R"([{"at": 1.01, "key": "W"}])"));
    EXPECT_THROW(late.CheckEndsBy(1.0), std::runtime_error);
}

// Reading stops past 64 MiB: a script of exactly that size is read whole.
TEST(InputScript, AScriptFileOf64MiBIsReadAndOneByteMoreIsRefused) {
    const test_support::ScratchDir dir("sandbox_script_size");
    const size_t limit = size_t{64} << 20;
    const std::string events = R"([{"at": 0, "key": "W"}])";
    // Spaces after the closing bracket are valid JSON, so the padding brings the file to exactly
    // 67,108,864 bytes without changing its meaning. The refusal of the file one space longer can
    // then come only from its size.
    const std::string whole = events + std::string(limit - events.size(), ' ');
    EXPECT_NO_THROW(InputScript::FromFile(dir.Write("whole.json", whole)));
    try {
        InputScript::FromFile(dir.Write("over.json", whole + ' '));
        ADD_FAILURE() << "a script over 64 MiB was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("over.json: is larger than 64 MiB"), std::string::npos) << e.what();
    }
}
