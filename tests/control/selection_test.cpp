// Selecting a unit by a tap on it: what a selection sets and shows, the
// marker, a change of selection, and the taps that select nothing.
#include <gtest/gtest.h>

#include "control_test_world.h"
#include "units/lock_icon.h"

using namespace control_tests;
using control::ControlFlag::AllowControl;
using control::ControlFlag::AttackOrderMode;
using control::ControlFlag::Controlling;
using control::ControlFlag::FollowBot;
using control::ControlFlag::MoveOrderMode;

namespace {

// Unit numbers as Place and ArmButton take them. The launcher table further down uses the same
// numbering, where 29 stands for the M4GL.
constexpr int kGURMelee = 1, kGURM4 = 28, kGURM4GL = 29;

// Returns the markers present at the moment of the call. Call it again after a frame instead of
// keeping the result, because markers come, go and move with the frames.
std::vector<engine::Ref<engine::GameObject>> LockIcons(const ControlWorld& w) {
    return w.scene.FindAllWithTag(units::kLockIconTag);
}

// Taps the ground point under the unit's present position, so it also finds a unit that has moved
// since it was placed. The height is dropped, as a tap is given by x and z alone.
void TapUnit(ControlWorld& w, const BotBase& bot) {
    const glm::vec3 p = bot.GetTransform().Position();
    w.Tap(p.x, p.z);
}

}  // namespace

// The flags and panels are checked straight after the tap, with no frame between, so they must be
// set by the tap itself. The marker is looked for after a frame.
TEST(Selection, ATapSelectsTheUnitMarksItAndShowsItsPanels) {
    ControlWorld w;
    BotBase& rifle = w.Place(kGURM4, 10, 5);
    w.controls->Boolean[MoveOrderMode] = true;  // a tap on a unit clears both order modes
    w.controls->Boolean[AttackOrderMode] = true;
    TapUnit(w, rifle);
    EXPECT_EQ(w.controls->CurrentBot.get(), &rifle.Object());
    EXPECT_TRUE(w.controls->Boolean[Controlling]);
    EXPECT_FALSE(w.controls->Boolean[MoveOrderMode]);
    EXPECT_FALSE(w.controls->Boolean[AttackOrderMode]);
    EXPECT_TRUE(rifle.Boolean[BotBool::IsSelected]);
    // These five slots are the full display of a unit with a gun. The gun panel is the one that
    // the knife fighter in the next test must not get.
    for (int slot : {DataUI::ModeCloseButton, DataUI::SelectedUnitPanels, DataUI::SelectedUnitPanels + 1,
                     DataUI::SelectedUnitPanels + 2, DataUI::SelectedUnitGunPanel})
        EXPECT_TRUE(w.Shown(slot)) << slot;

    w.Frames(1);
    ASSERT_EQ(LockIcons(w).size(), 1u);
    // The marker stands 4 above the unit and 1.7 further along z, compared exactly.
    EXPECT_EQ(LockIcons(w)[0]->GetTransform().Position(), rifle.GetTransform().Position() + glm::vec3(0, 4, 1.7f));
    // The marker follows its unit while the unit's object exists.
    rifle.GetTransform().SetPosition({12, 0, 6});
    w.Frames(1);
    // The same offset from the new place: x stays 12, height 0 + 4 gives 4, and z 6 + 1.7 gives
    // 7.7.
    EXPECT_EQ(LockIcons(w)[0]->GetTransform().Position(), glm::vec3(12, 4, 7.7f));
}

// Here the knife fighter is the first unit tapped, so the gun panel has to stay hidden without an
// earlier gun selection having touched it.
TEST(Selection, AGunlessUnitShowsItsPanelsWithoutTheGunPanel) {
    ControlWorld w;
    BotBase& knife = w.Place(kGURMelee, -10, 0);
    TapUnit(w, knife);
    EXPECT_TRUE(knife.Boolean[BotBool::IsSelected]);
    EXPECT_TRUE(w.Shown(DataUI::SelectedUnitPanels));
    EXPECT_FALSE(w.Shown(DataUI::SelectedUnitGunPanel));
}

// The gun panel is shown with each tap and hidden again for a unit without a gun.
TEST(Selection, TheGunPanelFollowsTheTappedUnitsGun) {
    // The order rifle, knife, rifle covers both changes of the panel: it has to go when the gun
    // goes and come back with it.
    ControlWorld w;
    BotBase& rifle = w.Place(kGURM4, 10, 0);
    BotBase& knife = w.Place(kGURMelee, -10, 0);
    TapUnit(w, rifle);
    // Stops the test if the panel was not shown for the rifle, since hiding it afterwards would
    // then prove nothing.
    ASSERT_TRUE(w.Shown(DataUI::SelectedUnitGunPanel));
    TapUnit(w, knife);
    EXPECT_TRUE(knife.Boolean[BotBool::IsSelected]);
    EXPECT_TRUE(w.Shown(DataUI::SelectedUnitPanels));
    EXPECT_FALSE(w.Shown(DataUI::SelectedUnitGunPanel));
    TapUnit(w, rifle);
    EXPECT_TRUE(w.Shown(DataUI::SelectedUnitGunPanel));
}

