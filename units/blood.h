#pragma once
// A blood decal: lives BloodLifetime to BloodLifetime + 4 whole seconds.
#include "engine/component.h"

namespace units {

inline constexpr const char* kBloodTag = "Blood";

class Blood : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace units
