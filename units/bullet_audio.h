#pragma once
// The age of a bullet impact sound, read by the impact throttle.
#include "engine/component.h"

namespace units {

class BulletAudio : public engine::Component {
public:
    float TheTimer = 0.0f;  // seconds since the copy was made

    void OnFrame(float dt) override { TheTimer += dt; }
};

}  // namespace units
