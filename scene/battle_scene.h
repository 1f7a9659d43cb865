#pragma once
// The playable battle: the map, the registry and pause switch, the control
// services, the unit templates with their physics and pictures, and the
// interface.
namespace engine {
class Scene;
}

namespace scene {

// Throws SceneGapError when the unit data or the map fails its start-up check.
void BuildBattle(engine::Scene& target);

}  // namespace scene
