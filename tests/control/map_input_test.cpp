// The map input layer: when it catches taps, the order in which a tap is
// offered, and the press, drag and release of the attack point.
#include <gtest/gtest.h>

#include "control/move_button.h"
#include "control_test_world.h"

using namespace control_tests;
using control::ControlFlag::AttackOrderMode;
using control::ControlFlag::Controlling;
using control::ControlFlag::MoveOrderMode;

namespace {

// Puts the patrol system into its wait for map point p by hand, with the interface as it stands
// during the wait: overlay and prompt shown, settings page hidden. A tap that sets the point has
// to undo all of this.
void AwaitPatrolPoint(ControlWorld& w, int p) {
    w.patrol->TheBoolean[control::PatrolSlot::WaitingForPoint] = true;
    w.patrol->TheInts[control::PatrolSlot::PendingPointIndex] = p;
    // The flag that marks point p as set lies ten slots after the point's own index: point 5 uses
    // flag 15.
    w.patrol->TheInts[control::PatrolSlot::PendingFlagIndex] = p + 10;
    control::SetInputLayerCatching(*w.data, true);
    control::SetShown(*w.data, DataUI::PointSettingOverlay, true);
    control::SetShown(*w.data, DataUI::PointPrompt, true);
    control::SetShown(*w.data, DataUI::PatrolSettingsPage, false);
}

// The same wait for the wave system, with the same offset of ten: point 9 uses flag 19. It leaves
// the overlay, prompt and pages as they are.
void AwaitWavePoint(ControlWorld& w, int p) {
    w.waves->TheBoolean[control::AutoSpawnSlot::WaitingForPoint] = true;
    w.waves->TheInts[control::AutoSpawnSlot::PendingPointIndex] = p;
    w.waves->TheInts[control::AutoSpawnSlot::PendingFlagIndex] = p + 10;
    control::SetInputLayerCatching(*w.data, true);
}

// Selects without a tap, so nothing else in the interface changes. The current object, the
// controlling flag and the unit's own flag are set together because they describe one selection.
BotBase& Select(ControlWorld& w, BotBase& bot) {
    w.controls->CurrentBot = &bot.Object();
    w.controls->Boolean[Controlling] = true;
    bot.Boolean[BotBool::IsSelected] = true;
    return bot;
}

// Closing placement matters: while it is armed, the layer would catch later taps and place more
// units. The last unit in the tag search is taken as the one just placed.
BotBase& PlaceAndClose(ControlWorld& w, int button, float x, float z) {
    w.ArmButton(button);
    w.Tap(x, z);
    w.Click("Mode Close Button");
    w.Frames(1);
    return *w.Units().back();
}

}  // namespace

TEST(MapInput, LayerLetsTapsThroughUntilAModeNeedsThem) {
    ControlWorld w;
    EXPECT_FALSE(w.LayerCatches());
    w.Press(0, 0);
    EXPECT_EQ(w.Router().Pressed(), nullptr);  // the world gets it: no unit there
    w.Release(0, 0);
    w.ArmButton(3);
    w.Press(0, 0);
    EXPECT_EQ(w.Router().Pressed(), &w.input->Object());
    w.Release(0, 0);
    // A tap over the unit just placed still goes to the layer while it catches.
    w.Press(0, 0);
    EXPECT_EQ(w.Router().Pressed(), &w.input->Object());
    w.Release(0, 0);
    // Both taps placed a unit, the second one on top of the first.
    EXPECT_EQ(w.Units().size(), 2u);
}

