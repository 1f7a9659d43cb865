// The sounds of blows and hits: knife, shield and zombie blows, bullets in bodies
// and walls (some of the wall hits ricochet), cases and shells landing, the knife
// drawn and a shield breaking.
#include <string>

#include "scene/assets/sound_makers.h"

namespace scene::assets {
namespace {

using namespace synth;

// Both layers scale with decay, so that one argument sets the whole length. With hz 70 and decay
// 0.03 the noise is low-passed at 350 Hz, and the tone under it falls from 105 to 70 Hz.
Samples Thud(Noise& n, float hz, float decay) {
    Samples s = NoiseBurst(n, decay * 6, 0.001f, decay);
    Filter(s, Biquad::LowPass(hz * 5));
    Mix(s, Sweep(decay * 5, hz * 1.5f, hz, 0.001f, decay * 1.5f), 0, 0.8f);
    return s;
}

Samples Squelch(Noise& n) {
    Samples s = NoiseBurst(n, 0.15f, 0.004f, 0.035f);
    Filter(s, Biquad::BandPass(n.Uniform(700, 1300), 3.0f));
    return s;
}

Samples BodyHit(Noise& n) {
    Samples s = Thud(n, n.Uniform(90, 130), 0.02f);
    Mix(s, Squelch(n), 0.005f, n.Uniform(0.5f, 1.0f));
    return s;
}

// An ordinary body hit with a second thud at 70 Hz, below the 90 to 130 Hz that BodyHit draws, so
// a knife lands heavier than a bullet.
Samples KnifeHit(Noise& n) {
    Samples s = BodyHit(n);
    Mix(s, Thud(n, 70, 0.03f), 0, 0.7f);
    return s;
}

Samples WallHit(Noise& n, bool ricochet) {
    Samples s = NoiseBurst(n, 0.01f, 0.0002f, 0.002f);
    Filter(s, Biquad::HighPass(2500));
    Samples chips = NoiseBurst(n, 0.25f, 0.001f, 0.04f);
    Filter(chips, Biquad::LowPass(3500));
    Mix(s, chips, 0.002f, 0.7f);
    // The two pitch ranges do not overlap, so the whine falls whatever the draw.
    if (ricochet) Mix(s, Sweep(0.35f, n.Uniform(3200, 4200), n.Uniform(1500, 2000), 0.01f, 0.15f), 0.01f, 0.35f);
    return s;
}

// A case or shell bouncing a few times on the ground.
Samples Landing(Noise& n, float hz, float decay, float softness) {
    Samples s;
    float at = 0.0f;
    float gain = 1.0f;
    for (int bounce = 0; bounce < 3; ++bounce) {
        Samples hit = Strike(n, hz * n.Uniform(0.95f, 1.05f), {1.0f, 2.76f, 5.4f}, decay, decay * 6);
        // The softer the case, the nearer the cut-off comes to its own pitch: 700 Hz at 0.8 is cut
        // at 840 Hz, 1700 Hz at 0.2 at 3060 Hz. Zero leaves the ring unfiltered.
        if (softness > 0) Filter(hit, Biquad::LowPass(hz * (2.0f - softness)));
        Mix(s, hit, at, gain);
        // The gap uses the gain before it is reduced: 0.06 to 0.11 s after the first bounce, then
        // 0.45 of that range, so the bounces quicken as they fade.
        at += n.Uniform(0.06f, 0.11f) * gain;
        gain *= 0.45f;
    }
    return s;
}

Samples KnifeDrawn(Noise& n) {
    Samples s(Frames(0.45f));
    // One filter serves the whole loop because it carries its state from sample to sample; a new
    // one per sample would not form a band.
    Biquad band = Biquad::BandPass(4000, 4.0f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Seconds(static_cast<int>(i));
        s[i] = band.Run(n.White()) * Envelope(t, 0.12f, 0.08f);
    }
    Mix(s, Strike(n, 5200, {1.0f, 1.5f}, 0.15f, 0.4f), 0.12f, 0.25f);
    return s;
}

Samples ShieldHit(Noise& n) {
    Samples s = Strike(n, n.Uniform(280, 360), {1.0f, 2.3f, 3.9f, 5.7f}, 0.18f, 0.7f);
    Mix(s, Thud(n, 120, 0.02f), 0, 0.6f);
    return s;
}

Samples ShieldBreaks(Noise& n) {
    Samples s = NoiseBurst(n, 0.9f, 0.002f, 0.18f);
    Filter(s, Biquad::LowPass(5000));
    Mix(s, Thud(n, 90, 0.05f), 0, 1.0f);
    for (int i = 0; i < 30; ++i) Mix(s, Strike(n, n.Uniform(1500, 6000), {1.0f, 2.2f}, 0.02f, 0.06f), n.Uniform(0.0f, 0.7f), n.Uniform(0.1f, 0.4f));
    return s;
}

Samples ZombieBlow(Noise& n) {
    Samples s = NoiseBurst(n, 0.12f, 0.001f, 0.015f);
    Filter(s, Biquad::BandPass(1100, 1.2f));
    Mix(s, Thud(n, 85, 0.03f), 0, 0.9f);
    return s;
}

}  // namespace

Samples MakeEffectSound(std::string_view group, std::string_view element, std::string_view name) {
    Noise n(name);
    // Only an element that starts with a digit reaches stoi, which throws on text without a
    // number. The empty test must come first, since element[0] is read next.
    const int index = element.empty() || element[0] < '0' || element[0] > '9' ? 0 : std::stoi(std::string(element));
    Samples s;
    if (group == "KnifeReadyAudio") s = KnifeDrawn(n);
    else if (group == "KnifeImpactAudio") s = KnifeHit(n);
    else if (group == "ShieldBrokenAudio") s = ShieldBreaks(n);
    else if (group == "ShieldImpactAudio") s = ShieldHit(n);
    else if (group == "ZombieImpactAudio") s = ZombieBlow(n);
    else if (group == "BulletImpactBodyAudio") s = BodyHit(n);
    else if (group == "BulletImpactWallAudio") s = WallHit(n, index % 3 == 0);
    else if (group == "ShellShotgunAudio") s = Landing(n, 700, 0.02f, 0.8f);
    else if (group == "ShellPistolAudio") s = Landing(n, 4200, 0.05f, 0.0f);
    else if (group == "ShellRifleAudio") s = Landing(n, 3300, 0.07f, 0.0f);
    else if (group == "ShellHeavyAudio") s = Landing(n, 1700, 0.08f, 0.2f);
    // An unknown group matches no branch and comes back empty, before the finishing steps.
    if (s.empty()) return s;
    Taper(s, 0.02f);
    Normalise(s, group.rfind("Shell", 0) == 0 ? 0.4f : 0.8f);
    return s;
}

}  // namespace scene::assets
