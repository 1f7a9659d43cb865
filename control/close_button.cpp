#include "control/close_button.h"

#include "control/auto_spawn_system.h"
#include "control/control_system.h"
#include "control/patrol_system.h"
#include "control/service_tags.h"
#include "control/spawn_system.h"
#include "control/ui_audio_play.h"
#include "control/ui_objects.h"
#include "engine/scene.h"
#include "units/data_system.h"

namespace control {
namespace {

constexpr int kHiddenByClose[] = {
    units::DataUI::SpawnModePanel,       units::DataUI::MoveModeIndicator,    units::DataUI::AttackModeIndicator,
    units::DataUI::DirectDriveIndicator, units::DataUI::GrenadeModeIndicator, units::DataUI::PointSettingOverlay,
    units::DataUI::SelectedUnitPanels,   units::DataUI::SelectedUnitPanels + 1,
};

}  // namespace

void CloseButton::OnFrame(float) {
    const engine::Input& input = GetScene().GetInput();
    if (input.KeyPressed(engine::Key::Escape) || input.KeyPressed(engine::Key::Backspace)) Close();
}

// Services are looked up at every use: the button outlives no scene change.
void CloseButton::Close() {
    engine::Scene& scene = GetScene();
    for (const auto& icon : scene.FindAllWithTag(kLockIconTag))
        if (icon) scene.Destroy(icon.get());
    if (UIAudioPlay* audio = FindUIAudio(scene)) audio->PlayCancelAudio();
    auto* data = scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
    if (data) {
        SetInputLayerCatching(*data, false);
        for (int slot : kHiddenByClose) SetShown(*data, slot, false);
    }
    if (auto* spawn = scene.FindComponentWithTag<SpawnSystem>(kSpawnSystemTag)) spawn->CloseSpawn();
    if (auto* control = scene.FindComponentWithTag<ControlSystem>(kControlSystemTag)) {
        control->CancelControl();
        control->OpenAllowControl();
    }
    if (auto* patrol = scene.FindComponentWithTag<PatrolSystem>(kPatrolSystemTag)) patrol->CancelSetPoint();
    if (auto* waves = scene.FindComponentWithTag<AutoSpawnSystem>(kAutoSpawnSystemTag)) waves->CancelSetPosition();
    if (data) SetShown(*data, units::DataUI::ModeCloseButton, false);
}

}  // namespace control
