#pragma once
// Pictures: an RGBA image with the scale and pivot at which it lies in the world.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // row-major from the top row, 4 bytes a pixel
};

struct Sprite {
    std::string name;
    Image image;
    float pixelsPerUnit = 32.0f;   // world size = pixels / pixelsPerUnit
    glm::vec2 pivot{0.5f, 0.5f};   // from the bottom-left corner, in [0, 1]
};

using SpriteRef = std::shared_ptr<const Sprite>;

using Color = glm::vec4;  // r, g, b, a in [0, 1]

}  // namespace engine
