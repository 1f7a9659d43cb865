// The wave settings page: step and clamp rules of the press buttons, the
// weight-slot table with APR's launcher quirk, the switches' labels, the
// texts, the instant wave and custom-point setting.
#include <gtest/gtest.h>

#include "scene/interface_settings.h"
#include "settings_world.h"
#include "ui/custom_point_buttons.h"
#include "ui/panel_colors.h"
#include "ui/wave_step_buttons.h"

namespace {

using ui_tests::SettingsWorld;
namespace S = control::AutoSpawnSlot;

// The page is open and its scripts have started when a test begins.
struct WavePanel : SettingsWorld {
    WavePanel() { Open("Auto Spawn Settings Page Opener"); }
    // Writes the slot itself, so a row can choose its step size without clicking the switch or
    // playing its sound.
    void SetStepBy5(bool on) { waves->TheBoolean[S::MultAdd] = on; }
};

// Counts, limits and weights step by 1 or 5, but the interval steps by 0.5 or 2. The bounds are 1
// to 100 for the count, 0.5 to 120 for the interval, 1 to 1000 for the limit and 0 to 100 for a
// weight. So 1.5 - 2 gives 0.5, 119.5 + 2 gives 120, and a weight of 3 - 5 gives 0.
TEST(WavePanel, StepButtonsActOnPressAndStopAtTheirLimits) {
    const struct {
        const char* button;
        bool ints;  // TheInts, else TheFloats
        // Count, interval and limit use a base plus the faction: GUR 0, APR 1, PSA 2, Zombie 3.
        // Weights follow no such formula, so those rows give the slot itself.
        int slot;
        // A float serves both tables. Rows for TheInts hold whole numbers, so the cast below loses
        // nothing.
        float start;
        bool by5;
        float once, twice;
    } cases[] = {
        {"Wave GUR SpawnCount +", true, S::SpawnCount, 4, false, 5, 6},
        {"Wave GUR SpawnCount +", true, S::SpawnCount, 98, true, 100, 100},
        {"Wave GUR SpawnCount +", true, S::SpawnCount, 10, true, 15, 20},
        {"Wave APR SpawnCount -", true, S::SpawnCount + 1, 3, true, 1, 1},
        {"Wave PSA SpawnInterval -", false, S::SpawnInterval + 2, 10, false, 9.5f, 9},
        {"Wave PSA SpawnInterval -", false, S::SpawnInterval + 2, 1.5f, true, 0.5f, 0.5f},
        {"Wave Zombie SpawnInterval +", false, S::SpawnInterval + 3, 119.5f, true, 120, 120},
        {"Wave APR SpawnInterval +", false, S::SpawnInterval + 1, 10, true, 12, 14},
        {"Wave Zombie CountLimit +", true, S::CountLimit + 3, 997, true, 1000, 1000},
        {"Wave GUR CountLimit -", true, S::CountLimit, 2, false, 1, 1},
        {"Wave PSA CountLimit -", true, S::CountLimit + 2, 20, true, 15, 10},
        {"Wave GUR Melee -", true, 4, 3, true, 0, 0},
        {"Wave GUR Melee -", true, 4, 1, false, 0, 0},
        {"Wave Zombie ZombieCoffin +", true, 14, 96, true, 100, 100},
        {"Wave PSA SniperRifle +", true, 39, 99, false, 100, 100},
        {"Wave APR Shotgun +", true, 16, 50, true, 55, 60},
        {"Wave Zombie ZombieShield -", true, 13, 50, true, 45, 40},
        // APR's launcher rifles are edited by its GrenadeLauncher buttons.
        {"Wave APR GrenadeLauncher +", true, 29, 4, false, 5, 6},
    };
    for (const auto& c : cases) {
        WavePanel w;
        w.SetStepBy5(c.by5);
        // Reads the slot anew at each call, so the same lambda serves the checks after the press
        // and after the release.
        auto value = [&]() -> float {
            return c.ints ? static_cast<float>(w.waves->TheInts[c.slot]) : w.waves->TheFloats[c.slot];
        };
        if (c.ints) w.waves->TheInts[c.slot] = static_cast<int>(c.start);
        else w.waves->TheFloats[c.slot] = c.start;
        // Playing a sound adds one object, which makes the object count a test for exactly one
        // sound.
        const size_t objects = w.scene.ObjectCount();
        w.PressOn(c.button);
        EXPECT_EQ(value(), c.once) << c.button << " from " << c.start;
        EXPECT_EQ(w.scene.ObjectCount(), objects + 1) << c.button << ": the set sound plays";
        w.ReleaseOn(c.button);  // the release and its click do nothing more
        EXPECT_EQ(value(), c.once) << c.button;
        // Counted again, because the first press has already added its sound object.
        const size_t beforeSecond = w.scene.ObjectCount();
        w.PressOn(c.button);
        EXPECT_EQ(w.scene.ObjectCount(), beforeSecond + 1) << c.button << ": the sound plays at the limit too";
        w.ReleaseOn(c.button);
        // From 98 in steps of 5 both presses give 100: the first is cut from 103 and the second
        // stays at the limit.
        EXPECT_EQ(value(), c.twice) << c.button << " from " << c.start;
    }
}

// WeightSlot turns a category and a faction into an index of TheInts, or -1 when that faction has
// no such weight.
TEST(WavePanel, WeightSlotsFollowTheTable) {
    using T = ui::AutoSpawnWeightButton::SetType;
    // Called without a button, so the table can be checked before any world exists.
    const auto slot = ui::AutoSpawnWeightButton::WeightSlot;
    EXPECT_EQ(slot(T::GrenadeLauncher, 0), 24);
    // APR's launcher category leads to 29 and its rifle grenade category to nothing. GUR and PSA
    // have a slot for both.
    EXPECT_EQ(slot(T::GrenadeLauncher, 1), 29);
    EXPECT_EQ(slot(T::RifleGrenade, 1), -1);
    EXPECT_EQ(slot(T::RifleGrenade, 2), 31);
    EXPECT_EQ(slot(T::BattleRifle, 1), 35);
    EXPECT_EQ(slot(T::AutoShotgun, 0), -1);
    EXPECT_EQ(slot(T::ZombieBoomerCoffin, 3), 23);
    EXPECT_EQ(slot(T::Melee, 3), -1);
    // A button without a slot plays its sound and changes nothing.
    WavePanel w;
    // A button made by hand can carry a pair that has no slot.
    auto& b = w.scene.CreateObject("APR RifleGrenade", nullptr).AddComponent<ui::AutoSpawnWeightButton>();
    w.Frames(1);
    b.Faction = ui::AutoSpawnWeightButton::SetFaction::APR;
    b.TheSetType = T::RifleGrenade;
    const std::vector<int> before = w.waves->TheInts;
    // The slot is -1 here, so the press must stop before using it as an index.
    b.OnPointerDown({});
    EXPECT_EQ(w.waves->TheInts, before);
}

// Every weight button edits the slot of the table for its faction and category,
// and a button whose faction has no such slot edits none.
TEST(WavePanel, EveryWeightButtonEditsItsOwnSlot) {
    using T = ui::AutoSpawnWeightButton::SetType;
    // By SetType, the slot of GUR, APR, PSA and Zombie (-1: none).
    const std::pair<T, std::array<int, 4>> table[] = {
        {T::Melee, {4, 6, 8, -1}},           {T::Shield, {5, 7, 9, -1}},
        {T::Shotgun, {15, 16, 17, -1}},      {T::AutoShotgun, {-1, 18, -1, -1}},
        {T::ZombieNormal, {-1, -1, -1, 10}}, {T::ZombieSpeediness, {-1, -1, -1, 11}},
        {T::ZombieBoomer, {-1, -1, -1, 12}}, {T::ZombieShield, {-1, -1, -1, 13}},
        {T::ZombieCoffin, {-1, -1, -1, 14}}, {T::SubMachineGun, {19, 20, 21, -1}},
        {T::ZombieBoomerShield, {-1, -1, -1, 22}}, {T::ZombieBoomerCoffin, {-1, -1, -1, 23}},
        {T::GrenadeLauncher, {24, 29, 25, -1}}, {T::AssaultRifle, {26, 27, 28, -1}},
        {T::RifleGrenade, {30, -1, 31, -1}}, {T::BattleRifle, {34, 35, 36, -1}},
        {T::SniperRifle, {37, 38, 39, -1}},
    };
    // One world and one button go through 17 categories × 4 factions, 68 presses in all.
    WavePanel w;
    auto& b = w.scene.CreateObject("Weight Button").AddComponent<ui::AutoSpawnWeightButton>();
    w.Frames(1);
    // The step by 5 is off in a new world, so a press adds exactly 1.
    b.TheChangeType = ui::AutoSpawnWeightButton::ChangeType::Add;
    for (const auto& [type, slots] : table) {
        for (int f = 0; f < 4; ++f) {
            b.TheSetType = type;
            b.Faction = static_cast<ui::AutoSpawnWeightButton::SetFaction>(f);
            // Copied anew before each press, so the sums of earlier presses stay in the expected
            // values. Comparing the whole table also catches a press that writes to a wrong slot.
            std::vector<int> expected = w.waves->TheInts;
            // With -1 nothing is raised, and the table must come out unchanged.
            if (slots[f] >= 0) ++expected[slots[f]];
            const int sets = w.Count("UIAudio.set");
            b.OnPointerDown({});
            EXPECT_EQ(w.waves->TheInts, expected) << "SetType " << static_cast<int>(type) << ", faction " << f;
            EXPECT_EQ(w.Count("UIAudio.set"), sets + 1) << "SetType " << static_cast<int>(type) << ", faction " << f
                                                       << ": the sound plays also without a slot";
        }
    }
}

// The texts are built from the slots in a frame, so a slot written by a test shows after the next
// one.
TEST(WavePanel, TextsShowTheSlots) {
    WavePanel w;
    w.Frames(1);
    EXPECT_EQ(w.TextOf("Wave APR Data").text, "生成数量 8\n\n\n\n\n生成间隔 10 秒\n\n\n\n\n数量限制 20");
    // The fraction must survive in the text, where the default 10 shows no decimal.
    w.waves->TheFloats[S::SpawnInterval + 1] = 119.5f;
    // APR's launcher rifle weight; its line in the weights text must change from the default to 7.
    w.waves->TheInts[29] = 7;
    w.Frames(1);
    EXPECT_EQ(w.TextOf("Wave APR Data").text, "生成数量 8\n\n\n\n\n生成间隔 119.5 秒\n\n\n\n\n数量限制 20");
    EXPECT_EQ(w.TextOf("Wave APR Weights").text,
              "生成权重\n\n近战单位 10\n\n持盾单位 5\n\n泵动霰弹枪 10\n\n自动霰弹枪 4\n\n冲锋枪 10\n\n突击步枪 12"
              "\n\n步枪下挂榴弹 7\n\n狙击步枪 5");
    EXPECT_EQ(w.TextOf("Wave Zombie Weights").text,
              "生成权重\n\n普通僵尸 11\n\n极速僵尸 7\n\n爆炸僵尸 3\n\n盾牌僵尸 9\n\n棺材僵尸 4\n\n爆炸盾牌僵尸 2"
              "\n\n爆炸棺材僵尸 1");
    EXPECT_EQ(w.TextOf("Wave GUR Weights").text,
              "生成权重\n\n近战单位 10\n\n持盾单位 5\n\n霰弹枪 10\n\n冲锋枪 10\n\n榴弹发射器 3\n\n突击步枪 11"
              "\n\n步枪下挂榴弹 3\n\n战斗步枪 7\n\n狙击步枪 4");
    EXPECT_EQ(w.TextOf("Wave PSA Weights").text,
              "生成权重\n\n近战单位 10\n\n持盾单位 5\n\n霰弹枪 10\n\n冲锋枪 10\n\n榴弹发射器 3\n\n突击步枪 11"
              "\n\n步枪下挂榴弹 3\n\n战斗步枪 7\n\n狙击步枪 4");

    w.waves->TheBoolean[S::PointSet + 0] = true;
    // Both coordinates are ties at one decimal and go to the even digit: 1786.2 and 880.8.
    w.waves->TheCustomPositions[0] = {1786.25f, 0.0f, 880.75f};
    w.waves->TheCustomPositions[1] = {5.0f, 0.0f, 5.0f};  // stored but not set
    // The points text belongs to the custom point page, which this mode brings up.
    w.waves->TheBoolean[S::CustomPointMode] = true;
    // The first frame shows the page and the second lets its newly started scripts fill in the
    // text.
    w.Frames(2);
    EXPECT_EQ(w.TextOf("Wave GUR Points").text, "Point 1 (1786.2,880.8)\n\nPoint 2 未指定\n\nPoint 3 未指定\n\nPoint 4 未指定");
}

// Each weight line reads its own slot: every slot holds its own index here.
TEST(WavePanel, EachWeightLineShowsItsOwnSlot) {
    WavePanel w;
    // The pending point index and the slot after it hold no weight, so they keep their values.
    for (int slot = 4; slot <= 39; ++slot)
        if (slot != S::PendingPointIndex && slot != S::PendingPointIndex + 1) w.waves->TheInts[slot] = slot;
    w.Frames(1);
    // The number on a line is the index it reads. A sniper line of GUR showing 38 instead of 37
    // would be reading APR's slot.
    const struct {
        const char* text;
        const char* shows;
    } cases[] = {
        {"Wave GUR Weights", "生成权重\n\n近战单位 4\n\n持盾单位 5\n\n霰弹枪 15\n\n冲锋枪 19\n\n榴弹发射器 24"
                             "\n\n突击步枪 26\n\n步枪下挂榴弹 30\n\n战斗步枪 34\n\n狙击步枪 37"},
        {"Wave APR Weights", "生成权重\n\n近战单位 6\n\n持盾单位 7\n\n泵动霰弹枪 16\n\n自动霰弹枪 18\n\n冲锋枪 20"
                             "\n\n突击步枪 27\n\n步枪下挂榴弹 29\n\n狙击步枪 38"},
        {"Wave PSA Weights", "生成权重\n\n近战单位 8\n\n持盾单位 9\n\n霰弹枪 17\n\n冲锋枪 21\n\n榴弹发射器 25"
                             "\n\n突击步枪 28\n\n步枪下挂榴弹 31\n\n战斗步枪 36\n\n狙击步枪 39"},
        {"Wave Zombie Weights", "生成权重\n\n普通僵尸 10\n\n极速僵尸 11\n\n爆炸僵尸 12\n\n盾牌僵尸 13\n\n棺材僵尸 14"
                                "\n\n爆炸盾牌僵尸 22\n\n爆炸棺材僵尸 23"},
    };
    for (const auto& c : cases) EXPECT_EQ(w.TextOf(c.text).text, c.shows) << c.text;
}

// A click changes the slot, and the label and its colour follow from the slot in the next frame.
// The slots are therefore checked before the frame and the texts after it.
TEST(WavePanel, SwitchLabelsFollowTheirSlotsWithinAFrame) {
    WavePanel w;
    w.Frames(1);
    // The starting state, which the clicks below turn round: waves off, PSA allowed, both areas
    // on, random points.
    EXPECT_EQ(w.TextOf("Wave Switch").text, "自动波次: OFF");
    EXPECT_EQ(w.TextOf("Wave PSA Allowed").text, "允许部署: ON");
    EXPECT_EQ(w.TextOf("Wave PSA Allowed").color, ui::kSwitchOnColor);
    EXPECT_EQ(w.TextOf("Wave Left Area").text, "左翼房区部署: ON");
    EXPECT_EQ(w.TextOf("Wave Mode").text, "随机点位");
    EXPECT_TRUE(w.IsShown("Wave Random Point Page"));
    EXPECT_FALSE(w.IsShown("Wave Custom Point Page"));

    // One click each, so every slot ends up opposite to its start, and each click must play the
    // set sound exactly once.
    for (const char* name : {"Wave Switch", "Wave PSA Allowed", "Wave Right Area", "Wave Step By 5"}) {
        const int sets = w.Count("UIAudio.set");
        w.Click(name);
        EXPECT_EQ(w.Count("UIAudio.set"), sets + 1) << name;
    }
    EXPECT_TRUE(w.waves->TheBoolean[S::AutoSpawnOn]);
    // PSA is faction 2, and its switch goes from on to off.
    EXPECT_FALSE(w.waves->TheBoolean[S::FactionAllowed + 2]);
    EXPECT_FALSE(w.waves->TheBoolean[S::RightAreaOn]);
    EXPECT_TRUE(w.waves->TheBoolean[S::MultAdd]);
    w.Frames(1);
    EXPECT_EQ(w.TextOf("Wave Switch").text, "自动波次: ON");
    EXPECT_EQ(w.TextOf("Wave PSA Allowed").text, "允许部署: OFF");
    EXPECT_EQ(w.TextOf("Wave PSA Allowed").color, ui::kSwitchOffColor);
    EXPECT_EQ(w.TextOf("Wave Right Area").text, "右翼房区部署: OFF");
    EXPECT_EQ(w.TextOf("Wave Right Area").color, ui::kSwitchOffColor);
    EXPECT_EQ(w.TextOf("Wave Step By 5").color, ui::kStepBy5Color);
    EXPECT_EQ(w.TextOf("Wave Left Area").text, "左翼房区部署: ON") << "the right switch leaves the left area";
    // The left area is clicked after the right one has been checked alone, so two switches sharing
    // a slot would have been noticed.
    w.Click("Wave Left Area");
    EXPECT_FALSE(w.waves->TheBoolean[S::LeftAreaOn]);
    w.Frames(1);
    EXPECT_EQ(w.TextOf("Wave Left Area").text, "左翼房区部署: OFF");
    EXPECT_EQ(w.TextOf("Wave Left Area").color, ui::kSwitchOffColor);
    w.Click("Wave Mode");
    EXPECT_TRUE(w.waves->TheBoolean[S::CustomPointMode]);
    w.Frames(1);
    EXPECT_EQ(w.TextOf("Wave Mode").text, "指定点位");
    // The mode decides which of the two point pages is shown, so one must go as the other comes.
    EXPECT_FALSE(w.IsShown("Wave Random Point Page"));
    EXPECT_TRUE(w.IsShown("Wave Custom Point Page"));
}

// The button brings no units itself. It sets the countdowns to 0, and the wave system spawns in
// the following frame.
TEST(WavePanel, InstantWaveComesInTheNextFrame) {
    WavePanel w;
    // Waves start switched off, so they are turned on here for the zeroed countdowns to lead to a
    // spawn.
    w.waves->TheBoolean[S::AutoSpawnOn] = true;
    // APR is barred to show that the instant wave still respects the faction switches.
    w.waves->TheBoolean[S::FactionAllowed + 1] = false;
    const int clicks = w.Count("UIAudio.click");
    w.Click("Wave Instant");
    EXPECT_EQ(w.Count("UIAudio.click"), clicks + 1);
    // The countdown is zeroed for each of the four factions, the barred APR included.
    for (int f = 0; f < 4; ++f) EXPECT_EQ(w.waves->TheFloats[S::WaveCountdown + f], 0.0f);
    w.Frames(1);
    // One term for each of the three allowed factions, 10 units in all; APR adds none.
    EXPECT_EQ(w.Units().size(), 4u + 2u + 4u);
    EXPECT_EQ(w.waves->TheFloats[S::WaveCountdown + 1], 0.0f);  // APR waits for its switch
}

// Setting a point hides the page and waits for a tap on the map. The tap stores the position, sets
// the flag and brings the page back.
TEST(WavePanel, CustomPointIsSetByTheNextMapTapAndCleared) {
    WavePanel w;
    w.Click("Wave Mode");
    w.Frames(1);
    w.Click("Wave PSA Point 3 Set");
    // The mode switch clicked before plays the set sound, so this is the first select sound.
    EXPECT_EQ(w.Count("UIAudio.select"), 1);
    EXPECT_FALSE(w.Shown(units::DataUI::AutoSpawnSettingsPage));
    EXPECT_TRUE(w.Shown(units::DataUI::PointSettingOverlay));
    EXPECT_TRUE(w.Shown(units::DataUI::PointPrompt));
    EXPECT_TRUE(w.Shown(units::DataUI::ModeCloseButton));
    // The layer has to catch the next tap, or the tap would not become the point.
    EXPECT_TRUE(w.LayerCatches());
    // Point 3 of PSA is 2 × 4 + 2 = 10, and 20 is the slot of its PointSet flag.
    EXPECT_EQ(w.waves->TheInts[S::PendingPointIndex], 10);
    EXPECT_EQ(w.waves->TheInts[S::PendingFlagIndex], 20);
    w.Tap(12.0f, -7.0f);
    EXPECT_TRUE(w.waves->TheBoolean[S::PointSet + 10]);
    EXPECT_FALSE(w.waves->TheBoolean[S::WaitingForPoint]);
    EXPECT_TRUE(w.Shown(units::DataUI::AutoSpawnSettingsPage));
    EXPECT_FALSE(w.Shown(units::DataUI::PointPrompt));
    w.Frames(1);
    const std::string text = w.TextOf("Wave PSA Points").text;
    // Looks just for the opening bracket, which a set point has and an unset one lacks. The
    // coordinates depend on where the tap lands.
    EXPECT_NE(text.find("Point 3 ("), std::string::npos) << text;

    w.Click("Wave PSA Point 3 Clear");
    EXPECT_EQ(w.Count("UIAudio.select"), 2);
    EXPECT_FALSE(w.waves->TheBoolean[S::PointSet + 10]);
    // The stored position goes back to zero together with the flag.
    EXPECT_EQ(w.waves->TheCustomPositions[10], glm::vec3(0.0f));
    w.Frames(1);
    EXPECT_EQ(w.TextOf("Wave PSA Points").text, "Point 1 未指定\n\nPoint 2 未指定\n\nPoint 3 未指定\n\nPoint 4 未指定");
}

// A point button naming no point 0..15 is refused when the scene is built, and
// by its own tap (it only plays its sound).
TEST(WavePanel, PointButtonsOutsideTheSixteenPointsAreRefused) {
    WavePanel w;
    // With no gaps at the start, those counted below can come from the two bad buttons alone.
    EXPECT_TRUE(scene::CustomPointButtonGaps(w.scene).empty());
    // The nearest values on either side of the valid range 0 to 15.
    for (int bad : {-1, 16}) {
        auto& b = w.scene.CreateObject("Bad Point Button").AddComponent<ui::AutoSpawnCustomPointButton>();
        auto& p = w.scene.CreateObject("Bad Patrol Point Button").AddComponent<ui::PatrolSystemCustomPointButton>();
        b.TheIndex = p.TheIndex = bad;
        w.Frames(1);
        // One gap for the wave button and one for the patrol button.
        EXPECT_EQ(scene::CustomPointButtonGaps(w.scene).size(), 2u) << bad;
        // GetIndex answers -1 for either argument, so a bad point yields no usable index.
        EXPECT_EQ(b.GetIndex(0), -1);
        EXPECT_EQ(b.GetIndex(1), -1);
        // These taps must not begin a setting: neither system may wait for a point, and the page
        // must stay open.
        b.OnPointerClick({});
        p.OnPointerClick({});
        EXPECT_FALSE(w.waves->TheBoolean[S::WaitingForPoint]);
        EXPECT_FALSE(w.patrol->TheBoolean[control::PatrolSlot::WaitingForPoint]);
        EXPECT_TRUE(w.Shown(units::DataUI::AutoSpawnSettingsPage));
        b.TheType = ui::AutoSpawnCustomPointButton::ButtonType::ClearPosition;
        b.OnPointerClick({});  // must not write outside the tables
        // Both are removed, and a frame is run, before the next value is tried. Otherwise the
        // second pass would find four gaps instead of two.
        w.scene.Destroy(&b.Object());
        w.scene.Destroy(&p.Object());
        w.Frames(1);
    }
}

}  // namespace

