#include "ui/switch_labels.h"

#include "control/ui_audio_play.h"
#include "engine/scene.h"
#include "units/data_system.h"

namespace ui {

void TextHostileButton::OnFrame(float) {
    if (!TheText) return;
    TheText->text = TheStrings[TheBool ? 1 : 0];
    TheText->color = TheColors[TheBool ? 1 : 0];
}

void TextColorChange::OnFrame(float) {
    if (TheText) TheText->color = ColorName[TheBool ? 1 : 0];
}

void HostileSwitchButton::OnPointerClick(const engine::PointerEvent&) {
    using Toggle = void (units::DataSystem::*)();
    static constexpr Toggle kToggles[] = {
        &units::DataSystem::SetGURHostileToAPR, &units::DataSystem::SetGURHostileToPSA,
        &units::DataSystem::SetAPRHostileToGUR, &units::DataSystem::SetAPRHostileToPSA,
        &units::DataSystem::SetPSAHostileToGUR, &units::DataSystem::SetPSAHostileToAPR,
    };
    if (Slot < 0 || Slot >= static_cast<int>(std::size(kToggles))) return;
    engine::Scene& scene = GetScene();
    if (control::UIAudioPlay* audio = control::FindUIAudio(scene)) audio->PlaySetAudio();
    if (auto* data = scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag)) (data->*kToggles[Slot])();
    if (TheLabel) TheLabel->SetBool();
}

}  // namespace ui
