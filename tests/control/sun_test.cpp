// The day-night clock: ticks of 0.1 degree in single precision with halves to
// even, the day count at midnight, the wrap at 360, at most one tick a frame,
// the two stops, and the time of day it writes.
#include <gtest/gtest.h>

#include "control/sun.h"
#include "control_test_world.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "scene/battle_clock.h"
#include "scene/scene_check.h"
#include "engine/ui/text.h"
#include "ui/clock_panel.h"

namespace {

using control::Sun;
namespace SunFlag = control::SunFlag;
namespace SunFloat = control::SunFloat;

constexpr float kFrame = 1.0f / 60.0f;

// A scene with nothing but a clock in it, built through the same CreateSun that the refusal test
// calls. Tests choose the start angle and tick period and then advance it frame by frame.
struct Clock {
    engine::Scene scene{1};
    Sun* sun = nullptr;

    Clock(float angle, float tickPeriod) {
        // The name before :: is looked up among namespaces and types only, so scene:: still means
        // the namespace although the struct has a member called scene.
        scene::SunSettings settings;
        settings.startAngle = angle;
        settings.tickPeriod = tickPeriod;
        // A text no clock would write, so a test can tell whether the first tick has replaced it.
        settings.startText = "scene text";
        scene::CreateSun(scene, settings);
        // The pointer belongs to the scene held in this struct and stays valid only as long as
        // that scene keeps the object.
        sun = scene.FindComponentWithTag<Sun>(control::kSunSystemTag);
    }
    float Angle() const { return sun->Floats[SunFloat::SunAngle]; }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) scene.Step(dt);
    }
};

TEST(Sun, TimeOfDayOfAngles) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "06:00"}, {0.2f, "06:00"}, {0.3f, "06:01"},  {90.0f, "12:00"},
        {180.0f, "18:00"}, {270.0f, "00:00"}, {359.9f, "05:59"}, {30.0f, "08:00"},
    };
    for (const auto& [angle, text] : cases) EXPECT_EQ(control::TimeOfDay(angle), text) << angle;
}

// Each row makes a single tick from its own start angle and checks angle, day and time together.
// The day goes up on reaching 270 degrees, which is midnight, and not at the wrap from 360 to 0,
// which is six in the morning.
TEST(Sun, TicksRoundInSinglePrecisionCountDaysAtMidnightAndWrapAt360) {
    struct Case {
        float from, to;
        int days;
        const char* time;
    };
    const Case cases[] = {
        {10.25f, 10.4f, 1, "06:41"},  // 10.35 * 10 is exactly 103.5 in single precision: to the even 104
        {269.9f, 270.0f, 2, "00:00"},
        {359.9f, 0.0f, 1, "06:00"},  // 360 becomes 0 without a day
        {89.9f, 90.0f, 1, "12:00"},
    };
    for (const Case& c : cases) {
        // With a period of 0 a tick falls due in each frame, so one frame makes exactly one step
        // of 0.1 degree.
        Clock clock(c.from, 0.0f);
        clock.Frames(1);  // starts, and with no period ticks in the same frame
        EXPECT_FLOAT_EQ(clock.Angle(), c.to) << c.from;
        // The line above accepts a few units in the last place; this one asks for the very same
        // float, which shows that the angle is rounded back to a tenth and doesn't gather error.
        EXPECT_EQ(clock.Angle(), c.to) << c.from;
        EXPECT_EQ(clock.sun->Days, c.days) << c.from;
        EXPECT_EQ(clock.sun->TimeText, c.time) << c.from;
    }
}

// 10.15 + 0.1 is exactly 10.25 in single precision, and 102.5 goes to the even
// 102; rounding halves up would give 10.3 (06:41).
TEST(Sun, AnExactHalfAtTheTickGoesToTheEvenNeighbour) {
    Clock clock(10.15f, 0.0f);
    clock.Frames(1);
    // 10.2 degrees is 40.8 minutes, cut to 40, so the wrong rounding would show in the time as
    // well as in the angle.
    EXPECT_EQ(clock.Angle(), 10.2f);
    EXPECT_EQ(clock.sun->TimeText, "06:40");
}

TEST(Sun, NothingChangesBeforeTheFirstTickAndTheObjectTurnsAtIt) {
    Clock clock(45.0f, 1.0f);
    clock.Frames(59);
    EXPECT_EQ(clock.sun->TimeText, "scene text");
    EXPECT_EQ(clock.Angle(), 45.0f);
    // The 61st frame is past the full second but far from the next tick, so exactly one step has
    // been made.
    clock.Frames(2);
    EXPECT_EQ(clock.Angle(), 45.1f);
    // The clock angle is the turn about x, while y stays at 270. The comparison allows a small
    // difference because the angles are read back from the object's transform.
    const glm::vec3 turned = clock.sun->GetTransform().EulerAngles();
    EXPECT_NEAR(turned.x, 45.1f, 1e-3f);
    EXPECT_NEAR(turned.y, 270.0f, 1e-3f);
}

