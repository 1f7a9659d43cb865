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

namespace {

void ToggleHostility(units::DataSystem& data, int slot) {
    namespace B = units::DataBool;
    switch (slot) {
        case B::GURHostileToAPR: data.SetGURHostileToAPR(); return;
        case B::GURHostileToPSA: data.SetGURHostileToPSA(); return;
        case B::APRHostileToGUR: data.SetAPRHostileToGUR(); return;
        case B::APRHostileToPSA: data.SetAPRHostileToPSA(); return;
        case B::PSAHostileToGUR: data.SetPSAHostileToGUR(); return;
        case B::PSAHostileToAPR: data.SetPSAHostileToAPR(); return;
        default: return;
    }
}

}  // namespace

void HostileSwitchButton::OnPointerClick(const engine::PointerEvent&) {
    if (Slot < units::DataBool::GURHostileToAPR || Slot > units::DataBool::PSAHostileToAPR) return;
    engine::Scene& scene = GetScene();
    if (control::UIAudioPlay* audio = control::FindUIAudio(scene)) audio->PlaySetAudio();
    if (auto* data = scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag)) ToggleHostility(*data, Slot);
    if (TheLabel) TheLabel->SetBool();
}

}  // namespace ui
