#pragma once
// An interface text in its element's rectangle: lines split at "\n", aligned
// inside the rectangle, font size in layout units of line height. Chinese and
// Latin letters alike.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/render/sprite.h"

namespace engine::ui {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, Center, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Component {
public:
    std::string text;
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    float fontSize = 24.0f;
    TextAlign alignment = TextAlign::Center;
    bool raycastTarget = false;

    void Dump(nlohmann::json& out) const override {
        out["text"] = text;
        out["color"] = {color.r, color.g, color.b, color.a};
        out["fontSize"] = fontSize;
    }
};

}  // namespace engine::ui
