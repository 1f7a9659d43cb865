#pragma once
// Building blocks of the synthesised sounds: a seeded noise source, filters,
// envelopes and a few ways to lay one sound into another. Everything is mono
// float at one rate, and every random draw comes from a Noise seeded by the caller,
// so a clip is the same on every run.
#include <cstdint>
#include <string_view>
#include <vector>

namespace scene::assets::synth {

inline constexpr int kRate = 44100;
using Samples = std::vector<float>;

class Noise {
public:
    explicit Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    explicit Noise(std::string_view name);  // seeded by the clip's name
    float White();                           // uniform in [-1, 1]
    float Uniform(float lo, float hi);

private:
    uint64_t state_;
};

// A second-order filter (the usual audio biquad forms).
class Biquad {
public:
    static Biquad LowPass(float hz, float q = 0.707f);
    static Biquad HighPass(float hz, float q = 0.707f);
    static Biquad BandPass(float hz, float q);
    float Run(float x);

private:
    enum class Form { LowPass, HighPass, BandPass };
    static Biquad Design(float hz, float q, Form form);
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

inline int Frames(float seconds) { return static_cast<int>(seconds * kRate); }
inline float Seconds(int frame) { return static_cast<float>(frame) / kRate; }

// Rises linearly over `attack`, then decays exponentially with time constant `decay`.
float Envelope(float t, float attack, float decay);

// Adds `src` into `dst` from `at` seconds on, scaled by `gain`, growing `dst` as needed.
void Mix(Samples& dst, const Samples& src, float at, float gain = 1.0f);
void Filter(Samples& s, Biquad f);
void Gain(Samples& s, float gain);
// Scales so the largest magnitude is `peak`.
void Normalise(Samples& s, float peak);
// Delayed, filtered copies of the sound on top of it: a room or a far reflection.
void Echo(Samples& s, float delay, float feedback, int repeats, float lowPassHz);
// Fades the last `seconds` to silence and the first sample in from it.
void Taper(Samples& s, float seconds);

// Sound pieces.
Samples NoiseBurst(Noise& n, float seconds, float attack, float decay);
// A sine sliding from `from` to `to` Hz (exponentially) under an envelope.
Samples Sweep(float seconds, float from, float to, float attack, float decay);
// A struck object: decaying sine modes at the ratios given, plus a noise tick.
Samples Strike(Noise& n, float base, const std::vector<float>& ratios, float decay, float seconds);

}  // namespace scene::assets::synth
