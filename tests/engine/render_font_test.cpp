// The font check: a font counts only when it has the glyphs of the texts.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/window_runner.h"
#include "engine/render/font.h"
#include "engine/scene.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

const std::string kLatinOnly = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

TEST(Font, TheCjkFontFoundHasTheInterfaceGlyphs) {
    const auto font = FindCjkFont("清除全部 关闭 GUR 1 / 3");
    ASSERT_TRUE(font) << MissingFontMessage();
    // The line break at the end is not reported as missing, so a text of several lines can be
    // checked whole.
    EXPECT_EQ(MissingGlyphs(*font, "清除全部 关闭 GUR 1 / 3\n"), "");
    EXPECT_EQ(MissingGlyphs("/no/such/font.ttf", "a清a"), "a清");  // unopenable: nothing is there
}

TEST(Font, ALatinFontIsPassedOverForChineseTexts) {
    if (!std::filesystem::exists(kLatinOnly)) GTEST_SKIP() << "no " << kLatinOnly;
    const auto cjk = FindCjkFont();
    ASSERT_TRUE(cjk) << MissingFontMessage();
    // A missing character is reported once, in order of first appearance: the second 清 adds
    // nothing, and neither the spaces nor "ok" count as missing.
    EXPECT_EQ(MissingGlyphs(kLatinOnly, "清除 全部 ok 清"), "清除全部");
    EXPECT_EQ(FirstFontWithGlyphs({kLatinOnly}, "关闭"), std::nullopt);
    EXPECT_EQ(FirstFontWithGlyphs({kLatinOnly, *cjk}, "关闭"), cjk);
    // The order of the list decides: the Latin font comes first and has the letters of "Close", so
    // the CJK font after it is not chosen.
    EXPECT_EQ(FirstFontWithGlyphs({kLatinOnly, *cjk}, "Close"), kLatinOnly);
}

TEST(Font, TheWindowRefusesToOpenWhenNoFontHasTheScenesGlyphs) {
    Scene scene;
    scene.CreateObject("label").AddComponent<ui::Text>().text = "\U0010FFFD";  // in no font
    WindowRunOptions options;
    // Keeps the run short should the window open after all.
    options.seconds = 0.1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunWindow(scene, options), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("fonts-wqy-microhei"), std::string::npos);
    // The refusal has to come before the scene runs its first frame.
    EXPECT_EQ(scene.FrameCount(), 0u);
}
