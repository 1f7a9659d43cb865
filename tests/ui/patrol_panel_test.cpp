// The patrol settings page: step and clamp rules, the switches and their
// pages, the texts, custom points and the new-leg button.
#include <gtest/gtest.h>

#include <functional>

#include "settings_world.h"
#include "ui/panel_colors.h"
#include "ui/patrol_buttons.h"
#include "ui/patrol_texts.h"
#include "units/bot_patrol.h"

namespace {

using ui_tests::SettingsWorld;
namespace P = control::PatrolSlot;
using units::BotFaction;
using units::BotType;

// Each test starts with the page open and its scripts started.
struct PatrolPanel : SettingsWorld {
    PatrolPanel() { Open("Patrol Settings Page Opener"); }
    // Runs a frame after the click, so that the faction's page has been updated before a test
    // reads or presses anything on it.
    void Tab(const char* faction) {
        Click(std::string("Patrol Tab ") + faction);
        Frames(1);
    }
};

// The interval stays within 1 to 600 and the range within 1 to 100, with steps of 1 or 5. A step
// past a limit lands on the limit: 598 + 5 gives 600, and 3 - 5 gives 1.
TEST(PatrolPanel, StepButtonsActOnPressAndStopAtTheirLimits) {
    const struct {
        const char* tab;
        const char* button;
        // A setting has one slot per faction, counted from its base: GUR + 0, APR + 1, PSA + 2,
        // Zombie + 3.
        int slot;
        float start;
        bool by5;
        // The values after the first and after the second press.
        float once, twice;
    } cases[] = {
        {"GUR", "Patrol GUR Interval -", P::PatrolInterval, 1, false, 1, 1},
        {"GUR", "Patrol GUR Interval -", P::PatrolInterval, 2, false, 1, 1},
        {"GUR", "Patrol GUR Interval +", P::PatrolInterval, 600, true, 600, 600},
        {"GUR", "Patrol GUR Interval +", P::PatrolInterval, 7, true, 12, 17},
        {"PSA", "Patrol PSA Interval -", P::PatrolInterval + 2, 20, true, 15, 10},
        {"APR", "Patrol APR Interval +", P::PatrolInterval + 1, 598, true, 600, 600},
        {"APR", "Patrol APR Interval -", P::PatrolInterval + 1, 3, true, 1, 1},
        {"PSA", "Patrol PSA Range +", P::PatrolRange + 2, 10, false, 11, 12},
        {"PSA", "Patrol PSA Range +", P::PatrolRange + 2, 97, true, 100, 100},
        {"Zombie", "Patrol Zombie Range +", P::PatrolRange + 3, 10, true, 15, 20},
        {"Zombie", "Patrol Zombie Range -", P::PatrolRange + 3, 7, true, 2, 1},
    };
    for (const auto& c : cases) {
        PatrolPanel w;
        w.Tab(c.tab);
        // The step size and the start value are written straight into the slots, so a row does not
        // depend on other buttons.
        w.patrol->TheBoolean[P::MultAdd] = c.by5;
        w.patrol->TheFloats[c.slot] = c.start;
        w.PressOn(c.button);
        // Read while the pointer is still down, which proves that the press makes the change.
        EXPECT_EQ(w.patrol->TheFloats[c.slot], c.once) << c.button << " from " << c.start;
        w.ReleaseOn(c.button);
        w.PressOn(c.button);
        w.ReleaseOn(c.button);
        // By now two presses and two releases have happened. From 7 in steps of 5 that must give
        // 17; a release that also stepped would go beyond it.
        EXPECT_EQ(w.patrol->TheFloats[c.slot], c.twice) << c.button << " from " << c.start;
    }
}

// Full speed is a flag and answers to Switch, while interval and range are numbers and answer to
// Add and Reduce. Crossed pairs must leave both tables as they are.
TEST(PatrolPanel, OnlyMatchingChangeKindsAct) {
    PatrolPanel w;
    w.Tab("APR");
    w.PressOn("Patrol APR Full Speed");
    // Checked before the release, since this flag also changes on the press.
    EXPECT_TRUE(w.patrol->TheBoolean[P::FullSpeedSwitch + 1]);
    w.ReleaseOn("Patrol APR Full Speed");

    using B = ui::PatrolSystemDataSetButton;
    auto& b = w.scene.CreateObject("Odd Patrol Button").AddComponent<B>();
    w.Frames(1);
    // Copies taken after the full speed press above, so that its change belongs to the expected
    // state.
    const std::vector<float> floats = w.patrol->TheFloats;
    const std::vector<bool> flags = w.patrol->TheBoolean;
    const std::pair<B::SetType, B::ChangeType> odd[] = {{B::SetType::FullSpeedSwitch, B::ChangeType::Add},
                                                        {B::SetType::FullSpeedSwitch, B::ChangeType::Reduce},
                                                        {B::SetType::PatrolInterval, B::ChangeType::Switch},
                                                        {B::SetType::PatrolRange, B::ChangeType::Switch}};
    for (auto [type, change] : odd) {
        b.TheSetType = type;
        b.TheChangeType = change;
        // A played sound adds one object to the scene. No frame runs between this count and the
        // check, so nothing else can change the number.
        const size_t objects = w.scene.ObjectCount();
        b.OnPointerDown({});
        EXPECT_EQ(w.scene.ObjectCount(), objects + 1);  // the sound still plays
        // After every press: two toggles in a row would cancel out.
        EXPECT_EQ(w.patrol->TheFloats, floats) << static_cast<int>(type) << ", " << static_cast<int>(change);
        EXPECT_EQ(w.patrol->TheBoolean, flags) << static_cast<int>(type) << ", " << static_cast<int>(change);
    }
}

TEST(PatrolPanel, TextsShowTheSettings) {
    PatrolPanel w;
    // The texts are refreshed by their scripts in a frame, so a frame comes before the reads here
    // and after the later changes to the slots.
    w.Frames(1);
    EXPECT_EQ(w.TextOf("Patrol GUR Data").text,
              "GUR 巡逻间隔 (秒) 7\n\n\n\n\nGUR 巡逻半径 (格) 10\n\n\n\n\nGUR 全速巡逻 关闭");
    EXPECT_EQ(w.TextOf("Patrol GUR Mode").text, "GUR 巡逻模式 随机");
    w.Tab("Zombie");
    // A fraction shows that the text keeps the decimal: 12.5, where the default above is a plain
    // 7.
    w.patrol->TheFloats[P::PatrolInterval + 3] = 12.5f;
    w.patrol->TheBoolean[P::FullSpeedSwitch + 3] = true;
    w.Click("Patrol Zombie Mode Switch");
    EXPECT_TRUE(w.patrol->TheBoolean[P::FixedPointPatrol + 3]);
    w.Frames(2);  // the fixed-point page shows, then its scripts start
    EXPECT_EQ(w.TextOf("Patrol Zombie Data").text,
              "Zombie 巡逻间隔 (秒) 12.5\n\n\n\n\nZombie 巡逻半径 (格) 10\n\n\n\n\nZombie 全速巡逻 开启");
    EXPECT_EQ(w.TextOf("Patrol Zombie Mode").text, "Zombie 巡逻模式 定点");
    // The mode switch exchanges the two pages, so both are checked.
    EXPECT_FALSE(w.IsShown("Patrol Zombie Random Page"));
    EXPECT_TRUE(w.IsShown("Patrol Zombie Fixed Page"));
    EXPECT_EQ(w.TextOf("Patrol Zombie Point Mode").text, "Zombie 定点模式 随机使用");
    EXPECT_EQ(w.TextOf("Patrol Zombie Point Mode Note").text, "AI 将随机使用一个已指定的点，并以此点为中心进行随机巡逻");
    w.Click("Patrol Zombie Point Mode Switch");
    EXPECT_TRUE(w.patrol->TheBoolean[P::UseNearestPoint + 3]);
    // A faction has four points, so Zombie, faction 3, owns 12 to 15 and its point 1 is 3 × 4 + 0
    // = 12.
    w.patrol->TheBoolean[P::PointSet + 12] = true;
    // Two ties of the rounding to one decimal: 12.25 shows as 12.2 and 12.75 as 12.8. The height
    // is left out of the text.
    w.patrol->TheCustomPoints[12] = {12.25f, 0.0f, 12.75f};
    w.patrol->TheCustomPoints[13] = {1.0f, 0.0f, 1.0f};  // not set: not shown
    w.Frames(1);
    EXPECT_EQ(w.TextOf("Patrol Zombie Point Mode").text, "Zombie 定点模式 使用最近");
    EXPECT_EQ(w.TextOf("Patrol Zombie Point Mode Note").text,
              "AI 将优先使用距离自身最近的一个已指定的点，并以此点为中心进行随机巡逻");
    EXPECT_EQ(w.TextOf("Patrol Zombie Points").text,
              "Point 1 (12.2,12.8)\n\nPoint 2 未指定\n\nPoint 3 未指定\n\nPoint 4 未指定");
    w.Click("Patrol Step By 5");
    w.Frames(1);
    EXPECT_EQ(w.TextOf("Patrol Step By 5").color, ui::kStepBy5Color);
}

// A pending setting is a waiting flag plus two indexes, one for the point and one for its flag.
// Clearing a point resets the point alone, so the setting survives and the next tap still fills
// it.
TEST(PatrolPanel, CustomPointTakesTheLastTapAndClearingWhilePendingKeepsTheSetting) {
    PatrolPanel w;
    w.Tab("PSA");
    w.Click("Patrol PSA Mode Switch");
    w.Frames(2);
    w.Click("Patrol PSA Point 2 Set");
    EXPECT_FALSE(w.Shown(units::DataUI::PatrolSettingsPage));
    EXPECT_TRUE(w.LayerCatches());
    // Point 2 of PSA is 2 × 4 + 1 = 9, and 19 is the slot of its PointSet flag.
    EXPECT_EQ(w.patrol->TheInts[P::PendingPointIndex], 9);
    EXPECT_EQ(w.patrol->TheInts[P::PendingFlagIndex], 19);
    w.Tap(3.0f, 4.0f);
    EXPECT_TRUE(w.patrol->TheBoolean[P::PointSet + 9]);
    EXPECT_TRUE(w.Shown(units::DataUI::PatrolSettingsPage));
    // The setting ends with nothing pending.
    EXPECT_FALSE(w.patrol->TheBoolean[P::WaitingForPoint]);
    EXPECT_EQ(w.patrol->TheInts[P::PendingPointIndex], 0);
    EXPECT_EQ(w.patrol->TheInts[P::PendingFlagIndex], 0);
    // Kept to prove below that the second tap replaces this position.
    const glm::vec3 first = w.patrol->TheCustomPoints[9];

    w.Click("Patrol PSA Point 2 Set");
    // Called directly because the page with its clear button is hidden while a tap is awaited.
    w.patrol->ClearCustomPoint(19, 9);  // a clear while the setting is pending
    EXPECT_FALSE(w.patrol->TheBoolean[P::PointSet + 9]);
    w.Tap(-6.0f, 2.0f);
    EXPECT_TRUE(w.patrol->TheBoolean[P::PointSet + 9]);
    EXPECT_NE(w.patrol->TheCustomPoints[9], first);
    // The tap may miss by up to half a unit in x, but the height must be exactly 0.
    EXPECT_NEAR(w.patrol->TheCustomPoints[9].x, -6.0f, 0.5f);
    EXPECT_EQ(w.patrol->TheCustomPoints[9].y, 0.0f);

    w.Click("Patrol PSA Point 2 Clear");
    EXPECT_FALSE(w.patrol->TheBoolean[P::PointSet + 9]);
    // Clearing zeroes the position as well as the flag.
    EXPECT_EQ(w.patrol->TheCustomPoints[9], glm::vec3(0.0f));
    // Clearing an unset point leaves it unset.
    w.Click("Patrol PSA Point 4 Clear");  // never set
    EXPECT_FALSE(w.patrol->TheBoolean[P::PointSet + 11]);
}

// The close and the main button end an awaited patrol point without a point.
TEST(PatrolPanel, CloseAndMainEndPointSettingWithoutAPoint) {
    for (const char* button : {"Mode Close Button", "Main Control Button"}) {
        // The first button ends the setting, so the second needs a world of its own.
        PatrolPanel w;
        w.Tab("PSA");
        w.Click("Patrol PSA Mode Switch");
        w.Frames(2);
        w.Click("Patrol PSA Point 2 Set");
        // Stops the test if nothing is pending, since the checks after the click would then pass
        // without proving anything.
        ASSERT_TRUE(w.patrol->TheBoolean[P::WaitingForPoint]);
        w.Click(button);
        EXPECT_FALSE(w.patrol->TheBoolean[P::WaitingForPoint]) << button;
        EXPECT_EQ(w.patrol->TheInts[P::PendingPointIndex], 0) << button;
        EXPECT_EQ(w.patrol->TheInts[P::PendingFlagIndex], 0) << button;
        // A point that arrives late is refused: the call returns false and the flag stays off.
        EXPECT_FALSE(w.patrol->SetCustomPoint({3.0f, 0.0f, 4.0f})) << button;
        EXPECT_FALSE(w.patrol->TheBoolean[P::PointSet + 9]) << button;
    }
}

TEST(PatrolPanel, ButtonsOfNoFactionOnlyPlayTheirSound) {
    PatrolPanel w;
    // A living unit gives the new-leg button a timer that it could wrongly reset.
    units::BotBase& unit =
        *w.scene.Instantiate(*w.waves->TheBots[0], glm::vec3(0.0f)).GetComponent<units::BotBase>();
    engine::GameObject& o = w.scene.CreateObject("Buttons Of No Faction");
    auto& data = o.AddComponent<ui::PatrolSystemDataSetButton>();
    // The factions are 0 to 3, so 4 is the first value outside them. Added to the base of a
    // setting, it would reach the slot after that setting's four.
    data.Faction = static_cast<ui::PatrolSystemDataSetButton::SetFaction>(4);
    auto& mode = o.AddComponent<ui::PatrolSystemModeChangeButton>();
    mode.Faction = static_cast<ui::PatrolSystemModeChangeButton::TheFaction>(4);
    auto& pointMode = o.AddComponent<ui::PatrolSystemPointModeChangeButton>();
    pointMode.Faction = static_cast<ui::PatrolSystemPointModeChangeButton::TheFaction>(4);
    auto& newLeg = o.AddComponent<ui::PatrolSystemTimerResetButton>();
    newLeg.Faction = static_cast<ui::PatrolSystemTimerResetButton::TheFaction>(4);
    w.Frames(1);
    // Set after the frame, so that no update of the unit can move the timer before it is compared.
    unit.Floats[units::BotFloat::PatrolTimer] = 50.0f;
    const std::vector<float> floats = w.patrol->TheFloats;
    const std::vector<bool> flags = w.patrol->TheBoolean;
    // The handlers are called directly, the step button by its press and the others by their
    // click.
    const std::pair<const char*, std::function<void()>> taps[] = {
        {"interval", [&] { data.OnPointerDown({}); }},
        {"fixed-point mode", [&] { mode.OnPointerClick({}); }},
        {"nearest-point mode", [&] { pointMode.OnPointerClick({}); }},
        {"new leg", [&] { newLeg.OnPointerClick({}); }},
    };
    for (const auto& [what, tap] : taps) {
        const size_t objects = w.scene.ObjectCount();
        tap();
        EXPECT_EQ(w.scene.ObjectCount(), objects + 1) << what << ": the sound plays";
        EXPECT_EQ(w.patrol->TheFloats, floats) << what;
        EXPECT_EQ(w.patrol->TheBoolean, flags) << what;
        EXPECT_EQ(unit.Floats[units::BotFloat::PatrolTimer], 50.0f) << what;
    }
}

// A new leg sets the patrol timer to 0, and does so just for units of the button's faction that
// are not frozen.
TEST(PatrolPanel, NewLegButtonLeavesFrozenAndOtherFactionsAlone) {
    PatrolPanel w;
    auto place = [&](BotFaction f) -> units::BotBase& {
        // Prefab 0 serves GUR and prefab 2 stands for the other faction used here, APR.
        auto& b = *w.scene.Instantiate(*w.waves->TheBots[f == BotFaction::GUR ? 0 : 2], glm::vec3(0.0f))
                       .GetComponent<units::BotBase>();
        return b;
    };
    units::BotBase& free = place(BotFaction::GUR);
    units::BotBase& frozen = place(BotFaction::GUR);
    units::BotBase& other = place(BotFaction::APR);
    w.Frames(1);
    // One common value makes a reset visible in any of the three, and it is written after the
    // frame that starts their scripts.
    for (units::BotBase* b : {&free, &frozen, &other}) b->Floats[units::BotFloat::PatrolTimer] = 50.0f;
    frozen.EnterFrozen();
    w.Click("Patrol GUR New Leg");
    EXPECT_EQ(w.Count("UIAudio.sure"), 1);
    EXPECT_EQ(free.Floats[units::BotFloat::PatrolTimer], 0.0f);
    // Same faction as the free unit, so being frozen is the one thing that spares it.
    EXPECT_EQ(frozen.Floats[units::BotFloat::PatrolTimer], 50.0f);
    EXPECT_EQ(other.Floats[units::BotFloat::PatrolTimer], 50.0f);
}

}  // namespace
