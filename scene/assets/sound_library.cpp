/*
 * Turns names of the form group.element into finished clips. MakeSound splits the name, lets
 * Synthesise pick a maker by group, trims the result and wraps it in a new clip. The first call of
 * Sounds() does this for the whole of SoundNames() on several threads and keeps the map, in which
 * FindSound then looks names up. A name that yields no samples gives nullptr and is left out of
 * the map.
 */
#include "scene/assets/sound_library.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "scene/assets/asset_tables.h"
#include "scene/assets/sound_makers.h"

namespace scene::assets {
namespace {

using ClipMap = std::map<std::string, engine::ClipRef, std::less<>>;

// The size test must come first: for a longer tail the subtraction would wrap round and substr
// would throw.
bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

synth::Samples MakeTableSound(const std::string& group, const std::string& element, const std::string& name) {
    if (group == "ExplosionAudio") return MakeExplosion(element, name);
    // The 9 is the length of "FireAudio", so what is left is the weapon's name.
    if (EndsWith(group, "FireAudio"))
        return MakeFireSound(std::string_view(group).substr(0, group.size() - 9), element, name);
    // An empty result means that the effect maker does not know the sound, and the action maker is
    // tried.
    synth::Samples s = MakeEffectSound(group, element, name);
    return s.empty() ? MakeActionSound(group, element, name) : s;
}

bool InGroups(const std::vector<SoundGroup>& groups, std::string_view group, std::string_view element) {
    for (const SoundGroup& g : groups)
        if (g.group == group)
            for (const std::string& e : g.elements)
                if (e == element) return true;
    return false;
}

synth::Samples Synthesise(const std::string& group, const std::string& element, const std::string& name) {
    if (InGroups(AudioObjectGroups(), group, element)) return MakeTableSound(group, element, name);
    if (InGroups(VoiceGroups(), group, element)) return MakeVoice(group, name);
    if (group == "UIAudio") return MakeInterfaceSound(element);
    return {};
}

// Clips end where their sound has died away, so that sound objects do not
// outlive what can be heard.
void TrimTail(synth::Samples& s) {
    // The threshold is relative: a peak of 0.5 cuts the tail below 0.0015. A silent clip has
    // threshold 0 and loses nothing.
    float peak = 0.0f;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    size_t end = s.size();
    while (end > 0 && std::fabs(s[end - 1]) < peak * 0.003f) --end;
    s.resize(std::min(s.size(), end + static_cast<size_t>(synth::Frames(0.02f))));
    synth::Taper(s, 0.02f);
}

}  // namespace

std::vector<std::string> SoundNames() {
    std::vector<std::string> names = AudioObjectSlots();
    names.insert(names.end(), VoiceSlots().begin(), VoiceSlots().end());
    names.insert(names.end(), InterfaceSoundSlots().begin(), InterfaceSoundSlots().end());
    names.emplace_back(kMusicTrack);
    return names;
}

engine::ClipRef MakeSound(std::string_view name) {
    // Only the first dot splits. The music's name has to contain one too, as this test comes
    // before the music's.
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos) return nullptr;
    const std::string full(name);
    synth::Samples samples;
    if (name == kMusicTrack) {
        samples = MakeMusic();  // a loop keeps its exact length
    } else {
        samples = Synthesise(full.substr(0, dot), full.substr(dot + 1), full);
        if (samples.empty()) return nullptr;
        TrimTail(samples);
    }
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = full;
    clip->sampleRate = synth::kRate;
    clip->samples = std::move(samples);
    return clip;
}

namespace {

// Each clip is seeded by its own name, so making them side by side on a few
// threads gives the same clips as one after another.
ClipMap MakeAll() {
    const std::vector<std::string> names = SoundNames();
    std::vector<engine::ClipRef> made(names.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The shared counter gives out each index once, so threads write to separate slots and
        // need no lock.
        for (size_t i = next++; i < names.size(); i = next++) made[i] = MakeSound(names[i]);
    };
    // The calling thread works too, hence the minus one: 16 cores give 7 helpers, and an unknown
    // count (0) gives none.
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1;
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < helpers; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    ClipMap clips;
    for (engine::ClipRef& clip : made)
        if (clip) clips[clip->name] = std::move(clip);
    return clips;
}

}  // namespace

// Other threads wait here while the map is built, so no maker may call Sounds() or FindSound().
const std::map<std::string, engine::ClipRef, std::less<>>& Sounds() {
    static const ClipMap clips = MakeAll();
    return clips;
}

engine::ClipRef FindSound(std::string_view name) {
    const auto& all = Sounds();
    auto it = all.find(name);
    return it == all.end() ? nullptr : it->second;
}

}  // namespace scene::assets