// Covers what passes from one unit to the next and what ends with the old one: selection, marker
// and following move on, while the grenade mode of the first unit is switched off.
TEST(Selection, AnotherTapMovesTheSelectionTheMarkerAndFollowing) {
    ControlWorld w;
    BotBase& first = w.Place(kGURM4GL, -20, 0);
    BotBase& second = w.Place(kGURM4, 20, 0);
    TapUnit(w, first);
    // Set after the tap, because a tap on this unit also clears its grenade mode, as the second
    // half shows.
    first.Boolean[BotBool::GrenadeMode] = true;
    w.controls->Boolean[FollowBot] = true;
    // Gives the first unit its marker before the second is tapped. The later count of one then
    // means that the old marker was moved or replaced and not left behind.
    w.Frames(1);
    TapUnit(w, second);
    w.Frames(1);
    EXPECT_FALSE(first.Boolean[BotBool::IsSelected]);
    EXPECT_FALSE(first.Boolean[BotBool::GrenadeMode]);
    EXPECT_TRUE(second.Boolean[BotBool::IsSelected]);
    EXPECT_TRUE(w.controls->Boolean[FollowBot]);  // following passes to the new unit
    ASSERT_EQ(LockIcons(w).size(), 1u);
    EXPECT_EQ(LockIcons(w)[0]->GetTransform().Position().x, 20.0f);

    // Tapping the selected launcher rifle again keeps it selected, grenade mode off.
    TapUnit(w, first);
    first.Boolean[BotBool::GrenadeMode] = true;
    TapUnit(w, first);
    w.Frames(1);
    EXPECT_TRUE(first.Boolean[BotBool::IsSelected]);
    EXPECT_FALSE(first.Boolean[BotBool::GrenadeMode]);
    EXPECT_EQ(LockIcons(w).size(), 1u);
}

// Tapping another unit switches off the grenade mode of each of the four launcher rifles.
TEST(Selection, ATapOnAnotherUnitEndsTheGrenadeModeOfEveryLauncherRifle) {
    struct Case {
        int button;
        units::BotType type;
    };
    // The button numbers and types are paired by hand; the assertion in the loop stops the test if
    // a number no longer places the expected launcher rifle.
    const Case cases[] = {{29, units::BotType::M4GL},
                          {35, units::BotType::AKMGL},
                          {37, units::BotType::AK12GL},
                          {41, units::BotType::MK16GL}};
    for (const Case& c : cases) {
        ControlWorld w;
        BotBase& launcher = w.Place(c.button, -20, 0);
        ASSERT_EQ(launcher.Type, c.type) << c.button;
        BotBase& rifle = w.Place(kGURM4, 20, 0);
        // The launcher has to be the selected unit before the other is tapped, because the case
        // tested is the mode of a unit that loses the selection.
        TapUnit(w, launcher);
        launcher.Boolean[BotBool::GrenadeMode] = true;
        TapUnit(w, rifle);
        // Read directly after the tap, with no frame run, so the mode has to end in the tap's own
        // handling.
        EXPECT_FALSE(launcher.Boolean[BotBool::GrenadeMode]) << units::KindName(c.type);
        EXPECT_TRUE(rifle.Boolean[BotBool::IsSelected]) << units::KindName(c.type);
    }
}

// Each row spoils one condition for selecting the same rifle, then taps its spot. Flags, markers,
// panels and the unit's own mark must all stay as they are without a selection.
TEST(Selection, TapsThatSelectNothing) {
    struct Case {
        const char* what;
        // Changes the world or the unit after placing and before the tap; it gets both so that a
        // row can use whichever it needs.
        std::function<void(ControlWorld&, BotBase&)> before;
    };
    const std::vector<Case> cases = {
        {"a unit kind is armed for placement", [](ControlWorld& w, BotBase&) { w.ArmButton(kGURMelee); }},
        {"selecting is forbidden while the layer lets taps through",
         [](ControlWorld& w, BotBase&) { w.controls->Boolean[AllowControl] = false; }},
        {"the unit is a corpse", [](ControlWorld&, BotBase& b) { b.Damage(100000, units::BotFaction::APR); }},
    };
    for (const Case& c : cases) {
        ControlWorld w;
        BotBase& rifle = w.Place(kGURM4, 10, 5);
        // Kept because the corpse row may take the BotBase component away, while the object can
        // still be asked whether it has one.
        engine::GameObject& unit = rifle.Object();
        c.before(w, rifle);
        // Lets the preparation take effect, such as the death, before the units are counted and
        // the tap is made.
        w.Frames(1);
        const size_t unitsBefore = w.Units().size();
        // The tap uses the placing coordinates in plain numbers and doesn't read them from the
        // unit, which may be dead by now.
        w.Tap(10, 5);
        w.Frames(1);
        EXPECT_FALSE(w.controls->CurrentBot) << c.what;
        EXPECT_FALSE(w.controls->Boolean[Controlling]) << c.what;
        EXPECT_TRUE(LockIcons(w).empty()) << c.what;
        EXPECT_FALSE(w.Shown(DataUI::SelectedUnitPanels)) << c.what;
        if (BotBase* bot = unit.GetComponent<BotBase>()) {
            EXPECT_FALSE(bot->Boolean[BotBool::IsSelected]) << c.what;
        }
        // With a kind armed, the tap may add a unit instead of selecting, so the count may grow;
        // in no row may it shrink.
        EXPECT_GE(w.Units().size(), unitsBefore) << c.what;  // placement may take the tap instead
    }
}

// The unit vanishes without taking damage, so the selection can't be dropped by a death and has to
// be dropped by the next frame noticing that the object is gone.
TEST(Selection, AUnitRemovedOutrightIsDroppedInTheNextFrameWithItsMarker) {
    ControlWorld w;
    BotBase& rifle = w.Place(kGURM4, 10, 5);
    TapUnit(w, rifle);
    w.Frames(1);
    // From here on rifle must not be used, so the checks look only at the controls, markers and
    // panels.
    w.scene.Destroy(&rifle.Object());
    w.Frames(1);
    EXPECT_FALSE(w.controls->Boolean[Controlling]);
    EXPECT_TRUE(LockIcons(w).empty());
    EXPECT_FALSE(w.Shown(DataUI::SelectedUnitPanels));
    EXPECT_FALSE(w.Shown(DataUI::ModeCloseButton));
}
