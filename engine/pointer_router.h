#pragma once
// Where pointer events go: the interface layer implements this and hands each
// event to the element under the pointer, or to the world when none catches it.
#include <optional>

#include <glm/glm.hpp>

namespace engine {

class GameObject;

class PointerRouter {
public:
    virtual ~PointerRouter() = default;
    virtual void PointerDown(glm::vec2 screen) = 0;
    virtual void PointerMove(glm::vec2 screen) = 0;
    virtual void PointerUp(glm::vec2 screen) = 0;
    // The screen point of a world point, for scripts that press on the map.
    virtual std::optional<glm::vec2> WorldToScreen(const glm::vec3& world) const = 0;
    // The screen point of a world point, moving the view to show it when it lies
    // off screen; nullopt when there is no view.
    virtual std::optional<glm::vec2> BringIntoView(const glm::vec3& world) { return WorldToScreen(world); }
    // The screen point at the centre of an interface element, if it is shown.
    virtual std::optional<glm::vec2> ElementCentre(const GameObject& element) const = 0;
};

}  // namespace engine
