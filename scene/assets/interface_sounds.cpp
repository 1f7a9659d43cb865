// The six interface sounds and the music: short tones for the panels, and a loop
// of four bars (a drum pattern, a bass line and chords) that repeats seamlessly.
#include <cmath>

#include "scene/assets/sound_makers.h"

namespace scene::assets {
namespace {

using namespace synth;

constexpr float kTwoPi = 6.2831853f;

Samples Tone(float hz, float seconds, float decay, float harmonics = 0.3f) {
    Samples s(Frames(seconds));
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Seconds(static_cast<int>(i));
        s[i] = (std::sin(kTwoPi * hz * t) + harmonics * std::sin(kTwoPi * 2 * hz * t)) * Envelope(t, 0.003f, decay);
    }
    return s;
}

Samples Notes(std::initializer_list<float> hz, float step, float decay) {
    Samples s;
    float at = 0.0f;
    for (float h : hz) {
        Mix(s, Tone(h, decay * 5, decay), at, 0.7f);
        at += step;
    }
    return s;
}

// Equal-tempered pitch of a note counted in semitones from A4.
float Pitch(int semitones) { return 440.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f); }

Samples Kick() { return Sweep(0.35f, 130, 42, 0.002f, 0.12f); }

Samples Snare(Noise& n) {
    Samples s = NoiseBurst(n, 0.25f, 0.001f, 0.06f);
    Filter(s, Biquad::BandPass(1900, 0.8f));
    Mix(s, Sweep(0.15f, 210, 180, 0.001f, 0.04f), 0, 0.5f);
    return s;
}

Samples Hat(Noise& n) {
    Samples s = NoiseBurst(n, 0.06f, 0.0005f, 0.012f);
    Filter(s, Biquad::HighPass(7000));
    return s;
}

// A few detuned saws through a low-pass: bass and chord pads.
Samples Saw(float hz, float seconds, float attack, float decay, float lowPass, int voices) {
    Samples s(Frames(seconds));
    for (int v = 0; v < voices; ++v) {
        const float detune = 1.0f + 0.004f * static_cast<float>(v - voices / 2);
        float phase = 0.25f * static_cast<float>(v);
        for (size_t i = 0; i < s.size(); ++i) {
            phase += hz * detune / kRate;
            phase -= std::floor(phase);
            const float t = Seconds(static_cast<int>(i));
            const float release = std::min(1.0f, (seconds - t) / 0.05f);
            s[i] += (1.0f - 2.0f * phase) * Envelope(t, attack, decay) * release / static_cast<float>(voices);
        }
    }
    Filter(s, Biquad::LowPass(lowPass));
    return s;
}

}  // namespace

Samples MakeInterfaceSound(std::string_view element) {
    Samples s;
    if (element == "click") s = Tone(1800, 0.05f, 0.008f, 0.5f);
    else if (element == "enter") s = Notes({660, 880}, 0.06f, 0.04f);
    else if (element == "select") s = Tone(1200, 0.08f, 0.02f);
    else if (element == "set") s = Notes({1500, 2000}, 0.04f, 0.015f);
    else if (element == "sure") s = Notes({Pitch(3), Pitch(7), Pitch(10)}, 0.05f, 0.06f);
    else if (element == "cancel") s = Notes({620, 410}, 0.07f, 0.05f);
    if (s.empty()) return s;
    Taper(s, 0.01f);
    Normalise(s, 0.5f);
    return s;
}

Samples MakeMusic() {
    Noise n(std::string_view("Music.loop"));
    constexpr float kBeat = 0.6f;  // 100 beats a minute
    constexpr int kBars = 4;
    const float length = kBeat * 4 * kBars;
    // A minor, F, C, G: roots and chord tones in semitones from A4.
    const int chords[kBars][3] = {{0, 3, 7}, {-4, 0, 3}, {3, 7, 10}, {-2, 2, 5}};
    Samples s(Frames(length), 0.0f);
    const Samples kick = Kick();
    for (int bar = 0; bar < kBars; ++bar) {
        const float start = static_cast<float>(bar) * kBeat * 4;
        for (int note : chords[bar])
            Mix(s, Saw(Pitch(note - 12), kBeat * 4, 0.3f, 3.0f, 1100, 3), start, 0.16f);
        for (int eighth = 0; eighth < 8; ++eighth) {
            const float at = start + static_cast<float>(eighth) * kBeat * 0.5f;
            const int root = chords[bar][0] - 24 + (eighth == 3 || eighth == 7 ? 7 : 0);
            Mix(s, Saw(Pitch(root), kBeat * 0.45f, 0.005f, 0.25f, 500, 2), at, 0.35f);
            Mix(s, Hat(n), at, eighth % 2 ? 0.12f : 0.2f);
        }
        for (int beat = 0; beat < 4; ++beat) {
            const float at = start + static_cast<float>(beat) * kBeat;
            if (beat % 2 == 0) Mix(s, kick, at, 0.7f);
            else Mix(s, Snare(n), at, 0.35f);
        }
        Mix(s, Snare(n), start + kBeat * 3.75f, 0.15f);  // a grace note before the next bar
    }
    // Whatever rings past the end belongs to the start of the next time round.
    const size_t n0 = static_cast<size_t>(Frames(length));
    for (size_t i = n0; i < s.size(); ++i) s[i - n0] += s[i];
    s.resize(n0);
    Normalise(s, 0.6f);
    return s;
}

}  // namespace scene::assets