// Time beyond one period in a frame is not made up for by further ticks, so the clock runs slower
// than its period when frames are long.
TEST(Sun, AtMostOneTickAFrame) {
    // Some 16 periods of 0.001 s fit into one frame, yet ten frames give ten ticks, or 1.0 degree.
    Clock fast(0.0f, 0.001f);
    fast.Frames(10);
    EXPECT_FLOAT_EQ(fast.Angle(), 1.0f);
    // A frame of 2 s covers eight periods of 0.25 s; five such frames still move the angle by just
    // 5 * 0.1 = 0.5.
    Clock slowFrames(0.0f, 0.25f);
    slowFrames.Frames(5, 2.0f);  // frames much longer than the period
    EXPECT_FLOAT_EQ(slowFrames.Angle(), 0.5f);
}

// The clock's rate at 60 frames a second: the float leftovers of whole frames never add a frame.
TEST(Sun, ATickTakesExactlyItsPeriodInWholeFrames) {
    struct Case {
        float period;
        int framesPerTick;
    };
    // The frame counts are the period times 60, for example 0.25 * 60 = 15. A countdown in floats
    // can end slightly above zero after that many frames, and such a leftover must not delay the
    // tick by a frame.
    for (const Case c : {Case{0.25f, 15}, Case{1.0f, 60}, Case{0.5f, 30}, Case{0.1f, 6}}) {
        Clock clock(0.0f, c.period);
        // Twenty ticks in a row give small errors the chance to add up. Both sides of each tick
        // are checked: one frame early the angle must still be the old one, and a frame later the
        // new one.
        for (int tick = 1; tick <= 20; ++tick) {
            clock.Frames(c.framesPerTick - 1);
            EXPECT_NEAR(clock.Angle(), 0.1f * (tick - 1), 1e-4f) << c.period << " tick " << tick << ": not yet";
            clock.Frames(1);
            EXPECT_NEAR(clock.Angle(), 0.1f * tick, 1e-4f) << c.period << " tick " << tick;
        }
    }
}

TEST(Sun, APeriodOfOneSecondAdvancesTheTimeBy04MinutesASecond) {
    Clock clock(0.0f, 1.0f);
    // 9000 frames are 150 ticks of 0.1 degree. The resulting 15 degrees are 60 minutes at four
    // minutes a degree, hence 07:00.
    clock.Frames(60 * 150);  // 150 s
    EXPECT_NEAR(clock.Angle(), 15.0f, 1e-4f);
    EXPECT_EQ(clock.sun->TimeText, "07:00");
}

TEST(Sun, ADayOf3600TicksLasts900SecondsAt60Fps) {
    Clock clock(0.0f, 0.25f);
    // A tick takes 15 frames, so 3600 ticks take 54000. One frame short of that, 3599 ticks have
    // been made and the angle is 359.9.
    clock.Frames(900 * 60 - 1);
    EXPECT_NEAR(clock.Angle(), 359.9f, 1e-3f);
    EXPECT_EQ(clock.sun->TimeText, "05:59");
    EXPECT_EQ(clock.sun->Days, 2);  // midnight has passed
    clock.Frames(1);
    EXPECT_EQ(clock.Angle(), 0.0f);
    EXPECT_EQ(clock.sun->TimeText, "06:00");
}

// The pause and the button have separate flags, so lifting one must not start the clock while the
// other still holds it.
TEST(Sun, RunsOnlyWhileNeitherThePauseNorTheButtonHoldsIt) {
    Clock clock(0.0f, 0.5f);
    // Gets the clock started before the countdown is noted, so the saved value is that of a
    // running clock.
    clock.Frames(1);
    const float countdown = clock.sun->Floats[SunFloat::TickCountdown];
    clock.sun->Boolean[SunFlag::ClockFrozen] = true;
    clock.sun->Boolean[SunFlag::SunStopped] = true;
    // Two seconds are four full periods, enough for ticks to show if a stop failed.
    clock.Frames(120);
    EXPECT_EQ(clock.Angle(), 0.0f);
    EXPECT_EQ(clock.sun->Floats[SunFloat::TickCountdown], countdown) << "the countdown holds too";
    clock.sun->Boolean[SunFlag::ClockFrozen] = false;
    clock.Frames(120);
    EXPECT_EQ(clock.Angle(), 0.0f) << "still stopped by the button";
    clock.sun->Boolean[SunFlag::SunStopped] = false;
    // Half a second is one period. Since the countdown was kept through the stops, one tick is due
    // in this time and a second is not.
    clock.Frames(30);
    EXPECT_FLOAT_EQ(clock.Angle(), 0.1f);
}

TEST(Sun, AStartAngleOutside0To360IsRefused) {
    // The range takes in 0 and leaves out 360, which the clock itself wraps to 0. The values lie
    // just below it, on its upper end and a full turn beyond.
    for (float angle : {-0.1f, 360.0f, 720.0f}) {
        engine::Scene scene(1);
        scene::SunSettings settings;
        settings.startAngle = angle;
        EXPECT_THROW(scene::CreateSun(scene, settings), scene::SceneGapError) << angle;
        // A refusal must leave the scene without a clock object, so a caller that catches the
        // error finds nothing half built.
        EXPECT_EQ(scene.FindWithTag(control::kSunSystemTag), nullptr);
    }
    EXPECT_TRUE(scene::SunGaps({}).empty());
}

}  // namespace

