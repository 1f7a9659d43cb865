#pragma once
// A button whose tap runs the operations the scene bound to it, in order.
// The scene-bound operations of the shell (page openers, scene change, exit)
// reach the player this way.
#include <functional>
#include <vector>

#include "engine/component.h"

namespace ui {

class Button : public engine::Component {
public:
    std::vector<std::function<void()>> onClick;

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
};

}  // namespace ui
