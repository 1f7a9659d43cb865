#pragma once
// The physics parts of a unit template: navigation agent, sphere collider and
// rigid body on the root, the tap collider on the tap target.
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

units::UnitMover* AddUnitPhysics(engine::GameObject& root, engine::GameObject& tapTarget);

}  // namespace scene
