/*
 * Checks how an object's life in a scene drives a voice in the mixer. Each test instantiates a
 * sound template, steps the scene, then reads the result from the object's AudioSource and from
 * the Mixer that AudioSystem owns. Where samples matter, the test turns rendering on before the
 * sound starts and calls Render by hand. Only the device test opens a device, chosen through an
 * environment variable of the whole process that it puts back at its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_template.h"
#include "engine/scene.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Every sample is 0.5, so a rendered value divided by 0.5 is the gain applied, whichever frame is
// looked at.
ClipRef Tone(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    clip->samples.assign(static_cast<size_t>(seconds * clip->sampleRate), 0.5f);
    return clip;
}

void StepFrames(Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(kDt);
}

}  // namespace

TEST(SoundObject, PlaysFromItsStartStepAndEndsWhenDestroyed) {
    Scene scene;
    AudioSystem& audio = scene.AddSystem<AudioSystem>();
    Mixer& mixer = audio.GetMixer();
    mixer.SetRendered(true);  // rendered by hand below, as the device's callback would
    const TemplateRef t = MakeSoundTemplate({.name = "Shot", .clip = Tone(2.0f), .volume = 0.7f, .tag = "M4 Fire Audio"});
    GameObject& o = scene.Instantiate(*t, {3, 0, 4});
    auto* source = o.GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(o.Tag(), "M4 Fire Audio");
    EXPECT_FALSE(source->IsPlaying());  // not before its start step

    StepFrames(scene, 30);
    EXPECT_TRUE(source->IsPlaying());
    // The start step's own time counts: 30 steps give 30/60 = 0.5 s, not 29/60.
    EXPECT_NEAR(source->Time(), 30 * kDt, 1e-4);
    // Kept because the mixer is asked about this voice after the object is destroyed.
    const int voice = source->voice;
    std::vector<float> out(512);
    mixer.Render(out.data(), 512);
    // The master volume stays at its default, so the bound is loose; tone and source volume alone
    // give 0.5 * 0.7 = 0.35.
    EXPECT_GT(out.back(), 0.2f);

    scene.Destroy(&o);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.PlayingVoices(), 0);
    mixer.Render(out.data(), 512);  // the fade-out
    EXPECT_EQ(out.back(), 0.0f);
    EXPECT_EQ(mixer.SoundingVoices(), 0);
}

TEST(SoundObject, EndsWithItsClipUnlessItLoops) {
    struct Case {
        bool loop;
        bool removeAtEnd;
        bool aliveAfter;
    };
    // A finished clip takes its object along only with removeAtEnd; a loop never finishes, so the
    // flag has no effect on it.
    for (const Case c : {Case{false, true, false}, Case{false, false, true}, Case{true, true, true}}) {
        SCOPED_TRACE(c.loop);
        Scene scene;
        AudioSystem& audio = scene.AddSystem<AudioSystem>();
        GameObject& o = scene.Instantiate(*MakeSoundTemplate({.name = "Clip", .clip = Tone(0.5f), .loop = c.loop, .removeAtEnd = c.removeAtEnd}),
                                          {0, 0, 0});
        // The steps may free the object, which would leave `o` dangling; the Ref turns false
        // instead.
        Ref<GameObject> ref(&o);
        StepFrames(scene, 45);  // 0.75 s, half again the clip
        EXPECT_EQ(static_cast<bool>(ref), c.aliveAfter);
        EXPECT_EQ(audio.GetMixer().PlayingVoices(), c.loop ? 1 : 0);
        if (c.loop) {
            // The time wraps at the clip's end: 0.75 - 0.5 = 0.25 s.
            EXPECT_NEAR(ref->GetComponent<AudioSource>()->Time(), 0.25f, 1e-4);
        }
    }
}

TEST(SoundObject, IsSilentButHarmlessInASceneWithoutAudio) {
    Scene scene;
    GameObject& o = scene.Instantiate(*MakeSoundTemplate({.name = "Clip", .clip = Tone(0.5f)}), {0, 0, 0});
    StepFrames(scene, 2);
    EXPECT_FALSE(o.GetComponent<AudioSource>()->IsPlaying());
    scene.Destroy(&o);
}

TEST(AudioDevice, OpensTheDummyDriverWhenTheChosenOneFails) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because a later setenv may overwrite the text getenv points to; afterwards `before`
    // is only tested for null.
    const std::string saved = before ? before : "";
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        Scene scene;
        AudioSystem& audio = scene.AddSystem<AudioSystem>();
        ASSERT_TRUE(audio.OpenDevice());
        EXPECT_EQ(audio.DriverName(), "dummy");
        // The frame clock, not the device, decides when a sound ends.
        GameObject& o = scene.Instantiate(*MakeSoundTemplate({.name = "Clip", .clip = Tone(0.25f)}), {0, 0, 0});
        Ref<GameObject> ref(&o);
        // 10 frames are 0.17 s, inside the 0.25 s clip; 20 are 0.33 s, past its end.
        StepFrames(scene, 10);
        EXPECT_TRUE(ref->GetComponent<AudioSource>()->IsPlaying());
        StepFrames(scene, 10);
        EXPECT_FALSE(ref);
        EXPECT_EQ(audio.GetMixer().PlayingVoices(), 0);
    }
    if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
}

TEST(SoundObject, SoundsAtItsTemplatesVolume) {
    for (const float volume : {1.0f, 0.7f, 0.2f}) {
        SCOPED_TRACE(volume);
        Scene scene;
        Mixer& mixer = scene.AddSystem<AudioSystem>().GetMixer();
        mixer.SetRendered(true);
        mixer.SetMasterVolume(1.0f);
        scene.Instantiate(*MakeSoundTemplate({.name = "Shot", .clip = Tone(1.0f), .volume = volume}), {0, 0, 0});
        // The source starts in this step; without it there would be no voice to render.
        StepFrames(scene, 1);
        std::vector<float> out(256);
        mixer.Render(out.data(), 256);
        EXPECT_NEAR(out[128], 0.5f * volume, 1e-5f);  // the tone stands at 0.5
    }
}

TEST(SoundObject, PlayingAgainCutsTheVoiceItAlreadyPlays) {
    Scene scene;
    Mixer& mixer = scene.AddSystem<AudioSystem>().GetMixer();
    GameObject& o = scene.Instantiate(*MakeSoundTemplate({.name = "Clip", .clip = Tone(1.0f)}), {0, 0, 0});
    StepFrames(scene, 30);
    auto* source = o.GetComponent<AudioSource>();
    const int first = source->voice;
    source->Play();
    EXPECT_FALSE(mixer.IsPlaying(first));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);  // from the start of the clip
    EXPECT_EQ(mixer.PlayingVoices(), 1);
}
