#pragma once
// The pause button: a tap toggles the pause switch, found by its tag at each
// tap. It plays no sound of its own.
#include "engine/component.h"

namespace ui {

class PauseButton : public engine::Component {
public:
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
};

}  // namespace ui
