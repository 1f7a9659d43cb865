/*
 * Turns a tap into a ground position and places a randomly turned copy there; without a camera,
 * script or template the tap does nothing.
 */
#include "control/temp_spawn.h"

#include "engine/render/camera.h"
#include "engine/scene.h"
#include "engine/transform.h"

namespace control {

void TempSpawn::SpawnObject(glm::vec3 SpawnPosition) {
    if (!TheSpawnObject) return;
    const float yaw = Rng().Range(0.0f, 360.0f);
    GetScene().Instantiate(*TheSpawnObject, SpawnPosition, engine::EulerToQuat({0.0f, yaw, 0.0f}));
}

void Temp::OnPointerClick(const engine::PointerEvent& e) {
    engine::Camera* camera = engine::Camera::Main(GetScene());
    if (!camera || !TheSpawnScript) return;
    const glm::vec3 p = camera->ScreenToWorld(e.screen);
    // Only x and z are kept, so the copy stands at height 0.
    TheSpawnScript->SpawnObject({p.x, 0.0f, p.z});
}

}  // namespace control
