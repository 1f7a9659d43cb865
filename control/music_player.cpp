#include "control/music_player.h"

#include "engine/scene.h"

namespace control {

void MusicPlayer::OnStart() {
    engine::Scene& scene = GetScene();
    const int i = Rng().Range(0, static_cast<int>(TheList.size()));
    // An empty list is a fault of the scene, which its start-up check reports.
    if (i < static_cast<int>(TheList.size()) && TheList[i]) scene.Instantiate(*TheList[i], glm::vec3(0.0f));
    scene.Destroy(&Object());
}

}  // namespace control
