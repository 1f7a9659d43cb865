#pragma once
// A unit's voice: follows its speaker on the ground plane while the speaker's
// object exists, and counts its age.
#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
}

namespace units {

class BotAudio : public engine::Component {
public:
    engine::Ref<engine::GameObject> TheMainObject;  // written by the voice service
    float TheTimer = 0.0f;
    float TheLong = 0.0f;  // the clip's length in seconds

    void OnStart() override { Follow(); }
    void OnFrame(float dt) override;

private:
    void Follow();
};

}  // namespace units
