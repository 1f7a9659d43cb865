// The orders of the selected unit: move-order and attack-point mode with their
// keys, grenade mode, reload, following, the four permissions, delete, and
// what the close button, the main button and a cancel each end.
#include <gtest/gtest.h>

#include "control/keyboard_move.h"
#include "control/move_button.h"
#include "control_test_world.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "units/lock_icon.h"

using namespace control_tests;
using control::ControlFlag::AllowControl;
using control::ControlFlag::AttackOrderMode;
using control::ControlFlag::Controlling;
using control::ControlFlag::FollowBot;
using control::ControlFlag::MoveOrderMode;
using engine::Key;
namespace MoveFlag = control::MoveFlag;

namespace {

// Button numbers as ArmButton takes them, counted from 1. Button k is entry k - 1 of
// ArmingOperations().
constexpr int kGURMelee = 1, kZombieBoomer = 9, kGURGL40 = 25, kGURM4 = 28, kAPRAKMGL = 35;

// Place has already closed placement, so the second tap on the same spot reaches the unit and
// selects it instead of placing another. The extra frame lets the order panels follow the
// selection.
BotBase& PlaceSelected(ControlWorld& w, int button, float x, float z) {
    BotBase& bot = w.Place(button, x, z);
    w.Tap(x, z);
    w.Frames(1);
    EXPECT_TRUE(bot.Boolean[BotBool::IsSelected]);
    return bot;
}

// The object must exist and carry an image, since neither pointer is checked. The same holds for
// Label below.
engine::Color ImageColour(const ControlWorld& w, const char* name) {
    return w.scene.FindByName(name)->GetComponent<engine::ui::Image>()->color;
}

// The text sits on a child named "Label", not on the button itself.
std::string Label(const ControlWorld& w, const char* button) {
    return w.scene.FindByName(button)->FindChild("Label")->GetComponent<engine::ui::Text>()->text;
}

// Waits at most 600 frames, ten seconds of game time, so a weapon that stays busy fails the test
// instead of hanging it. A failed assertion leaves only this helper, and the calling test runs on.
void WaitUntilReady(ControlWorld& w, const BotBase& bot) {
    for (int frame = 0; frame < 600 && bot.Boolean[BotBool::WeaponBusy]; ++frame) w.Frames(1);
    ASSERT_FALSE(bot.Boolean[BotBool::WeaponBusy]);
}

// Colours of an order button while its mode is on and while it is off.
const engine::Color kRed{1, 0, 0, 1}, kBlack{0, 0, 0, 1};

}  // namespace

TEST(OrderModes, TheMoveModeByButtonOrKeyGivesAnOrderForEveryMapTap) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "key 1" : "button");
        ControlWorld w;
        BotBase& bot = PlaceSelected(w, kGURM4, 0, 0);
        // Sounds are counted as scene objects, and setting up the selection may have left some, so
        // the tests compare with a count taken just before the action.
        const int sets = w.Count("UIAudio.set");
        if (byKey) w.TapKey(Key::Num1);
        else w.Click("Order Move Button");
        // A key tap steps a frame itself, a click does not. Since frame steps have no fixed order,
        // this further frame makes sure that the indicator and the button colour have followed the
        // flag in both variants.
        w.Frames(1);
        EXPECT_TRUE(w.controls->Boolean[MoveOrderMode]);
        EXPECT_TRUE(w.LayerCatches());
        EXPECT_TRUE(w.Shown(DataUI::MoveModeIndicator));
        EXPECT_EQ(ImageColour(w, "Order Move Button"), kRed);
        EXPECT_EQ(w.Count("UIAudio.set"), sets + 1);

        // The mode outlasts each tap, so the second point simply replaces the first as the unit's
        // target.
        for (const glm::vec3 point : {glm::vec3(30, 0, 10), glm::vec3(-20, 0, -5)}) {
            w.Tap(point.x, point.z);
            EXPECT_TRUE(bot.Boolean[BotBool::ForceMoving]);
            EXPECT_EQ(bot.ForcePosition[units::BotPoint::ForceMovePoint], point);
        }
        EXPECT_EQ(w.Count("effect.12"), 2);  // a move marker for each order
        EXPECT_TRUE(w.controls->Boolean[MoveOrderMode]);

        // The same key or button switches the mode off again. The layer has to let go with it, or
        // later taps would never reach the units on the map.
        if (byKey) w.TapKey(Key::Num1);
        else w.Click("Order Move Button");
        w.Frames(1);
        EXPECT_FALSE(w.controls->Boolean[MoveOrderMode]);
        EXPECT_FALSE(w.LayerCatches());
        EXPECT_FALSE(w.Shown(DataUI::MoveModeIndicator));
        EXPECT_EQ(ImageColour(w, "Order Move Button"), kBlack);
    }
}