TEST(MapInput, TapRoutingOrder) {
    // What is active before the tap, then what the tap must do. `units` is the number of units
    // added by the tap alone.
    struct Case {
        const char* what;
        bool placing, moveMode, patrolWaits, waveWaits;
        size_t units;
        bool moveOrder, patrolSet, waveSet;
        const char* page;  // settings page shown again, if any
    };
    // Placement and the move order do not use up the tap, so both can act on it, and a point
    // setter still gets it after placement. Of the two point setters only one takes it, the
    // patrol's first.
    const std::vector<Case> cases = {
        {"placement only", true, false, false, false, 1, false, false, false, nullptr},
        {"move order only", false, true, false, false, 0, true, false, false, nullptr},
        {"placement and move order both serve", true, true, false, false, 1, true, false, false, nullptr},
        {"placement and patrol point by one tap", true, false, true, false, 1, false, true, false,
         "Patrol Settings Page"},
        {"patrol point takes it: wave setter not offered", false, false, true, true, 0, false, true, false,
         "Patrol Settings Page"},
        {"wave point when no patrol point is awaited", false, false, false, true, 0, false, false, true,
         "Auto Spawn Settings Page"},
    };
    for (const Case& c : cases) {
        ControlWorld w;
        BotBase& selected = PlaceAndClose(w, 28, -30, -20);
        // The unit placed above is already counted here, so the later difference holds only what
        // the tap adds.
        const size_t before = w.Units().size();
        if (c.placing) w.ArmButton(1);
        if (c.moveMode) {
            // Selection has to come after arming, because arming a unit kind ends the selection.
            Select(w, selected);
            w.controls->Boolean[MoveOrderMode] = true;
            // The mode flag is written directly, so the layer has to be switched on by hand as
            // well.
            control::SetInputLayerCatching(*w.data, true);
        }
        if (c.patrolWaits) AwaitPatrolPoint(w, 5);
        if (c.waveWaits) AwaitWavePoint(w, 9);
        const int setSounds = w.Count("UIAudio.set");
        control::MoveButton& knob = *control::FindJoystick(w.scene);
        // Deflects the joystick beforehand, so that its release by a point setter can be seen.
        knob.DragTo({120, 0});

        w.Tap(12, 7);
        EXPECT_EQ(w.Units().size() - before, c.units) << c.what;
        EXPECT_EQ(selected.Boolean[BotBool::ForceMoving], c.moveOrder) << c.what;
        if (c.moveOrder) {
            EXPECT_EQ(selected.ForcePosition[units::BotPoint::ForceMovePoint], glm::vec3(12, 0, 7));
        }
        // Slots 15 and 19 are the set flags of patrol point 5 and wave point 9.
        EXPECT_EQ(bool(w.patrol->TheBoolean[15]), c.patrolSet) << c.what;
        EXPECT_EQ(bool(w.waves->TheBoolean[19]), c.waveSet) << c.what;
        if (c.patrolSet) {
            EXPECT_EQ(w.patrol->TheCustomPoints[5], glm::vec3(12, 0, 7));
        }
        if (c.waveSet) {
            EXPECT_EQ(w.waves->TheCustomPositions[9], glm::vec3(12, 0, 7));
        }
        // A wave point still awaited after a patrol point took the tap keeps waiting.
        EXPECT_EQ(bool(w.waves->TheBoolean[control::AutoSpawnSlot::WaitingForPoint]), c.waveWaits && !c.waveSet)
            << c.what;
        // Setting a point ends the whole input mode, even when placement was armed too: the close
        // button goes and the layer stops catching.
        if (c.page) {
            EXPECT_EQ(w.Count("UIAudio.set") - setSounds, 1) << c.what;
            EXPECT_TRUE(w.scene.FindByName(c.page)->ActiveSelf()) << c.what;
            EXPECT_FALSE(w.Shown(DataUI::PointSettingOverlay)) << c.what;
            EXPECT_FALSE(w.Shown(DataUI::PointPrompt)) << c.what;
            EXPECT_FALSE(w.Shown(DataUI::ModeCloseButton)) << c.what;
            EXPECT_FALSE(w.LayerCatches()) << c.what;
            EXPECT_FALSE(w.patrol->TheBoolean[control::PatrolSlot::WaitingForPoint]) << c.what;
            EXPECT_FALSE(knob.Boolean[control::KnobFlag::KnobRight]) << c.what << ": the joystick is released";
            const engine::GameObject* marker = w.scene.FindByName("effect.13");  // the target marker
            ASSERT_NE(marker, nullptr) << c.what;
            // The marker lies 0.1 above the ground, while the stored point stays at height 0.
            EXPECT_EQ(marker->GetTransform().Position(), glm::vec3(12, 0.1f, 7)) << c.what;
        } else {
            // With no point set the mode goes on: no marker, no sound, and the layer keeps
            // catching for the next tap.
            EXPECT_EQ(w.scene.FindByName("effect.13"), nullptr) << c.what;
            EXPECT_EQ(w.Count("UIAudio.set"), setSounds) << c.what;
            EXPECT_TRUE(w.LayerCatches()) << c.what;
        }
    }
}

TEST(MapInput, TapPointIsClampedToTheMapBounds) {
    // Each axis is clamped on its own to x -50..50 and z -30..30, so (60, 7) becomes (50, 0, 7).
    // The second number of a tap is the map's z.
    const std::vector<std::pair<glm::vec2, glm::vec3>> cases = {
        {{12, 7}, {12, 0, 7}}, {{60, 7}, {50, 0, 7}}, {{-60, -35}, {-50, 0, -30}}, {{0, 35}, {0, 0, 30}}};
    ControlWorld w;
    for (const auto& [tap, expected] : cases) {
        // A tap that sets the point ends the wait, so every case has to start a new one.
        AwaitPatrolPoint(w, 0);
        w.Tap(tap.x, tap.y);
        EXPECT_EQ(w.patrol->TheCustomPoints[0], expected);
    }
}

