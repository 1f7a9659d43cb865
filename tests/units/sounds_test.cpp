// The sound services: distance classes, the three throttles, voices that
// follow their speaker and the fixed and unlisted recordings.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "effects_fixture.h"
#include "scene/assets/asset_tables.h"
#include "units/bot_audio.h"
#include "units/distance_class.h"
#include "units/gun_fire_audio.h"

using namespace unit_tests;
using namespace units;

namespace {

using Fire = void (DataSystem::*)(const glm::vec3&, engine::GameObject*);

// The slot goes to the table as given, with no range check in this helper, so a row in the tests
// below must name a slot that the table really has.
std::string AudioSlot(int slot) { return scene::assets::AudioObjectSlots()[slot]; }
std::string VoiceSlot(int slot) { return scene::assets::VoiceSlots()[slot]; }

// The names of the recordings in slots `first` to `last`, of the voices or of the other sounds.
std::set<std::string> SlotNames(int first, int last, bool voice = false) {
    // Both ends count: 13 to 16 gives four recordings. A set drops repeats and order, so the
    // result can be compared directly with the names heard over many random calls.
    std::set<std::string> names;
    for (int slot = first; slot <= last; ++slot) names.insert(voice ? VoiceSlot(slot) : AudioSlot(slot));
    return names;
}

// The objects a call placed, in the order it placed them.
std::vector<engine::Ref<engine::GameObject>> PlacedBy(EffectsWorld& world, const std::function<void()>& call) {
    // New objects are told from old ones by Order(), which has to grow with each creation. The
    // highest order before the call is the mark, and whatever lies above it afterwards was placed
    // by the call. This still works when the call also removes older objects, where a comparison
    // of object counts would not.
    uint64_t newest = 0;
    world.scene.ForEachObject([&](engine::GameObject& o) { newest = std::max(newest, o.Order()); });
    call();
    // Holding references instead of names lets a test ask later whether this very copy still
    // exists, even when newer copies share its name.
    std::vector<engine::Ref<engine::GameObject>> placed;
    world.scene.ForEachObject([&](engine::GameObject& o) {
        if (o.Order() > newest) placed.emplace_back(&o);
    });
    return placed;
}

}  // namespace

// With the camera raised to 12, x = 16 gives sqrt(144 + 256) = 20, still class 1. At 13 it gives
// about 20.6, so class 2. The far border works the same way: 60 and 80 give exactly 100 and class
// 2, while 61 and 80 give about 100.6 and class 3. The suppressed form has no third class and
// stays at 2 beyond 100.
TEST(DistanceClass, BordersAreInclusiveAndTheCameraHeightCounts) {
    struct Case {
        glm::vec3 camera;
        float x;  // the sound's point is (x, 0, 0)
        int three, two;
    };
    const Case cases[] = {
        {{0, 0, 0}, 20.0f, 1, 1},     {{0, 0, 0}, 20.01f, 2, 2}, {{0, 0, 0}, 100.0f, 2, 2},
        {{0, 0, 0}, 100.01f, 3, 2},   {{0, 12, 0}, 16.0f, 1, 1},  // 3-4-5: exactly 20 with the camera raised
        {{0, 13, 0}, 16.0f, 2, 2},    {{0, 60, 0}, 80.0f, 2, 2},  {{0, 61, 0}, 80.0f, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("camera y {} x {}", c.camera.y, c.x));
        EffectsWorld world(7, c.camera);
        // The height of 5 makes the first case a real check: counted in, it would turn a distance
        // of 20 into about 20.6 and the class from 1 into 2.
        EXPECT_EQ(DistanceClass(world.scene, {c.x, 5.0f, 0.0f}), c.three);  // the point's own height is not used
        EXPECT_EQ(SuppressedDistanceClass(world.scene, {c.x, 0.0f, 0.0f}), c.two);
    }
}

