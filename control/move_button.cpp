/*
 * Keeps the knob's position, direction flags and angle up to date from pointer events, and copies
 * flags and angle to the camera controller once per frame, so a knob held still goes on steering.
 * OnStart has to record the rest position before the first drag, since the limits and the
 * directions are measured from it.
 */
#include "control/move_button.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>

#include "control/keyboard_move.h"
#include "control/service_tags.h"
#include "engine/dump.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/ui_system.h"
#include "units/data_system.h"

namespace control {

void MoveButton::OnStart() {
    TheMoveSystem = GetScene().FindComponentWithTag<KeyBoardMove>(kMoveSystemTag);
    TheRectTransform = GetComponent<engine::ui::RectTransform>();
    const glm::vec2 home = TheRectTransform ? TheRectTransform->anchoredPosition : glm::vec2(0.0f);
    Floats[KnobFloat::KnobHomeX] = home.x;
    Floats[KnobFloat::KnobHomeY] = home.y;
    Floats[KnobFloat::KnobMaxY] = home.y + kKnobTravel;
    Floats[KnobFloat::KnobMinY] = home.y - kKnobTravel;
    Floats[KnobFloat::KnobMaxX] = home.x + kKnobTravel;
    Floats[KnobFloat::KnobMinX] = home.x - kKnobTravel;
}

void MoveButton::OnPointerDrag(const engine::PointerEvent& e) {
    const engine::GameObject* parent = Object().Parent();
    if (!parent) return;
    // If the screen point cannot be converted, the knob keeps its last position and directions.
    const auto local = engine::ui::UiSystem::Of(GetScene()).ScreenToLocal(*parent, e.screen);
    if (local) DragTo(*local);
}

void MoveButton::DragTo(glm::vec2 p) {
    auto& f = Floats;
    // Raised to the minimum first, then lowered to the maximum.
    p.x = std::min(std::max(p.x, f[KnobFloat::KnobMinX]), f[KnobFloat::KnobMaxX]);
    p.y = std::min(std::max(p.y, f[KnobFloat::KnobMinY]), f[KnobFloat::KnobMaxY]);
    if (TheRectTransform) TheRectTransform->anchoredPosition = p;
    // Scales the offset to -1..1, so a direction counts from half the travel. A knob 60 right and
    // 90 up has dx 0.5 and dy 0.75, which sets both forward and right.
    const float dy = (p.y - f[KnobFloat::KnobHomeY]) / kKnobTravel;
    const float dx = (p.x - f[KnobFloat::KnobHomeX]) / kKnobTravel;
    Boolean[KnobFlag::KnobForward] = dy >= 0.5f;
    Boolean[KnobFlag::KnobBackward] = dy <= -0.5f;
    Boolean[KnobFlag::KnobLeft] = dx <= -0.5f;
    Boolean[KnobFlag::KnobRight] = dx >= 0.5f;
    // Passing dx first measures the angle clockwise from up. Full left gives -90, which becomes
    // 270.
    float angle = std::atan2(dx, dy) * 180.0f / glm::pi<float>();
    if (angle < 0.0f) angle += 360.0f;
    f[KnobFloat::KnobAngle] = angle;
}

void MoveButton::Release() {
    if (TheRectTransform)
        TheRectTransform->anchoredPosition = {Floats[KnobFloat::KnobHomeX], Floats[KnobFloat::KnobHomeY]};
    std::fill(Boolean.begin(), Boolean.end(), false);
    // The angle must return to 0, because the camera controller prefers any other value to the
    // keys.
    Floats[KnobFloat::KnobAngle] = 0.0f;
}

void MoveButton::OnFrame(float) {
    KeyBoardMove* move = TheMoveSystem.get();
    if (!move) return;
    move->Floats[MoveFloat::JoystickAngle] = Floats[KnobFloat::KnobAngle];
    // Works because the knob flags and the pad slots share one order: forward, backward, left,
    // right. Whatever else wrote these pad slots is overwritten each frame.
    for (int k = 0; k < KnobFlag::Count; ++k)
        move->Boolean[MoveFlag::ForwardPad + k] = Boolean[KnobFlag::KnobForward + k];
}

void MoveButton::Dump(nlohmann::json& out) const {
    static const char* const floats[] = {"KnobHomeX", "KnobHomeY", "KnobMaxY", "KnobMinY",
                                         "KnobMaxX",  "KnobMinX",  "KnobAngle"};
    static const char* const flags[] = {"KnobForward", "KnobBackward", "KnobLeft", "KnobRight"};
    out["Floats"] = engine::NamedSlots(Floats, floats, [](float v) { return v; });
    out["Boolean"] = engine::NamedSlots(Boolean, flags, [](bool v) { return v; });
}

MoveButton* FindJoystick(engine::Scene& scene) {
    auto* data = scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
    // The registry list may be shorter than this slot, so its size is tested before indexing.
    if (!data || units::DataUI::MoveJoystick >= static_cast<int>(data->TheUIObjects.size())) return nullptr;
    engine::GameObject* knob = data->TheUIObjects[units::DataUI::MoveJoystick].get();
    return knob ? knob->GetComponent<MoveButton>() : nullptr;
}

}  // namespace control
