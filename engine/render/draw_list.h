#pragma once
// The frame's pictures in screen terms, in drawing order. Built from the
// display's registries without touching the graphics device, so it can be
// checked headless.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/sprite.h"

namespace engine {

class Camera;
class Display;
class TextLabel;

struct SpriteDraw {
    SpriteRef sprite;
    glm::vec2 topLeft{0.0f};  // of the unturned picture, pixels
    glm::vec2 size{0.0f};     // pixels
    glm::vec2 pivot{0.0f};    // the turning point, from topLeft; it lies on the object
    float angle = 0.0f;       // degrees, clockwise on screen
    bool flipX = false;
    bool castsShadow = false;
    Color color{1.0f};
    int sortingOrder = 0;
    uint64_t order = 0;
};

struct LabelDraw {
    const TextLabel* label = nullptr;
    glm::vec2 centre{0.0f};
    float pixelHeight = 0.0f;
    int sortingOrder = 0;
    uint64_t order = 0;
};

// Visible, active pictures that reach the screen, by sorting order then scene order.
void CollectSpriteDraws(const Display& display, const Camera& camera, std::vector<SpriteDraw>& out);
void CollectLabelDraws(const Display& display, const Camera& camera, std::vector<LabelDraw>& out);

}  // namespace engine
