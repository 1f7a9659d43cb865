#pragma once
// Keeps an effect over a moving object: its x and z follow, its own height stays.
#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
}

namespace units {

class FollowObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> TheTarget;  // written by the muzzle services

    void OnStart() override { Follow(); }
    void OnFrame(float) override { Follow(); }

private:
    void Follow();
};

}  // namespace units
