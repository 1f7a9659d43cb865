#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/mixer.h"

using namespace engine;

namespace {

ClipRef Clip(float seconds, float (*wave)(int), int rate = 44100) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "test";
    clip->sampleRate = rate;
    clip->samples.resize(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < clip->samples.size(); ++i) clip->samples[i] = wave(static_cast<int>(i));
    return clip;
}

float Square(int i) { return (i / 50) % 2 ? 1.0f : -1.0f; }
float Dc(int) { return 0.8f; }
float Sine(int i) { return std::sin(static_cast<float>(i) * 2.0f * 3.14159265f / 100.0f); }

std::vector<float> Render(Mixer& m, int frames) {
    std::vector<float> out(frames);
    m.Render(out.data(), frames);
    return out;
}

float MaxStep(const std::vector<float>& s) {
    float step = 0;
    for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
    return step;
}

// Renders 96 voices of one full-scale wave started at once, at full master volume.
void RenderNinetySixAtOnce(float (*wave)(int), std::vector<float>& out) {
    Mixer m;
    m.SetRendered(true);
    m.SetMasterVolume(1.0f);
    const ClipRef clip = Clip(1.0f, wave);
    for (int i = 0; i < 96; ++i) ASSERT_GE(m.Play(clip, 1.0f, false), 0);
    EXPECT_EQ(m.PlayingVoices(), 96);
    out = Render(m, 8192);
}

}  // namespace

TEST(Mixer, ManyFullScaleVoicesStayWithinTheLimitWithoutFlattening) {
    std::vector<float> out;
    ASSERT_NO_FATAL_FAILURE(RenderNinetySixAtOnce(Square, out));
    float peak = 0;
    for (float x : out) {
        ASSERT_TRUE(std::isfinite(x));
        peak = std::max(peak, std::fabs(x));
    }
    EXPECT_LE(peak, Mixer::kLimit);
    EXPECT_GT(peak, 0.5f);  // limited, not silenced
    // The square wave keeps its shape: both signs and a plateau near the limit.
    EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](float x) { return x < -0.5f; }));
    EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](float x) { return x > 0.5f; }));
}

TEST(Mixer, ALoudSineIsTurnedDownWholeNotCutFlat) {
    std::vector<float> out;
    ASSERT_NO_FATAL_FAILURE(RenderNinetySixAtOnce(Sine, out));
    // A sine spends about an eighth of its time within 2 % of its peak; cut
    // flat at the limit, 96 summed ones would spend nearly all of it there.
    const auto nearLimit =
        std::count_if(out.begin(), out.end(), [](float x) { return std::fabs(x) >= 0.98f * Mixer::kLimit; });
    EXPECT_LT(nearLimit, static_cast<long>(out.size() / 4));
    EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.9f * Mixer::kLimit);
}

TEST(Mixer, PoolHoldsItsVoicesAndThenRefuses) {
    Mixer m;
    const ClipRef clip = Clip(1.0f, Dc);
    for (int i = 0; i < Mixer::kVoices; ++i) ASSERT_GE(m.Play(clip, 1.0f, false), 0);
    EXPECT_EQ(m.Play(clip, 1.0f, false), -1);
    EXPECT_EQ(m.Play(nullptr, 1.0f, false), -1);
    EXPECT_EQ(m.Play(std::make_shared<AudioClip>(), 1.0f, false), -1);
}

TEST(Mixer, StopFadesOutInsteadOfCutting) {
    Mixer m;
    m.SetRendered(true);
    m.SetMasterVolume(1.0f);
    const int h = m.Play(Clip(1.0f, Dc), 1.0f, false);
    Render(m, 1000);
    m.Stop(h);
    EXPECT_FALSE(m.IsPlaying(h));
    const std::vector<float> out = Render(m, 1000);
    const int fadeFrames = static_cast<int>(Mixer::kFadeSeconds * 44100);
    EXPECT_GT(out[0], 0.7f);
    EXPECT_LT(MaxStep(out), 0.8f / fadeFrames * 1.5f);  // a ramp, no jump to silence
    EXPECT_EQ(out[fadeFrames + 10], 0.0f);
    EXPECT_EQ(m.SoundingVoices(), 0);
}

TEST(Mixer, PlayPositionRunsOnTheFrameClockWithOrWithoutOutput) {
    for (const bool rendered : {false, true}) {
        SCOPED_TRACE(rendered);
        Mixer m;
        m.SetRendered(rendered);
        const int h = m.Play(Clip(0.5f, Dc), 1.0f, false);
        for (int f = 0; f < 15; ++f) m.Advance(0.02f);
        EXPECT_TRUE(m.IsPlaying(h));
        EXPECT_NEAR(m.Time(h), 0.3f, 1e-4);
        for (int f = 0; f < 10; ++f) m.Advance(0.02f);
        EXPECT_FALSE(m.IsPlaying(h));
        EXPECT_EQ(m.Time(h), 0.0f);
        EXPECT_EQ(m.PlayingVoices(), 0);
    }
}

