// Gunshots and explosions. A shot is a crack (supersonic snap), a blast (the
// muzzle's burst of noise), a body (a falling low thump) and a room tail. The near
// recording has all of them; the middle one loses most of the crack and gains a
// longer, duller tail; the far one is only a low, soft-edged rumble. Suppressed
// guns give a short hiss and the clack of their action instead.
#include <algorithm>
#include <string>

#include "scene/assets/sound_makers.h"

namespace scene::assets {
namespace {

using namespace synth;

// Suppressed picks a recipe of its own. The others share LoudShot, where Launcher gets a longer,
// stronger thump and Rifle and Shotgun differ only by their numbers in the table.
enum class Kind { Rifle, Shotgun, Launcher, Suppressed };

// Suppressed guns read some fields differently: blast is the decay of the hiss and brightness the
// centre of its band-pass, while crack and tail play no part.
struct GunVoice {
    const char* weapon;
    Kind kind;
    float body;       // Hz of the thump
    float crack;      // 0..1
    float blast;      // decay of the blast, s
    float tail;       // decay of the room tail, s
    float brightness; // low-pass of the blast, Hz
    float loudness;   // peak of the near recording
};

// clang-format off
const GunVoice kGuns[] = {
    {"M590",        Kind::Shotgun,    85, 0.5f, 0.09f, 0.55f, 3200, 0.98f},
    {"M870",        Kind::Shotgun,    80, 0.5f, 0.10f, 0.60f, 3000, 0.98f},
    {"MR133",       Kind::Shotgun,    90, 0.45f, 0.09f, 0.55f, 2800, 0.96f},
    {"M12K",        Kind::Shotgun,    95, 0.55f, 0.07f, 0.50f, 3400, 0.95f},
    {"MP5",         Kind::Rifle,     150, 0.25f, 0.035f, 0.30f, 4200, 0.78f},
    {"MP7",         Kind::Rifle,     170, 0.55f, 0.03f, 0.28f, 5200, 0.78f},
    {"P90",         Kind::Rifle,     165, 0.5f, 0.03f, 0.28f, 5000, 0.78f},
    {"PP19",        Kind::Rifle,     140, 0.25f, 0.04f, 0.32f, 3800, 0.80f},
    {"SR2M",        Kind::Rifle,     130, 0.3f, 0.04f, 0.32f, 3600, 0.80f},
    {"GL40",        Kind::Launcher,   70, 0.0f, 0.06f, 0.40f, 1200, 0.85f},
    {"M203",        Kind::Launcher,   75, 0.0f, 0.05f, 0.40f, 1300, 0.85f},
    {"GP25",        Kind::Launcher,   65, 0.0f, 0.06f, 0.45f, 1100, 0.85f},
    {"M16",         Kind::Rifle,     120, 0.8f, 0.045f, 0.45f, 5200, 0.90f},
    {"M4",          Kind::Rifle,     125, 0.75f, 0.045f, 0.42f, 5000, 0.90f},
    {"M4Silenced",  Kind::Suppressed, 140, 0.0f, 0.02f, 0.15f, 2400, 0.55f},
    {"AKM",         Kind::Rifle,     100, 0.7f, 0.06f, 0.50f, 4000, 0.93f},
    {"AK12",        Kind::Rifle,     115, 0.75f, 0.05f, 0.46f, 4600, 0.91f},
    {"AK105",       Kind::Rifle,     118, 0.7f, 0.055f, 0.44f, 4400, 0.91f},
    {"ASVAL",       Kind::Suppressed, 120, 0.0f, 0.025f, 0.18f, 2000, 0.55f},
    {"MK16",        Kind::Rifle,     122, 0.8f, 0.045f, 0.46f, 5200, 0.91f},
    {"MK17",        Kind::Rifle,      95, 0.9f, 0.06f, 0.60f, 4200, 0.96f},
    {"M14",         Kind::Rifle,      92, 0.9f, 0.065f, 0.65f, 4000, 0.96f},
    {"M17",         Kind::Rifle,      90, 0.9f, 0.06f, 0.62f, 4300, 0.96f},
    {"M24",         Kind::Rifle,      80, 1.0f, 0.08f, 0.90f, 4500, 0.99f},
    {"M24Silenced", Kind::Suppressed, 100, 0.0f, 0.03f, 0.20f, 1800, 0.60f},
    {"SV98",        Kind::Rifle,      78, 1.0f, 0.085f, 0.95f, 4400, 0.99f},
    {"SVD",         Kind::Rifle,      88, 0.95f, 0.07f, 0.80f, 4200, 0.98f},
};
// clang-format on

struct Distance {
    // Multiplies the gun's own crack; zero drops that layer. Explosions use it for the debris
    // instead.
    float crack;
    float lowPass;
    float tailScale;
    float gain;
    // Silence before the sound, in seconds; it also lengthens the echo delay.
    float predelay;
    float attack;
};

// Matches whole words, and anything but "near" or "middle" is treated as far.
Distance ForClass(std::string_view c) {
    if (c == "near") return {1.0f, 20000, 1.0f, 1.0f, 0.0f, 0.0005f};
    if (c == "middle") return {0.25f, 2200, 1.6f, 0.6f, 0.01f, 0.002f};
    return {0.0f, 650, 2.6f, 0.32f, 0.04f, 0.012f};
}

// Stacks crack, blast, thump and room noise from the same start or close to it, then dulls and
// echoes the sum. The predelay comes last, so it moves the finished shot as a whole.
Samples LoudShot(const GunVoice& g, const Distance& d, Noise& n) {
    const float tail = g.tail * d.tailScale;
    Samples shot;
    if (d.crack > 0 && g.crack > 0) {
        Samples crack = NoiseBurst(n, 0.02f, 0.0002f, 0.003f);
        Filter(crack, Biquad::HighPass(2800));
        Mix(shot, crack, 0, g.crack * d.crack * 1.2f);
    }
    Samples blast = NoiseBurst(n, g.blast * 7, d.attack, g.blast);
    // The darker of gun and distance wins. For a brightness of 5200 the cut-off is 5200 Hz near,
    // 3300 Hz in the middle class and 975 Hz far.
    Filter(blast, Biquad::LowPass(std::min(g.brightness, d.lowPass * 1.5f)));
    Mix(shot, blast, 0, 1.0f);
    const bool launcher = g.kind == Kind::Launcher;
    // The thump slides from 2.2 to 0.7 times the body pitch, so a body of 100 Hz falls from 220 to
    // 70 Hz.
    Mix(shot, Sweep(launcher ? 0.3f : 0.25f, g.body * 2.2f, g.body * 0.7f, d.attack, launcher ? 0.09f : 0.06f), 0,
        launcher ? 1.2f : 0.8f);
    Samples room = NoiseBurst(n, tail * 3, 0.01f, tail * 0.5f);
    Filter(room, Biquad::LowPass(std::min(1400.0f, d.lowPass)));
    Mix(shot, room, 0.005f, 0.22f);
    // 20000 is the near value in ForClass and means no overall filter; change the two together.
    if (d.lowPass < 20000) Filter(shot, Biquad::LowPass(d.lowPass));
    Echo(shot, 0.07f + d.predelay * 2, 0.3f, 2, 1500);
    Samples placed;
    // Mixing into an empty buffer at an offset is what puts the silence in front, 0.04 s for a far
    // shot.
    Mix(placed, shot, d.predelay, 1.0f);
    return placed;
}

// Middle and far share one muffled version, since only near is told apart; the gain in
// MakeFireSound makes no difference between them either.
Samples SuppressedShot(const GunVoice& g, bool near, Noise& n) {
    Samples shot;
    Samples hiss = NoiseBurst(n, 0.15f, 0.0005f, g.blast);
    Filter(hiss, Biquad::BandPass(g.brightness, 0.8f));
    Mix(shot, hiss, 0, 1.0f);
    Mix(shot, Sweep(0.12f, g.body * 1.6f, g.body * 0.8f, 0.001f, 0.025f), 0, 0.6f);
    Mix(shot, Strike(n, 2300, {1.0f, 2.3f, 3.9f}, 0.015f, 0.06f), 0.012f, 0.35f);  // the action
    if (!near) {
        Filter(shot, Biquad::LowPass(900));
        Echo(shot, 0.09f, 0.25f, 2, 900);
    }
    return shot;
}

}  // namespace

Samples MakeFireSound(std::string_view weapon, std::string_view distanceClass, std::string_view name) {
    const auto it = std::find_if(std::begin(kGuns), std::end(kGuns), [&](const GunVoice& g) { return weapon == g.weapon; });
    // A weapon missing from the table gives an empty result, not a default shot.
    if (it == std::end(kGuns)) return {};
    Noise n(name);
    Samples s = it->kind == Kind::Suppressed ? SuppressedShot(*it, distanceClass == "near", n)
                                             : LoudShot(*it, ForClass(distanceClass), n);
    Taper(s, 0.05f);
    const float gain = it->kind == Kind::Suppressed ? (distanceClass == "near" ? 1.0f : 0.35f) : ForClass(distanceClass).gain;
    // Levelling comes last because the layers add up to an arbitrary peak. An M4 at 0.90 ends at
    // 0.90 near, 0.54 middle and 0.288 far.
    Normalise(s, it->loudness * gain);
    return s;
}

Samples MakeExplosion(std::string_view element, std::string_view name) {
    const std::string e(element);
    // Tests the start of the element, so a numbered one such as "near2" still counts as near.
    // These distances are separate from ForClass and much duller.
    const Distance d = e.rfind("near", 0) == 0 ? Distance{1, 3000, 1, 1, 0, 0.003f}
                       : e.rfind("middle", 0) == 0 ? Distance{0.3f, 1200, 1.3f, 0.62f, 0.03f, 0.01f}
                                                   : Distance{0, 350, 1.7f, 0.35f, 0.1f, 0.04f};
    Noise n(name);
    // Length and decay grow together with tailScale, so a distant blast rolls on longer: 2.2 s
    // near, 2.86 s middle and 3.74 s far, before the rumble is added.
    Samples boom = NoiseBurst(n, 2.2f * d.tailScale, d.attack, 0.35f * d.tailScale);
    Filter(boom, Biquad::LowPass(d.lowPass));
    Mix(boom, Sweep(1.2f, 70, 28, d.attack, 0.4f * d.tailScale), 0, 1.6f);
    Samples rumble = NoiseBurst(n, 3.0f * d.tailScale, 0.05f, 0.8f * d.tailScale);
    Filter(rumble, Biquad::LowPass(220));
    Mix(boom, rumble, 0.02f, 0.8f);
    // The crack test sits in the loop condition, so a far explosion has no debris, and the middle
    // one has it at 0.3 of the near level.
    for (int i = 0; i < 24 && d.crack > 0; ++i) {  // debris falling back
        Samples bit = Strike(n, n.Uniform(900, 3500), {1.0f, 2.1f}, 0.02f, 0.05f);
        Mix(boom, bit, n.Uniform(0.15f, 1.4f), n.Uniform(0.05f, 0.2f) * d.crack);
    }
    // Near has a crack of 1 and stays dry; the echo delay is 0.23 s for middle and 0.3 s for far.
    if (d.crack < 1) Echo(boom, 0.2f + d.predelay, 0.5f, 3, d.lowPass);  // the blast comes back from far walls
    Samples placed;
    Mix(placed, boom, d.predelay, 1.0f);
    Taper(placed, 0.2f);
    Normalise(placed, 0.99f * d.gain);
    return placed;
}

}  // namespace scene::assets
