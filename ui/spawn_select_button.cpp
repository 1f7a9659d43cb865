/*
 * Arms a unit template on a tap and puts the interface into placement mode. Arm resolves the name
 * to an operation, resets the controls and then opens the panel; each service is tested
 * separately, so a missing one skips only its own steps.
 */
#include "ui/spawn_select_button.h"

#include "control/control_system.h"
#include "control/service_tags.h"
#include "control/spawn_system.h"
#include "control/ui_audio_play.h"
#include "control/ui_objects.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "units/data_system.h"

namespace ui {

// Read once, so a later rename of the object is not picked up.
void SpawnSelectButton::OnStart() { SpawnType = Object().Name(); }

// Services are looked up at every tap.
void SpawnSelectButton::Arm() {
    engine::Scene& scene = GetScene();
    auto* data = scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
    auto* spawn = scene.FindComponentWithTag<control::SpawnSystem>(control::kSpawnSystemTag);
    auto* controls = scene.FindComponentWithTag<control::ControlSystem>(control::kControlSystemTag);
    const control::ArmingOperation* op = control::FindArmingOperation(SpawnType);
    // The sound plays only when an operation has really been run.
    if (op && spawn) {
        (spawn->*(op->ready))();
        control::PlaySure(scene);
    }
    if (controls) {
        controls->CancelControl();
        controls->CloseAllowControl();
    }
    if (!data) return;
    control::SetInputLayerCatching(*data, true);
    control::SetShown(*data, units::DataUI::SpawnModePanel, true);
    control::SetShown(*data, units::DataUI::ModeCloseButton, true);
}

}  // namespace ui
