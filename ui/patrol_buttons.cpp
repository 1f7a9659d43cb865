/*
 * Edits the patrol system's settings in place. Each control finds the system at start and writes
 * straight into its flags and floats, where a faction's setting sits at a base slot plus the
 * faction number, 0 to 3. The step size is shared: one button flips MultAdd, and the raise and
 * lower buttons read it at each press. The mode pages and the switch colour are redrawn from the
 * flags every frame. The timer reset works differently, writing to the units themselves.
 */
#include "ui/patrol_buttons.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "ui/custom_point_ui.h"
#include "ui/panel_colors.h"
#include "ui/panel_sounds.h"
#include "ui/step_rule.h"

namespace ui {
namespace {

namespace P = control::PatrolSlot;

}  // namespace

void PatrolSystemDataSetButton::OnStart() { ThePatrolSystem = control::FindPatrolSystem(GetScene()); }

void PatrolSystemDataSetButton::OnPointerDown(const engine::PointerEvent&) {
    PlaySet(GetScene());
    SetData(static_cast<int>(Faction));
}

// The values stay whole: the interval 1 to 600 seconds, the radius 1 to 100 units.
void PatrolSystemDataSetButton::SetData(int f) {
    // The faction is checked before it serves as an offset, since a number outside 0 to 3 would
    // land on some other setting's slot.
    if (!ThePatrolSystem || !IsFaction(f)) return;
    control::PatrolSystem& p = *ThePatrolSystem;
    const bool large = p.TheBoolean[P::MultAdd];
    const bool raise = TheChangeType == ChangeType::Add;
    const bool step = TheChangeType != ChangeType::Switch;
    // A setting paired with the wrong kind of change, such as Switch on an interval, matches no
    // branch and does nothing.
    if (TheSetType == SetType::PatrolInterval && step) {
        // For Zombie, f = 3, this is slot PatrolInterval + 3; the reference lets the stepped value
        // be stored in place.
        float& v = p.TheFloats[P::PatrolInterval + f];
        v = StepValue(raise, v, 1.0f, 600.0f, 1.0f, 5.0f, large);
    } else if (TheSetType == SetType::PatrolRange && step) {
        float& v = p.TheFloats[P::PatrolRange + f];
        v = StepValue(raise, v, 1.0f, 100.0f, 1.0f, 5.0f, large);
    } else if (TheSetType == SetType::FullSpeedSwitch && !step) {
        Toggle(p.TheBoolean, P::FullSpeedSwitch + f);
    }
}

void PatrolSystemModeChangeButton::OnStart() { ThePatrolSystem = control::FindPatrolSystem(GetScene()); }

void PatrolSystemModeChangeButton::OnFrame(float) {
    const int f = static_cast<int>(Faction);
    if (!ThePatrolSystem || !IsFaction(f)) return;
    const bool fixed = ThePatrolSystem->TheBoolean[P::FixedPointPatrol + f];
    // Both pages follow the one flag every frame, so they swap together, also when something other
    // than this button changed it.
    if (ThePage[0]) ThePage[0]->SetActive(!fixed);
    if (ThePage[1]) ThePage[1]->SetActive(fixed);
}

void PatrolSystemModeChangeButton::OnPointerClick(const engine::PointerEvent&) {
    PlaySet(GetScene());
    const int f = static_cast<int>(Faction);
    if (ThePatrolSystem && IsFaction(f)) Toggle(ThePatrolSystem->TheBoolean, P::FixedPointPatrol + f);
}

void PatrolSystemMultAddSwitchButton::OnStart() { ThePatrolSystem = control::FindPatrolSystem(GetScene()); }

void PatrolSystemMultAddSwitchButton::OnFrame(float) {
    if (ThePatrolSystem && TheText)
        TheText->color = ThePatrolSystem->TheBoolean[P::MultAdd] ? kStepBy5Color : kSwitchOffColor;
}

void PatrolSystemMultAddSwitchButton::OnPointerClick(const engine::PointerEvent&) {
    PlaySet(GetScene());
    if (ThePatrolSystem) Toggle(ThePatrolSystem->TheBoolean, P::MultAdd);
}

void PatrolSystemPointModeChangeButton::OnStart() { ThePatrolSystem = control::FindPatrolSystem(GetScene()); }

void PatrolSystemPointModeChangeButton::OnPointerClick(const engine::PointerEvent&) {
    PlaySet(GetScene());
    const int f = static_cast<int>(Faction);
    if (ThePatrolSystem && IsFaction(f)) Toggle(ThePatrolSystem->TheBoolean, P::UseNearestPoint + f);
}

void PatrolSystemTimerResetButton::OnStart() { ThePatrolSystem = control::FindPatrolSystem(GetScene()); }

void PatrolSystemTimerResetButton::OnPointerClick(const engine::PointerEvent&) {
    PlaySure(GetScene());
    const int f = static_cast<int>(Faction);
    // The cast relies on units::BotFaction numbering the factions in the same order as this
    // button's own enum.
    if (IsFaction(f)) ResetTimer(static_cast<units::BotFaction>(f));
}

void PatrolSystemTimerResetButton::ResetTimer(units::BotFaction TheBotFaction) {
    for (const engine::Ref<engine::GameObject>& o : GetScene().FindAllWithTag("Bot")) {
        units::BotBase* bot = o ? o->GetComponent<units::BotBase>() : nullptr;
        // Passes over stale references, tagged objects without a BotBase, frozen units and other
        // factions, leaving their timers as they are.
        if (!bot || bot->Boolean[units::BotBool::UnitFrozen] || bot->Faction != TheBotFaction) continue;
        bot->Floats[units::BotFloat::PatrolTimer] = 0.0f;
    }
}

}  // namespace ui
