#pragma once
// The building blocks of the scenes' interfaces: an element placed in its
// parent, a flat-colour image, a white caption filling its element, and a
// button made of the three.
#include <string>

#include <glm/glm.hpp>

#include "engine/render/sprite.h"

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
namespace units {
class DataSystem;
}

namespace scene {

inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kTopCentre{0.5f, 1.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 1.0f};
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr glm::vec2 kBottomCentre{0.5f, 0.0f};
inline constexpr glm::vec2 kBottomRight{1.0f, 0.0f};

inline constexpr engine::Color kPanelColor{0.08f, 0.1f, 0.12f, 0.82f};
inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr float kButtonFont = 26.0f;

// An element anchored to one point of its parent, its pivot there too.
engine::GameObject& AddElement(engine::Scene& s, const std::string& name, engine::GameObject& parent,
                               glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
engine::ui::Image& AddImage(engine::GameObject& o, engine::Color color, bool catchesTaps);
// A child "Label" covering the element, white text centred.
engine::ui::Text& AddLabel(engine::Scene& s, engine::GameObject& element, std::string text, float size);
// An element with a tap-catching image and a caption.
engine::GameObject& AddButton(engine::Scene& s, const std::string& name, engine::GameObject& parent,
                              glm::vec2 anchor, glm::vec2 position, glm::vec2 size, engine::Color color,
                              std::string caption, float fontSize = kButtonFont);
// The label of a button made by AddButton.
engine::ui::Text* ButtonLabel(engine::GameObject& button);
// A button wears the colour of the faction its name starts with ("GUR M4", "Zombie Boomer").
engine::Color FactionColor(const std::string& name);
// Enters an interface object in the registry's TheUIObjects.
void Enter(units::DataSystem& data, int slot, engine::GameObject& o);

}  // namespace scene