TEST(OrderModes, MoveAndAttackModeExcludeEachOtherAndPressesHoldAFireOrder) {
    ControlWorld w;
    BotBase& bot = PlaceSelected(w, kGURM4, 0, 0);
    w.TapKey(Key::Num1);
    // Pressed while move mode is on: it must end that mode and start its own in one step, without
    // a second press of key 1.
    w.TapKey(Key::Num2);
    w.Frames(1);
    EXPECT_FALSE(w.controls->Boolean[MoveOrderMode]);
    EXPECT_TRUE(w.controls->Boolean[AttackOrderMode]);
    EXPECT_FALSE(w.Shown(DataUI::MoveModeIndicator));
    EXPECT_TRUE(w.Shown(DataUI::AttackModeIndicator));
    EXPECT_EQ(ImageColour(w, "Order Attack Button"), kRed);
    EXPECT_EQ(ImageColour(w, "Order Move Button"), kBlack);

    // Attack-point mode acts on the press itself, not on a finished tap. The order lasts as long
    // as the pointer is down, follows it while dragging and ends with the release.
    w.Press(20, 10);
    EXPECT_TRUE(bot.Boolean[BotBool::ForceAttackOrder]);
    EXPECT_EQ(bot.ForcePosition[units::BotPoint::ForceAttackPoint], glm::vec3(20, 0, 10));
    w.Drag(25, -5);
    EXPECT_EQ(bot.ForcePosition[units::BotPoint::ForceAttackPoint], glm::vec3(25, 0, -5));
    w.Release(25, -5);
    EXPECT_FALSE(bot.Boolean[BotBool::ForceAttackOrder]);

    w.TapKey(Key::Num1);  // move mode again: attack mode off
    EXPECT_TRUE(w.controls->Boolean[MoveOrderMode]);
    EXPECT_FALSE(w.controls->Boolean[AttackOrderMode]);
    // The change goes from one catching mode straight to the other, so the layer must not be left
    // off by the end of the first.
    EXPECT_TRUE(w.LayerCatches());
}

TEST(OrderModes, KeysActOnlyWhileTheirButtonIsShown) {
    ControlWorld w;
    w.Place(kGURM4, 0, 0);  // not selected: the order panels are hidden
    // Both sounds are compared because a refused key must be silent as well as without effect.
    const int sets = w.Count("UIAudio.set"), clicks = w.Count("UIAudio.click");
    for (Key k : {Key::Num1, Key::Num2, Key::Num3, Key::R, Key::G}) w.TapKey(k);
    EXPECT_FALSE(w.controls->Boolean[MoveOrderMode]);
    EXPECT_FALSE(w.controls->Boolean[AttackOrderMode]);
    EXPECT_FALSE(w.controls->Boolean[FollowBot]);
    EXPECT_EQ(w.Count("UIAudio.set"), sets);
    EXPECT_EQ(w.Count("UIAudio.click"), clicks);

    // This unit is selected, so the common order panels are up, but without a gun the gun panel
    // stays hidden, and the keys of its buttons must do nothing.
    BotBase& knife = PlaceSelected(w, kGURMelee, 10, 0);  // no gun panel: 2, R and G stay silent
    (void)knife;
    w.TapKey(Key::Num2);
    w.TapKey(Key::R);
    EXPECT_FALSE(w.controls->Boolean[AttackOrderMode]);
    EXPECT_EQ(w.Count("UIAudio.click"), clicks);
}

