#pragma once
// The pieces every panel of the battle interface is built from: a placed
// element, its image, a label over it and a button with a caption.
#include <string>

#include <glm/glm.hpp>

#include "engine/render/sprite.h"

namespace engine {
class GameObject;
class Scene;
}
namespace engine::ui {
class Image;
class Text;
}

namespace scene {

inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kTopCentre{0.5f, 1.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 1.0f};
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr glm::vec2 kBottomRight{1.0f, 0.0f};

inline constexpr engine::Color kPanelColor{0.08f, 0.1f, 0.12f, 0.82f};
inline constexpr engine::Color kTabColor{0.25f, 0.3f, 0.36f, 1.0f};
inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

engine::GameObject& AddElement(engine::Scene& s, const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                               glm::vec2 position, glm::vec2 size);
engine::ui::Image& AddImage(engine::GameObject& o, engine::Color color, bool catchesTaps);
engine::ui::Text& AddLabel(engine::Scene& s, engine::GameObject& element, std::string text, float size);
engine::GameObject& AddButton(engine::Scene& s, const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                              glm::vec2 position, glm::vec2 size, engine::Color color, std::string caption);

}  // namespace scene
