/*
 * Draws entry 0 or 1 of each component's own arrays every frame, so a flag flipped by SetBool
 * shows at the next OnFrame.
 */
#include "ui/switch_labels.h"

#include "engine/game_object.h"

namespace ui {

void TextHostileButton::OnStart() { TheText = GetComponent<engine::ui::Text>(); }

void TextHostileButton::OnFrame(float) {
    if (!TheText) return;
    TheText->text = TheStrings[TheBool ? 1 : 0];
    TheText->color = TheColors[TheBool ? 1 : 0];
}

void TextColorChange::OnStart() { TheText = GetComponent<engine::ui::Text>(); }

void TextColorChange::OnFrame(float) {
    if (TheText) TheText->color = ColorName[TheBool ? 1 : 0];
}

}  // namespace ui
