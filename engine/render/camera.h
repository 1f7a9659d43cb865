#pragma once
// An orthographic camera looking straight down on the ground plane. Its
// object's position gives the point at the centre of the screen (x, z) and its
// height (y); the orthographic size is half the visible height in world units.
// Screen right is world +x, screen up is world +z.
#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/render/sprite.h"

namespace engine {

class Display;

class Camera : public Component {
public:
    float orthographicSize = 40.0f;
    bool renderShadows = false;  // cheap drop shadows under pictures that cast them
    Color background{0.08f, 0.08f, 0.1f, 1.0f};

    void OnCreate() override;
    void OnDestroy() override;
    void Dump(nlohmann::json& out) const override;

    // The screen size in pixels this camera draws to.
    glm::vec2 Viewport() const;
    float PixelsPerUnit() const;
    // The ground point (x, 0, z) under a screen point (pixels, origin top left).
    glm::vec3 ScreenToWorld(glm::vec2 screen) const;
    // The screen point of a world point; its height plays no part.
    glm::vec2 WorldToScreen(const glm::vec3& world) const;
    bool OnScreen(glm::vec2 screen) const;

    // The active camera made first, or nullptr.
    static Camera* Main(Scene& scene);

    int registryIndex = -1;

private:
    Display* display_ = nullptr;
};

}  // namespace engine
