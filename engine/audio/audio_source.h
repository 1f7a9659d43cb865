#pragma once
// A sound object's voice: it starts playing at its start step and stops (with a
// short fade) when its object is destroyed. Its template decides its end: with
// removeObjectAtEnd the object is removed once the clip has played from the start
// step on. Plays through the scene's AudioSystem; without one it is silent.
#include <nlohmann/json_fwd.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/component.h"

namespace engine {

class Mixer;

class AudioSource : public Component {
public:
    ClipRef clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnStart = true;
    bool removeObjectAtEnd = false;  // ignored for loops

    void OnStart() override;
    void OnDestroy() override;
    void Play();  // from the start of the clip, cutting a voice this source already plays
    void Stop();
    bool IsPlaying() const;
    float Time() const;  // seconds played on the frame clock

    void Dump(nlohmann::json& out) const override;

    int voice = -1;  // mixer handle

private:
    Mixer* FindMixer() const;
};

}  // namespace engine
