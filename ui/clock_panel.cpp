/*
 * Mirrors the sun's state in the interface. Each component looks the sun up once in OnStart, then
 * copies its values to a label or image every frame, leaving the display untouched if either is
 * missing. A tap on SunButton is the one write back: it flips SunStopped, and the button's next
 * OnFrame turns that into a colour.
 */
#include "ui/clock_panel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "control/ui_audio_play.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace ui {
namespace {

control::Sun* FindSun(engine::Scene& scene) {
    return scene.FindComponentWithTag<control::Sun>(control::kSunSystemTag);
}

}  // namespace

void SunButton::OnStart() { TheSunSystem = FindSun(GetScene()); }

void SunButton::OnFrame(float) {
    if (!TheText || !TheSunSystem) return;
    TheText->color = TheColor[TheSunSystem->Boolean[control::SunFlag::SunStopped] ? 0 : 1];
}

void SunButton::OnPointerClick(const engine::PointerEvent&) {
    // The sound plays even when there is no sun to switch.
    control::PlaySet(GetScene());
    if (!TheSunSystem) return;
    std::vector<bool>& flags = TheSunSystem->Boolean;
    flags[control::SunFlag::SunStopped] = !flags[control::SunFlag::SunStopped];
}

void TextGetGameTime::OnStart() {
    TheSun = FindSun(GetScene());
    TheText = GetComponent<engine::ui::Text>();
}

void TextGetGameTime::OnFrame(float) {
    if (!TheSun || !TheText) return;
    TheText->text = TheType == TextType::Time ? TheSun->TimeText : std::to_string(TheSun->Days);
}

void SunTint::OnStart() {
    TheSun = FindSun(GetScene());
    TheImage = GetComponent<engine::ui::Image>();
}

void SunTint::OnFrame(float) {
    if (TheSun && TheImage) TheImage->color = SunTintColor(TheSun->Floats[control::SunFloat::SunAngle]);
}

// At 90 degrees alpha is 0; at 0 degrees the colour is full dusk at alpha 0.18; at 270 degrees it
// is the dark blue at 0.5.
engine::Color SunTintColor(float SunAngle) {
    const float height = std::sin(glm::radians(SunAngle));  // 1 at noon, -1 at midnight
    const float night = std::clamp(-height, 0.0f, 1.0f);
    const float twilight = std::clamp(1.0f - std::abs(height) / 0.3f, 0.0f, 1.0f);
    const glm::vec3 dusk{0.95f, 0.55f, 0.25f};
    const glm::vec3 dark{0.03f, 0.05f, 0.18f};
    const glm::vec3 rgb = glm::mix(dark, dusk, twilight);
    // The larger share wins instead of their sum: at height -0.15 night gives 0.075 and twilight
    // 0.09, so alpha is 0.09.
    const float alpha = std::max(0.5f * night, 0.18f * twilight);
    return {rgb.x, rgb.y, rgb.z, alpha};
}

}  // namespace ui
