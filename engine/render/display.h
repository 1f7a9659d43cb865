#pragma once
// What the screen shows of a scene: the screen size in pixels and the
// components that draw (cameras, grounds, sprites, world labels). Components
// join when they are created and leave at their destroy call; the window sets
// the screen size before each frame, a headless run keeps the default.
#include <glm/glm.hpp>

#include "engine/render/registry.h"
#include "engine/scene_system.h"

namespace engine {

class Camera;
class GroundRenderer;
class Scene;
class SpriteRenderer;
class TextLabel;

class Display : public SceneSystem {
public:
    static constexpr glm::vec2 kDefaultScreenSize{1280.0f, 720.0f};

    // The scene's display, made on first use.
    static Display& Of(Scene& scene);

    glm::vec2 screenSize = kDefaultScreenSize;
    Registry<Camera> cameras;
    Registry<GroundRenderer> grounds;
    Registry<SpriteRenderer> sprites;
    Registry<TextLabel> labels;
};

}  // namespace engine
