#pragma once
// The clear-all button: removes every unit, corpse, blood decal, bullet and
// shell casing. Live units leave through their own removal (alive counts and
// death report), without counting as deaths.
#include "engine/component.h"

namespace control {

class ClearButton : public engine::Component {
public:
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override { ClearAll(); }

    void ClearAll();
};

}  // namespace control