TEST(GrenadeMode, FlipsOnlyForALauncherRifleInAttackMode) {
    ControlWorld w;
    BotBase& rifle = PlaceSelected(w, kAPRAKMGL, 0, 0);
    // Set by hand to a value that the refused key would change, so that ignoring the key can be
    // told from handling it.
    rifle.Boolean[BotBool::GrenadeMode] = true;
    w.TapKey(Key::G);  // not in attack mode
    EXPECT_TRUE(rifle.Boolean[BotBool::GrenadeMode]);
    // Entering attack-point mode puts a launcher rifle back to its gun, whatever it used before.
    // That is why key 2 has to come before G for grenades.
    w.TapKey(Key::Num2);
    EXPECT_FALSE(rifle.Boolean[BotBool::GrenadeMode]);  // the mode starts with the gun
    const int sets = w.Count("UIAudio.set");
    w.TapKey(Key::G);
    w.Frames(1);
    EXPECT_TRUE(rifle.Boolean[BotBool::GrenadeMode]);
    EXPECT_TRUE(w.Shown(DataUI::GrenadeModeIndicator));
    EXPECT_EQ(w.Count("UIAudio.set"), sets + 1);
    w.TapKey(Key::Num2);  // off: the unit keeps its grenade mode
    EXPECT_TRUE(rifle.Boolean[BotBool::GrenadeMode]);
    w.Frames(1);
    EXPECT_FALSE(w.Shown(DataUI::GrenadeModeIndicator)) << "only in attack-point mode";
    w.TapKey(Key::Num2);  // and on again: back to the gun
    w.Frames(1);
    EXPECT_FALSE(rifle.Boolean[BotBool::GrenadeMode]);
    EXPECT_FALSE(w.Shown(DataUI::GrenadeModeIndicator));

    // A second world for the stand-alone launcher, for which G is refused even in attack-point
    // mode: no flip and no sound.
    ControlWorld other;
    BotBase& launcher = PlaceSelected(other, kGURGL40, 0, 0);
    other.TapKey(Key::Num2);
    const bool before = launcher.Boolean[BotBool::GrenadeMode];
    const int launcherSets = other.Count("UIAudio.set");
    other.TapKey(Key::G);
    EXPECT_EQ(launcher.Boolean[BotBool::GrenadeMode], before);
    EXPECT_EQ(other.Count("UIAudio.set"), launcherSets);
}

// Only the launcher rifles lose grenade mode; a stand-alone launcher always fires grenades.
TEST(GrenadeMode, AStandAloneLauncherKeepsItThroughAttackModeReselectionAndCancel) {
    ControlWorld w;
    // The rifle is placed first because placing it later would mean arming a button, which ends
    // the launcher's selection.
    w.Place(kGURM4, 20, 0);
    BotBase& launcher = PlaceSelected(w, kGURGL40, 0, 0);
    ASSERT_TRUE(launcher.Boolean[BotBool::GrenadeMode]);
    w.TapKey(Key::Num2);
    ASSERT_TRUE(w.controls->Boolean[AttackOrderMode]);
    EXPECT_TRUE(launcher.Boolean[BotBool::GrenadeMode]) << "attack-point mode on";
    // Attack-point mode has to be off before the next tap. While it is on, the layer catches the
    // tap and the rifle would not be selected.
    w.TapKey(Key::Num2);
    w.Tap(20, 0);  // the rifle
    w.Frames(1);
    ASSERT_FALSE(launcher.Boolean[BotBool::IsSelected]);
    EXPECT_TRUE(launcher.Boolean[BotBool::GrenadeMode]) << "another unit selected";
    // Selecting the launcher again gives the cancel below a live selection to end.
    w.Tap(0, 0);
    w.Frames(1);
    ASSERT_TRUE(launcher.Boolean[BotBool::IsSelected]);
    w.controls->CancelControl();
    EXPECT_TRUE(launcher.Boolean[BotBool::GrenadeMode]) << "selection cancelled";
}

