#pragma once
// The on-screen joystick's knob (the registry's MoveJoystick): dragged within
// a square of 120 layout units around its rest position, it turns the drag
// into four direction flags and a direction angle, which it hands to the
// camera controller every frame. Releasing it sends it home and clears both.
// Its parent must have its pivot where the knob is anchored, so that a point
// local to the parent is the knob's anchored position.
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/rect_transform.h"

namespace control {

class KeyBoardMove;

inline constexpr float kKnobTravel = 120.0f;

namespace KnobFloat {
inline constexpr int KnobHomeX = 0;
inline constexpr int KnobHomeY = 1;
inline constexpr int KnobMaxY = 2;
inline constexpr int KnobMinY = 3;
inline constexpr int KnobMaxX = 4;
inline constexpr int KnobMinX = 5;
inline constexpr int KnobAngle = 6;  // degrees clockwise from up, 0 at rest
inline constexpr int Count = 7;
}  // namespace KnobFloat

namespace KnobFlag {
inline constexpr int KnobForward = 0;
inline constexpr int KnobBackward = 1;
inline constexpr int KnobLeft = 2;
inline constexpr int KnobRight = 3;
inline constexpr int Count = 4;
}  // namespace KnobFlag

class MoveButton : public engine::Component {
public:
    std::vector<float> Floats = std::vector<float>(KnobFloat::Count, 0.0f);
    std::vector<bool> Boolean = std::vector<bool>(KnobFlag::Count, false);
    engine::Ref<KeyBoardMove> TheMoveSystem;
    engine::Ref<engine::ui::RectTransform> TheRectTransform;

    void OnStart() override;
    void OnFrame(float dt) override;
    void Dump(nlohmann::json& out) const override;

    bool HandlesPointer() const override { return true; }
    void OnPointerDrag(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent&) override { Release(); }

    // Moves the knob to a point local to its parent (clamped to the square).
    void DragTo(glm::vec2 local);
    void Release();
};

// The joystick's knob as entered in the registry, or nullptr.
MoveButton* FindJoystick(engine::Scene& scene);

}  // namespace control
