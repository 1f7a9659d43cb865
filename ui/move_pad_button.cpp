/*
 * Finds the camera controller once at start and forwards presses and releases to it through member
 * pointers.
 */
#include "ui/move_pad_button.h"

#include "control/keyboard_move.h"
#include "control/service_tags.h"
#include "engine/scene.h"

namespace ui {

void MovePadButton::OnStart() {
    TheMoveSystem = GetScene().FindComponentWithTag<control::KeyBoardMove>(control::kMoveSystemTag);
}

void MovePadButton::Call(Operation op) {
    // A null operation means the event has no action.
    if (op && TheMoveSystem) (TheMoveSystem.get()->*op)();
}

}  // namespace ui