TEST(Reload, StartsOnlyWithAnIdleGunAndAlwaysClicks) {
    // `busy` and `knife` are forced onto the unit before the key is pressed. Either of them alone
    // blocks the reload.
    struct Case {
        const char* what;
        bool busy, knife, reloads;
    };
    const Case cases[] = {
        {"idle gun", false, false, true},
        {"weapon busy", true, false, false},
        {"knife in hand", false, true, false},
    };
    for (const Case& c : cases) {
        ControlWorld w;
        BotBase& bot = PlaceSelected(w, kGURM4, 0, 0);
        // Lets the weapon come to rest first, so that the busy flag seen by the key is the one
        // from the case.
        WaitUntilReady(w, bot);
        // A low but not empty magazine: a finished reload shows as more than 3 rounds, a refused
        // one as exactly 3.
        bot.Ints[units::BotInt::RoundsLoaded] = 3;
        bot.Boolean[BotBool::WeaponBusy] = c.busy;
        bot.Boolean[BotBool::KnifeInHand] = c.knife;
        const int clicks = w.Count("UIAudio.click");
        w.TapKey(Key::R);
        // The click answers the key, not the reload, so it comes in the refused cases too.
        EXPECT_EQ(w.Count("UIAudio.click"), clicks + 1) << c.what;
        if (c.reloads) {
            EXPECT_TRUE(bot.Boolean[BotBool::WeaponBusy]) << c.what;
            // The busy flag marks the reload under way, and the rounds are compared only once it
            // has cleared.
            WaitUntilReady(w, bot);
            EXPECT_GT(bot.Ints[units::BotInt::RoundsLoaded], 3) << c.what;
        } else {
            EXPECT_EQ(bot.Boolean[BotBool::WeaponBusy], c.busy) << c.what;
            // Two seconds of game time, so that a reload started in spite of the refusal could
            // show in the round count.
            w.Frames(120);
            EXPECT_EQ(bot.Ints[units::BotInt::RoundsLoaded], 3) << c.what;
        }
    }
}

TEST(Follow, TheCameraMovesAtAHundredUnitsASecondAndLandsOnTheUnit) {
    ControlWorld w;
    // The unit stands well away from the camera's start, about 47.2 units over the ground, so that
    // the first steps run at full speed and do not end on it.
    PlaceSelected(w, kGURM4, 40, 25);
    engine::Camera& camera = *engine::Camera::Main(w.scene);
    camera.GetTransform().SetPosition({0, 40, 0});
    // The label reads "follow (3): off". The last character is 关 for off and 开 for on, and the
    // permission buttons use the same two.
    EXPECT_EQ(Label(w, "Follow Button"), "跟随 (3): 关");
    const int sets = w.Count("UIAudio.set");
    w.TapKey(Key::Num3);
    EXPECT_TRUE(w.controls->Boolean[FollowBot]);
    EXPECT_EQ(w.Count("UIAudio.set"), sets + 1) << "the follow key sounds as the button";
    // The frame steps run in no fixed order: measure one whole frame of following.
    const glm::vec3 before = camera.GetTransform().Position();
    // Distance over the ground only. The camera keeps its height of 40, which must not enter the
    // speed.
    const float start = glm::distance(glm::vec2(before.x, before.z), glm::vec2(40, 25));
    w.Frames(1);
    const glm::vec3 after = camera.GetTransform().Position();
    EXPECT_EQ(after.y, 40.0f);
    // One frame covers 100 / 60, about 1.67 units.
    EXPECT_NEAR(glm::distance(glm::vec2(after.x, after.z), glm::vec2(40, 25)), start - 100.0f * kFrame, 1e-3f);
    // These frames add up to 50 units of travel, more than what is left, so the camera has
    // arrived. The exact comparison below shows that the last step lands on the unit instead of
    // overshooting.
    w.Frames(30);
    EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(40, 40, 25));
    EXPECT_EQ(Label(w, "Follow Button"), "跟随 (3): 开");
    w.Click("Follow Button");
    w.Frames(1);
    EXPECT_FALSE(w.controls->Boolean[FollowBot]);
    EXPECT_EQ(Label(w, "Follow Button"), "跟随 (3): 关");
}