TEST(Mixer, LoopsWrapTheirTimeAndNeverEnd) {
    Mixer m;
    const int h = m.Play(Clip(0.5f, Dc), 1.0f, true);
    for (int f = 0; f < 60; ++f) m.Advance(0.02f);  // 1.2 s
    EXPECT_TRUE(m.IsPlaying(h));
    EXPECT_NEAR(m.Time(h), 0.2f, 1e-3);
}

TEST(Mixer, AStaleHandleDoesNotReachTheVoiceThatReusedItsSlot) {
    Mixer m;
    const ClipRef clip = Clip(0.1f, Dc);
    const int old = m.Play(clip, 1.0f, false);
    m.Advance(0.2f);
    const int fresh = m.Play(clip, 1.0f, false);
    ASSERT_NE(old, fresh);
    EXPECT_FALSE(m.IsPlaying(old));
    m.Stop(old);
    EXPECT_TRUE(m.IsPlaying(fresh));
}

TEST(Mixer, ClipsAtAnotherRatePlayAtTheirOwnPitch) {
    Mixer m;
    m.SetRendered(true);
    m.SetMasterVolume(1.0f);
    // A 22050 Hz clip of 0.1 s lasts 4410 output frames at 44100 Hz.
    m.Play(Clip(0.1f, Dc, 22050), 1.0f, false);
    const std::vector<float> out = Render(m, 6000);
    EXPECT_GT(out[4400], 0.5f);
    EXPECT_EQ(out[4420], 0.0f);
}

TEST(Mixer, VoicesSoundAtTheirVolumeTimesTheMasterAndAddUp) {
    struct Case {
        std::vector<float> volumes;
        float master;
        float expected;  // of a steady 0.8 clip, below the limit
    };
    const Case cases[] = {
        {{1.0f}, 1.0f, 0.8f},
        {{0.5f}, 1.0f, 0.4f},
        {{0.5f}, 0.5f, 0.2f},
        {{0.25f, 0.5f}, 1.0f, 0.6f},
        {{1.0f}, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volumes.size() << " voices, master " << c.master);
        Mixer m;
        m.SetRendered(true);
        m.SetMasterVolume(c.master);
        for (float v : c.volumes) ASSERT_GE(m.Play(Clip(1.0f, Dc), v, false), 0);
        const std::vector<float> out = Render(m, 256);
        EXPECT_NEAR(out[0], c.expected, 1e-5f);
        EXPECT_NEAR(out[255], c.expected, 1e-5f);
    }
}

TEST(Mixer, ALoopSoundsOnPastTheEndOfItsClipAndAPlainClipFallsSilent) {
    for (const bool loop : {true, false}) {
        SCOPED_TRACE(loop);
        Mixer m;
        m.SetRendered(true);
        m.SetMasterVolume(1.0f);
        const int h = m.Play(Clip(0.01f, Dc), 0.5f, loop);  // 441 frames
        const std::vector<float> out = Render(m, 2000);
        EXPECT_NEAR(out[200], 0.4f, 1e-5f);
        EXPECT_NEAR(out[1500], loop ? 0.4f : 0.0f, 1e-5f);
        EXPECT_NEAR(out[1999], loop ? 0.4f : 0.0f, 1e-5f);
        EXPECT_EQ(m.SoundingVoices(), loop ? 1 : 0);
        m.Advance(0.05f);
        EXPECT_EQ(m.IsPlaying(h), loop);
    }
}

TEST(Mixer, AVoiceWhosePlayHasEndedTakesANewSoundBeforeItsOutputCatchesUp) {
    Mixer m;
    m.SetRendered(true);  // no Render below: the output lags behind the frame clock
    const ClipRef clip = Clip(0.1f, Dc);
    for (int i = 0; i < Mixer::kVoices; ++i) ASSERT_GE(m.Play(clip, 1.0f, false), 0);
    EXPECT_EQ(m.Play(clip, 1.0f, false), -1) << "every voice still plays";
    m.Advance(0.2f);
    EXPECT_EQ(m.PlayingVoices(), 0);
    const int fresh = m.Play(clip, 1.0f, false);
    ASSERT_GE(fresh, 0);
    EXPECT_TRUE(m.IsPlaying(fresh));
    EXPECT_EQ(m.PlayingVoices(), 1);
}

// The device's output lags the frame clock: a clip whose play has ended on the
// clock still sounds out to its end, and a stop then still fades it.
TEST(Mixer, TheLaggingOutputPlaysOutAnEndedClipUnlessItIsStopped) {
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop);
        Mixer m;
        m.SetRendered(true);
        m.SetMasterVolume(1.0f);
        const int h = m.Play(Clip(0.1f, Dc), 1.0f, false);  // 4410 frames
        m.Advance(0.2f);
        EXPECT_FALSE(m.IsPlaying(h));
        EXPECT_EQ(m.SoundingVoices(), 1);
        if (stop) m.Stop(h);
        const std::vector<float> out = Render(m, 4000);
        const int fadeFrames = static_cast<int>(Mixer::kFadeSeconds * 44100);
        EXPECT_NEAR(out[0], 0.8f, 1e-5f);
        EXPECT_NEAR(out[fadeFrames + 10], stop ? 0.0f : 0.8f, 1e-5f);
        EXPECT_NEAR(out[3999], stop ? 0.0f : 0.8f, 1e-5f);
    }
}

