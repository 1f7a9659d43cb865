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

units::UnitMover* AddUnitPhysics(engine::GameObject& root, engine::GameObject& tapTarget);

}  // namespace scene