namespace {

// Checks the tint by alpha and by which of red and blue is stronger, not by exact colors, so the
// shades can be adjusted within these limits. The angles stand for 12:00, 08:00, 18:00 and 00:00.
TEST(SunTint, ClearByDayWarmAtDuskDarkAtNight) {
    EXPECT_EQ(ui::SunTintColor(90.0f).a, 0.0f);
    EXPECT_EQ(ui::SunTintColor(30.0f).a, 0.0f);
    const engine::Color dusk = ui::SunTintColor(180.0f);
    EXPECT_GT(dusk.a, 0.1f);
    EXPECT_GT(dusk.r, dusk.b);
    const engine::Color night = ui::SunTintColor(270.0f);
    EXPECT_GT(night.a, 0.4f);
    EXPECT_GT(night.b, night.r);
}

}  // namespace

namespace {

TEST(ClockLabels, TheButtonStopsTheClockAndTheLabelsShowTimeAndDay) {
    Clock clock(269.8f, 0.0f);
    engine::GameObject& button = clock.scene.CreateObject("Sun Button");
    auto& time = button.AddComponent<engine::ui::Text>();
    button.AddComponent<ui::TextGetGameTime>().TheType = ui::TextGetGameTime::TextType::Time;
    auto& sunButton = button.AddComponent<ui::SunButton>();
    // The button colors whatever label it is given. Here that is the Text on its own object, which
    // the time label also fills, so one object shows both the time and the stop.
    sunButton.TheText = &time;
    // Entry 0 is used while the clock is stopped and entry 1 while it runs.
    sunButton.TheColor = {engine::Color(1, 0, 0, 1), engine::Color(1, 1, 1, 1)};
    engine::GameObject& dayLabel = clock.scene.CreateObject("Day");
    auto& day = dayLabel.AddComponent<engine::ui::Text>();
    dayLabel.AddComponent<ui::TextGetGameTime>().TheType = ui::TextGetGameTime::TextType::Day;

    clock.Frames(2);  // 269.9, then 270: midnight of the first day
    EXPECT_EQ(time.text, "00:00");
    EXPECT_EQ(day.text, "2");
    EXPECT_EQ(time.color, engine::Color(1, 1, 1, 1));

    sunButton.OnPointerClick({});
    // With a period of 0 these three frames would move a running clock to 270.3.
    clock.Frames(3);
    EXPECT_TRUE(clock.sun->Boolean[SunFlag::SunStopped]);
    EXPECT_EQ(clock.Angle(), 270.0f);
    EXPECT_EQ(time.color, engine::Color(1, 0, 0, 1));
    // The same click starts the clock again, and it goes on from the angle where it stopped.
    sunButton.OnPointerClick({});
    clock.Frames(1);
    EXPECT_FLOAT_EQ(clock.Angle(), 270.1f);
}

// Until the first tick the label shows the clock's text as the scene left it.
TEST(ClockLabels, TheTimeLabelShowsTheClocksText) {
    Clock clock(45.0f, 1.0f);
    engine::GameObject& o = clock.scene.CreateObject("Time");
    auto& time = o.AddComponent<engine::ui::Text>();
    o.AddComponent<ui::TextGetGameTime>().TheType = ui::TextGetGameTime::TextType::Time;
    clock.Frames(30);
    EXPECT_EQ(time.text, "scene text");
    // 62 frames in all, two more than the tick needs, which leaves the label time to take over the
    // new text.
    clock.Frames(32);
    EXPECT_EQ(time.text, "09:00");  // 45.1 degrees: 180.4 minutes after 06:00
}

TEST(ClockLabels, TheButtonSoundsAtEveryTap) {
    // The full control scene is used because it counts the sound calls. It has no clock before the
    // next line adds one for the button to stop.
    control_tests::ControlWorld w;
    scene::CreateSun(w.scene, scene::SunSettings{});
    engine::GameObject& o = w.scene.CreateObject("Clock Button");
    auto& label = o.AddComponent<engine::ui::Text>();
    auto& button = o.AddComponent<ui::SunButton>();
    button.TheText = &label;
    // Runs the new objects through a frame before the first click.
    w.Frames(1);
    Sun& sun = *w.scene.FindComponentWithTag<Sun>(control::kSunSystemTag);
    for (bool stopped : {true, false}) {
        // The count is taken anew before each click, so the check is for one more sound and
        // doesn't depend on what was played earlier. Stopping and starting both have to sound.
        const int sets = w.Count("UIAudio.set");
        button.OnPointerClick({});
        EXPECT_EQ(w.Count("UIAudio.set"), sets + 1);
        EXPECT_EQ(bool(sun.Boolean[SunFlag::SunStopped]), stopped);
    }
}

}  // namespace
