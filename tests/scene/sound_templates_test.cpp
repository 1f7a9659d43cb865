// The battle's sound templates, the registry's and the interface's: each copy
// plays its own clip once and is gone as soon as the clip has played; a voice
// knows the length of its clip; the throttles find what they read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "control/ui_audio_play.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene.h"
#include "scene/assets/asset_tables.h"
#include "scene/assets/sound_library.h"
#include "scene/battle_objects.h"
#include "scene/battle_services.h"
#include "units/bot_audio.h"
#include "units/bullet_audio.h"
#include "units/gun_fire_audio.h"

namespace {

// Plays copies of sound templates in bare scenes and compares how long each lives with the length
// of its clip. ExpectEachEndsWithItsClip cuts a template table into batches, PlayBatch runs each
// batch in a new scene and appends what it saw, and the lifetimes are judged once all batches are
// done. Templates and names are parallel lists, so the same slot must mean the same sound in both.
// The tests that read only a copy's tag or components step no frames.
constexpr float kDt = 1.0f / 60.0f;

// The object reference turns false when the copy is destroyed, which is how its end is noticed.
// Name and length are stored by value, so they can be read after the batch's scene is gone.
struct Placed {
    std::string name;
    engine::Ref<engine::GameObject> object;
    float length = 0.0f;
    int framesAlive = 0;
};

// Places a batch of copies (no more than the mixer's voices), checks that each
// plays, then steps until all are gone and counts the frames each lived.
void PlayBatch(const std::vector<engine::TemplateRef>& templates, const std::vector<std::string>& names,
               size_t first, size_t count, std::vector<Placed>& out) {
    // A new scene for each batch keeps the voices of one batch from taking places in the next.
    engine::Scene scene;
    engine::EnsureAudioSystem(scene);
    std::vector<Placed> batch;
    for (size_t slot = first; slot < first + count; ++slot) {
        Placed p;
        p.name = names[slot];
        p.object = engine::Ref<engine::GameObject>(&scene.Instantiate(*templates[slot], {5, 0, 5}));
        p.length = scene::assets::FindSound(p.name)->Length();
        batch.push_back(std::move(p));
    }
    // The first step gives the sources a frame to start in before they are asked whether they
    // play.
    scene.Step(kDt);
    for (Placed& p : batch) {
        ASSERT_TRUE(p.object) << p.name;
        const auto* source = p.object->GetComponent<engine::AudioSource>();
        ASSERT_NE(source, nullptr) << p.name;
        EXPECT_EQ(source->clip, scene::assets::FindSound(p.name)) << p.name;
        EXPECT_FALSE(source->loop) << p.name;
        EXPECT_TRUE(source->IsPlaying()) << p.name;
    }
    // One step has already run here, so a copy gains one count for each step it survived. The
    // limit of about ten seconds keeps a copy that never goes from hanging the test; its 599
    // counts then break the upper bound of any clip clearly shorter than that.
    for (int frame = 1; frame < 60 * 10; ++frame) {
        bool any = false;
        for (Placed& p : batch) {
            if (!p.object) continue;
            any = true;
            ++p.framesAlive;
        }
        if (!any) break;
        scene.Step(kDt);
    }
    for (Placed& p : batch) out.push_back(std::move(p));
}

void ExpectEachEndsWithItsClip(const std::vector<engine::TemplateRef>& templates,
                               const std::vector<std::string>& names) {
    // Fatal, because both lists are read with the same slot numbers below.
    ASSERT_EQ(templates.size(), names.size());
    std::vector<Placed> placed;
    // The last batch takes what is left: 130 names give 64, 64 and 2. A fatal failure inside
    // PlayBatch returns only from that function, so the wrapper below is what stops the remaining
    // batches.
    for (size_t first = 0; first < names.size(); first += 64)
        ASSERT_NO_FATAL_FAILURE(PlayBatch(templates, names, first, std::min<size_t>(64, names.size() - first), placed));
    for (const Placed& p : placed) {
        // Removed in the first frame that ends at or past the clip's end.
        const float lived = static_cast<float>(p.framesAlive) * kDt;
        // One frame of slack either way covers clips that end within a frame. A clip of 0.49 s
        // ends in the 30th frame, so its copy survives 29 steps: 29 / 60 = 0.483 s, between 0.473
        // and 0.507.
        EXPECT_GE(lived, p.length - kDt) << p.name;
        EXPECT_LE(lived, p.length + kDt) << p.name;
    }
}

}  // namespace

TEST(RegistrySounds, EveryEffectAndWeaponSoundPlaysItsClipOnceAndGoesWhenItEnds) {
    const scene::RegistryData data;
    ExpectEachEndsWithItsClip(data.audioObjects, scene::assets::AudioObjectSlots());
}

