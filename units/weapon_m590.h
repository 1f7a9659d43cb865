#pragma once
// A scene object that only knows the registry.
#include "engine/component.h"
#include "engine/ref.h"

namespace units {

class DataSystem;

class WeaponM590 : public engine::Component {
public:
    engine::Ref<DataSystem> TheDataSystem;

    void OnCreate() override;
};

}  // namespace units
