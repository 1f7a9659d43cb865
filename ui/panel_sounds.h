#pragma once
// The interface sounds of the settings panels; the player is looked up at
// every tap or press, and a scene without one stays silent.
#include "control/ui_audio_play.h"

namespace ui {

inline void PlaySet(engine::Scene& scene) {
    if (control::UIAudioPlay* audio = control::FindUIAudio(scene)) audio->PlaySetAudio();
}
inline void PlaySelect(engine::Scene& scene) {
    if (control::UIAudioPlay* audio = control::FindUIAudio(scene)) audio->PlaySelectAudio();
}
inline void PlayClick(engine::Scene& scene) {
    if (control::UIAudioPlay* audio = control::FindUIAudio(scene)) audio->PlayClickAudio();
}
inline void PlaySure(engine::Scene& scene) {
    if (control::UIAudioPlay* audio = control::FindUIAudio(scene)) audio->PlaySureAudio();
}

inline void Toggle(std::vector<bool>& flags, int slot) { flags[slot] = !flags[slot]; }

}  // namespace ui
