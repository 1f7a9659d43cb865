// The battle's shell switches: the music starts once and the frame rate is
// set; the ground button cycles the four materials with their labels and the
// set sound; the shadow label follows the camera's switch whatever changed it;
// the page bar shows one page at a time, and the system page fits phone and
// desktop screens; a tap on the menu's grass drops a soldier there.
#include <gtest/gtest.h>

#include <array>

#include "control/terrain_material_set.h"
#include "engine/audio/audio_source.h"
#include "engine/dump.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/ground_renderer.h"
#include "engine/ui/rect_transform.h"
#include "scene/interface_parts.h"
#include "scene/interface_shell.h"
#include "shell_world.h"

using shell_tests::ShellWorld;

namespace {

// Drives the built battle and menu scenes with simulated taps and fixed frames, then reads the
// resulting components directly. Every test builds its own ShellWorld, so no switch carries over
// from one to the next. A tap's sound copy, the camera switch and page visibility are checked
// straight after the click, while labels and the ground material are read one frame later.
// Elements on the system page can be tapped only after its opener, since Click fails on an element
// that is not shown.
constexpr engine::Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
// The shadow label is cyan while the camera renders shadows and black while it does not; the
// ground label is cyan after each tap.
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

TEST(Shell, MusicStartsOnceAndTheFrameRateIsSet) {
    for (const char* name : {"battle", "menu"}) {
        ShellWorld w(name);
        // Read before the first frame: building a scene must leave the rate alone, and the setter
        // acts only once frames run.
        EXPECT_EQ(w.scene.App().TargetFrameRate(), engine::Application::kDefaultFrameRate);
        w.Frames(30);
        const auto music = w.scene.FindAllWithTag("Music");
        ASSERT_EQ(music.size(), 1u) << name;
        const auto* track = music[0]->GetComponent<engine::AudioSource>();
        ASSERT_NE(track, nullptr);
        EXPECT_TRUE(track->loop);
        EXPECT_TRUE(track->IsPlaying());
        EXPECT_EQ(w.Count("Music Player"), 0) << "the player goes once the track runs";
        EXPECT_EQ(w.scene.App().TargetFrameRate(), 60);
        EXPECT_EQ(engine::DumpScene(w.scene)["targetFrameRate"], 60);
        // The setter removes itself; its object stays.
        ASSERT_EQ(w.Count("Set Frame"), 1);
        EXPECT_TRUE(w.scene.FindByName("Set Frame")->Components().empty());
    }
}

TEST(Shell, TheGroundButtonCyclesTheMaterialsWithTheirLabels) {
    ShellWorld w("battle");
    w.Frames(1);
    w.Click("System Page Opener");
    w.Frames(1);
    // Taken once and read after every tap: the cycle changes the material on this one renderer, so
    // the pointer stays good.
    auto* ground = w.scene.FindByName("Ground")->GetComponent<engine::GroundRenderer>();
    EXPECT_EQ(ground->material.name, "grassland");
    EXPECT_EQ(w.Label("Map Material Button").text, "草原地图");
    struct Step {
        const char* label;
        const char* material;
    };
    // From the start at 2 the taps give 3, 0, 1, 2 and, at the fifth, 3 again.
    const std::array<Step, 5> steps = {{{"雪原地图", "snow"},
                                        {"泥地地图", "mud"},
                                        {"沙漠地图", "desert"},
                                        {"草原地图", "grassland"},
                                        {"雪原地图", "snow"}}};
    for (size_t i = 0; i < steps.size(); ++i) {
        // Counted anew before each tap, because copies from earlier taps may have ended by then.
        // No frame runs between the two counts, so the difference is this tap's copy alone.
        const int sounds = w.Count("UIAudio.set");
        w.Click("Map Material Button");
        EXPECT_EQ(w.Count("UIAudio.set"), sounds + 1) << "tap " << i + 1;
        w.Frames(1);
        EXPECT_EQ(w.Label("Map Material Button").text, steps[i].label) << "tap " << i + 1;
        EXPECT_EQ(w.Label("Map Material Button").color, kCyan);
        EXPECT_EQ(ground->material.name, steps[i].material) << "tap " << i + 1;
    }
}

TEST(Shell, TheShadowLabelFollowsTheCameraSwitchEveryFrame) {
    ShellWorld w("battle");
    w.Frames(1);
    w.Click("System Page Opener");
    w.Frames(1);
    engine::Camera* camera = engine::Camera::Main(w.scene);
    ASSERT_TRUE(camera->renderShadows);
    EXPECT_EQ(w.Label("Shadow Button").color, kCyan);
    const int sounds = w.Count("UIAudio.set");
    w.Click("Shadow Button");
    EXPECT_EQ(w.Count("UIAudio.set"), sounds + 1);
    // The switch flips within the click itself; the label needs the next frame to catch up.
    EXPECT_FALSE(camera->renderShadows);
    w.Frames(1);
    EXPECT_EQ(w.Label("Shadow Button").color, kBlack);
    camera->renderShadows = true;  // changed by something else
    w.Frames(1);
    EXPECT_EQ(w.Label("Shadow Button").color, kCyan);
    // Two taps with no frame between them flip the switch off and on again, so the label must end
    // cyan. A tap that was lost or delayed would leave it black.
    w.Click("Shadow Button");
    w.Click("Shadow Button");
    w.Frames(1);
    EXPECT_TRUE(camera->renderShadows);
    EXPECT_EQ(w.Label("Shadow Button").color, kCyan);
}

TEST(Shell, ThePageBarShowsOnePageAtATime) {
    ShellWorld w("battle");
    // A page of another panel, registered as the battle's builders do.
    engine::GameObject& canvas = *w.scene.FindByName("Canvas");
    engine::GameObject& other = scene::AddElement(w.scene, "Other Page", canvas, scene::kCentre, {0, 0}, {500, 400});
    // The clicks below find the page's buttons by names made from its object's name: "Other Page"
    // gives "Other Page Opener" and "Other Page Close".
    scene::RegisterPage(w.scene, "其他", other);
    w.Frames(1);
    EXPECT_FALSE(w.Shown("System Page"));
    EXPECT_FALSE(w.Shown("Other Page"));

    const int sounds = w.Count("UIAudio.enter");
    w.Click("System Page Opener");
    EXPECT_EQ(w.Count("UIAudio.enter"), sounds + 1);
    EXPECT_TRUE(w.Shown("System Page"));
    w.Click("Other Page Opener");
    EXPECT_TRUE(w.Shown("Other Page"));
    EXPECT_FALSE(w.Shown("System Page"));
    w.Click("Other Page Close");
    EXPECT_FALSE(w.Shown("Other Page"));
    // Closing a page brings nothing back: the system page was open before the other one, yet it
    // stays hidden.
    EXPECT_FALSE(w.Shown("System Page"));
    // Both openers lie side by side on the bar, within the screen.
    auto& ui = engine::ui::UiSystem::Of(w.scene);
    const auto a = ui.ScreenRect(*w.scene.FindByName("System Page Opener"));
    const auto b = ui.ScreenRect(*w.scene.FindByName("Other Page Opener"));
    ASSERT_TRUE(a && b);
    // The page registered later has its opener to the right; touching edges are allowed.
    EXPECT_LE(a->max.x, b->min.x);
    EXPECT_GE(a->min.x, 0.0f);
    EXPECT_LE(b->max.x, 1280.0f);
}

TEST(Shell, ATapOnTheMenuGrassDropsASoldierAtTheGroundPointTurnedAtRandom) {
    ShellWorld w("menu");
    w.Frames(1);
    auto& ui = engine::ui::UiSystem::Of(w.scene);
    std::vector<float> yaws;
    for (const glm::vec3 at : {glm::vec3(-6.0f, 0.0f, -3.0f), glm::vec3(7.0f, 0.0f, 2.5f)}) {
        // The ground point is projected to the screen and tapped there, so the drop has to find
        // the same point again. The 0.05 allowance below covers the rounding of that round trip.
        const auto screen = ui.WorldToScreen(at);
        ASSERT_TRUE(screen);
        ui.PointerDown(*screen);
        ui.PointerUp(*screen);
        engine::GameObject* dropped = nullptr;
        // Each match overwrites the one before, so the last one visited is kept. After the second
        // tap two soldiers stand, and the position check needs the newer one, which must therefore
        // be visited last.
        w.scene.ForEachObject([&](engine::GameObject& o) {
            if (o.Name() == "Dropped Soldier") dropped = &o;
        });
        ASSERT_NE(dropped, nullptr);
        const glm::vec3 p = dropped->GetTransform().Position();
        EXPECT_NEAR(p.x, at.x, 0.05f);
        // The height is compared exactly: the soldier is put on the ground plane itself, not near
        // it.
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_NEAR(p.z, at.z, 0.05f);
        // Turned about the vertical axis only.
        const glm::vec3 up = dropped->GetTransform().Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
        // Pitch or roll would tilt the up vector and bring its y below 1; a turn about the
        // vertical leaves it at 1.
        EXPECT_NEAR(up.y, 1.0f, 1e-4f);
        yaws.push_back(dropped->GetTransform().EulerAngles().y);
    }
    EXPECT_EQ(w.Count("Dropped Soldier"), 2);
    // Equal yaws would mean one fixed turn instead of a new one for each drop.
    EXPECT_NE(yaws[0], yaws[1]);
    // A tap on a button drops nothing.
    w.Click("Battle Button");
    // Counted before any frame runs, so the scene change the button asks for has not yet removed
    // the two soldiers.
    EXPECT_EQ(w.Count("Dropped Soldier"), 2);
}

TEST(Shell, TheSystemPageAndItsOpenerFitPhoneAndDesktopScreens) {
    // The phone screen is the tight case: only 390 high, and about 2.16 to 1 in shape where the
    // desktop screens are 1.78 to 1.
    for (const glm::vec2 screen : {glm::vec2(844, 390), glm::vec2(1280, 720), glm::vec2(1920, 1080)}) {
        ShellWorld w("battle");
        // Set before the first frame and the first click, so that layout and tap position both use
        // this size.
        engine::Display::Of(w.scene).screenSize = screen;
        w.Frames(1);
        w.Click("System Page Opener");
        auto& ui = engine::ui::UiSystem::Of(w.scene);
        for (const char* name : {"System Page Opener", "System Page", "System Page Close", "Map Material Button",
                                 "Shadow Button", "Menu Button", "Exit Button"}) {
            const auto r = ui.ScreenRect(*w.scene.FindByName(name));
            ASSERT_TRUE(r.has_value()) << name;
            EXPECT_GE(r->min.x, 0.0f) << name << " at " << screen.x;
            EXPECT_GE(r->min.y, 0.0f) << name << " at " << screen.x;
            EXPECT_LE(r->max.x, screen.x) << name << " at " << screen.x;
            EXPECT_LE(r->max.y, screen.y) << name << " at " << screen.x;
        }
    }
}

TEST(Shell, AGroundIndexSetBelowZeroStartsTheCycleOverInsteadOfReadingBeforeTheList) {
    ShellWorld w("battle");
    w.Frames(1);
    auto* looks = w.scene.FindByName("Ground")->GetComponent<control::TerrainMaterialSet>();
    ASSERT_NE(looks, nullptr);
    // One step on from -3 is -2, still before the first material, so adding one is not enough. The
    // index has to land on 0, whose material is mud, as in the tap cycle.
    looks->TheMaterialIndex = -3;
    looks->ResetTheMaterial();
    EXPECT_EQ(looks->TheMaterialIndex, 0);
    EXPECT_EQ(w.scene.FindByName("Ground")->GetComponent<engine::GroundRenderer>()->material.name, "mud");
}
