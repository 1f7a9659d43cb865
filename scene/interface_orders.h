#pragma once
// The selection and camera controls of the battle interface: the mode
// indicators, the selected unit's order and permission panels with the gun
// panel, the main button, the joystick and the zoom and fast-move buttons.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace units {
class DataSystem;
}

namespace scene {

// Builds the controls under the canvas and enters them in TheUIObjects.
void BuildOrderPanels(engine::Scene& scene, units::DataSystem& data, engine::GameObject& canvas);

}  // namespace scene
