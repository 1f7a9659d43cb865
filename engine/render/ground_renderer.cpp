/*
 * Registers a ground with its scene's Display on creation, and removes it on destruction.
 */
#include "engine/render/ground_renderer.h"

#include "engine/render/display.h"

namespace engine {

void GroundRenderer::OnCreate() {
    display_ = &Display::Of(GetScene());
    display_->grounds.Add(*this);
}

void GroundRenderer::OnDestroy() { display_->grounds.Remove(*this); }

}  // namespace engine
