/*
 * Drives one mixer voice from the component's life: the start and destroy steps call Play and
 * Stop, which share the handle in voice and look the mixer up afresh through the scene, so without
 * an AudioSystem nothing plays and queries answer false or zero.
 */
#include "engine/audio/audio_source.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio_system.h"
#include "engine/scene.h"

namespace engine {

Mixer* AudioSource::FindMixer() const {
    AudioSystem* audio = GetScene().GetSystem<AudioSystem>();
    return audio ? &audio->GetMixer() : nullptr;
}

void AudioSource::OnStart() {
    if (playOnStart) Play();
    // Timed by the clip's length, not by the voice, so removal doesn't depend on a mixer having
    // played it.
    if (removeObjectAtEnd && !loop && clip) GetScene().Destroy(&Object(), clip->Length());
}

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Play() {
    Mixer* mixer = FindMixer();
    if (!mixer) return;
    mixer->Stop(voice);
    voice = mixer->Play(clip, volume, loop);
}

void AudioSource::Stop() {
    if (voice < 0) return;
    if (Mixer* mixer = FindMixer()) mixer->Stop(voice);
    voice = -1;
}

bool AudioSource::IsPlaying() const {
    const Mixer* mixer = FindMixer();
    return mixer && mixer->IsPlaying(voice);
}

float AudioSource::Time() const {
    const Mixer* mixer = FindMixer();
    return mixer ? mixer->Time(voice) : 0.0f;
}

void AudioSource::Dump(nlohmann::json& out) const {
    out["clip"] = clip ? clip->name : "";
    out["volume"] = volume;
    out["loop"] = loop;
    out["playing"] = IsPlaying();
    out["time"] = Time();
}

}  // namespace engine
