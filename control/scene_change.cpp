#include "control/scene_change.h"

#include "engine/scene.h"

namespace control {

engine::Sequence SceneChange::ChangeScene0() {
    co_await engine::Wait{DelayTime};
    // A missing name is a fault of the scene; the load reports an unknown one.
    if (!SceneName.empty()) GetScene().LoadScene(SceneName[0]);
}

}  // namespace control