// A loop at another rate than the output's interpolates across its seam from
// its last sample to its first: a steady loop stays steady, with no click.
TEST(Mixer, ALoopAtAnotherRateJoinsItsEndToItsStartWithoutADip) {
    Mixer m;
    m.SetRendered(true);
    m.SetMasterVolume(1.0f);
    m.Play(Clip(0.01f, Dc, 22050), 1.0f, true);  // 220 samples, two output frames each
    const std::vector<float> out = Render(m, 2000);
    EXPECT_NEAR(*std::min_element(out.begin(), out.end()), 0.8f, 1e-5f);
}

TEST(Mixer, AfterALoudMomentTheLimiterGivesBackTheFullVolume) {
    Mixer m;
    m.SetRendered(true);
    m.SetMasterVolume(1.0f);
    const ClipRef bang = Clip(0.05f, Square);
    for (int i = 0; i < 96; ++i) ASSERT_GE(m.Play(bang, 1.0f, false), 0);
    Render(m, 2205);  // the bang, to its end
    m.Advance(0.05f);
    m.Play(Clip(1.0f, Dc), 0.5f, false);
    // Half a second later the quiet sound stands at its own level again.
    const std::vector<float> out = Render(m, 22050);
    EXPECT_NEAR(out.back(), 0.4f, 0.004f);
}

TEST(Mixer, ASampleThatIsNoNumberIsSilenceAndLeavesTheLimiterAsItWas) {
    // A clip gone bad for a moment (NaN and an infinity) over a steady sound:
    // the mix stays a finite number within the limit, and once the bad part
    // is over the steady sound stands at its own level.
    Mixer m;
    m.SetRendered(true);
    m.SetMasterVolume(1.0f);
    auto bad = std::make_shared<AudioClip>();
    bad->samples = {0.0f, std::nanf(""), INFINITY, -INFINITY, 0.0f};
    ASSERT_GE(m.Play(bad, 1.0f, false), 0);
    ASSERT_GE(m.Play(Clip(1.0f, Dc), 0.5f, false), 0);
    const std::vector<float> out = Render(m, 64);
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_TRUE(std::isfinite(out[i])) << "sample " << i;
        EXPECT_LE(std::fabs(out[i]), Mixer::kLimit) << "sample " << i;
    }
    EXPECT_NEAR(out.back(), 0.4f, 1e-5f);
}

// A loop plays its clip end to end: the sample after the last one is the first,
// with not one sample of silence or of the clip skipped or repeated between, wherever
// the seam falls in the output's buffers. A clip at half the output's rate gives
// each of its samples and, between two, the point halfway, the last sample's
// neighbour being the first. The clip is a ramp, so each sample tells its place.
TEST(Mixer, ALoopRestartsAtItsFirstSampleRightAfterItsLast) {
    struct Case {
        const char* what;
        int clipRate;
        int buffer;  // output frames asked for at a time
    };
    const Case cases[] = {
        {"the output's rate, seams inside the buffers", 44100, 64},
        {"the output's rate, every seam at a buffer's start", 44100, 50},
        {"half the output's rate, seams inside the buffers", 22050, 64},
        {"half the output's rate, every seam at a buffer's start", 22050, 100},
    };
    constexpr int kClipSamples = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto ramp = std::make_shared<AudioClip>();
        ramp->sampleRate = c.clipRate;
        for (int i = 0; i < kClipSamples; ++i) ramp->samples.push_back(0.1f + 0.3f * i / kClipSamples);
        const std::vector<float>& s = ramp->samples;
        Mixer m;
        m.SetRendered(true);
        m.SetMasterVolume(1.0f);
        ASSERT_GE(m.Play(ramp, 1.0f, true), 0);
        std::vector<float> out;
        while (out.size() < 1000) {
            const std::vector<float> part = Render(m, c.buffer);
            out.insert(out.end(), part.begin(), part.end());
        }
        for (size_t k = 0; k < out.size(); ++k) {
            float expected = s[k % kClipSamples];
            if (c.clipRate == 22050) {
                const size_t j = (k / 2) % kClipSamples;
                expected = k % 2 ? 0.5f * (s[j] + s[(j + 1) % kClipSamples]) : s[j];
            }
            if (std::fabs(out[k] - expected) > 1e-6f) {
                ADD_FAILURE() << "output sample " << k << " is " << out[k] << ", not " << expected;
                break;  // one is enough to tell where the seam went wrong
            }
        }
    }
}
