#pragma once
// Sets the program's target frame rate when it starts, then removes itself
// (its object stays).
#include "engine/component.h"

namespace control {

class SetFrame : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;

    void OnStart() override;
};

}  // namespace control
