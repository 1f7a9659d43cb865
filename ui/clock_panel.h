#pragma once
// The clock's interface: the button that stops and restarts it, the time and
// day labels, and the light over the map that follows the sun.
#include <array>

#include "control/sun.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ui {

class SunButton : public engine::Component {
public:
    engine::Ref<engine::ui::Text> TheText;
    std::array<engine::Color, 2> TheColor{};  // [0] while stopped, [1] while running
    engine::Ref<control::Sun> TheSunSystem;

    void OnStart() override;
    void OnFrame(float dt) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
};

class TextGetGameTime : public engine::Component {
public:
    enum class TextType { Time, Day };

    TextType TheType = TextType::Time;
    engine::Ref<control::Sun> TheSun;
    engine::Ref<engine::ui::Text> TheText;

    void OnStart() override;
    void OnFrame(float dt) override;
};

// Tints its image by the sun's angle: clear by day, warm at dawn and dusk, dark blue at night.
class SunTint : public engine::Component {
public:
    engine::Ref<control::Sun> TheSun;
    engine::Ref<engine::ui::Image> TheImage;

    void OnStart() override;
    void OnFrame(float dt) override;
};

// The tint for a sun angle in degrees.
engine::Color SunTintColor(float SunAngle);

}  // namespace ui
