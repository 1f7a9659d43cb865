#pragma once
// Leaves for another scene: ChangeToScene0 (bound to a button by the scene)
// waits DelayTime seconds, then loads the scene named SceneName[0], which
// replaces this one. The wait is not held by the pause switch and cannot be
// called off.
#include <string>
#include <vector>

#include "engine/component.h"

namespace control {

class SceneChange : public engine::Component {
public:
    std::vector<std::string> SceneName;  // [0] is the scene to load
    float DelayTime = 0.3f;              // seconds

    void ChangeToScene0() { StartSequence(ChangeScene0()); }

private:
    engine::Sequence ChangeScene0();
};

}  // namespace control
