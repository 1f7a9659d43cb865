#pragma once
// Shows or hides a group of scene objects at once, in list order; the scene
// binds both operations to its buttons (the page openers and closers).
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
}

namespace control {

class EnableObjects : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> ObjectList;

    void EnableObject() { SetAll(true); }
    void DisableObject() { SetAll(false); }

private:
    void SetAll(bool active);
};

}  // namespace control
