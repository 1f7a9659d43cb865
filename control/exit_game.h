#pragma once
// Quits the program: StartExitGame (bound to a button by the scene) waits
// ExitDelay seconds, then ends the run. Every call starts its own wait; the
// first to finish quits.
#include "engine/component.h"

namespace control {

class ExitGame : public engine::Component {
public:
    float ExitDelay = 0.3f;  // seconds

    void StartExitGame() { StartSequence(ExitAfterDelay()); }

private:
    engine::Sequence ExitAfterDelay();
};

}  // namespace control
