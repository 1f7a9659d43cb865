#pragma once
// A unit button. Its object's name picks the template it arms; every tap also
// ends the selection, forbids selecting, makes the map layer catch taps and
// shows the placement panel and the close button, even for a name that arms
// nothing.
#include <string>

#include "engine/component.h"

namespace ui {

class SpawnSelectButton : public engine::Component {
public:
    std::string SpawnType;

    void OnStart() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override { Arm(); }

    void Arm();
};

}  // namespace ui
