#pragma once
// The physics parts of a unit template: navigation agent, sphere collider and
// rigid body on the root, and the body's drag and mass. The tap target needs
// no collider: taps find it through its pointer target.
#include "units/bot_base.h"

namespace engine {
class GameObject;
}
namespace units {
class UnitMover;
}

namespace scene {

// A unit's body radius: its collider, its agent and the margin the navigation
// mesh keeps from walls and the map's border.
inline constexpr float kUnitRadius = 1.0f;

// Free motion (a push, a bump) dies down at this rate per second, so that a
// push of 12 times the unit's speed per unit of mass drives it at its speed.
inline constexpr float kUnitDrag = 12.0f;

// Shield bearers and coffin zombies are heavy: a push moves them at their speed too.
float UnitMass(units::BotType type);

units::UnitMover* AddUnitPhysics(engine::GameObject& root);

}  // namespace scene
