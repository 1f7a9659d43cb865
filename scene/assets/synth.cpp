/*
 * Does the sample arithmetic under the sound makers. NoiseBurst, Sweep and Strike create buffers,
 * Filter, Gain, Normalise, Echo and Taper change one in place, and Mix adds one to another. Every
 * draw advances the caller's Noise, so adding, removing or reordering calls that share one changes
 * the sounds that come after.
 */
#include "scene/assets/synth.h"

#include <algorithm>
#include <cmath>

namespace scene::assets::synth {
namespace {

constexpr float kTwoPi = 6.2831853f;

// The cast to uint8_t keeps the hash, and so the sound, the same whether char is signed or not.
uint64_t Fnv(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    return h;
}

// Envelope() sample by sample without an exp each time.
class EnvelopeRun {
public:
    // fall_ is the factor for one sample: a decay of 0.06 s reaches 1/e after 2646 samples. An
    // attack has at least one frame, which avoids a division by zero.
    EnvelopeRun(float attack, float decay)
        : attackFrames_(std::max(1, Frames(attack))), fall_(std::exp(-1.0f / (decay * kRate))) {}
    // Call once per sample. With 44 attack frames it gives 0/44 to 43/44, then the decay starting
    // just below 1.
    float Next() {
        if (frame_ < attackFrames_) return static_cast<float>(frame_++) / static_cast<float>(attackFrames_);
        level_ *= fall_;
        return level_;
    }

private:
    int attackFrames_;
    int frame_ = 0;
    float fall_;
    float level_ = 1.0f;
};

}  // namespace

Noise::Noise(std::string_view name) : Noise(Fnv(name)) {}

float Noise::White() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const uint64_t r = state_ * 2685821657736338717ull;
    // The top 24 bits fit a float exactly and give 0 to just under 2, so the result reaches -1 but
    // stays below 1.
    return static_cast<float>(r >> 40) / static_cast<float>(1ull << 23) - 1.0f;
}

float Noise::Uniform(float lo, float hi) { return lo + (White() * 0.5f + 0.5f) * (hi - lo); }

// The common denominator of the three forms; the numerator is the form's own.
Biquad Biquad::Design(float hz, float q, Form form) {
    // The cap of 19845 Hz stays below half the sample rate, past which sin(w) would turn negative
    // and the filter unstable.
    const float w = kTwoPi * std::min(hz, kRate * 0.45f) / kRate;
    const float alpha = std::sin(w) / (2.0f * q);
    const float c = std::cos(w);
    const float a0 = 1.0f + alpha;
    Biquad f;
    switch (form) {
        case Form::LowPass: f.b0_ = (1.0f - c) * 0.5f, f.b1_ = 1.0f - c, f.b2_ = (1.0f - c) * 0.5f; break;
        case Form::HighPass: f.b0_ = (1.0f + c) * 0.5f, f.b1_ = -(1.0f + c), f.b2_ = (1.0f + c) * 0.5f; break;
        case Form::BandPass: f.b0_ = alpha, f.b1_ = 0.0f, f.b2_ = -alpha; break;
    }
    // Dividing by a0 here spares Run() that term. Run() subtracts a1_ and a2_, so their signs
    // belong to that formula.
    f.b0_ /= a0;
    f.b1_ /= a0;
    f.b2_ /= a0;
    f.a1_ = -2.0f * c / a0;
    f.a2_ = (1.0f - alpha) / a0;
    return f;
}

Biquad Biquad::LowPass(float hz, float q) { return Design(hz, q, Form::LowPass); }
Biquad Biquad::HighPass(float hz, float q) { return Design(hz, q, Form::HighPass); }
Biquad Biquad::BandPass(float hz, float q) { return Design(hz, q, Form::BandPass); }

float Biquad::Run(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

// An attack of 0 skips the division and starts at full level.
float Envelope(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// A negative `at` counts as 0. `dst` and `src` must be different buffers, since growing one would
// grow the other inside the loop.
void Mix(Samples& dst, const Samples& src, float at, float gain) {
    const auto offset = static_cast<size_t>(std::max(0, Frames(at)));
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

// The filter is a copy, so its history does not carry over into the caller's.
void Filter(Samples& s, Biquad f) {
    for (float& x : s) x = f.Run(x);
}

void Gain(Samples& s, float gain) {
    for (float& x : s) x *= gain;
}

void Normalise(Samples& s, float peak) {
    float m = 0.0f;
    for (float x : s) m = std::max(m, std::fabs(x));
    if (m > 0.0f) Gain(s, peak / m);
}

void Echo(Samples& s, float delay, float feedback, int repeats, float lowPassHz) {
    const Samples dry = s;
    Samples wet = dry;
    float gain = 1.0f;
    for (int r = 1; r <= repeats; ++r) {
        // `wet` is filtered again on each pass, so later copies are duller as well as quieter:
        // feedback 0.5 gives gains 0.5, 0.25, 0.125.
        Filter(wet, Biquad::LowPass(lowPassHz));
        gain *= feedback;
        Mix(s, wet, delay * static_cast<float>(r), gain);
    }
}

void Taper(Samples& s, float seconds) {
    const int n = std::min(static_cast<int>(s.size()), Frames(seconds));
    for (int i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
    const int in = std::min(static_cast<int>(s.size()), 16);
    for (int i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
}

Samples NoiseBurst(Noise& n, float seconds, float attack, float decay) {
    Samples s(Frames(seconds));
    EnvelopeRun env(attack, decay);
    for (float& x : s) x = n.White() * env.Next();
    return s;
}

Samples Sweep(float seconds, float from, float to, float attack, float decay) {
    Samples s(Frames(seconds));
    float phase = 0.0f;
    double hz = from;
    // The ratio per sample that takes `from` to `to` over the whole buffer: 130 to 42 Hz passes
    // about 74 Hz halfway. Both must be above zero.
    const double glide = std::pow(static_cast<double>(to) / from, 1.0 / static_cast<double>(std::max<size_t>(1, s.size())));
    EnvelopeRun env(attack, decay);
    for (size_t i = 0; i < s.size(); ++i) {
        phase += kTwoPi * static_cast<float>(hz) / kRate;
        if (phase > kTwoPi) phase -= kTwoPi;
        hz *= glide;
        s[i] = std::sin(phase) * env.Next();
    }
    return s;
}

Samples Strike(Noise& n, float base, const std::vector<float>& ratios, float decay, float seconds) {
    Samples s(Frames(seconds));
    for (size_t m = 0; m < ratios.size(); ++m) {
        // Each mode is a phasor turned and shrunk a little every sample.
        const double w = kTwoPi * base * ratios[m] * n.Uniform(0.97f, 1.03f) / kRate;
        // Higher modes die sooner and start weaker: the second has decay / 1.5 and amplitude 1/2,
        // the third decay / 2 and 1/3.
        const double tau = decay / (1.0 + 0.5 * static_cast<double>(m));
        const double shrink = std::exp(-1.0 / (tau * kRate));
        const double c = std::cos(w) * shrink;
        const double sn = std::sin(w) * shrink;
        double re = 1.0 / static_cast<double>(m + 1);
        double im = 0.0;
        for (float& x : s) {
            x += static_cast<float>(im);
            // The old `re` is still needed for `im`, so the new one waits in `r`.
            const double r = re * c - im * sn;
            im = re * sn + im * c;
            re = r;
        }
    }
    Samples tick = NoiseBurst(n, 0.004f, 0.0003f, 0.001f);
    Filter(tick, Biquad::HighPass(base));
    Mix(s, tick, 0.0f, 0.6f);
    return s;
}

}  // namespace scene::assets::synth
