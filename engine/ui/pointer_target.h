#pragma once
// Makes its object a tap target in the world: a pointer event that no
// interface element catches goes to the nearest active target whose radius
// (on the ground plane, around the object's position) covers the point, and
// from there to the first object up the tree that handles pointers.
#include "engine/component.h"

namespace engine::ui {

class UiSystem;

class PointerTarget : public Component {
public:
    float radius = 0.5f;

    void OnCreate() override;
    void OnDestroy() override;

    int registryIndex = -1;

private:
    UiSystem* system_ = nullptr;
};

}  // namespace engine::ui
