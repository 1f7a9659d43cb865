#pragma once
// The grid both settings pages are laid out on: texts of one font size whose
// lines the step buttons line up with.
#include <string>

#include <glm/glm.hpp>

#include "engine/render/sprite.h"
#include "scene/interface_parts.h"

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Text;
}
}  // namespace engine

namespace scene::settings {

inline constexpr float kFont = 18.0f;
// The line height of a kFont text with the interface font (its line skip).
inline constexpr float kLine = 22.5f;
inline constexpr float kStepWidth = 40.0f;
inline constexpr float kSwitchWidth = 84.0f;
// The caption of a button one text line high, which fills its button edge to edge.
inline constexpr float kLineButtonFont = 16.0f;
inline constexpr float kPad = 16.0f;
inline constexpr float kGap = 8.0f;
inline constexpr engine::Color kStepColor{0.3f, 0.34f, 0.4f, 1.0f};
// Behind labels whose colour shows a state (cyan, black or red).
inline constexpr engine::Color kSwitchColor{0.48f, 0.5f, 0.54f, 1.0f};
inline constexpr engine::Color kPageColor{0.08f, 0.1f, 0.12f, 1.0f};
inline constexpr engine::Color kActionColor{0.2f, 0.42f, 0.26f, 1.0f};

// A text element of `lines` lines at the upper left of `at`.
engine::ui::Text& AddText(engine::Scene& s, const std::string& name, engine::GameObject& parent, glm::vec2 at,
                          float width, int lines);
// The top of a step button beside line `line` of a text whose top is at `textTop`.
inline float LineTop(float textTop, int line) { return textTop - line * kLine; }
// A button whose label shows a state by its colour; returns the label.
engine::ui::Text& AddSwitch(engine::Scene& s, const std::string& name, engine::GameObject& parent, glm::vec2 at,
                            glm::vec2 size, const std::string& caption);
// The set and clear buttons of faction f's four points, beside the lines 0, 2,
// 4 and 6 of its point text, named "<prefix> Point k Set" and "... Clear";
// `add` puts the button's script on and returns it.
template <class AddScript>
void AddPointButtons(engine::Scene& s, engine::GameObject& parent, const std::string& prefix, glm::vec2 at, int f,
                     AddScript add);
// A button one text line high beside a text (a step, a switch or a point button).
engine::GameObject& AddLineButton(engine::Scene& s, const std::string& name, engine::GameObject& parent,
                                  glm::vec2 at, float width, const std::string& caption);
// A sub-page covering its parent, shown or hidden by a mode.
engine::GameObject& AddSubPage(engine::Scene& s, const std::string& name, engine::GameObject& parent);

template <class AddScript>
void AddPointButtons(engine::Scene& s, engine::GameObject& parent, const std::string& prefix, glm::vec2 at, int f,
                     AddScript add) {
    const char* names[] = {"Set", "Clear"};
    const char* captions[] = {"设定", "清除"};
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& b = AddLineButton(s, prefix + " Point " + std::to_string(k + 1) + " " + names[i],
                                                  parent, {at.x + i * (kStepWidth + 4.0f), LineTop(at.y, 2 * k)}, kStepWidth, captions[i]);
            auto& p = add(b);
            p.TheType = static_cast<decltype(p.TheType)>(i);  // SetPosition 0, ClearPosition 1
            p.TheIndex = 4 * f + k;
        }
    }
}

}  // namespace scene::settings
