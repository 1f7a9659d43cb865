#pragma once
// Opens and closes a settings page: a tap shows the page if it is hidden and
// hides it otherwise; opening it hides the other pages it shares the screen with.
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
}

namespace ui {

class PageOpenButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> page;
    std::vector<engine::Ref<engine::GameObject>> others;

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
};

}  // namespace ui
