#pragma once
// The pause switch on the object tagged "Frozen System". Units read IsFrozen
// when they are created; toggling the pause is filled by later work.
#include "engine/component.h"

namespace units {

inline constexpr const char* kFrozenSystemTag = "Frozen System";

class FrozenSystem : public engine::Component {
public:
    bool IsFrozen = false;
};

}  // namespace units
