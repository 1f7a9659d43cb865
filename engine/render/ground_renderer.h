#pragma once
// The ground: a rectangle of the ground plane centred on its object, filled
// with its material's colour or tiled with the material's picture. Scripts
// switch the look by assigning another material.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/render/sprite.h"

namespace engine {

class Display;

struct Material {
    std::string name;
    Color color{1.0f};
    SpriteRef texture;       // tiled when set, tinted by color
    float tileSize = 16.0f;  // world units one copy of the texture spans
};

class GroundRenderer : public Component {
public:
    Material material;
    glm::vec2 size{100.0f, 100.0f};  // extent along x and z, world units

    void OnCreate() override;
    void OnDestroy() override;
    void Dump(nlohmann::json& out) const override { out["material"] = material.name; }

    int registryIndex = -1;

private:
    Display* display_ = nullptr;
};

}  // namespace engine
