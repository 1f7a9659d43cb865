#pragma once
// A sound object's voice: it starts playing at its start step, stops when its
// object is destroyed, and removes nothing by itself (its template decides its end).
#include "engine/audio/audio_clip.h"
#include "engine/component.h"

namespace engine {

class AudioSource : public Component {
public:
    ClipRef clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnStart = true;

    void OnStart() override;
    void OnDestroy() override;
    void Play();
    void Stop();
    bool IsPlaying() const;
    float Time() const;  // seconds played

    int voice = -1;  // mixer handle
};

}  // namespace engine
