#pragma once
// The pause switch on the object tagged "Frozen System": one toggle that
// freezes every live unit, the day-night clock and the wave timers, and
// releases them. Units created during the pause read IsFrozen when they are
// created. Projectiles, effects, corpses and the interface keep running.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
}

namespace units {

inline constexpr const char* kFrozenSystemTag = "Frozen System";

// A pause flag of a service above the units (the clock, the waves): the
// service's tag and how to write the flag on its object. Looked up at every
// toggle; a service that is missing is skipped.
struct FrozenFollower {
    std::string tag;
    std::function<void(engine::GameObject&, bool frozen)> write;
};

class FrozenSystem : public engine::Component {
public:
    bool IsFrozen = false;
    engine::Ref<engine::GameObject> FrozenIcon;
    std::vector<FrozenFollower> Followers;

    void SetFrozen();
    void Dump(nlohmann::json& out) const override;

private:
    void FreezeUnits();
    void ReleaseUnits();
};

}  // namespace units
