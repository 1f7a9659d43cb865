#pragma once
// An on-screen control bound to the camera controller: a press calls one of
// its operations, a release another (zoom buttons hold; the fast switch
// toggles on its press and does nothing on release).
#include "engine/component.h"
#include "engine/ref.h"

namespace control {
class KeyBoardMove;
}

namespace ui {

class MovePadButton : public engine::Component {
public:
    using Operation = void (control::KeyBoardMove::*)();
    Operation OnPress = nullptr;
    Operation OnRelease = nullptr;
    engine::Ref<control::KeyBoardMove> TheMoveSystem;

    void OnStart() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override { Call(OnPress); }
    void OnPointerUp(const engine::PointerEvent&) override { Call(OnRelease); }

private:
    void Call(Operation op);
};

}  // namespace ui
