/*
 * Counts a message's seconds down frame by frame and clears the label in the same frame the count
 * reaches zero.
 */
#include "ui/debug_text.h"

#include <algorithm>
#include <utility>

#include "engine/game_object.h"

namespace ui {

void DebugText::OnStart() {
    TheText = GetComponent<engine::ui::Text>();
    TheBoolean = false;
}

void DebugText::OnFrame(float dt) {
    // Clamped at 0: from 0.5 with frames of 0.2 it goes 0.3, 0.1, 0.
    if (TheFloat > 0.0f) TheFloat = std::max(TheFloat - dt, 0.0f);
    // The flag keeps an idle line from clearing its label every frame.
    if (TheBoolean && TheFloat <= 0.0f) {
        TheBoolean = false;
        if (TheText) TheText->text.clear();
    }
}

void DebugText::Show(std::string message, float seconds) {
    // A message may come before this line's first frame.
    if (!TheText) TheText = GetComponent<engine::ui::Text>();
    if (TheText) TheText->text = std::move(message);
    TheBoolean = true;
    TheFloat = seconds;
}

}  // namespace ui
