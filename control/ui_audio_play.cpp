/*
 * Maps each named interface sound to a slot of AudioList and instantiates the template held there.
 * The free functions look the player up by tag on each call, so they keep no pointer to it across
 * a scene change.
 */
#include "control/ui_audio_play.h"

#include "control/service_tags.h"
#include "engine/scene.h"

namespace control {

void UIAudioPlay::Play(size_t slot) {
    // A list shorter than six or an empty entry silences just the sounds it lacks.
    if (slot >= AudioList.size() || !AudioList[slot]) return;
    GetScene().Instantiate(*AudioList[slot], glm::vec3(0.0f));
}

UIAudioPlay* FindUIAudio(engine::Scene& scene) {
    return scene.FindComponentWithTag<UIAudioPlay>(kUIAudioSystemTag);
}

void PlayClick(engine::Scene& scene) {
    if (UIAudioPlay* audio = FindUIAudio(scene)) audio->PlayClickAudio();
}
void PlayEnter(engine::Scene& scene) {
    if (UIAudioPlay* audio = FindUIAudio(scene)) audio->PlayEnterAudio();
}
void PlaySelect(engine::Scene& scene) {
    if (UIAudioPlay* audio = FindUIAudio(scene)) audio->PlaySelectAudio();
}
void PlaySet(engine::Scene& scene) {
    if (UIAudioPlay* audio = FindUIAudio(scene)) audio->PlaySetAudio();
}
void PlaySure(engine::Scene& scene) {
    if (UIAudioPlay* audio = FindUIAudio(scene)) audio->PlaySureAudio();
}
void PlayCancel(engine::Scene& scene) {
    if (UIAudioPlay* audio = FindUIAudio(scene)) audio->PlayCancelAudio();
}

}  // namespace control