// The camera keys push the followed unit only while it may neither move nor patrol.
TEST(Follow, TheDirectDriveIndicatorShowsWhileFollowingAUnitThatMayNeitherMoveNorPatrol) {
    ControlWorld w;
    BotBase& bot = PlaceSelected(w, kGURM4, 0, 0);
    // The three low bits of k run through all eight combinations. Only k = 1, following with both
    // permissions off, shows the indicator.
    for (int k = 0; k < 8; ++k) {
        const bool follow = k & 1, move = k & 2, patrol = k & 4;
        w.controls->Boolean[FollowBot] = follow;
        bot.Boolean[BotBool::MoveAllowed] = move;
        bot.Boolean[BotBool::PatrolAllowed] = patrol;
        w.Frames(1);
        EXPECT_EQ(w.Shown(DataUI::DirectDriveIndicator), follow && !move && !patrol)
            << "follow " << follow << ", move " << move << ", patrol " << patrol;
    }
}

// The panel shows without a selection in the frame in which the selected unit's
// object is gone, before the selection is dropped: the follow key needs a unit.
TEST(Follow, TheKeyNeedsASelectedUnitEvenWhileItsButtonIsShown) {
    ControlWorld w;
    // Shows the panel by hand with nothing selected, to reproduce that one frame.
    control::SetShown(*w.data, DataUI::SelectedUnitPanels, true);
    w.Frames(1);
    // Makes sure that the key passes the test for a shown button, so that its refusal can only
    // come from the missing unit.
    ASSERT_TRUE(w.scene.FindByName("Follow Button")->ActiveInHierarchy());
    const int sets = w.Count("UIAudio.set");
    w.TapKey(Key::Num3);
    EXPECT_FALSE(w.controls->Boolean[FollowBot]);
    EXPECT_EQ(w.Count("UIAudio.set"), sets);
}

TEST(Permissions, EachSwitchFlipsItsFlagAndShowsIt) {
    struct Case {
        const char* button;
        int flag;
        // True where the flip must also reset the unit's path, so that it does not walk on under
        // the old permission. The two weapon switches leave the path alone.
        bool stopsTheUnit;
    };
    const Case cases[] = {
        {"Patrol Permission Button", BotBool::PatrolAllowed, true},
        {"Move Permission Button", BotBool::MoveAllowed, true},
        {"Attack Permission Button", BotBool::FireAtWill, false},
        {"Gun Permission Button", BotBool::GunMode, false},
    };
    for (const Case& c : cases) {
        ControlWorld w;
        BotBase& bot = PlaceSelected(w, kGURM4, 0, 0);
        // A reference into the mover's log, so the later reads see resets made after this line.
        const auto& mover = *bot.GetComponent<unit_tests::ScriptedMover>()->log;
        const bool before = bot.Boolean[c.flag];
        const int resets = mover.pathResets;
        const int sets = w.Count("UIAudio.set");
        w.Click(c.button);
        EXPECT_EQ(w.Count("UIAudio.set"), sets + 1) << c.button << " sounds";
        w.Frames(1);
        // The flag is compared with its earlier value, so the test does not depend on the
        // permissions a new unit starts with.
        EXPECT_NE(bot.Boolean[c.flag], before) << c.button;
        EXPECT_EQ(mover.pathResets - resets, c.stopsTheUnit ? 1 : 0) << c.button;
        // The label must show the new state: a flag that was on now reads 关.
        EXPECT_EQ(Label(w, c.button).find(before ? ": 关" : ": 开") != std::string::npos, true) << c.button;
    }
    // A unit on a forced move walks on when its move permission flips.
    ControlWorld w;
    BotBase& bot = PlaceSelected(w, kGURM4, 0, 0);
    bot.EnterForceMove({20, 0, 0});
    // Counted after the forced move has begun, so that a reset made by the order itself is left
    // out.
    const int resets = bot.GetComponent<unit_tests::ScriptedMover>()->log->pathResets;
    w.Click("Move Permission Button");
    EXPECT_EQ(bot.GetComponent<unit_tests::ScriptedMover>()->log->pathResets, resets);
    EXPECT_TRUE(bot.Boolean[BotBool::ForceMoving]);
}

