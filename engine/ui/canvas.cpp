/*
 * Registers canvases with their scene's UiSystem and computes their pixel scale.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_system.h"

namespace engine::ui {

void Canvas::OnCreate() {
    system_ = &UiSystem::Of(GetScene());
    system_->canvases.Add(*this);
}

void Canvas::OnDestroy() { system_->canvases.Remove(*this); }

float Canvas::ScaleFor(glm::vec2 screen) const {
    const glm::vec2 ref = glm::max(referenceResolution, glm::vec2(1.0f));
    const float logW = std::log2(std::max(screen.x, 1.0f) / ref.x);
    // At equal weight, a screen of reference width and twice the height gives logs 0 and 1, so the
    // scale is 2^0.5, about 1.41.
    const float logH = std::log2(std::max(screen.y, 1.0f) / ref.y);
    const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logW + (logH - logW) * t);
}

}  // namespace engine::ui
