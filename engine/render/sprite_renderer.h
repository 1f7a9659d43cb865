#pragma once
// A flat picture drawn where its object lies, turned and scaled by its transform.
// Pictures lying on the ground use the rotation (90, heading, 0); the picture's
// right edge follows the object's right axis, so a heading of a turns it a
// degrees clockwise on screen. Drawn by sorting order, then scene order.
#include <cstdint>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/render/sprite.h"

namespace engine {

class Display;

class SpriteRenderer : public Component {
public:
    SpriteRef sprite;
    Color color{1.0f};
    bool flipX = false;
    int sortingOrder = 0;
    bool visible = true;
    bool castsShadow = false;

    void OnCreate() override;
    void OnDestroy() override;
    void Dump(nlohmann::json& out) const override {
        out["sprite"] = sprite ? sprite->name : "";
        out["visible"] = visible;
        out["flipX"] = flipX;
        out["sortingOrder"] = sortingOrder;
        out["color"] = {color.r, color.g, color.b, color.a};
    }

    // Where the draw list last found the picture in the world, and the
    // transform's change stamp then: most pictures stand still between frames,
    // so the pose maths runs again only when the stamp moves. The turn on
    // screen is kept apart, as only pictures that reach the screen need it.
    struct DrawnPose {
        static constexpr uint64_t kUnread = ~uint64_t{0};
        uint64_t stamp = kUnread;
        uint64_t angleStamp = kUnread;
        glm::vec3 position{0.0f};
        glm::vec2 scale{1.0f};  // lossy scale, x and y
        float angle = 0.0f;     // degrees, clockwise on screen
    };
    DrawnPose drawnPose;

    int registryIndex = -1;

private:
    Display* display_ = nullptr;
};

// A text label in the world (damage numbers, markers), centred on its object
// and upright on screen whatever the object's rotation.
class TextLabel : public Component {
public:
    std::string text;
    Color color{1.0f};
    float fontSize = 4.0f;  // world units of line height
    int sortingOrder = 10;
    Color shadow{0.0f};     // drawn under the text, a little down and right; alpha 0 for none

    void OnCreate() override;
    void OnDestroy() override;
    void Dump(nlohmann::json& out) const override {
        out["text"] = text;
        out["color"] = {color.r, color.g, color.b, color.a};
    }

    int registryIndex = -1;

private:
    Display* display_ = nullptr;
};

}  // namespace engine
