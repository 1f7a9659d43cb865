#pragma once
// The building blocks of the battle interface: elements placed in their
// parent, flat-colour images, white labels and captioned buttons.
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

inline constexpr engine::Color kPanelColor{0.08f, 0.1f, 0.12f, 0.82f};
inline constexpr engine::Color kTabColor{0.25f, 0.3f, 0.36f, 1.0f};
inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A button wears the colour of the faction its name starts with ("GUR M4", "Zombie Boomer").
engine::Color FactionColor(const std::string& name);

// Enters an interface object in the registry's TheUIObjects.
void Enter(units::DataSystem& data, int slot, engine::GameObject& o);

engine::GameObject& AddElement(engine::Scene& s, const std::string& name, engine::GameObject& parent,
                               glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
engine::ui::Image& AddImage(engine::GameObject& o, engine::Color color, bool catchesTaps);
engine::ui::Text& AddLabel(engine::Scene& s, engine::GameObject& element, std::string text, float size);
engine::GameObject& AddButton(engine::Scene& s, const std::string& name, engine::GameObject& parent,
                              glm::vec2 anchor, glm::vec2 position, glm::vec2 size, engine::Color color,
                              std::string caption, float captionSize = 26.0f);

}  // namespace scene
