/*
 * Converts between screen pixels and ground points around the camera's position, and keeps the
 * camera in the Display's registry, where Main looks for it. Both conversions rest on Viewport and
 * PixelsPerUnit and undo each other on the ground plane, so change them together.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/render/display.h"
#include "engine/scene.h"

namespace engine {

void Camera::OnCreate() {
    display_ = &Display::Of(GetScene());
    display_->cameras.Add(*this);
}

void Camera::OnDestroy() { display_->cameras.Remove(*this); }

void Camera::Dump(nlohmann::json& out) const {
    out["orthographicSize"] = orthographicSize;
    out["renderShadows"] = renderShadows;
}

// Before OnCreate there is no display, and the default size stands in.
glm::vec2 Camera::Viewport() const { return display_ ? display_->screenSize : Display::kDefaultScreenSize; }

float Camera::PixelsPerUnit() const {
    // A 720-pixel viewport with size 40 gives 720 / 80 = 9 pixels per unit. The lower bound avoids
    // dividing by zero.
    return Viewport().y / (2.0f * std::max(orthographicSize, 1e-4f));
}

glm::vec3 Camera::ScreenToWorld(glm::vec2 screen) const {
    const glm::vec3 eye = GetTransform().Position();
    const glm::vec2 fromCentre = screen - 0.5f * Viewport();
    const float ppu = PixelsPerUnit();
    // Screen y grows downwards, hence the minus.
    return {eye.x + fromCentre.x / ppu, 0.0f, eye.z - fromCentre.y / ppu};
}

glm::vec2 Camera::WorldToScreen(const glm::vec3& world) const {
    const glm::vec3 eye = GetTransform().Position();
    const float ppu = PixelsPerUnit();
    return 0.5f * Viewport() + glm::vec2(world.x - eye.x, eye.z - world.z) * ppu;
}

bool Camera::OnScreen(glm::vec2 s) const {
    const glm::vec2 v = Viewport();
    return s.x >= 0.0f && s.y >= 0.0f && s.x <= v.x && s.y <= v.y;
}

Camera* Camera::Main(Scene& scene) {
    Camera* best = nullptr;
    for (Camera* c : Display::Of(scene).cameras.Items()) {
        if (!c->Object().ActiveInHierarchy()) continue;
        // The lowest Order wins, whatever the registry's own order.
        if (!best || c->Object().Order() < best->Object().Order()) best = c;
    }
    return best;
}

}  // namespace engine
