#pragma once
// The age and distance class of a fire sound, read by the fire throttle.
#include "engine/component.h"

namespace units {

class GunFireAudio : public engine::Component {
public:
    float TheTimer = 0.0f;  // seconds since the copy was made
    int TheType = 0;        // distance class, written by the fire service

    void OnFrame(float dt) override { TheTimer += dt; }
};

}  // namespace units
