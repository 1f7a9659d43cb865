#pragma once
// A flat picture drawn where its object lies, turned and scaled by its transform.
// Pictures lying on the ground use the rotation (90, heading, 0).
#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    SpriteRef sprite;
    Color color{1.0f};
    bool flipX = false;
    int sortingOrder = 0;
    bool visible = true;
    bool castsShadow = false;

    void Dump(nlohmann::json& out) const override {
        out["sprite"] = sprite ? sprite->name : "";
        out["visible"] = visible;
        out["flipX"] = flipX;
        out["sortingOrder"] = sortingOrder;
        out["color"] = {color.r, color.g, color.b, color.a};
    }
};

// A text label in the world (damage numbers, markers), drawn facing the camera.
class TextLabel : public Component {
public:
    std::string text;
    Color color{1.0f};
    float fontSize = 4.0f;  // world units of line height
    int sortingOrder = 10;

    void Dump(nlohmann::json& out) const override {
        out["text"] = text;
        out["color"] = {color.r, color.g, color.b, color.a};
    }
};

}  // namespace engine
