/*
 * Ends the current input modes for two buttons, both through EndEveryMode with a flag that tells
 * which one was used. It hides panels through the data system, then has the spawn, control, patrol
 * and wave services drop what they have open. A service that is not found is skipped and the
 * remaining steps still run.
 */
#include "control/close_button.h"

#include "control/auto_spawn_system.h"
#include "control/control_system.h"
#include "control/keyboard_move.h"
#include "control/move_button.h"
#include "control/patrol_system.h"
#include "control/service_tags.h"
#include "control/spawn_system.h"
#include "control/ui_audio_play.h"
#include "control/ui_objects.h"
#include "engine/scene.h"
#include "units/data_system.h"

namespace control {
namespace {

namespace DataUI = units::DataUI;

// The third selected unit panel and the gun panel are not listed; ControlSystem::CancelControl
// hides those.
constexpr int kHiddenByBoth[] = {
    DataUI::SpawnModePanel,       DataUI::MoveModeIndicator,    DataUI::AttackModeIndicator,
    DataUI::DirectDriveIndicator, DataUI::GrenadeModeIndicator, DataUI::PointSettingOverlay,
    DataUI::SelectedUnitPanels,   DataUI::SelectedUnitPanels + 1,
};

// Services are looked up at every use. The main button hides the close button
// with the rest and stops the joystick and the on-screen pads; the close
// button hides itself last.
void EndEveryMode(engine::Scene& scene, bool byMainButton) {
    units::RemoveLockIcons(scene);
    if (byMainButton) PlayClick(scene);
    else PlayCancel(scene);
    auto* data = scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
    if (data) {
        SetInputLayerCatching(*data, false);
        for (int slot : kHiddenByBoth) SetShown(*data, slot, false);
        if (byMainButton) SetShown(*data, DataUI::ModeCloseButton, false);
    }
    if (byMainButton) {
        if (MoveButton* joystick = FindJoystick(scene)) joystick->Release();
        if (auto* move = scene.FindComponentWithTag<KeyBoardMove>(kMoveSystemTag)) move->StopMove();
    }
    if (auto* spawn = scene.FindComponentWithTag<SpawnSystem>(kSpawnSystemTag)) spawn->CloseSpawn();
    // CancelControl leaves the AllowControl flag as it was, hence the second call.
    if (auto* control = scene.FindComponentWithTag<ControlSystem>(kControlSystemTag)) {
        control->CancelControl();
        control->OpenAllowControl();
    }
    if (auto* patrol = scene.FindComponentWithTag<PatrolSystem>(kPatrolSystemTag)) patrol->CancelSetPoint();
    if (auto* waves = scene.FindComponentWithTag<AutoSpawnSystem>(kAutoSpawnSystemTag)) waves->CancelSetPosition();
    // CancelControl hides this button too when it holds a data system, so this line matters when
    // the control service is absent or has none.
    if (data && !byMainButton) SetShown(*data, DataUI::ModeCloseButton, false);
}

}  // namespace

void CloseButton::OnFrame(float) {
    const engine::Input& input = GetScene().GetInput();
    if (input.KeyPressed(engine::Key::Escape) || input.KeyPressed(engine::Key::Backspace)) Close();
}

void CloseButton::Close() { EndEveryMode(GetScene(), false); }

void MainControlButton::Press() { EndEveryMode(GetScene(), true); }

}  // namespace control
