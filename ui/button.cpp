#include "ui/button.h"

namespace ui {

void Button::OnPointerClick(const engine::PointerEvent&) {
    // A copy: an operation may destroy this button while the others are due.
    const std::vector<std::function<void()>> operations = onClick;
    for (const auto& run : operations)
        if (run) run();
}

}  // namespace ui
