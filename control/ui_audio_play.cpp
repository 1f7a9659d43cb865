#include "control/ui_audio_play.h"

#include "control/service_tags.h"
#include "engine/scene.h"

namespace control {

void UIAudioPlay::Play(size_t slot) {
    if (slot >= AudioList.size() || !AudioList[slot]) return;
    GetScene().Instantiate(*AudioList[slot], glm::vec3(0.0f));
}

UIAudioPlay* FindUIAudio(engine::Scene& scene) {
    return scene.FindComponentWithTag<UIAudioPlay>(kUIAudioSystemTag);
}

}  // namespace control
