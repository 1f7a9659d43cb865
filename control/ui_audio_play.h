#pragma once
// The interface-sound player on the object tagged "UI Audio System". Each
// operation drops a copy of one sound template at the origin; the copy plays
// and ends by itself, so nothing cuts an earlier interface sound.
#include <vector>

#include "engine/component.h"
#include "engine/object_template.h"

namespace control {

class UIAudioPlay : public engine::Component {
public:
    // [0] click, [1] enter, [2] select, [3] set, [4] sure, [5] cancel.
    std::vector<engine::TemplateRef> AudioList;

    void PlayClickAudio() { Play(0); }
    void PlayEnterAudio() { Play(1); }
    void PlaySelectAudio() { Play(2); }
    void PlaySetAudio() { Play(3); }
    void PlaySureAudio() { Play(4); }
    void PlayCancelAudio() { Play(5); }

private:
    void Play(size_t slot);
};

// The player as found by its tag now, or nullptr.
UIAudioPlay* FindUIAudio(engine::Scene& scene);

// One interface sound by the player found now; a scene without one stays silent.
void PlayClick(engine::Scene& scene);
void PlayEnter(engine::Scene& scene);
void PlaySelect(engine::Scene& scene);
void PlaySet(engine::Scene& scene);
void PlaySure(engine::Scene& scene);
void PlayCancel(engine::Scene& scene);

}  // namespace control
