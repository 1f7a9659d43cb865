/*
 * Judges sounds by their samples alone, with three measures: the loudest sample, how often the
 * wave changes sign, and how long it rings after its peak. Clips are looked up as "group.element",
 * with the names taken from the asset tables, so a new entry there is tested without a change
 * here. Fixed bounds apply to every clip, while near, middle and far recordings are compared with
 * one another. FindSound gives the library's clip and MakeSound makes one anew, which lets a test
 * check that both come out the same.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "scene/assets/asset_tables.h"
#include "scene/assets/sound_library.h"

using namespace scene::assets;

namespace {

// Negative swings count as much as positive ones; a clip without samples gives 0.
float Peak(const engine::AudioClip& c) {
    float p = 0;
    for (float x : c.samples) p = std::max(p, std::fabs(x));
    return p;
}

// Zero crossings a second: higher for brighter sounds.
float Brightness(const engine::AudioClip& c) {
    int crossings = 0;
    // At 44100 samples a second this is 8820 samples, or the whole clip if it is shorter. The clip
    // must not be empty, since n divides the result.
    const size_t n = std::min<size_t>(c.samples.size(), c.sampleRate / 5);  // the first 0.2 s
    // Zero counts as positive here. A pure 440 Hz tone crosses twice a cycle: 176 crossings in 0.2
    // s, which the next line turns into 880 a second.
    for (size_t i = 1; i < n; ++i) crossings += (c.samples[i - 1] < 0) != (c.samples[i] < 0);
    return static_cast<float>(crossings) * c.sampleRate / static_cast<float>(n);
}

// Seconds from the peak until the sound last rises above a twentieth of it.
float Tail(const engine::AudioClip& c) {
    const float p = Peak(c);
    size_t peakAt = 0, last = 0;
    for (size_t i = 0; i < c.samples.size(); ++i) {
        // Exact comparison works because p is one of these very values. If several samples reach
        // the peak, the last one counts.
        if (std::fabs(c.samples[i]) == p) peakAt = i;
        if (std::fabs(c.samples[i]) > p * 0.05f) last = i;
    }
    // The min keeps the unsigned subtraction from wrapping: in a silent clip peakAt runs to the
    // end while last stays 0, and the result is 0.
    return static_cast<float>(last - std::min(last, peakAt)) / c.sampleRate;
}

}  // namespace

TEST(SoundLibrary, EveryNamedClipExistsWithinRangeAndOfSaneLength) {
    // The total is fixed at 326, so a name added to or lost from the tables fails here until the
    // sum is changed with it.
    ASSERT_EQ(SoundNames().size(), 223u + 96u + 6u + 1u);
    for (const std::string& name : SoundNames()) {
        SCOPED_TRACE(name);
        const engine::ClipRef c = FindSound(name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->name, name);
        EXPECT_EQ(c->sampleRate, 44100);
        const bool music = name == kMusicTrack;
        EXPECT_GE(c->Length(), music ? 4.0f : 0.03f);
        EXPECT_LE(c->Length(), music ? 30.0f : 8.0f);
        // ASSERT ends the test at the first bad sample instead of reporting thousands of them.
        for (float x : c->samples) ASSERT_TRUE(std::isfinite(x) && x >= -1.0f && x <= 1.0f);
        EXPECT_GT(Peak(*c), 0.1f);
        if (!music) {  // no click at the start or the end
            EXPECT_LT(std::fabs(c->samples.front()), 0.05f);
            EXPECT_LT(std::fabs(c->samples.back()), 0.01f);
        }
    }
    // A known group with an unknown element and an unknown group both give null, from the finder
    // and the maker alike.
    EXPECT_EQ(FindSound("M4FireAudio.loud"), nullptr);
    EXPECT_EQ(MakeSound("NoSuchAudio.1"), nullptr);
}

TEST(SoundLibrary, FarShotsAreQuieterDullerAndRingLonger) {
    for (const SoundGroup& g : AudioObjectGroups()) {
        if (g.group.find("FireAudio") == std::string::npos && g.group != "ExplosionAudio") continue;
        // The first element is taken as the nearest and the last as the farthest, so the order
        // within a group's table matters.
        const std::string near = g.group + "." + g.elements.front();
        const std::string far = g.group + "." + g.elements.back();
        SCOPED_TRACE(near + " / " + far);
        // Plain references do not hold a clip, so this relies on the library keeping it after the
        // returned handle is gone.
        const engine::AudioClip& n = *FindSound(near);
        const engine::AudioClip& f = *FindSound(far);
        EXPECT_LT(Peak(f), Peak(n) * 0.6f);
        EXPECT_LT(Brightness(f), Brightness(n));
        EXPECT_GT(Tail(f), Tail(n));
    }
}

TEST(SoundLibrary, ClipsAreTheSameWhoeverMakesThemAndWhen) {
    for (const char* name : {"M4FireAudio.near", "GURChatterAudio.17", "ExplosionAudio.far3", "UIAudio.sure"}) {
        // The samples must match exactly, so nothing in the making may depend on the clock or on
        // which clips were made before.
        const engine::ClipRef fresh = MakeSound(name);
        ASSERT_NE(fresh, nullptr) << name;
        EXPECT_EQ(fresh->samples, FindSound(name)->samples) << name;
    }
    // Elements of one group are variations, not copies.
    EXPECT_NE(FindSound("BulletImpactBodyAudio.1")->samples, FindSound("BulletImpactBodyAudio.2")->samples);
}

TEST(SoundLibrary, MusicLoopsWithoutAJump) {
    const engine::AudioClip& m = *FindSound(kMusicTrack);
    // The step from the last sample back to the first is what is heard when the track starts over.
    // It may be no larger than the largest step between neighbours inside the track, which is what
    // typical ends up holding.
    const float seam = std::fabs(m.samples.back() - m.samples.front());
    float typical = 0;
    for (size_t i = 1; i < m.samples.size(); ++i) typical = std::max(typical, std::fabs(m.samples[i] - m.samples[i - 1]));
    EXPECT_LE(seam, typical);
}

// The middle recording lies between the other two: quieter and duller than the
// near one, louder and brighter than the far one.
TEST(SoundLibrary, MiddleShotsLieBetweenNearAndFar) {
    for (const SoundGroup& g : AudioObjectGroups()) {
        if (g.group.find("FireAudio") == std::string::npos && g.group != "ExplosionAudio") continue;
        // Gives the first element that starts with the prefix, so a numbered name such as "far3"
        // is found by "far"; null if there is none.
        const auto of = [&](const char* prefix) {
            for (const std::string& e : g.elements)
                if (e.rfind(prefix, 0) == 0) return FindSound(g.group + "." + e);
            return engine::ClipRef{};
        };
        const engine::ClipRef near = of("near"), middle = of("middle"), far = of("far");
        if (!middle) continue;  // suppressed weapons: near and far only
        SCOPED_TRACE(g.group);
        ASSERT_TRUE(near && far);
        EXPECT_LT(Peak(*middle), Peak(*near));
        EXPECT_GT(Peak(*middle), Peak(*far));
        EXPECT_LT(Brightness(*middle), Brightness(*near));
        EXPECT_GT(Brightness(*middle), Brightness(*far));
    }
}

// A group's recordings are drawn at random for variety: no two are alike.
TEST(SoundLibrary, NoTwoRecordingsOfAGroupAreAlike) {
    // Each pair within a group is compared once, so four recordings make six comparisons. One
    // differing sample is enough to pass.
    for (const auto* groups : {&AudioObjectGroups(), &VoiceGroups()})
        for (const SoundGroup& g : *groups)
            for (size_t i = 0; i < g.elements.size(); ++i)
                for (size_t j = i + 1; j < g.elements.size(); ++j) {
                    const std::string a = g.group + "." + g.elements[i], b = g.group + "." + g.elements[j];
                    EXPECT_NE(FindSound(a)->samples, FindSound(b)->samples) << a << " and " << b;
                }
}
