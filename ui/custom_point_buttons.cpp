/*
 * Turns a tap into a pending request or an immediate clear on the spawn or patrol system found at
 * start. A request is a waiting flag plus two indices, the flag's and the point's, left in the
 * system's slots for the next map tap. OnPointerClick does the checking: the set and clear methods
 * dereference the system and use the indices unguarded, so a direct caller must check both first.
 */
#include "ui/custom_point_buttons.h"

#include "engine/scene.h"
#include "ui/custom_point_ui.h"
#include "ui/panel_sounds.h"
#include "units/data_system.h"

namespace ui {

namespace W = control::AutoSpawnSlot;
namespace P = control::PatrolSlot;

void AutoSpawnCustomPointButton::OnStart() { TheAutoSpawnSystem = control::FindAutoSpawnSystem(GetScene()); }

int AutoSpawnCustomPointButton::GetIndex(int type) const { return CustomPointIndex(TheIndex, type); }

void AutoSpawnCustomPointButton::OnPointerClick(const engine::PointerEvent&) {
    PlaySelect(GetScene());
    // GetIndex(0) is negative exactly when the point number is outside 0 to 15, so this one test
    // covers both indices.
    if (!TheAutoSpawnSystem || GetIndex(0) < 0) return;
    if (TheType == ButtonType::SetPosition) SetAutoSpawnCustomPoint();
    else ClearAutoSpawnCustomPoint();
}

void AutoSpawnCustomPointButton::SetAutoSpawnCustomPoint() {
    BeginPointSetting(GetScene(), units::DataUI::AutoSpawnSettingsPage);
    control::AutoSpawnSystem& w = *TheAutoSpawnSystem;
    w.TheBoolean[W::WaitingForPoint] = true;
    // For TheIndex 6 the pending point is 6 and the pending flag 16.
    w.TheInts[W::PendingPointIndex] = GetIndex(1);
    w.TheInts[W::PendingFlagIndex] = GetIndex(0);
}

void AutoSpawnCustomPointButton::ClearAutoSpawnCustomPoint() {
    TheAutoSpawnSystem->ClearCustomPosition(GetIndex(0), GetIndex(1));
}

void PatrolSystemCustomPointButton::OnStart() { ThePatrolSystem = control::FindPatrolSystem(GetScene()); }

int PatrolSystemCustomPointButton::GetIndex(int type) const { return CustomPointIndex(TheIndex, type); }

void PatrolSystemCustomPointButton::OnPointerClick(const engine::PointerEvent&) {
    PlaySelect(GetScene());
    if (!ThePatrolSystem || GetIndex(0) < 0) return;
    if (TheType == ButtonType::SetPosition) SetPatrolSystemCustomPoint();
    else ClearPatrolSystemCustomPoint();
}

void PatrolSystemCustomPointButton::SetPatrolSystemCustomPoint() {
    BeginPointSetting(GetScene(), units::DataUI::PatrolSettingsPage);
    control::PatrolSystem& p = *ThePatrolSystem;
    p.TheBoolean[P::WaitingForPoint] = true;
    p.TheInts[P::PendingPointIndex] = GetIndex(1);
    p.TheInts[P::PendingFlagIndex] = GetIndex(0);
}

void PatrolSystemCustomPointButton::ClearPatrolSystemCustomPoint() {
    ThePatrolSystem->ClearCustomPoint(GetIndex(0), GetIndex(1));
}

}  // namespace ui
