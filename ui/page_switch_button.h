#pragma once
// Turns the pages of a paged panel: a tap shows page `target` and hides the
// others. The unit-kind panel pages its 50 buttons this way so that they fit a
// phone's screen as well as a desktop window.
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
}

namespace ui {

class PageSwitchButton : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> pages;
    int target = 0;

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override { Show(); }

    void Show();
};

}  // namespace ui
