#pragma once
// Labels with two looks, chosen by a flag of their own that the switch they
// label toggles (SetBool): TextHostileButton changes text and colour,
// TextColorChange only the colour. HostileSwitchButton is the switch of one
// ordered pair of factions: it flips the registry's hostility and its label.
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

    void OnStart() override { TheText = GetComponent<engine::ui::Text>(); }
    void OnFrame(float dt) override;
    void SetBool() { TheBool = !TheBool; }
};

class TextColorChange : public engine::Component {
public:
    std::array<engine::Color, 2> ColorName{};  // [0] off, [1] on
    bool TheBool = false;
    engine::Ref<engine::ui::Text> TheText;

    void OnStart() override { TheText = GetComponent<engine::ui::Text>(); }
    void OnFrame(float dt) override;
    void SetBool() { TheBool = !TheBool; }
};

class HostileSwitchButton : public engine::Component {
public:
    int Slot = 0;  // the registry's hostility switch, GURHostileToAPR .. PSAHostileToAPR
    engine::Ref<TextHostileButton> TheLabel;

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
};

}  // namespace ui
