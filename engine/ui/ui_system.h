#pragma once
// The interface layer of a scene: lays out the element trees under their
// canvases and routes the pointer. A press goes to the topmost shown element
// that catches taps (draw order is hit order), or, when none does, to the
// world's tap target under the pointer; that element becomes the pressed one.
// Every move while held is a drag of the pressed element, the release goes to
// it wherever the pointer is, and a click follows when the release lands on
// the same element. An event reaches the first object from the hit one up the
// tree that handles pointers. Inactive elements and their subtrees are neither
// drawn nor hit.
#include <optional>
#include <vector>

#include "engine/pointer_router.h"
#include "engine/ref.h"
#include "engine/render/registry.h"
#include "engine/scene_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Display;
class GameObject;
class Scene;
}  // namespace engine

namespace engine::ui {

class Canvas;
class PointerTarget;

struct LaidOutElement {
    GameObject* object = nullptr;
    Rect screen;          // pixels, min is the top-left corner
    float scale = 1.0f;   // pixels per layout unit of its canvas
};

class UiSystem : public SceneSystem, public PointerRouter {
public:
    // The scene's interface layer, made on first use and set as its pointer router.
    static UiSystem& Of(Scene& scene);
    explicit UiSystem(Scene& scene);

    void PointerDown(glm::vec2 screen) override;
    void PointerMove(glm::vec2 screen) override;
    void PointerUp(glm::vec2 screen) override;
    std::optional<glm::vec2> WorldToScreen(const glm::vec3& world) const override;
    // Centres the main camera on a point off screen.
    std::optional<glm::vec2> BringIntoView(const glm::vec3& world) override;
    std::optional<glm::vec2> ElementCentre(const GameObject& element) const override;

    // The shown elements in drawing order, later ones on top.
    const std::vector<LaidOutElement>& Layout();
    // The element's rectangle on screen, if it lies under a shown canvas.
    std::optional<Rect> ScreenRect(const GameObject& element) const;
    // A screen point in the element's layout units, from its pivot, y up.
    std::optional<glm::vec2> ScreenToLocal(const GameObject& element, glm::vec2 screen) const;
    // The object that took the press now held, if any.
    GameObject* Pressed() const { return pressed_.get(); }

    Registry<Canvas> canvases;
    Registry<PointerTarget> targets;

private:
    struct UnitRect {
        Rect rect;
        const Canvas* canvas = nullptr;
    };

    glm::vec2 Screen() const;
    std::vector<const Canvas*> ShownCanvases() const;
    void LayOut(GameObject& parent, const Rect& units, float scale);
    std::optional<UnitRect> UnitRectOf(const GameObject& element) const;
    // The object that takes a press at this point, if any.
    GameObject* HandlerAt(glm::vec2 screen);
    GameObject* WorldTargetAt(glm::vec2 screen) const;

    Scene& scene_;
    Display& display_;
    std::vector<LaidOutElement> layout_;
    Ref<GameObject> pressed_;
    bool held_ = false;
};

}  // namespace engine::ui
