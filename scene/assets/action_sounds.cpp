// The mechanical sounds of the weapons: bolts and charging handles, magazines,
// pumps, launchers and the gun being raised. Each is built from two pieces, a
// scrape (filtered noise under a hump) and a clack (a struck part), timed and
// pitched by the step it stands for; a heavier gun sounds lower and slower.
#include <algorithm>
#include <cmath>
#include <string>

#include "scene/assets/sound_makers.h"

namespace scene::assets {
namespace {

using namespace synth;

// How heavy the weapon of a group sounds, by the group's prefix.
float Weight(std::string_view group) {
    struct Entry {
        const char* prefix;
        float weight;
    };
    static const Entry entries[] = {
        {"M590", 1.2f}, {"M870", 1.25f}, {"MR133", 1.15f}, {"M12K", 1.1f}, {"MP5", 0.8f},  {"MP7", 0.7f},
        {"MPX", 0.75f}, {"P90", 0.7f},   {"AKM", 1.0f},    {"SR2M", 0.75f}, {"GL40", 1.3f}, {"M16", 0.95f},
        {"M4", 0.9f},   {"M203", 1.25f}, {"ASVAL", 0.9f},  {"SCAR", 1.0f},  {"M14", 1.1f},  {"M17", 1.05f},
        {"M24", 1.2f},  {"SV98", 1.2f},  {"SVD", 1.1f},
    };
    const Entry* best = nullptr;
    for (const Entry& e : entries)
        if (group.rfind(e.prefix, 0) == 0 && (!best || std::string_view(e.prefix).size() > std::string_view(best->prefix).size()))
            best = &e;
    return best ? best->weight : 1.0f;
}

Samples Scrape(Noise& n, float seconds, float hz) {
    Samples s(Frames(seconds));
    Biquad band = Biquad::BandPass(hz, 1.5f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Seconds(static_cast<int>(i)) / seconds;
        s[i] = band.Run(n.White()) * std::sin(3.14159f * t) * (0.6f + 0.4f * std::fabs(n.White()));
    }
    return s;
}

Samples Clack(Noise& n, float hz, float decay) { return Strike(n, hz, {1.0f, 2.7f, 5.2f, 8.1f}, decay, decay * 6); }

// A soft tap of a hand on a part: a dull low knock.
Samples Tap(Noise& n) {
    Samples s = NoiseBurst(n, 0.06f, 0.001f, 0.008f);
    Filter(s, Biquad::LowPass(900));
    return s;
}

struct Step {
    float scrape;      // seconds of scrape before the clack, 0 for none
    float scrapeHz;
    float clackHz;
    float clackDecay;
    float clackGain;
    bool tap;
};

// The steps by the element names of the groups.
bool StepFor(std::string_view e, Step& out) {
    struct Entry {
        const char* element;
        Step step;
    };
    static const Entry entries[] = {
        {"back", {0.10f, 2600, 2200, 0.012f, 0.7f, false}},
        {"pulled", {0.09f, 2800, 2400, 0.012f, 0.7f, false}},
        {"released", {0.03f, 3000, 1500, 0.03f, 1.0f, false}},
        {"forward", {0.05f, 3000, 1700, 0.025f, 0.9f, false}},
        {"releasedEmpty", {0.02f, 3000, 1300, 0.045f, 1.2f, false}},
        {"boltForward", {0.08f, 2400, 1600, 0.03f, 0.9f, false}},
        {"close", {0.02f, 2400, 1400, 0.035f, 1.0f, false}},
        {"hand", {0.0f, 0, 0, 0, 0, true}},
        {"handle", {0.0f, 0, 1900, 0.015f, 0.5f, true}},
        {"handleUp", {0.03f, 2200, 2100, 0.015f, 0.6f, false}},
        {"handleDown", {0.02f, 2200, 1800, 0.02f, 0.8f, false}},
        {"out", {0.14f, 1800, 2000, 0.012f, 0.5f, false}},
        {"out1", {0.13f, 1800, 2000, 0.012f, 0.5f, false}},
        {"out2", {0.16f, 1700, 1900, 0.012f, 0.55f, false}},
        {"out3", {0.12f, 1900, 2100, 0.012f, 0.5f, false}},
        {"in", {0.08f, 1600, 1200, 0.03f, 1.0f, false}},
        {"in1", {0.08f, 1600, 1200, 0.03f, 1.0f, false}},
        {"in2", {0.10f, 1500, 1150, 0.032f, 1.0f, false}},
        {"in3", {0.07f, 1700, 1250, 0.028f, 1.0f, false}},
        {"pumpBack", {0.12f, 1400, 1000, 0.03f, 0.9f, false}},
        {"pumpForward", {0.10f, 1700, 1300, 0.03f, 1.0f, false}},
        {"open", {0.04f, 1500, 1100, 0.04f, 0.9f, false}},
        {"insert", {0.10f, 1200, 800, 0.03f, 0.8f, false}},
    };
    for (const Entry& entry : entries)
        if (e == entry.element) {
            out = entry.step;
            return true;
        }
    return false;
}

Samples Mechanism(const Step& step, float weight, Noise& n) {
    Samples s;
    const float slow = std::sqrt(weight);
    const float scrape = step.scrape * slow;
    if (step.tap) Mix(s, Tap(n), 0, 0.6f);
    if (scrape > 0) Mix(s, Scrape(n, scrape, step.scrapeHz / weight), step.tap ? 0.05f : 0.0f, 0.5f);
    if (step.clackGain > 0)
        Mix(s, Clack(n, step.clackHz / weight, step.clackDecay * slow), scrape + (step.tap ? 0.05f : 0.0f), step.clackGain);
    return s;
}

// A shell pushed into a tube: a click, then the spring's dull knock.
Samples ShellIntoTube(Noise& n) {
    Samples s = Mechanism({0.05f, 1300, 1500, 0.012f, 0.6f, false}, 1.1f, n);
    Mix(s, Tap(n), 0.08f, 0.8f);
    return s;
}

// The gun raised after the knife: cloth and a strap, then hands settling on it.
Samples Equip(Noise& n) {
    Samples s = Scrape(n, 0.22f, 700);
    Filter(s, Biquad::LowPass(2000));
    Mix(s, Clack(n, 1600, 0.02f), 0.22f, 0.6f);
    return s;
}

}  // namespace

Samples MakeActionSound(std::string_view group, std::string_view element, std::string_view name) {
    Noise n(name);
    Samples s;
    Step step;
    if (group == "M590LoadAmmoAudio") s = ShellIntoTube(n);
    else if (group == "M590EquipAudio") s = Equip(n);
    else if (StepFor(element, step)) s = Mechanism(step, Weight(group), n);
    if (s.empty()) return s;
    Taper(s, 0.01f);
    Normalise(s, 0.6f);
    return s;
}

}  // namespace scene::assets
