/*
 * Adds pictures and labels to their scene's Display on creation and removes them on destruction,
 * through the pointer that OnCreate stores for OnDestroy.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/display.h"

namespace engine {

void SpriteRenderer::OnCreate() {
    display_ = &Display::Of(GetScene());
    display_->sprites.Add(*this);
}

void SpriteRenderer::OnDestroy() { display_->sprites.Remove(*this); }

void TextLabel::OnCreate() {
    display_ = &Display::Of(GetScene());
    display_->labels.Add(*this);
}

void TextLabel::OnDestroy() { display_->labels.Remove(*this); }

}  // namespace engine
