#pragma once
// Labels with two looks, chosen by a flag of their own that the switch they
// label toggles (SetBool, bound in the scene): TextHostileButton changes text
// and colour, TextColorChange only the colour.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"

namespace ui {

class TextHostileButton : public engine::Component {
public:
    std::array<std::string, 2> TheStrings;  // [0] off, [1] on
    std::array<engine::Color, 2> TheColors{};
    bool TheBool = false;
    engine::Ref<engine::ui::Text> TheText;

    void OnStart() override;
    void OnFrame(float dt) override;
    void SetBool() { TheBool = !TheBool; }
};

class TextColorChange : public engine::Component {
public:
    std::array<engine::Color, 2> ColorName{};  // [0] off, [1] on
    bool TheBool = false;
    engine::Ref<engine::ui::Text> TheText;

    void OnStart() override;
    void OnFrame(float dt) override;
    void SetBool() { TheBool = !TheBool; }
};

}  // namespace ui
