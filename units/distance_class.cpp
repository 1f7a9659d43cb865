/*
 * Sorts a point into a loudness class by its distance from the main camera; both classifiers share
 * one distance helper and differ only in their cut-offs.
 */
#include "units/distance_class.h"

#include "engine/game_object.h"
#include "engine/render/camera.h"

namespace units {
namespace {

float HearingDistance(engine::Scene& scene, const glm::vec3& point) {
    const engine::Camera* camera = engine::Camera::Main(scene);
    const glm::vec3 listener = camera ? camera->GetTransform().Position() : glm::vec3(0.0f);
    // Only the point is flattened to y = 0. The listener keeps its height, so a camera 30 units
    // straight above a point already gives class 2.
    return glm::distance(listener, glm::vec3(point.x, 0.0f, point.z));
}

}  // namespace

int DistanceClass(engine::Scene& scene, const glm::vec3& point) {
    const float d = HearingDistance(scene, point);
    if (d <= kNearHearing) return 1;
    return d <= kMiddleHearing ? 2 : 3;
}

int SuppressedDistanceClass(engine::Scene& scene, const glm::vec3& point) {
    return HearingDistance(scene, point) <= kNearHearing ? 1 : 2;
}

}  // namespace units
