// Voices: a glottal buzz through three vowel formants, strung into syllables with
// consonant bursts and a pitch contour. Each human faction has its own pitch,
// vowels and timbre (GUR chatter comes over a radio); zombies growl, rough and low.
// No words are spoken: the barks only carry the tone of a call, a cry or a groan.
#include <cmath>
#include <string>

#include "scene/assets/sound_makers.h"

namespace scene::assets {
namespace {

using namespace synth;

struct Vowel {
    float f1, f2, f3;
};

const Vowel kA{730, 1090, 2440}, kE{530, 1840, 2480}, kI{300, 2200, 2950}, kO{570, 840, 2410}, kU{320, 870, 2240};

struct Speaker {
    float pitch;
    float rough;         // jitter and noise in the buzz, 0..1
    float breath;        // aspiration noise
    std::vector<Vowel> vowels;
    bool radio;
};

enum class Mood { Pain, Death, Call, Chatter, Growl };

struct Line {
    int syllables;
    float syllableSeconds;
    float rise;          // pitch change over the line (ratio at the end)
    float loudness;
};

Line LineFor(Mood m, Noise& n) {
    switch (m) {
        case Mood::Pain: return {1, n.Uniform(0.18f, 0.3f), n.Uniform(0.75f, 0.9f), 0.85f};
        case Mood::Death: return {1, n.Uniform(0.6f, 0.9f), n.Uniform(0.5f, 0.65f), 0.9f};
        case Mood::Call: return {static_cast<int>(n.Uniform(2, 4.99f)), n.Uniform(0.12f, 0.17f), n.Uniform(1.05f, 1.2f), 0.9f};
        case Mood::Chatter: return {static_cast<int>(n.Uniform(5, 10.99f)), n.Uniform(0.11f, 0.16f), n.Uniform(0.85f, 1.05f), 0.6f};
        case Mood::Growl: return {static_cast<int>(n.Uniform(1, 2.99f)), n.Uniform(0.35f, 0.6f), n.Uniform(0.8f, 1.1f), 0.75f};
    }
    return {1, 0.2f, 1, 0.8f};
}

// One syllable: a consonant burst, then a voiced vowel gliding in pitch.
Samples Syllable(const Speaker& who, const Vowel& v, float seconds, float pitchFrom, float pitchTo, Noise& n) {
    Samples s(Frames(seconds));
    Biquad f1 = Biquad::BandPass(v.f1, 6.0f), f2 = Biquad::BandPass(v.f2, 9.0f), f3 = Biquad::BandPass(v.f3, 12.0f);
    float phase = 0.0f;
    float wobble = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Seconds(static_cast<int>(i));
        const float u = t / seconds;
        wobble += (n.White() * 0.02f - wobble * 0.01f) * who.rough;
        const float hz = (pitchFrom + (pitchTo - pitchFrom) * u) * (1.0f + wobble + 0.01f * std::sin(t * 35.0f));
        phase += hz / kRate;
        phase -= std::floor(phase);
        const float buzz = (1.0f - 2.0f * phase) + (who.rough > 0.5f && phase < 0.5f ? 0.6f : 0.0f);  // a growl adds a subharmonic edge
        const float source = buzz + n.White() * who.breath;
        const float voiced = f1.Run(source) + 0.6f * f2.Run(source) + 0.3f * f3.Run(source);
        s[i] = voiced * std::sin(3.14159f * std::pow(u, 0.6f));
    }
    Samples burst = NoiseBurst(n, 0.05f, 0.003f, 0.012f);
    Filter(burst, Biquad::BandPass(n.Uniform(2500, 5000), 1.5f));
    Samples out;
    Mix(out, burst, 0, n.White() > -0.3f ? 0.5f : 0.0f);
    Mix(out, s, 0.03f, 1.0f);
    return out;
}

Samples Speak(const Speaker& who, Mood mood, Noise& n) {
    const Line line = LineFor(mood, n);
    Samples s;
    float at = 0.0f;
    for (int k = 0; k < line.syllables; ++k) {
        const float from = who.pitch * (1.0f + (line.rise - 1.0f) * k / line.syllables) * n.Uniform(0.95f, 1.1f);
        const float to = who.pitch * (1.0f + (line.rise - 1.0f) * (k + 1) / line.syllables);
        const Vowel& v = who.vowels[static_cast<size_t>(n.Uniform(0, static_cast<float>(who.vowels.size()) - 0.01f))];
        const float seconds = line.syllableSeconds * n.Uniform(0.8f, 1.25f);
        Mix(s, Syllable(who, v, seconds, from, to, n), at, 1.0f);
        at += seconds * n.Uniform(0.85f, 1.05f);
        if (mood == Mood::Chatter && n.White() > 0.6f) at += 0.12f;  // a pause between words
    }
    if (who.radio) {
        Filter(s, Biquad::HighPass(450));
        Filter(s, Biquad::LowPass(2800));
        for (float& x : s) x = std::tanh(x * 3.0f);
        Samples squelch = NoiseBurst(n, 0.05f, 0.001f, 0.02f);
        Filter(squelch, Biquad::HighPass(3000));
        Mix(s, squelch, 0, 0.3f);
        Mix(s, squelch, Seconds(static_cast<int>(s.size())), 0.3f);
    }
    Taper(s, 0.03f);
    Normalise(s, line.loudness);
    return s;
}

Speaker Gur(bool radio) { return {118, 0.25f, 0.06f, {kA, kO, kE}, radio}; }
const Speaker kApr{96, 0.45f, 0.08f, {kO, kU, kA}, false};
const Speaker kPsa{142, 0.2f, 0.05f, {kE, kI, kA}, false};
const Speaker kZombie{62, 0.95f, 0.35f, {kU, kO, kA}, false};

}  // namespace

Samples MakeVoice(std::string_view group, std::string_view name) {
    struct Entry {
        const char* group;
        Speaker speaker;
        Mood mood;
    };
    const Entry entries[] = {
        {"GURDamageAudio", Gur(false), Mood::Pain},     {"GURDeathAudio", Gur(false), Mood::Death},
        {"APRDamageAudio", kApr, Mood::Pain},           {"APRDeathAudio", kApr, Mood::Death},
        {"PSADamageAudio", kPsa, Mood::Pain},           {"PSADeathAudio", kPsa, Mood::Death},
        {"ZombieDamageAudio", kZombie, Mood::Pain},     {"ZombieDeathAudio", kZombie, Mood::Death},
        {"GURActiveAudio", Gur(false), Mood::Call},     {"PSAActiveAudio", kPsa, Mood::Call},
        {"ZombieIdleAudio", kZombie, Mood::Growl},      {"GURChatterAudio", Gur(true), Mood::Chatter},
        {"PSAMoveAudio", kPsa, Mood::Call},
    };
    for (const Entry& e : entries) {
        if (group != e.group) continue;
        Noise n(name);
        return Speak(e.speaker, e.mood, n);
    }
    return {};
}

}  // namespace scene::assets
