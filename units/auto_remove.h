#pragma once
// Removes its object a fixed time after the object starts.
#include "engine/component.h"

namespace units {

class AutoRemove : public engine::Component {
public:
    float Timer = 1.0f;  // seconds

    void OnStart() override;
};

}  // namespace units
