// The window run refuses a bad script as the headless run does: one line, exit
// 1, before the first frame for a script that cannot be read, and at the
// frame for an event that cannot be applied, naming its time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/window_runner.h"
#include "engine/scene.h"
#include "support/one_line.h"
#include "support/temp_path.h"

using namespace engine;

namespace {

// The last line said, without its newline: a system library opening the
// window may say something of its own before it.
std::string Said(std::string captured) {
    if (!captured.empty() && captured.back() == '\n') captured.pop_back();
    const size_t lineStart = captured.rfind('\n');
    return lineStart == std::string::npos ? captured : captured.substr(lineStart + 1);
}

}  // namespace

TEST(WindowRun, RefusesABrokenScriptBeforeTheFirstFrame) {
    const test_support::ScratchDir dir("window_run_broken_script");
    Scene scene;
    WindowRunOptions options;
    options.seconds = 0.5;
    options.scriptPath = dir.Write("s.json", R"([{"at": 0.1, "key": "W"])");
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunWindow(scene, options), 1);
    const std::string said = Said(testing::internal::GetCapturedStderr());
    EXPECT_NE(said.find(options.scriptPath), std::string::npos) << said;
    EXPECT_TRUE(test_support::IsOneShortLine(said));
    EXPECT_EQ(scene.FrameCount(), 0u);
}

TEST(WindowRun, AnEventThatCannotBeAppliedEndsTheRunNamingItsTime) {
    // Fixed frames of 1/60 s while a screenshot is due: the click at 0.05 s is
    // applied before the step of frame 3, which ends at 0.05 s.
    const test_support::ScratchDir dir("window_run_refused_event");
    Scene scene;
    WindowRunOptions options;
    options.seconds = 0.5;
    options.screenshotPath = (dir / "shot.png").string();
    options.scriptPath = dir.Write("s.json", R"([{"at": 0.05, "click": "Nobody"}])");
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunWindow(scene, options), 1);
    const std::string said = Said(testing::internal::GetCapturedStderr());
    EXPECT_NE(said.find("no object named \"Nobody\" to click (at 0.050 s)"), std::string::npos) << said;
    EXPECT_TRUE(test_support::IsOneShortLine(said));
    EXPECT_EQ(scene.FrameCount(), 2u) << "the frame of the event does not step";
    EXPECT_FALSE(std::filesystem::exists(options.screenshotPath));
}