TEST(MapInput, PendingPointOutsideTheTableIsRefused) {
    // The table holds points 0 to 15: -1 and 16 lie just outside it, 40 far outside.
    for (int bad : {-1, 16, 40}) {
        ControlWorld w;
        AwaitPatrolPoint(w, 0);
        w.patrol->TheInts[control::PatrolSlot::PendingPointIndex] = bad;
        w.Tap(1, 1);
        EXPECT_TRUE(w.patrol->TheBoolean[control::PatrolSlot::WaitingForPoint]) << bad;
        AwaitWavePoint(w, 0);
        // Here the flag index is the bad one, while the point index stays at a valid 0. The values
        // become 9, 26 and 50.
        w.waves->TheInts[control::AutoSpawnSlot::PendingFlagIndex] = bad + 10;
        // A waiting patrol point is offered the tap before the wave setter, so its wait has to end
        // first.
        w.patrol->CancelSetPoint();
        w.Tap(1, 1);
        // Slot 9 is where -1 + 10 lands. Without the range check the tap would switch the mode on
        // instead of marking a point. Slot 10, the flag of point 0, must stay off too.
        EXPECT_FALSE(w.waves->TheBoolean[9]) << bad;  // the custom-point mode switch stays off
        EXPECT_FALSE(w.waves->TheBoolean[10]) << bad;
        EXPECT_TRUE(w.waves->TheBoolean[control::AutoSpawnSlot::WaitingForPoint]) << bad;
    }
}

TEST(MapInput, PressDragAndReleaseOfTheAttackPoint) {
    struct Case {
        const char* what;
        int button;
        bool attackMode;
        bool forceMoving;
        bool orders;  // press and drag give a held fire order
    };
    const std::vector<Case> cases = {
        {"armed unit in attack-point mode", 28, true, false, true},
        {"armed unit on a forced move keeps walking", 28, true, true, true},
        {"gunless unit is not touched", 1, true, false, false},
        {"attack-point mode off", 28, false, false, false},
    };
    for (const Case& c : cases) {
        ControlWorld w;
        BotBase& bot = Select(w, PlaceAndClose(w, c.button, -20, -10));
        // Written after the selection and before the press, so the press meets a unit that is
        // already walking under orders.
        bot.Boolean[BotBool::ForceMoving] = c.forceMoving;
        w.controls->Boolean[AttackOrderMode] = c.attackMode;
        control::SetInputLayerCatching(*w.data, true);
        // Placing and starting a unit may reset its path as well, so only the resets after this
        // line count.
        const int resets = unit_tests::UnitTestWorld::Mover(bot).pathResets;

        w.Press(10, 5);
        // The order point follows the pointer in every case, even where no unit takes an order
        // from it.
        EXPECT_EQ(w.input->TheOrderPosition, glm::vec3(10, 0, 5)) << c.what;
        w.Drag(70, -8);  // clamped like a tap
        EXPECT_EQ(w.input->TheOrderPosition, glm::vec3(50, 0, -8)) << c.what;
        EXPECT_EQ(bool(bot.Boolean[BotBool::ForceAttackOrder]), c.orders) << c.what;
        const glm::vec3 point = bot.ForcePosition[units::BotPoint::ForceAttackPoint];
        EXPECT_EQ(point, c.orders ? glm::vec3(50, 0, -8) : glm::vec3(0.0f)) << c.what;
        // The press and the drag each stop the unit by one path reset, hence 2. A unit on a forced
        // move takes the fire order but keeps its path, hence 0.
        EXPECT_EQ(unit_tests::UnitTestWorld::Mover(bot).pathResets - resets, c.orders && !c.forceMoving ? 2 : 0)
            << c.what;

        // A release clears the fire order whatever the mode and kind.
        bot.Boolean[BotBool::ForceAttackOrder] = true;
        // Order and point are set by hand so that the cases which gave no order also have
        // something to clear. The release must zero the point, not store its own position (-5,
        // -5).
        bot.ForcePosition[units::BotPoint::ForceAttackPoint] = {3, 0, 3};
        w.Release(-5, -5);
        EXPECT_EQ(w.input->TheOrderPosition, glm::vec3(0.0f)) << c.what;
        EXPECT_FALSE(bot.Boolean[BotBool::ForceAttackOrder]) << c.what;
        EXPECT_EQ(bot.ForcePosition[units::BotPoint::ForceAttackPoint], glm::vec3(0.0f)) << c.what;
    }
}

TEST(MapInput, PressWithoutASelectedRecordOnlyMovesTheOrderPoint) {
    ControlWorld w;
    w.controls->Boolean[AttackOrderMode] = true;
    control::SetInputLayerCatching(*w.data, true);
    // The selection is an object without a unit component. Press and release must cope with that
    // and still move and reset the order point.
    engine::GameObject& bare = w.scene.CreateObject("no record");
    w.controls->CurrentBot = &bare;
    w.Press(4, 4);
    EXPECT_EQ(w.input->TheOrderPosition, glm::vec3(4, 0, 4));
    w.Release(4, 4);
    EXPECT_EQ(w.input->TheOrderPosition, glm::vec3(0.0f));
}
