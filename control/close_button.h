#pragma once
// The two buttons that end every mode at once: the mode close button (the
// registry's ModeCloseButton; Escape or Backspace act as a tap while it is
// shown) and the main button, which also stops on-screen movement. Both end
// placement, the selection, every order mode and any awaited custom point.
#include "engine/component.h"

namespace control {

class CloseButton : public engine::Component {
public:
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override { Close(); }
    void OnFrame(float dt) override;

    void Close();
};

class MainControlButton : public engine::Component {
public:
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override { Press(); }

    void Press();
};

}  // namespace control
