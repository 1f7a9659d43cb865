/*
 * Flips renderShadows on the camera found at start; without a camera a tap still sounds, but the
 * label keeps its colour.
 */
#include "ui/spawn_shadow_button.h"

#include "control/ui_audio_play.h"
#include "ui/shell_colors.h"

namespace ui {

void SpawnShadowButton::OnPointerClick(const engine::PointerEvent&) {
    control::PlaySet(GetScene());
    if (TheCamera) TheCamera->renderShadows = !TheCamera->renderShadows;
}

void SpawnShadowButton::OnFrame(float) {
    if (TheText && TheCamera) TheText->color = TheCamera->renderShadows ? kCyan : kBlack;
}

}  // namespace ui