// The rows mix weapons with three recordings, suppressed ones with two and one without a throttle.
// The class chosen from the distance has to decide both the recording's slot and the mark on the
// copy, since the throttle later compares copies by that mark.
TEST(FireSounds, PlayTheRecordingOfTheClassAndMarkTheCopyWithIt) {
    struct Case {
        Fire service;
        float x;
        // For suppressed weapons the type ends at 2: the M24 at 150 units plays its far recording,
        // slot 201, and is marked 2, not 3.
        int slot, type;
    };
    const Case cases[] = {
        {&DataSystem::PlayM4Fire, 20, 140, 1},          {&DataSystem::PlayM4Fire, 50, 141, 2},
        {&DataSystem::PlayM4Fire, 150, 142, 3},         {&DataSystem::PlayM4SilencedFire, 20, 150, 1},
        {&DataSystem::PlayM4SilencedFire, 21, 151, 2},  {&DataSystem::PlayM24SilencedFire, 150, 201, 2},
        {&DataSystem::PlayMK16Fire, 100, 171, 2},       {&DataSystem::PlayM590Fire, 101, 58, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(AudioSlot(c.slot));
        EffectsWorld world;
        (world.data->*c.service)({c.x, 3.0f, 0.0f}, nullptr);
        const auto copies = world.Named(AudioSlot(c.slot));
        ASSERT_EQ(copies.size(), 1u);
        // The call is made at height 3, and the copy must still lie at height 0.
        EXPECT_EQ(copies[0]->GetTransform().Position(), glm::vec3(c.x, 0.0f, 0.0f));
        const GunFireAudio* fire = copies[0]->GetComponent<GunFireAudio>();
        // A copy without the component reads as 0 here. That is what the M590 row expects,
        // although at 101 units it plays its far recording.
        EXPECT_EQ(fire ? fire->TheType : 0, c.type);  // unthrottled sounds carry no class
    }
}

// A copy's age is the sum of the steps since it was placed. In the case of three M4 shots the
// first is 0.15 s old when the third falls and is cut, while the second is 0.075 s old and plays
// on. The MK16 row differs: its copy is cut at 0.09 s, an age at which an M4 copy would survive.
TEST(FireThrottle, CutsOnlyOlderCopiesOfItsTagAndClass) {
    struct Shot {
        float after;  // seconds after the previous shot
        Fire service;
        float x;
    };
    struct Case {
        const char* name;
        std::vector<Shot> shots;
        std::vector<bool> playing;  // per shot, at the end
    };
    const Fire m4 = &DataSystem::PlayM4Fire, mk16 = &DataSystem::PlayMK16Fire, m16 = &DataSystem::PlayM16Fire;
    const Case cases[] = {
        {"MK16 0.09 s apart: the second cuts the first", {{0, mk16, 5}, {0.09f, mk16, 5}}, {false, true}},
        {"M4 0.075 s apart: both play", {{0, m4, 5}, {0.075f, m4, 5}}, {true, true}},
        {"a third M4 shot 0.15 s after the first cuts the first only",
         {{0, m4, 5}, {0.075f, m4, 5}, {0.075f, m4, 5}}, {false, true, true}},
        {"a far M4 shot leaves a near copy", {{0, m4, 5}, {0.2f, m4, 150}}, {true, true}},
        {"an M16 shot leaves an M4 copy", {{0, m4, 5}, {0.2f, m16, 5}}, {true, true}},
        {"an M4 shot cuts a copy 0.1 s old", {{0, m4, 5}, {0.1f, m4, 5}}, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EffectsWorld world;
        world.Frames(1);
        std::vector<engine::Ref<engine::GameObject>> copies;
        for (const Shot& s : c.shots) {
            // The pause is one single step before the shot, so the older copies have already aged
            // when the service looks at them. A zero means no step at all.
            if (s.after > 0) world.scene.Step(s.after);
            // A shot that cuts one copy and places another leaves the count as it was, so equality
            // is allowed and a fall in the count stops the test.
            const size_t before = world.scene.ObjectCount();
            (world.data->*s.service)({s.x, 0, 0}, nullptr);
            ASSERT_GE(world.scene.ObjectCount(), before);
            // The last copy visited wins, so this relies on objects being visited in the order of
            // their creation. It is looked up right after each shot, before the next one can add a
            // copy.
            engine::GameObject* newest = nullptr;
            world.scene.ForEachObject([&](engine::GameObject& o) {
                if (o.GetComponent<GunFireAudio>()) newest = &o;
            });
            copies.push_back(newest);
        }
        // The check waits until all shots have fallen, because a later shot may cut any earlier
        // copy. A reference turns false once its object has been destroyed.
        for (size_t k = 0; k < copies.size(); ++k) EXPECT_EQ(bool(copies[k]), c.playing[k]) << "shot " << k;
    }
}

// An older impact is cut when it has the same tag, is at least 0.1 s old and lies no more than 10
// units away on the ground. Two cases show that height is left out: (10, 2) is about 10.2 units
// away in space and (8, 8) about 11.3, yet both cut, because their ground distances are 10 and 8.
TEST(ImpactThrottle, CutsOlderImpactsWithinTenUnitsBeforeThePlacing) {
    using Impact = void (DataSystem::*)(const glm::vec3&);
    struct Service {
        const char* group;
        // The second service plays the other group's impact at the same spot and age, to show that
        // distance and age alone do not cut.
        Impact impact, otherTag;
    };
    const Service services[] = {
        {"BulletImpactBodyAudio", &DataSystem::PlayBulletImpactBodyAudio, &DataSystem::PlayBulletImpactWallAudio},
        {"BulletImpactWallAudio", &DataSystem::PlayBulletImpactWallAudio, &DataSystem::PlayBulletImpactBodyAudio},
    };
    // The height of the new impact is not part of the distance: sounds lie on the ground.
    struct Case {
        float age, x, y;
        bool cut;
    };
    const Case cases[] = {{0.1f, 10.0f, 2.0f, true},  {0.1f, 10.5f, 0.0f, false}, {0.05f, 0.0f, 0.0f, false},
                          {1.0f, 0.0f, 0.0f, true},   {0.1f, 8.0f, 8.0f, true}};
    for (const Service& s : services) {
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{}: age {} at {}, height {}", s.group, c.age, c.x, c.y));
            EffectsWorld world;
            (world.data->*s.impact)({0, 0, 0});
            engine::Ref<engine::GameObject> older = world.Named(s.group)[0];
            world.scene.Step(c.age);
            (world.data->*s.otherTag)({c.x, c.y, 0});  // another tag: never cuts this one
            // This has to be checked before the next call, which may cut the older impact for its
            // own reasons.
            EXPECT_TRUE(older);
            (world.data->*s.impact)({c.x, c.y, 0});
            EXPECT_EQ(!older, c.cut);
            // One copy left after a cut means that the new impact survived its own call: older
            // copies are removed before the new one is placed.
            EXPECT_EQ(world.Count(s.group), c.cut ? 1u : 2u);
        }
    }
}

// The steps build on each other: two speakers call, one of them dies, its death voice follows it,
// and then the speaker itself is removed. The second speaker's call has to live through all of it.
TEST(Voices, FollowTheSpeakerAndCutOnlyTheSpeakersOwnCopies) {
    EffectsWorld world;
    engine::GameObject& a = world.scene.CreateObject("speaker A");
    engine::GameObject& b = world.scene.CreateObject("speaker B");
    b.GetTransform().SetPosition({30, 0, 0});
    world.data->PlayGURActiveAudio({0, 0, 0}, &a);
    world.data->PlayGURActiveAudio({30, 0, 0}, &b);
    const auto active = world.Named("GURActiveAudio");
    ASSERT_EQ(active.size(), 2u);
    // Named lists copies in the order they were placed, so the first belongs to speaker A and the
    // second to speaker B.
    engine::Ref<engine::GameObject> ownCall = active[0], otherCall = active[1];

    world.data->PlayGURDeathAudio({0, 0, 0}, &a);
    EXPECT_FALSE(ownCall);
    EXPECT_TRUE(otherCall);
    engine::Ref<engine::GameObject> death = world.Named("GURDeathAudio")[0];
    EXPECT_TRUE(death->GetComponent<BotAudio>()->TheMainObject.Is(&a));

    a.GetTransform().SetPosition({4, 2, -3});
    world.Frames(1);
    // One frame is enough for the voice to take over the speaker's x and z. The speaker's height
    // of 2 is dropped, as it is when a sound is placed.
    EXPECT_EQ(death->GetTransform().Position(), glm::vec3(4, 0, -3));
    world.scene.Destroy(&a);
    world.Frames(1);
    // Losing the speaker must not end the voice. It plays on at the last place it followed to,
    // which is why its position is read again after another frame.
    ASSERT_TRUE(death);
    EXPECT_EQ(death->GetTransform().Position(), glm::vec3(4, 0, -3));

    const float length = world.data->PlayGURChatterAudio({30, 0, 0}, &b);
    const auto chatter = world.Named("GURChatterAudio");
    ASSERT_EQ(chatter.size(), 1u);
    EXPECT_GT(length, 0.0f);
    // The returned length has to equal the one stored on the copy, so a caller can plan by it
    // without looking the copy up.
    EXPECT_EQ(length, chatter[0]->GetComponent<BotAudio>()->TheLong);
    // The surviving call was made by the same speaker as the chatter, so it is its tag that spares
    // it and not a different owner.
    EXPECT_TRUE(otherCall);  // chatter cuts only "Zombie Idle Audio" copies
}

// The cut finds a speaker's copies however many voices of others began and
// ended since, and leaves its untagged ones and every other speaker's.
TEST(Voices, ADeathCutsTheSpeakersEarlierTaggedCopiesAfterManyOtherVoicesEnded) {
    // Speaker A starts with three voices, two of them tagged and one not. All three are held by
    // reference, because the loop below creates and destroys many copies under the same name as
    // the first.
    EffectsWorld world;
    engine::GameObject& a = world.scene.CreateObject("speaker A");
    engine::GameObject& b = world.scene.CreateObject("speaker B");
    world.data->PlayGURActiveAudio({0, 0, 0}, &a);
    world.data->PlayGURChatterAudio({0, 0, 0}, &a);  // chatter carries "GUR Active Audio" too
    world.data->PlayGURDamageAudio({0, 0, 0}, &a);   // pain carries no tag
    const engine::Ref<engine::GameObject> call = world.Named("GURActiveAudio")[0];
    const engine::Ref<engine::GameObject> chatter = world.Named("GURChatterAudio")[0];
    const engine::Ref<engine::GameObject> pain = world.Named("GURDamageAudio")[0];

    // A thousand short-lived speakers, each with a call that ends before the next begins.
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& other = world.scene.CreateObject("speaker");
        world.data->PlayGURActiveAudio({0, 0, 0}, &other);
        // The last copy in the list is the one just placed. Taking the first instead would destroy
        // speaker A's call, which this test needs until the end.
        world.scene.Destroy(world.Named("GURActiveAudio").back());
        world.scene.Destroy(&other);
        if (i % 100 == 0) world.Frames(1);  // frees the ended ones: addresses come back
    }
    world.data->PlayGURActiveAudio({0, 0, 0}, &b);
    const engine::Ref<engine::GameObject> otherCall = world.Named("GURActiveAudio").back();
    // All four must still be there before the death. Otherwise the checks for cut copies could
    // pass because something in the loop had already removed them.
    ASSERT_TRUE(call && chatter && pain && otherCall);

    world.data->PlayGURDeathAudio({0, 0, 0}, &a);
    EXPECT_FALSE(call);
    EXPECT_FALSE(chatter);
    EXPECT_TRUE(pain);
    EXPECT_TRUE(otherCall);
    // The death voice is not caught by its own cut.
    EXPECT_EQ(world.Count("GURDeathAudio"), 1u);
}

