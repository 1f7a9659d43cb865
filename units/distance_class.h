#pragma once
// Which recording of a fire or explosion sound a point gets: near, middle or far
// by the 3D distance from the main camera to the point on the ground, so raising
// the camera moves sounds into farther classes.
#include <glm/glm.hpp>

namespace engine {
class Scene;
}

namespace units {

inline constexpr float kNearHearing = 20.0f;
inline constexpr float kMiddleHearing = 100.0f;

// 1 near (d <= 20), 2 middle (d <= 100), 3 far. A scene without a camera
// listens from the world origin.
int DistanceClass(engine::Scene& scene, const glm::vec3& point);
// The suppressed weapons' two classes: 1 near (d <= 20), 2 far.
int SuppressedDistanceClass(engine::Scene& scene, const glm::vec3& point);

}  // namespace units
