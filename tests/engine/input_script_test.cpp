#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/dump.h"
#include "engine/headless.h"
#include "engine/input_script.h"
#include "engine/scene.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr float kDt = 1.0f / 60;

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

struct RecordingRouter : PointerRouter {
    std::vector<std::string> events;
    void PointerDown(glm::vec2 p) override { events.push_back(fmt("down", p)); }
    void PointerMove(glm::vec2 p) override { events.push_back(fmt("move", p)); }
    void PointerUp(glm::vec2 p) override { events.push_back(fmt("up", p)); }
    std::optional<glm::vec2> WorldToScreen(const glm::vec3& w) const override { return glm::vec2(w.x, w.z); }
    std::optional<glm::vec2> ElementCentre(const GameObject&) const override { return std::nullopt; }
    static std::string fmt(const char* k, glm::vec2 p) {
        return std::string(k) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    }
};

void RunFrames(Scene& scene, InputScript& script, int frames) {
    for (int i = 0; i < frames; ++i) {
        script.ApplyDue(scene, scene.Time() + kDt);
        scene.Step(kDt);
    }
}

}  // namespace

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
    scene.SetPointerRouter(&router);
    RunFrames(scene, script, 30);
    EXPECT_EQ(router.events, (std::vector<std::string>{"down 10,20", "move 2000,1000", "up 2000,1000"}));
    EXPECT_FALSE(scene.GetInput().PointerHeld());
}

TEST(InputScript, MalformedScriptsAreRejectedWithAReason) {
    const char* bad[] = {
        R"([{"at": 1, "key": "F13"}])",
        R"([{"at": 1, "press": {}}])",
        R"([{"at": 1, "jump": true}])",
        R"([{"press": {"screen": [1, 2]}}])",
    };
    for (const char* text : bad) EXPECT_ANY_THROW(InputScript::FromJson(json::parse(text))) << text;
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
    const auto dir = std::filesystem::temp_directory_path() / "sandbox_headless_test";
    std::filesystem::remove_all(dir);
    std::ofstream(dir.string() + ".json") << R"([{"at": 0.5, "dump": ")" + (dir / "mid.json").string() + R"("}])";
    HeadlessOptions options;
    options.seconds = 2;
    options.scriptPath = dir.string() + ".json";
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
    EXPECT_NEAR(mid["time"].get<double>(), 0.5, 0.02);
    std::filesystem::remove_all(dir);
    std::filesystem::remove(dir.string() + ".json");
}

TEST(InputScript, ClickOnAnObjectWhoseHandlersAddComponentsReachesEachOnce) {
    // With no interface the click goes straight to the object; each stage's
    // handler attaches components, enough to reallocate the list under the walk.
    struct Growing : Component {
        std::vector<std::string>* log = nullptr;
        bool HandlesPointer() const override { return true; }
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
