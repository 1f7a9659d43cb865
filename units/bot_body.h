#pragma once
// The tap target of a unit, on a child object off the "Bot" layer so that it
// never hides units from each other's sight. A tap on it, while selecting is
// allowed and no interface element takes the tap, makes its unit the selected
// one, moves the lock icon to it and shows the selected-unit panels.
#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
}

namespace units {

class BotBody : public engine::Component {
public:
    engine::Ref<engine::GameObject> MainObject;  // the unit: the tap target's parent

    void OnStart() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override { Select(); }

    void Select();
};

}  // namespace units