namespace {

// The close button ends point setting; its prompt goes with the overlay.
TEST(WavePanel, CloseEndsPointSettingAndItsPrompt) {
    WavePanel w;
    w.Click("Wave Mode");
    w.Frames(1);
    // Point 1 of APR is 1 × 4 + 0 = 4, the flag checked at the end.
    w.Click("Wave APR Point 1 Set");
    // A centre exists just while the element can be seen on screen, so this proves that the prompt
    // was visible before the close.
    EXPECT_TRUE(w.Router().ElementCentre(*w.data->TheUIObjects[units::DataUI::PointPrompt]).has_value());
    w.Click("Mode Close Button");
    EXPECT_FALSE(w.waves->TheBoolean[S::WaitingForPoint]);
    // The indexes go back to 0 along with the waiting flag, so nothing of the ended setting is
    // left over.
    EXPECT_EQ(w.waves->TheInts[S::PendingPointIndex], 0);
    EXPECT_EQ(w.waves->TheInts[S::PendingFlagIndex], 0);
    EXPECT_FALSE(w.LayerCatches());
    // Asks for visibility on screen, because the prompt disappears with the overlay that holds it.
    EXPECT_FALSE(w.Router().ElementCentre(*w.data->TheUIObjects[units::DataUI::PointPrompt]).has_value());
    // A map tap after the close must not become the point.
    w.Tap(1.0f, 1.0f);
    EXPECT_FALSE(w.waves->TheBoolean[S::PointSet + 4]);
}

}  // namespace