TEST(RegistrySounds, EveryVoicePlaysItsClipOnceGoesWhenItEndsAndKnowsItsLength) {
    const scene::RegistryData data;
    ExpectEachEndsWithItsClip(data.botAudioObjects, scene::assets::VoiceSlots());
    // Never stepped: a voice must know its length as soon as it is placed, before it has played at
    // all.
    engine::Scene scene;
    for (size_t slot = 0; slot < data.botAudioObjects.size(); ++slot) {
        const std::string& name = scene::assets::VoiceSlots()[slot];
        const auto* voice = scene.Instantiate(*data.botAudioObjects[slot], {0, 0, 0}).GetComponent<units::BotAudio>();
        ASSERT_NE(voice, nullptr) << name;
        // Compared exactly, as the voice has to carry the clip's own length and not a rounded copy
        // of it.
        EXPECT_EQ(voice->TheLong, scene::assets::FindSound(name)->Length()) << name;
    }
}

// The throttles find earlier copies by their tag and read their age (and class):
// every recording of a throttled group carries both, in each distance class.
TEST(RegistrySounds, ThrottledRecordingsCarryTheTagAndTheAgeTheirThrottleReads) {
    struct Group {
        const char* tag;  // empty: no throttle
        std::vector<int> slots;
    };
    const Group groups[] = {
        {"Bullet Impact Body Audio", {25, 26, 27, 28, 29, 30, 31, 32, 33, 34}},
        {"Bullet Impact Wall Audio", {35, 36, 37, 38, 39, 40, 41, 42, 43}},
        {"M12K Fire Audio", {74, 75, 76}},        {"MP5 Fire Audio", {82, 83, 84}},
        {"MP7 Fire Audio", {90, 91, 92}},         {"P90 Fire Audio", {99, 100, 101}},
        {"PP-19 Fire Audio", {106, 107, 108}},    {"SR-2M Fire Audio", {116, 117, 118}},
        {"M16 Fire Audio", {127, 128, 129}},      {"M4 Fire Audio", {140, 141, 142}},
        {"M4 Silenced Fire Audio", {150, 151}},   {"AKM Fire Audio", {152, 153, 154}},
        {"AK-12 Fire Audio", {155, 156, 157}},    {"AK-105 Fire Audio", {161, 162, 163}},
        {"AS-VAL Fire Audio", {164, 165}},        {"MK-16 Fire Audio", {170, 171, 172}},
        {"MK-17 Fire Audio", {179, 180, 181}},    {"M14 Fire Audio", {182, 183, 184}},
        {"M17 Fire Audio", {190, 191, 192}},      {"M24 Fire Audio", {197, 198, 199}},
        {"M24 Silenced Fire Audio", {200, 201}},  {"SV-98 Fire Audio", {208, 209, 210}},
        {"SVD Fire Audio", {215, 216, 217}},
        {"", {13, 20, 24, 44, 56, 57, 58, 64, 65, 66, 69, 70, 71, 121, 122, 123, 145, 146, 147, 158, 159, 160}},
    };
    const scene::RegistryData data;
    engine::Scene scene;
    for (const Group& g : groups) {
        // True when the tag starts with the prefix, which parts the two impact groups from the
        // weapon groups.
        const bool impact = std::string(g.tag).rfind("Bullet Impact", 0) == 0;
        for (const int slot : g.slots) {
            SCOPED_TRACE(scene::assets::AudioObjectSlots()[slot]);
            engine::GameObject& copy = scene.Instantiate(*data.audioObjects[slot], {0, 0, 0});
            EXPECT_EQ(copy.Tag(), g.tag);
            // For an unthrottled group the tag is the whole check; whether such a copy keeps an
            // age is left open.
            if (!*g.tag) continue;
            // A throttled copy carries exactly one of the two age components: BulletAudio for
            // impacts, GunFireAudio for weapons.
            EXPECT_EQ(copy.GetComponent<units::BulletAudio>() != nullptr, impact);
            EXPECT_EQ(copy.GetComponent<units::GunFireAudio>() != nullptr, !impact);
        }
    }
}

TEST(InterfaceSounds, EachPlaysItsClipOnceAndGoesWhenItEnds) {
    engine::Scene scene;
    scene::AddInterfaceSoundPlayer(scene);
    const control::UIAudioPlay* player = control::FindUIAudio(scene);
    ASSERT_NE(player, nullptr);
    // The list belongs to the player in this scene, which has to live until the check is over; the
    // copies themselves play in the batches' own scenes.
    ExpectEachEndsWithItsClip(player->AudioList, scene::assets::InterfaceSoundSlots());
}