TEST(Delete, RemovesTheUnitOrBurstsABoomerThenCancels) {
    {
        ControlWorld w;
        PlaceSelected(w, kGURM4, 0, 0);
        const int deaths = w.data->TheInts[units::DataInt::DeathCount];
        w.Click("Delete Button");
        // The frame lets the deletion take effect before the units, the counts and the lock icon
        // are looked at.
        w.Frames(1);
        EXPECT_TRUE(w.Units().empty());
        EXPECT_EQ(w.data->TheInts[units::DataInt::AliveCount], 0);
        // Deleting lowers the alive count but is not a kill, so the death count has to stay as it
        // was.
        EXPECT_EQ(w.data->TheInts[units::DataInt::DeathCount], deaths);  // no death in the statistics
        EXPECT_EQ(w.Count("UIAudio.sure"), 2);  // the unit button's and the delete's
        EXPECT_FALSE(w.controls->Boolean[Controlling]);
        EXPECT_TRUE(w.scene.FindAllWithTag(units::kLockIconTag).empty());
    }
    {
        ControlWorld w;
        PlaceSelected(w, kZombieBoomer, 0, 0);
        w.Click("Delete Button");
        w.Frames(1);
        EXPECT_TRUE(w.Units().empty());
        // A boomer is not simply taken away: its blast has to appear, and the selection must still
        // end as for other units.
        EXPECT_GE(w.Count("effect.14"), 1);  // the blast's explosion
        EXPECT_FALSE(w.controls->Boolean[Controlling]);
    }
}

TEST(Delete, WithoutASelectedUnitRecordOnlyTheSelectionEnds) {
    for (bool corpse : {false, true}) {
        SCOPED_TRACE(corpse ? "a corpse is selected" : "nothing is selected");
        ControlWorld w;
        BotBase& bot = PlaceSelected(w, kGURM4, 0, 0);
        // Kept as an object reference because the lock icon below is attached to it, also when the
        // unit has become a corpse.
        engine::GameObject& unit = bot.Object();
        // Far more damage than the unit can take. The corpse loses the "Bot" tag at once but may
        // still be the selected object, while the other variant leaves no selection at all.
        if (corpse) bot.Damage(100000, units::BotFaction::APR);
        else w.controls->CancelControl();
        // Panel and lock icon are put back by hand, because a cancel or a death may already have
        // removed them. This way DeleteBot itself has something to clean up in both variants.
        control::SetShown(*w.data, DataUI::SelectedUnitPanels, true);
        w.data->SpawnBotLockIcon({0, 0, 0}, &unit);
        // Zero with the corpse, which is no longer tagged as a unit, and one after the cancel.
        // DeleteBot must change neither number.
        const size_t units = w.Units().size();
        w.controls->DeleteBot();
        w.Frames(1);
        EXPECT_EQ(w.Units().size(), units);
        EXPECT_FALSE(w.controls->CurrentBot);
        EXPECT_FALSE(w.Shown(DataUI::SelectedUnitPanels));
        EXPECT_TRUE(w.scene.FindAllWithTag(units::kLockIconTag).empty());
    }
}