TEST(SoundServices, FixedRecordingsAndUnlistedStepsPlaceWhatTheTableSays) {
    struct Case {
        const char* name;
        std::function<void(DataSystem&)> call;
        // An empty list means that the step has no recording and the call must leave the scene
        // unchanged. The M24 bolt shows the border: step 3 plays slot 205 and step 4 plays
        // nothing.
        std::vector<std::string> placed;  // names of every copy placed, in order
    };
    // The voice service is called without a speaker here, so a null one has to be accepted.
    engine::GameObject* nobody = nullptr;
    const glm::vec3 p{3, 1, 4};
    const Case cases[] = {
        {"PSA death", [&](DataSystem& d) { d.PlayPSADeathAudio(p, nobody); }, {VoiceSlot(36)}},
        {"M590 equip", [&](DataSystem& d) { d.PlayM590Equip(p); }, {AudioSlot(63)}},
        {"knife ready", [&](DataSystem& d) { d.PlayKnifeReadyAudio(p); }, {AudioSlot(0)}},
        {"shield ready", [&](DataSystem& d) { d.PlayShieldReady(p); }, {AudioSlot(0), "ShieldImpactAudio"}},
        {"M4 bolt 2 is the M16 recording", [&](DataSystem& d) { d.PlayM4Bolt(p, 2); }, {AudioSlot(132)}},
        {"M17 magazine 0 is the M14 recording", [&](DataSystem& d) { d.PlayM17Magazine(p, 0); }, {AudioSlot(187)}},
        {"M24 bolt 3", [&](DataSystem& d) { d.PlayM24Bolt(p, 3); }, {AudioSlot(205)}},
        {"M24 bolt 4", [&](DataSystem& d) { d.PlayM24Bolt(p, 4); }, {}},
        {"AKM magazine 5", [&](DataSystem& d) { d.PlayAKMMagazine(p, 5); }, {}},
        {"a negative step", [&](DataSystem& d) { d.PlaySVDBolt(p, -1); }, {}},
        {"M16 magazine 0", [&](DataSystem& d) { d.PlayM16Magazine(p, 0); }, {AudioSlot(133)}},
        {"M16 magazine 7", [&](DataSystem& d) { d.PlayM16Magazine(p, 7); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EffectsWorld world;
        const size_t before = world.scene.ObjectCount();
        const auto placed = PlacedBy(world, [&] { c.call(*world.data); });
        // This is the net change in the scene, while the next check counts new objects. Together
        // they show that the call placed what was listed and removed nothing: a placing hidden by
        // a removal would make the two numbers differ.
        ASSERT_EQ(world.scene.ObjectCount() - before, c.placed.size());
        ASSERT_EQ(placed.size(), c.placed.size());
        for (size_t k = 0; k < placed.size(); ++k) {
            // Only the start of the name has to match. This lets the shield row give a group name
            // for its randomly picked second sound, whose exact recording is not fixed.
            EXPECT_EQ(placed[k]->Name().rfind(c.placed[k], 0), 0u) << placed[k]->Name();
            EXPECT_EQ(placed[k]->GetTransform().Position(), glm::vec3(3, 0, 4));
        }
    }
}

// The number and order of random draws are part of a service's behaviour. If they changed with the
// distance or the step, every later random result in the scene would shift too. So the explosion
// at 500 units must also draw picks for the two nearer classes it does not play.
TEST(SoundServices, DrawOrdersDoNotDependOnTheStepOrTheClass) {
    struct Case {
        const char* name;
        std::function<void(DataSystem&)> call;
        // The upper end of a range is left out: 134 to 137 picks slots 134 to 136. The comma
        // operator runs the draws from left to right, so their order is fixed too.
        std::function<void(engine::Random&)> draws;
    };
    const Case cases[] = {
        {"M16 magazine draws both picks for any step", [](DataSystem& d) { d.PlayM16Magazine({}, -3); },
         [](engine::Random& r) { r.Range(134, 137), r.Range(137, 140); }},
        {"explosion draws a pick of every class", [](DataSystem& d) { d.PlayExplosionAudio({500, 0, 0}); },
         [](engine::Random& r) { r.Range(13, 17), r.Range(17, 21), r.Range(21, 25); }},
        {"a one-recording group draws nothing", [](DataSystem& d) { d.PlayShieldBrokenAudio({}); },
         [](engine::Random&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EffectsWorld world;
        // This has to be a copy taken before the call. The service advances the scene's generator,
        // and the listed draws advance the copy from the same starting state.
        engine::Random expected = world.scene.Rng();
        c.call(*world.data);
        c.draws(expected);
        // Comparing the next value of both shows whether they made the same draws. A missing or
        // additional draw would leave the two generators at different points.
        EXPECT_EQ(world.scene.Rng().Value(), expected.Value());
    }
}

TEST(FireSounds, EveryServicePlaysItsRecordingsAndThrottlesByItsOwnRule) {
    // The three forms are told apart below by what a second shot does to the first: nothing, a cut
    // once the first copy has reached the time limit, or a cut after as little as 0.01 s.
    enum Form { Unthrottled, After, Before };
    struct Row {
        const char* name;
        Fire service;
        int near, middle, far;  // middle -1: near and far only
        Form form;
        // In seconds, and read for After rows alone; the other forms carry 0.
        float controlTimer;
    };
    using D = DataSystem;
    const Row rows[] = {
        {"M590", &D::PlayM590Fire, 56, 57, 58, Unthrottled, 0},
        {"M870", &D::PlayM870Fire, 64, 65, 66, Unthrottled, 0},
        {"MR133", &D::PlayMR133Fire, 69, 70, 71, Unthrottled, 0},
        {"M12K", &D::PlayM12KFire, 74, 75, 76, After, 0.2f},
        {"MP5", &D::PlayMP5Fire, 82, 83, 84, After, 0.1f},
        {"MP7", &D::PlayMP7Fire, 90, 91, 92, After, 0.1f},
        {"P90", &D::PlayP90Fire, 99, 100, 101, After, 0.1f},
        {"PP19", &D::PlayPP19Fire, 106, 107, 108, After, 0.1f},
        {"SR2M", &D::PlaySR2MFire, 116, 117, 118, After, 0.1f},
        {"GL40", &D::PlayGL40Fire, 121, 122, 123, Unthrottled, 0},
        {"M16", &D::PlayM16Fire, 127, 128, 129, After, 0.1f},
        {"M4", &D::PlayM4Fire, 140, 141, 142, After, 0.1f},
        {"M203", &D::PlayM203Fire, 145, 146, 147, Unthrottled, 0},
        {"M4 silenced", &D::PlayM4SilencedFire, 150, -1, 151, After, 0.1f},
        {"AKM", &D::PlayAKMFire, 152, 153, 154, After, 0.15f},
        {"AK12", &D::PlayAK12Fire, 155, 156, 157, After, 0.1f},
        {"GP25", &D::PlayGP25Fire, 158, 159, 160, Unthrottled, 0},
        {"AK105", &D::PlayAK105Fire, 161, 162, 163, After, 0.12f},
        {"ASVAL", &D::PlayASVALFire, 164, -1, 165, After, 0.1f},
        {"MK16", &D::PlayMK16Fire, 170, 171, 172, Before, 0},
        {"MK17", &D::PlayMK17Fire, 179, 180, 181, Before, 0},
        {"M14", &D::PlayM14Fire, 182, 183, 184, After, 0.1f},
        {"M17", &D::PlayM17Fire, 190, 191, 192, After, 1.0f},
        {"M24", &D::PlayM24Fire, 197, 198, 199, After, 1.0f},
        {"M24 silenced", &D::PlayM24SilencedFire, 200, -1, 201, After, 1.0f},
        {"SV98", &D::PlaySV98Fire, 208, 209, 210, After, 1.0f},
        {"SVD", &D::PlaySVDFire, 215, 216, 217, After, 1.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Near at 5 units from the camera, middle at 50, far at 150; suppressed weapons are far from 20 on.
        const bool suppressed = r.middle < 0;
        // A suppressed row repeats its far recording for the middle distance. The silenced M4
        // therefore expects slots 150, 151 and 151 with types 1, 2 and 2.
        const struct {
            float x;
            int slot, type;
        } classes[] = {{5, r.near, 1}, {50, suppressed ? r.far : r.middle, 2}, {150, r.far, suppressed ? 2 : 3}};
        for (const auto& k : classes) {
            // A new world for each distance keeps the copies of earlier shots, and any throttling
            // of them, out of the result.
            EffectsWorld world;
            const auto placed = PlacedBy(world, [&] { (world.data->*r.service)({k.x, 0, 0}, nullptr); });
            ASSERT_EQ(placed.size(), 1u) << k.x;
            EXPECT_EQ(placed[0]->Name(), AudioSlot(k.slot)) << k.x;
            const GunFireAudio* fire = placed[0]->GetComponent<GunFireAudio>();
            if (r.form != Unthrottled) {
                ASSERT_TRUE(fire);
                EXPECT_EQ(fire->TheType, k.type) << k.x;
            }
        }

        EffectsWorld world;
        world.Frames(1);
        // Each shot falls at the same near point, so the copies share one class and can cut each
        // other. Taking the first placed object is sound because the loop above has already
        // asserted that a shot places exactly one.
        auto shot = [&] { return PlacedBy(world, [&] { (world.data->*r.service)({5, 0, 0}, nullptr); })[0]; };
        const engine::Ref<engine::GameObject> first = shot();
        switch (r.form) {
            case Unthrottled: {
                const engine::Ref<engine::GameObject> second = shot();
                EXPECT_TRUE(first && second);
                break;
            }
            case Before: {
                world.scene.Step(0.01f);
                const engine::Ref<engine::GameObject> second = shot();
                EXPECT_FALSE(first);
                EXPECT_TRUE(second);
                break;
            }
            case After: {
                // With the M12K limit of 0.2 s the first copy is 0.19 s old at the second shot and
                // survives. After the next step it is 0.205 s old and is cut by the third shot,
                // when the second copy is only 0.015 s old. The small margins keep the check away
                // from rounding at the limit itself.
                world.scene.Step(r.controlTimer - 0.01f);
                const engine::Ref<engine::GameObject> second = shot();
                EXPECT_TRUE(first) << "a copy younger than the limit plays on";
                world.scene.Step(0.015f);
                const engine::Ref<engine::GameObject> third = shot();
                EXPECT_FALSE(first) << "a copy past the limit is cut";
                EXPECT_TRUE(second && third);
                break;
            }
        }
    }
}

// The points at 20 and 100 lie exactly on the borders and still belong to the nearer class; 101 is
// already far. Each class has four recordings.
TEST(ExplosionSound, PlaysARecordingOfTheClassOfItsPoint) {
    const struct {
        float x;
        int first, last;
    } cases[] = {{20, 13, 16}, {100, 17, 20}, {101, 21, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        std::set<std::string> heard;
        // One call per seed gives 40 picks, plenty to meet all four recordings. The seeds are
        // fixed, so the outcome is the same on every run.
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            EffectsWorld world(seed);
            const auto placed = PlacedBy(world, [&] { world.data->PlayExplosionAudio({c.x, 0, 0}); });
            ASSERT_EQ(placed.size(), 1u);
            heard.insert(placed[0]->Name());
        }
        EXPECT_EQ(heard, SlotNames(c.first, c.last));
    }
}

// Several rows share recordings: the third M4 bolt step plays slot 132 of the M16, and the first
// M17 magazine step plays slot 187 of the M14. A slot changed for one weapon can therefore concern
// another.
TEST(ActionSounds, EveryStepPlaysTheRecordingOfItsRowAndOthersNothing) {
    using Action = void (DataSystem::*)(const glm::vec3&, int);
    using D = DataSystem;
    struct Row {
        const char* name;
        Action service;
        std::vector<int> slots;  // by TheType from 0
    };
    const Row rows[] = {
        {"M590 reload", &D::PlayM590Reload, {59, 60}},
        {"M870 reload", &D::PlayM870Reload, {67, 68}},
        {"MR133 reload", &D::PlayMR133Reload, {72, 73}},
        {"M12K bolt", &D::PlayM12KBolt, {77, 78}},
        {"M12K magazine", &D::PlayM12KMagazine, {79, 80, 81}},
        {"MP5 bolt", &D::PlayMP5Bolt, {85, 86}},
        {"MP5 magazine", &D::PlayMP5Magazine, {87, 88, 89}},
        {"MP7 bolt", &D::PlayMP7Bolt, {93, 94, 95}},
        {"MPX magazine", &D::PlayMPXMagazine, {96, 97, 98}},
        {"P90 bolt", &D::PlayP90Bolt, {102, 103}},
        {"P90 magazine", &D::PlayP90Magazine, {104, 105}},
        {"AKM bolt", &D::PlayAKMBolt, {109, 110}},
        {"AKM magazine", &D::PlayAKMMagazine, {111, 112, 113, 114, 115}},
        {"SR2M magazine", &D::PlaySR2MMagazine, {119, 120}},
        {"GL40 reload", &D::PlayGL40Reload, {124, 125, 126}},
        {"M16 bolt", &D::PlayM16Bolt, {130, 131, 132}},
        {"M4 bolt", &D::PlayM4Bolt, {143, 144, 132}},
        {"M203 reload", &D::PlayM203Reload, {148, 149}},
        {"ASVAL bolt", &D::PlayASVALBolt, {166, 167}},
        {"ASVAL magazine", &D::PlayASVALMagazine, {168, 169}},
        {"SCAR bolt", &D::PlaySCARBolt, {173, 174, 175}},
        {"SCAR magazine", &D::PlaySCARMagazine, {176, 177, 178}},
        {"M14 bolt", &D::PlayM14Bolt, {185, 186}},
        {"M14 magazine", &D::PlayM14Magazine, {187, 188, 189}},
        {"M17 bolt", &D::PlayM17Bolt, {193, 194}},
        {"M17 magazine", &D::PlayM17Magazine, {187, 195, 196}},
        {"M24 bolt", &D::PlayM24Bolt, {202, 203, 204, 205}},
        {"M24 magazine", &D::PlayM24Magazine, {206, 207}},
        {"SV98 bolt", &D::PlaySV98Bolt, {211, 212}},
        {"SV98 magazine", &D::PlaySV98Magazine, {213, 214}},
        {"SVD bolt", &D::PlaySVDBolt, {218, 219}},
        {"SVD magazine", &D::PlaySVDMagazine, {220, 221, 222}},
    };
    // One world serves all rows, so copies with equal names pile up. Looking only at what each
    // call placed keeps them apart.
    EffectsWorld world;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // It has to be signed: compared with an unsigned size, the starting type of -1 would
        // become a huge number and the loop would never run.
        const int listed = static_cast<int>(r.slots.size());
        for (int type = -1; type <= listed; ++type) {
            const auto placed = PlacedBy(world, [&] { (world.data->*r.service)({1, 2, 3}, type); });
            // The two types just outside the row, one below and one above, must place nothing.
            if (type < 0 || type == listed) {
                EXPECT_TRUE(placed.empty()) << type;
                continue;
            }
            ASSERT_EQ(placed.size(), 1u) << type;
            EXPECT_EQ(placed[0]->Name(), AudioSlot(r.slots[type])) << type;
            EXPECT_EQ(placed[0]->GetTransform().Position(), glm::vec3(1, 0, 3));
        }
    }
}

// Which earlier voices end depends on the later voice and not just on the speaker. A new GUR call
// cuts the speaker's previous one, while a new PSA call lets it play on, and the pain voices
// listed here cut nothing.
TEST(Voices, EachVoiceCutsOnlyTheTaggedGroupsItsRowNames) {
    using Voice = void (DataSystem::*)(const glm::vec3&, engine::GameObject*);
    using D = DataSystem;
    // Adapts a voice service to the common form of the later calls. Chatter returns a length and
    // so does not fit the Voice type, which is why its row has a lambda of its own.
    auto Said = [](Voice v) {
        return [v](DataSystem& d, engine::GameObject* s) { (d.*v)({0, 0, 0}, s); };
    };
    struct Case {
        Voice earlier;
        const char* earlierGroup;
        std::function<void(DataSystem&, engine::GameObject*)> later;
        const char* what;
        bool cut;
    };
    const Case cases[] = {
        {&D::PlayGURActiveAudio, "GURActiveAudio", Said(&D::PlayGURActiveAudio), "a new GUR call", true},
        {&D::PlayGURActiveAudio, "GURActiveAudio", Said(&D::PlayGURDamageAudio), "GUR pain", false},
        {&D::PlayPSAActiveAudio, "PSAActiveAudio", Said(&D::PlayPSAMoveAudio), "a PSA move answer", true},
        {&D::PlayPSAActiveAudio, "PSAActiveAudio", Said(&D::PlayPSADeathAudio), "a PSA death", true},
        {&D::PlayPSAActiveAudio, "PSAActiveAudio", Said(&D::PlayPSAActiveAudio), "a new PSA call", false},
        {&D::PlayPSAActiveAudio, "PSAActiveAudio", Said(&D::PlayPSADamageAudio), "PSA pain", false},
        {&D::PlayZombieIdleAudio, "ZombieIdleAudio", Said(&D::PlayZombieIdleAudio), "a new growl", true},
        {&D::PlayZombieIdleAudio, "ZombieIdleAudio", Said(&D::PlayZombieDeathAudio), "a zombie death", true},
        {&D::PlayZombieIdleAudio, "ZombieIdleAudio", Said(&D::PlayZombieDamageAudio), "zombie pain", false},
        {&D::PlayZombieIdleAudio, "ZombieIdleAudio",
         [](DataSystem& d, engine::GameObject* s) { d.PlayGURChatterAudio({0, 0, 0}, s); }, "chatter", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EffectsWorld world;
        engine::GameObject& speaker = world.scene.CreateObject("speaker");
        engine::GameObject& other = world.scene.CreateObject("other speaker");
        (world.data->*c.earlier)({0, 0, 0}, &speaker);
        (world.data->*c.earlier)({0, 0, 0}, &other);
        // Taken before the later voice, so a new copy of the same group cannot be mistaken for an
        // earlier one. Finding two also shows that the second speaker's call did not cut the
        // first's.
        const auto earlier = world.Named(c.earlierGroup);
        ASSERT_EQ(earlier.size(), 2u);
        const engine::Ref<engine::GameObject> own = earlier[0], others = earlier[1];
        c.later(*world.data, &speaker);
        EXPECT_EQ(!own, c.cut);
        EXPECT_TRUE(others);
    }
}

// The names heard must equal the group exactly, so both a recording that is never picked and one
// from a neighbouring group make the test fail.
TEST(SoundServices, RandomPicksCoverTheirWholeGroupAndNothingElse) {
    using D = DataSystem;
    struct Row {
        const char* name;
        std::function<void(DataSystem&)> call;
        // Both ends are included: the wall impacts run from 35 to 43, nine recordings.
        int first, last;
        bool voice;  // a slot of TheBotAudioObjects, else of TheAudioObjects
    };
    // The service pointer is captured by value, because the returned function is called long after
    // this helper has ended. The voices get no speaker.
    auto voice = [](void (D::*v)(const glm::vec3&, engine::GameObject*)) {
        return [v](DataSystem& d) { (d.*v)({0, 0, 0}, nullptr); };
    };
    auto effect = [](void (D::*e)(const glm::vec3&)) { return [e](DataSystem& d) { (d.*e)({0, 0, 0}); }; };
    const Row rows[] = {
        {"GUR pain", voice(&D::PlayGURDamageAudio), 0, 10, true},
        {"GUR death", voice(&D::PlayGURDeathAudio), 11, 15, true},
        {"APR pain", voice(&D::PlayAPRDamageAudio), 16, 23, true},
        {"APR death", voice(&D::PlayAPRDeathAudio), 24, 29, true},
        {"PSA pain", voice(&D::PlayPSADamageAudio), 30, 35, true},
        {"zombie pain", voice(&D::PlayZombieDamageAudio), 37, 38, true},
        {"zombie death", voice(&D::PlayZombieDeathAudio), 39, 40, true},
        {"GUR call", voice(&D::PlayGURActiveAudio), 41, 47, true},
        {"PSA call", voice(&D::PlayPSAActiveAudio), 48, 54, true},
        {"zombie growl", voice(&D::PlayZombieIdleAudio), 55, 57, true},
        {"GUR chatter", [](DataSystem& d) { d.PlayGURChatterAudio({0, 0, 0}, nullptr); }, 58, 93, true},
        {"PSA move answer", voice(&D::PlayPSAMoveAudio), 94, 95, true},
        {"knife impact", effect(&D::PlayKnifeImpactAudio), 1, 3, false},
        {"shield impact", effect(&D::PlayShieldImpactAudio), 5, 9, false},
        {"zombie impact", effect(&D::PlayZombieImpactAudio), 10, 12, false},
        {"body impact", effect(&D::PlayBulletImpactBodyAudio), 25, 34, false},
        {"wall impact", effect(&D::PlayBulletImpactWallAudio), 35, 43, false},
        {"M590 shell loaded", effect(&D::PlayM590LoadAmmo), 61, 62, false},
        {"M16 magazine out", [](DataSystem& d) { d.PlayM16Magazine({0, 0, 0}, 1); }, 134, 136, false},
        {"M16 magazine in", [](DataSystem& d) { d.PlayM16Magazine({0, 0, 0}, 2); }, 137, 139, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EffectsWorld world;
        std::set<std::string> heard;
        // The largest group, the chatter, has 36 recordings, so 400 calls give each about eleven
        // chances to be heard. Names are collected right after each call, before a later call can
        // cut the copy.
        for (int call = 0; call < 400; ++call)
            for (const auto& o : PlacedBy(world, [&] { r.call(*world.data); })) heard.insert(o->Name());
        EXPECT_EQ(heard, SlotNames(r.first, r.last, r.voice));
    }
}

// Sounds run on while the battle stands still. If their timers stopped with it, the second shot
// and impact at the end would find copies of age 0 and cut neither.
TEST(SoundObjects, AgeAndFollowTheirSpeakerWhileTheBattleIsPaused) {
    EffectsWorld world;
    engine::GameObject& speaker = world.scene.CreateObject("speaker");
    world.Frames(1);
    world.scene.FindComponentWithTag<FrozenSystem>(kFrozenSystemTag)->SetFrozen();
    // Without this check the test could pass in a world that was never paused, and would then
    // prove nothing about the pause.
    ASSERT_TRUE(world.scene.FindComponentWithTag<FrozenSystem>(kFrozenSystemTag)->IsFrozen);
    world.data->PlayM4Fire({5, 0, 0}, nullptr);
    world.data->PlayBulletImpactBodyAudio({5, 0, 0});
    world.data->PlayGURActiveAudio({0, 0, 0}, &speaker);
    const engine::Ref<engine::GameObject> shot = world.Named(AudioSlot(140))[0];
    const engine::Ref<engine::GameObject> impact = world.Named("BulletImpactBodyAudio")[0];
    const engine::Ref<engine::GameObject> call = world.Named("GURActiveAudio")[0];
    world.Frames(1);
    // The speaker is moved by hand after the voice has already run for a frame, so the voice has
    // to keep following during the pause and not just take its place once.
    speaker.GetTransform().SetPosition({7, 1, 2});
    world.Frames(8);  // 0.15 s in all
    EXPECT_EQ(call->GetTransform().Position(), glm::vec3(7, 0, 2));
    EXPECT_NEAR(call->GetComponent<BotAudio>()->TheTimer, 0.15f, 1e-4f);  // voices age too
    world.data->PlayM4Fire({5, 0, 0}, nullptr);
    world.data->PlayBulletImpactBodyAudio({5, 0, 0});
    EXPECT_FALSE(shot);    // 0.15 s old: past the M4 limit of 0.1 s
    EXPECT_FALSE(impact);  // past the impact limit of 0.1 s
}
