// What a headless run leaves on disk: the dumps' place in the frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/headless.h"
#include "engine/scene.h"
#include "support/temp_path.h"

using namespace engine;
using nlohmann::json;

namespace {

std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct FrameCounter : Component {
    int frames = 0;
    void OnFrame(float) override { ++frames; }
    void Dump(json& out) const override { out["frames"] = frames; }
};

}  // namespace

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
    const json mid = json::parse(Read(dir / "mid.json"));
    EXPECT_EQ(mid["frame"], 30);
    EXPECT_EQ(mid["objects"][0]["components"]["FrameCounter"]["frames"], 30);
    EXPECT_EQ(Read(dir / "mid.json"), Read(dir / "end-0.5.json"));
}
