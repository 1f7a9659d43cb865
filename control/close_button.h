#pragma once
// The mode close button (the registry's ModeCloseButton): ends placement,
// the selection, every order mode and any awaited custom point. Escape or
// Backspace act as a tap while the button is shown.
#include "engine/component.h"

namespace control {

class CloseButton : public engine::Component {
public:
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override { Close(); }
    void OnFrame(float dt) override;

    void Close();
};

}  // namespace control
