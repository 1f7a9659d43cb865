#pragma once
// An interface picture filling its element's rectangle: a sprite stretched to
// fit, or a flat colour when it has none, tinted by color. When it catches
// taps, pointer events over it stop here and go to its element.
#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/render/sprite.h"

namespace engine::ui {

class Image : public Component {
public:
    SpriteRef sprite;
    Color color{1.0f};
    bool raycastTarget = true;

    void Dump(nlohmann::json& out) const override {
        out["color"] = {color.r, color.g, color.b, color.a};
        out["raycastTarget"] = raycastTarget;
    }
};

}  // namespace engine::ui
