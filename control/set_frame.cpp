/*
 * Leaves the rate in the application object, which outlasts this component.
 */
#include "control/set_frame.h"

#include "engine/scene.h"

namespace control {

void SetFrame::OnStart() {
    GetScene().App().SetTargetFrameRate(kTargetFrameRate);
    GetScene().Destroy(this);
}

}  // namespace control
