/*
 * Forwards a tap to SetFrozen of the tagged component, or does nothing when the scene has none.
 */
#include "ui/pause_button.h"

#include "engine/scene.h"
#include "units/frozen_system.h"

namespace ui {

void PauseButton::OnPointerClick(const engine::PointerEvent&) {
    if (auto* pause = GetScene().FindComponentWithTag<units::FrozenSystem>(units::kFrozenSystemTag)) pause->SetFrozen();
}

}  // namespace ui
