/*
 * Snaps x and z to the nearest mesh point but keeps the caller's height.
 */
#include "control/walkable_point.h"

#include <optional>

#include "engine/nav/nav_mesh.h"
#include "engine/scene.h"

namespace control {

glm::vec3 WalkablePoint(engine::Scene& scene, const glm::vec3& p) {
    const engine::NavMesh* nav = scene.GetSystem<engine::NavMesh>();
    if (!nav || !nav->Built()) return p;
    const std::optional<glm::vec3> q = nav->NearestPoint(p);
    // With p = (5, 2, 0) and q = (4, 0, 1) the result is (4, 2, 1).
    return q ? glm::vec3(q->x, p.y, q->z) : p;
}

}  // namespace control
