#pragma once
// Where a unit created at a map point stands: a point at the clamped map edge
// or inside a house may lie off the walkable area (the mesh keeps a margin
// from its border and from walls), so the unit stands on the nearest walkable
// point instead and can walk and be reached. Without a built mesh: the point.
#include <glm/glm.hpp>

namespace engine {
class Scene;
}

namespace control {

glm::vec3 WalkablePoint(engine::Scene& scene, const glm::vec3& p);

}  // namespace control