TEST(EndingModes, CloseMainAndCancelEachEndTheirOwnList) {
    // `end` performs the action. The three flags say which of the wider modes it ends besides the
    // selection, and `sound` is the sound it must play.
    struct Case {
        const char* what;
        std::function<void(ControlWorld&)> end;
        bool placementEnds, overlayHidden, movementStops;
        const char* sound;
    };
    // The lists grow from case to case: a cancel ends only the selection and its orders, closing
    // also ends placement and the awaited point, and the main button also stops the camera
    // movement.
    const std::vector<Case> cases = {
        {"cancel", [](ControlWorld& w) { w.controls->CancelControl(); }, false, false, false, nullptr},
        {"close by Escape", [](ControlWorld& w) { w.TapKey(Key::Escape); }, true, true, false, "UIAudio.cancel"},
        {"close by Backspace", [](ControlWorld& w) { w.TapKey(Key::Backspace); }, true, true, false, "UIAudio.cancel"},
        {"main button", [](ControlWorld& w) { w.Click("Main Control Button"); }, true, true, true, "UIAudio.click"},
    };
    for (const Case& c : cases) {
        ControlWorld w;
        BotBase& bot = PlaceSelected(w, kGURM4, 0, 0);
        w.TapKey(Key::Num2);
        // No release follows, so ending the mode has to clear the held fire order by itself.
        w.Press(20, 10);  // a fire order held: the finger never comes up
        ASSERT_TRUE(bot.Boolean[BotBool::ForceAttackOrder]) << c.what;
        // Placement armed (by hand: arming would end the selection), an awaited point, held pads, a deflected knob.
        w.spawn->AllowSpawn = true;
        // Control is locked here together with armed placement. Whatever ends placement has to
        // unlock it again, or units could no longer be selected.
        w.controls->CloseAllowControl();
        control::SetShown(*w.data, DataUI::PointSettingOverlay, true);
        auto& move = *w.scene.FindComponentWithTag<control::KeyBoardMove>(control::kMoveSystemTag);
        // One held pad and one deflected knob stand for the two on-screen ways to move the camera.
        // Only the main button may reset them.
        move.OpenUp();
        auto& knob = *control::FindJoystick(w.scene);
        knob.DragTo({120, 0});
        // Everything a cancel hides, shown.
        const int cancelHides[] = {DataUI::SpawnModePanel,       DataUI::MoveModeIndicator,
                                   DataUI::AttackModeIndicator,  DataUI::DirectDriveIndicator,
                                   DataUI::GrenadeModeIndicator, DataUI::ModeCloseButton,
                                   DataUI::SelectedUnitPanels,   DataUI::SelectedUnitPanels + 1,
                                   DataUI::SelectedUnitPanels + 2, DataUI::SelectedUnitGunPanel};
        // Shown by hand, since in normal play they are never all visible at once. Each way of
        // ending must hide all ten.
        for (int slot : cancelHides) control::SetShown(*w.data, slot, true);
        const int sounds = c.sound ? w.Count(c.sound) : 0;

        c.end(w);
        // Checked right after the action with no further frame, so hiding must not be left to a
        // later update.
        for (int slot : cancelHides) EXPECT_FALSE(w.Shown(slot)) << c.what << ", interface object " << slot;
        EXPECT_FALSE(w.controls->CurrentBot) << c.what;
        EXPECT_FALSE(bot.Boolean[BotBool::ForceAttackOrder]) << c.what;
        EXPECT_EQ(bot.ForcePosition[units::BotPoint::ForceAttackPoint], glm::vec3(0.0f)) << c.what;
        EXPECT_FALSE(bot.Boolean[BotBool::IsSelected]) << c.what;
        EXPECT_FALSE(w.controls->Boolean[AttackOrderMode]) << c.what;
        EXPECT_FALSE(w.LayerCatches()) << c.what;
        EXPECT_FALSE(w.Shown(DataUI::ModeCloseButton)) << c.what;
        EXPECT_FALSE(w.Shown(DataUI::AttackModeIndicator)) << c.what;
        for (int k = 0; k < 3; ++k) EXPECT_FALSE(w.Shown(DataUI::SelectedUnitPanels + k)) << c.what;
        // Compared as equal rather than just true, so the check works both ways: a cancel must
        // leave placement armed, and closing must end it.
        EXPECT_EQ(!w.spawn->AllowSpawn, c.placementEnds) << c.what;
        EXPECT_EQ(bool(w.controls->Boolean[AllowControl]), c.placementEnds) << c.what;
        // The same two-way check for the overlay and, below, for the pad and the knob: what an
        // action does not own must come through it unchanged.
        EXPECT_EQ(!w.Shown(DataUI::PointSettingOverlay), c.overlayHidden) << c.what;
        EXPECT_EQ(!move.Boolean[MoveFlag::UpPad], c.movementStops) << c.what;
        EXPECT_EQ(!knob.Boolean[control::KnobFlag::KnobRight], c.movementStops) << c.what;
        if (c.sound) {
            EXPECT_EQ(w.Count(c.sound), sounds + 1) << c.what;
        }
    }
}

