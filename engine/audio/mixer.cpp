/*
 * Keeps a fixed pool of voices and sums them into one limited stream. Play claims a slot and
 * returns a handle; Advance ends plays on the frame clock, while Render moves the cursors on the
 * output's clock, and a slot is free once neither playing nor sounding is set. Public methods take
 * mutex_ and the private helpers expect it held, because one thread can't lock a std::mutex twice.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr uint32_t kGenerationMask = 0x7FFFFF;  // keeps handles positive ints
constexpr float kLimiterReleaseSeconds = 0.05f;
constexpr double kTimeSlack = 1e-6;  // frame times summed in float fall just short of round values


float ReleaseCoefficient(int rate) {
    // At 44100 Hz the time constant is 2205 samples, so each sample keeps about 0.99955 of the gap
    // and after 50 ms about 37% of it is left.
    return std::exp(-1.0f / (kLimiterReleaseSeconds * static_cast<float>(rate)));
}

}  // namespace

Mixer::Mixer(int outputRate)
    : outputRate_(outputRate > 0 ? outputRate : 44100), release_(ReleaseCoefficient(outputRate_)) {}

Mixer::Voice* Mixer::Find(int handle) {
    if (handle < 0) return nullptr;
    Voice& v = voices_[handle % kVoices];
    // Undoes Play's packing: handle 133 is slot 5, generation 1. Once the slot is reused its
    // generation is 2, so the old handle finds nothing.
    const auto generation = static_cast<uint32_t>(handle / kVoices);
    return v.generation == generation && (v.playing || v.sounding) ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(int handle) const { return const_cast<Mixer*>(this)->Find(handle); }

int Mixer::FreeSlot() {
    for (int i = 0; i < kVoices; ++i)
        if (!voices_[i].playing && !voices_[i].sounding) return i;
    // Every voice busy: cut a tail that has already ended on the frame clock.
    for (int i = 0; i < kVoices; ++i)
        if (!voices_[i].playing) return i;
    return -1;
}

int Mixer::Play(ClipRef clip, float volume, bool loop) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return -1;
    std::lock_guard lock(mutex_);
    const int slot = FreeSlot();
    if (slot < 0) return -1;
    Voice& v = voices_[slot];
    // Read before the reset below, which puts the slot's generation back to 0.
    const uint32_t generation = (v.generation + 1) & kGenerationMask;
    v = Voice{};
    v.clip = std::move(clip);
    v.volume = volume;
    v.loop = loop;
    v.generation = generation;
    v.playing = true;
    v.sounding = rendered_;
    // The largest generation gives 8388607 * 128 + 127 = 1073741823, which still fits a 32-bit
    // int.
    return static_cast<int>(generation) * kVoices + slot;
}

void Mixer::Stop(int handle) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(handle);
    if (!v) return;
    v->playing = false;
    if (v->sounding) v->fadingOut = true;
}

bool Mixer::IsPlaying(int handle) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(handle);
    return v && v->playing;
}

float Mixer::Time(int handle) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(handle);
    if (!v || !v->playing) return 0.0f;
    const double length = v->clip->Length();
    return static_cast<float>(v->loop ? std::fmod(v->elapsed, length) : v->elapsed);
}

void Mixer::EndPlay(Voice& v) {
    v.playing = false;
    // With no output, no render would come to clear sounding; with one, the rest of the clip is
    // left to RenderVoice.
    if (!rendered_) v.sounding = false;
}

void Mixer::Advance(float seconds) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (!v.playing) continue;
        v.elapsed += seconds;
        if (!v.loop && v.elapsed + kTimeSlack >= v.clip->Length()) EndPlay(v);
    }
}

void Mixer::SetRendered(bool rendered) {
    std::lock_guard lock(mutex_);
    rendered_ = rendered;
    for (Voice& v : voices_) {
        // Tails and fade-outs are dropped whichever way the switch goes, which frees their slots.
        v.sounding = rendered && v.playing;
        v.fadingOut = false;
        v.fade = 1.0f;
    }
}

void Mixer::SetOutputRate(int rate) {
    std::lock_guard lock(mutex_);
    if (rate <= 0) return;
    outputRate_ = rate;
    release_ = ReleaseCoefficient(rate);
}

int Mixer::OutputRate() const {
    std::lock_guard lock(mutex_);
    return outputRate_;
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = std::max(0.0f, volume);
}

int Mixer::PlayingVoices() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; }));
}

int Mixer::SoundingVoices() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.sounding; }));
}

// One sample of a voice at its cursor, linearly interpolated; advances the cursor
// and the fade, and ends the voice at the end of its clip or of its fade.
float Mixer::RenderVoice(Voice& v, float step, float fadeStep) {
    const std::vector<float>& s = v.clip->samples;
    const double n = static_cast<double>(s.size());
    if (v.cursor >= n) {
        if (!v.loop) {
            v.sounding = false;
            return 0.0f;
        }
        // Keeps the overshoot, so a loop stays in step: with n = 100, cursor 100.5 becomes 0.5.
        v.cursor = std::fmod(v.cursor, n);
    }
    const auto i = static_cast<size_t>(v.cursor);
    const auto frac = static_cast<float>(v.cursor - static_cast<double>(i));
    const float a = s[i];
    // Past the last sample a loop blends into its first one and a single play into silence.
    const float b = i + 1 < s.size() ? s[i + 1] : (v.loop ? s[0] : 0.0f);
    const float out = (a + (b - a) * frac) * v.volume * v.fade;
    v.cursor += step;
    if (v.fadingOut) {
        v.fade -= fadeStep;
        if (v.fade <= 0.0f) v.sounding = false;
    }
    return out;
}

// A peak limiter with instant attack: the follower never falls below the sample's
// magnitude, so the output never exceeds kLimit; the gain recovers smoothly.
float Mixer::Limit(float x) {
    // A NaN or infinity would stay in envelope_ and spoil the samples after it.
    if (!std::isfinite(x)) x = 0.0f;
    const float a = std::fabs(x);
    envelope_ = a > envelope_ ? a : a + (envelope_ - a) * release_;
    // A sample of 1.9 above the current envelope lifts it to 1.9, so the gain is 0.5 and the
    // output 0.95.
    return envelope_ > kLimit ? x * (kLimit / envelope_) : x;
}

void Mixer::Render(float* out, int frames) {
    std::lock_guard lock(mutex_);
    std::fill(out, out + frames, 0.0f);
    const float fadeStep = 1.0f / (kFadeSeconds * static_cast<float>(outputRate_));
    for (Voice& v : voices_) {
        if (!v.sounding) continue;
        // A 22050 Hz clip on a 44100 Hz output moves half a clip sample per output sample.
        const float step = static_cast<float>(v.clip->sampleRate) / static_cast<float>(outputRate_);
        for (int i = 0; i < frames && v.sounding; ++i) out[i] += RenderVoice(v, step, fadeStep);
    }
    // The volume comes before the limiter, so a high master setting can't push the mix over
    // kLimit.
    for (int i = 0; i < frames; ++i) out[i] = Limit(out[i] * master_);
}

}  // namespace engine
