#pragma once
// The sound mixer: a fixed pool of voices summed into one mono stream.
//
// A voice has two clocks. Its play position for the game (IsPlaying, Time) runs on
// the frame clock through Advance, so it is the same with a sound card, with SDL's
// dummy driver or with no output at all. Its render cursor runs on the output's
// sample clock in Render, called from the audio thread. A stopped voice fades out
// over a few milliseconds; the summed mix passes a peak limiter, so many loud
// voices never clip.
#include <array>
#include <cstdint>
#include <mutex>

#include "engine/audio/audio_clip.h"

namespace engine {

class Mixer {
public:
    static constexpr int kVoices = 128;
    static constexpr float kFadeSeconds = 0.005f;
    static constexpr float kLimit = 0.95f;  // the mix never goes beyond this magnitude

    explicit Mixer(int outputRate = 44100);

    // Starts a clip; returns its handle, or -1 when the clip is empty or every voice is busy.
    int Play(ClipRef clip, float volume, bool loop);
    void Stop(int handle);
    bool IsPlaying(int handle) const;
    float Time(int handle) const;  // seconds played on the frame clock; 0 when not playing

    // The frame clock: every playing voice moves on by `seconds`; ends of clips are found here.
    void Advance(float seconds);

    // Whether an output renders the voices. Without one a voice is done when its
    // frame-clock play ends; with one it also waits for its render to finish.
    void SetRendered(bool rendered);
    void SetOutputRate(int rate);
    int OutputRate() const;
    void SetMasterVolume(float volume);

    // Mixes the next `frames` samples into `out` (overwriting it).
    void Render(float* out, int frames);

    int PlayingVoices() const;   // voices playing on the frame clock
    int SoundingVoices() const;  // voices still rendering (including fade-outs and tails)

private:
    struct Voice {
        ClipRef clip;
        float volume = 1.0f;
        bool loop = false;
        uint32_t generation = 0;
        // frame clock
        bool playing = false;
        double elapsed = 0.0;
        // render clock
        bool sounding = false;
        double cursor = 0.0;
        float fade = 1.0f;
        bool fadingOut = false;
    };

    Voice* Find(int handle);
    const Voice* Find(int handle) const;
    int FreeSlot();
    void EndPlay(Voice& v);
    float RenderVoice(Voice& v, float step, float fadeStep);
    float Limit(float x);

    mutable std::mutex mutex_;
    std::array<Voice, kVoices> voices_{};
    int outputRate_;
    bool rendered_ = false;
    float master_ = 0.8f;
    float envelope_ = 0.0f;  // limiter peak follower
    float release_ = 0.0f;   // its fall per sample
};

}  // namespace engine