// Following and the launcher rifle's grenade mode belong to the selection:
// every way of ending it ends both.
TEST(EndingModes, EveryEndOfTheSelectionEndsFollowingAndGrenadeMode) {
    // The last entry goes through arming instead of a cancel or close button, and it has to end
    // the selection just as fully.
    const std::pair<const char*, std::function<void(ControlWorld&)>> ends[] = {
        {"cancel", [](ControlWorld& w) { w.controls->CancelControl(); }},
        {"close by Escape", [](ControlWorld& w) { w.TapKey(Key::Escape); }},
        {"main button", [](ControlWorld& w) { w.Click("Main Control Button"); }},
        {"arming a unit kind", [](ControlWorld& w) { w.ArmButton(kGURMelee); }},
    };
    for (const auto& [what, end] : ends) {
        ControlWorld w;
        BotBase& rifle = PlaceSelected(w, kAPRAKMGL, 0, 0);
        // The order of the keys matters: G works only in attack-point mode, and entering that mode
        // would drop a grenade mode set earlier.
        w.TapKey(Key::Num3);
        w.TapKey(Key::Num2);
        w.TapKey(Key::G);
        // Both states must really be on before the end, or the checks after it would prove
        // nothing.
        ASSERT_TRUE(w.controls->Boolean[FollowBot]) << what;
        ASSERT_TRUE(rifle.Boolean[BotBool::GrenadeMode]) << what;
        end(w);
        EXPECT_FALSE(w.controls->Boolean[FollowBot]) << what;
        EXPECT_FALSE(rifle.Boolean[BotBool::GrenadeMode]) << what;
        EXPECT_FALSE(rifle.Boolean[BotBool::IsSelected]) << what;
    }
}

TEST(OrderModes, AMoveTapPlacesItsMarkerAlsoWithoutAUnitToTakeIt) {
    ControlWorld w;
    engine::GameObject& bare = w.scene.CreateObject("no record");
    // Mode and layer are set directly, because without a selected unit the move button is hidden
    // and its key does nothing.
    w.controls->Boolean[MoveOrderMode] = true;
    control::SetInputLayerCatching(*w.data, true);
    // The cast gives both list entries the same pointer type, which the braced list needs.
    for (engine::GameObject* selected : {static_cast<engine::GameObject*>(nullptr), &bare}) {
        w.controls->CurrentBot = selected;
        const int markers = w.Count("effect.12");
        w.Tap(15, -6);
        // One marker per tap in both cases: it confirms the tapped point and does not depend on a
        // unit taking the order.
        EXPECT_EQ(w.Count("effect.12"), markers + 1) << (selected ? "an object without a unit record" : "no selection");
    }
}

// The three boomer kinds burst when deleted; every other kind is removed.
TEST(Delete, EveryBoomerKindBurstsAndEveryOtherKindIsRemoved) {
    const struct {
        int button;
        bool bursts;
    } cases[] = {
        {7, false},  {10, false}, {11, false},  // Zombie Normal, Shield, Coffin
        {9, true},   {21, true},  {22, true},   // Zombie Boomer, Boomer Shield, Boomer Coffin
    };
    for (const auto& c : cases) {
        // A new world for each kind, so that an explosion from an earlier case cannot be counted
        // here.
        ControlWorld w;
        PlaceSelected(w, c.button, 0, 0);
        w.Click("Delete Button");
        w.Frames(1);
        EXPECT_TRUE(w.Units().empty()) << control::ArmingOperations()[c.button - 1].name;
        // The explosion effect tells a burst from a plain removal. Both end with no unit and no
        // selection, so those checks alone could not.
        EXPECT_EQ(w.Count("effect.14") > 0, c.bursts) << control::ArmingOperations()[c.button - 1].name;
        EXPECT_FALSE(w.controls->Boolean[Controlling]) << control::ArmingOperations()[c.button - 1].name;
    }
}

// The follow button, the four permission switches and the clock's button give the set sound.
TEST(InterfaceSounds, TheSwitchesOfTheSelectedUnitAndTheClockPlayTheSetSound) {
    for (const char* button : {"Follow Button", "Patrol Permission Button", "Move Permission Button",
                               "Attack Permission Button", "Gun Permission Button", "Sun Button"}) {
        ControlWorld w;
        // Five of the buttons are switches of the selected unit and need this selection to be
        // shown and clickable.
        PlaceSelected(w, kGURM4, 0, 0);
        const int sets = w.Count("UIAudio.set"), clicks = w.Count("UIAudio.click");
        w.Click(button);
        // Exactly one set sound and no click sound, so a button that played both would fail here.
        EXPECT_EQ(w.Count("UIAudio.set"), sets + 1) << button;
        EXPECT_EQ(w.Count("UIAudio.click"), clicks) << button;
    }
}
