/*
 * Flips flags of the auto spawn system on taps and draws the labels from those same flags. A tap
 * writes only the flag; OnFrame reads it back, so a label also follows changes made elsewhere. The
 * instant wave button differs: it has no label and writes countdowns instead of a flag. Without
 * the system a tap still plays its sound but changes nothing.
 */
#include "ui/wave_switches.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "ui/panel_colors.h"
#include "ui/panel_sounds.h"

namespace ui {
namespace {

namespace S = control::AutoSpawnSlot;

// An unset label is skipped, so callers need not test it first.
void SetLabel(const engine::Ref<engine::ui::Text>& label, const char* text) {
    if (label) label->text = text;
}

}  // namespace

void AutoSpawnSwitchButton::OnStart() { TheAutoSpawnSystem = control::FindAutoSpawnSystem(GetScene()); }

void AutoSpawnSwitchButton::OnFrame(float) {
    if (TheAutoSpawnSystem && TheText) TheText->text = ThatText[TheAutoSpawnSystem->TheBoolean[S::AutoSpawnOn] ? 1 : 0];
}

void AutoSpawnSwitchButton::OnPointerClick(const engine::PointerEvent&) {
    PlaySet(GetScene());
    if (TheAutoSpawnSystem) Toggle(TheAutoSpawnSystem->TheBoolean, S::AutoSpawnOn);
}

void AutoSpawnFactionSwitch::OnStart() {
    TheAutoSpawnSystem = control::FindAutoSpawnSystem(GetScene());
    // Index 0 is the on colour, the reverse of ThatText above, where 0 is off; OnFrame's index
    // depends on this order. The assignment replaces any colours set on the component before.
    TheTextColor = {kSwitchOnColor, kSwitchOffColor};
}

void AutoSpawnFactionSwitch::OnFrame(float) {
    if (!TheAutoSpawnSystem || !TheText) return;
    // The enum's values 0 to 3 serve as offsets, so their order must match that of the flags from
    // FactionAllowed on.
    const bool on = TheAutoSpawnSystem->TheBoolean[S::FactionAllowed + static_cast<int>(Faction)];
    TheText->text = on ? "允许部署: ON" : "允许部署: OFF";
    TheText->color = TheTextColor[on ? 0 : 1];
}

void AutoSpawnFactionSwitch::OnPointerClick(const engine::PointerEvent&) {
    PlaySet(GetScene());
    if (TheAutoSpawnSystem) Toggle(TheAutoSpawnSystem->TheBoolean, S::FactionAllowed + static_cast<int>(Faction));
}

// Drawing and tapping both take the slot from here, so the label cannot show one area while the
// tap switches the other.
int AutoSpawnAreaSwitch::Slot() const { return TheArea == ButtonType::Left ? S::LeftAreaOn : S::RightAreaOn; }

void AutoSpawnAreaSwitch::OnStart() { TheAutoSpawnSystem = control::FindAutoSpawnSystem(GetScene()); }

void AutoSpawnAreaSwitch::OnFrame(float) {
    if (!TheAutoSpawnSystem || !TheText) return;
    const bool on = TheAutoSpawnSystem->TheBoolean[Slot()];
    if (TheArea == ButtonType::Left) SetLabel(TheText, on ? "左翼房区部署: ON" : "左翼房区部署: OFF");
    else SetLabel(TheText, on ? "右翼房区部署: ON" : "右翼房区部署: OFF");
    // Unlike SetLabel, this write relies on the label test at the top.
    TheText->color = on ? kSwitchOnColor : kSwitchOffColor;
}

void AutoSpawnAreaSwitch::OnPointerClick(const engine::PointerEvent&) {
    PlaySet(GetScene());
    if (TheAutoSpawnSystem) Toggle(TheAutoSpawnSystem->TheBoolean, Slot());
}

void AutoSpawnModeChangeButton::OnStart() { TheAutoSpawnSystem = control::FindAutoSpawnSystem(GetScene()); }

void AutoSpawnModeChangeButton::OnFrame(float) {
    if (!TheAutoSpawnSystem) return;
    const bool custom = TheAutoSpawnSystem->TheBoolean[S::CustomPointMode];
    SetLabel(TheText, custom ? "指定点位" : "随机点位");
    // The pages get opposite states every frame, so exactly one is switched on when both are set,
    // and a page hidden or shown by other code is put back at the next frame.
    if (ThePage[0]) ThePage[0]->SetActive(!custom);
    if (ThePage[1]) ThePage[1]->SetActive(custom);
}

void AutoSpawnModeChangeButton::OnPointerClick(const engine::PointerEvent&) {
    PlaySet(GetScene());
    if (TheAutoSpawnSystem) Toggle(TheAutoSpawnSystem->TheBoolean, S::CustomPointMode);
}

void AutoSystemMultAddSwitchButton::OnStart() { TheAutoSpawnSystem = control::FindAutoSpawnSystem(GetScene()); }

void AutoSystemMultAddSwitchButton::OnFrame(float) {
    if (TheAutoSpawnSystem && TheText)
        TheText->color = TheAutoSpawnSystem->TheBoolean[S::MultAdd] ? kStepBy5Color : kSwitchOffColor;
}

void AutoSystemMultAddSwitchButton::OnPointerClick(const engine::PointerEvent&) {
    PlaySet(GetScene());
    if (TheAutoSpawnSystem) Toggle(TheAutoSpawnSystem->TheBoolean, S::MultAdd);
}

void AutoSpawnInstantSpawnButton::OnStart() { TheAutoSpawnSystem = control::FindAutoSpawnSystem(GetScene()); }

void AutoSpawnInstantSpawnButton::OnPointerClick(const engine::PointerEvent&) {
    PlayClick(GetScene());
    if (!TheAutoSpawnSystem) return;
    // Sets the countdowns of all four factions to zero without looking at their permission flags;
    // no unit is created here.
    for (int f = 0; f < 4; ++f) TheAutoSpawnSystem->TheFloats[S::WaveCountdown + f] = 0.0f;
}

}  // namespace ui
