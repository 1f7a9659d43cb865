#pragma once
// The building blocks of the battle interface: placed elements, flat images,
// white labels and buttons, in layout units of a 1920 by 1080 canvas.
#include <string>

#include <glm/glm.hpp>

#include "engine/render/sprite.h"

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Image;
}
}  // namespace engine

namespace scene {

inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kTopCentre{0.5f, 1.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 1.0f};
inline constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr glm::vec2 kBottomCentre{0.5f, 0.0f};
inline constexpr glm::vec2 kBottomRight{1.0f, 0.0f};

inline constexpr engine::Color kPanelColor{0.08f, 0.1f, 0.12f, 0.82f};
inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A fixed-size element anchored to one point of its parent, pivot there too.
engine::GameObject& AddElement(engine::Scene& s, const std::string& name, engine::GameObject& parent,
                               glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
engine::ui::Image& AddImage(engine::GameObject& o, engine::Color color, bool catchesTaps);
// A white text filling the element, on a child named "Label".
engine::GameObject& AddLabel(engine::Scene& s, engine::GameObject& element, std::string text, float size);
// An element with a flat image that catches taps and a label.
engine::GameObject& AddButton(engine::Scene& s, const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                              glm::vec2 position, glm::vec2 size, engine::Color color, std::string caption,
                              float fontSize = 26.0f);

}  // namespace scene
