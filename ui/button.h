#pragma once
// A button whose tap runs the operations the scene bound to it, in order.
// The scene-bound operations of the shell (page openers, scene change, exit)
// reach the player this way.
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace ui {

class Button : public engine::Component {
public:
    std::vector<std::function<void()>> onClick;

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
};

// A scene-bound operation: `method` of `target`, skipped once the target is gone.
template <class T>
std::function<void()> Bind(T& target, void (T::*method)()) {
    return [ref = engine::Ref<T>(&target), method] {
        if (T* t = ref.get()) (t->*method)();
    };
}

}  // namespace ui
