// The effect services and objects: decal lifetimes, blood picks and scatter,
// reports and markers, casings dropped by a unit's attack logic, following.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "combat/bot_fight.h"
#include "effects_fixture.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/transform.h"
#include "units/blood.h"
#include "units/lock_icon.h"

using namespace unit_tests;
using namespace units;

namespace {

namespace G = DataGameObject;

// Steps in quarter seconds until every object with the tag is gone and returns
// how long each lived from its start step, the first step.
std::vector<double> Lifetimes(EffectsWorld& world, const char* tag) {
    // The references are taken before the first step, so each object keeps its index in `lived`
    // while others vanish. A reference tests false once its object is destroyed.
    const std::vector<engine::Ref<engine::GameObject>> all = world.scene.FindAllWithTag(tag);
    // An object that outlasts the loop keeps -1. The decal test then rejects it: -1 truncates to
    // 0, which is a whole second away from the recorded value.
    std::vector<double> lived(all.size(), -1.0);
    // Lives are counted from the end of the first step, not from the spawn. With the clock at 0,
    // the count starts at 0.25, and an object first seen gone at 66.25 lived 66 seconds.
    const double started = world.scene.Time() + 0.25;
    // 400 steps of a quarter second cover 100 seconds, well past the longest lifetime expected
    // here, 70 seconds.
    for (int step = 0; step < 400; ++step) {
        world.scene.Step(0.25f);
        // The check for a negative value keeps the first step at which the object was gone.
        // Without it every later step would overwrite the result with a larger one.
        for (size_t k = 0; k < all.size(); ++k)
            if (!all[k] && lived[k] < 0) lived[k] = world.scene.Time() - started;
    }
    return lived;
}

}  // namespace

TEST(Decals, LiveWholeSecondsFromTheRegistryLifetime) {
    struct Case {
        const char* tag;
        std::function<void(DataSystem&)> spawn;
        // Whole seconds, both ends included: 66 and 70 stand for five possible lifetimes.
        int shortest, longest;
    };
    const Case cases[] = {
        {"Blood", [](DataSystem& d) { d.SpawnSmallBlood({0, 0, 0}); }, 66, 70},
        {"Shell", [](DataSystem& d) { d.GetScene().Instantiate(*d.TheGameObjects[G::Shell556x45Template], {}); }, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EffectsWorld world(11);
        // All 300 are spawned before any step, so they share one start step and a single run of
        // Lifetimes measures them together. That many draws from a fixed seed are expected to show
        // every possible whole second.
        for (int i = 0; i < 300; ++i) c.spawn(*world.data);
        std::set<int> seen;
        for (double t : Lifetimes(world, c.tag)) {
            // Removal is due at a whole second and seen at the first quarter step on it.
            const int whole = static_cast<int>(t + 1e-6);
            // The small amount added before truncation keeps 67.9999995 from counting as 67. A
            // removal one quarter step late, at 68.25, still truncates to 68 but is 0.25 off and
            // fails here.
            EXPECT_NEAR(t, whole, 1e-4);
            seen.insert(whole);
        }
        // The set is sorted, so its first and last elements are the shortest and longest lives
        // seen.
        EXPECT_EQ(*seen.begin(), c.shortest);
        EXPECT_EQ(*seen.rbegin(), c.longest);
        // With both ends already matched, the size shows that no second between them is missing:
        // 70 - 66 + 1 = 5 for blood and 5 - 3 + 1 = 3 for shells.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.longest - c.shortest + 1));
    }
}

TEST(Blood, PicksItsGroupScattersAndLeavesOnlyTheDecal) {
    struct Case {
        const char* name;
        // A pointer to the member function lets the table choose the service; the loop calls it on
        // the world's DataSystem with `->*`.
        void (DataSystem::*spawn)(const glm::vec3&);
        std::set<std::string> pictures;
    };
    // The two groups overlap: blood.3 belongs to both, so the small and large picks cannot be told
    // apart by that picture alone.
    const Case cases[] = {
        {"small", &DataSystem::SpawnSmallBlood, {"blood.0", "blood.1", "blood.2", "blood.3"}},
        {"large", &DataSystem::SpawnLargeBlood, {"blood.3", "blood.4", "blood.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EffectsWorld world(5);
        // The requested height of 3 differs from the 0.2 checked below, so the test also shows
        // that the service replaces the caller's height.
        for (int i = 0; i < 200; ++i) (world.data->*c.spawn)({10, 3, -10});
        world.Frames(1);
        std::set<std::string> seen;
        for (const auto& o : world.scene.FindAllWithTag("Blood")) {
            seen.insert(o->GetComponent<engine::SpriteRenderer>()->sprite->name);
            EXPECT_FALSE(o->GetComponent<Blood>());  // the script goes once the removal is set
            const glm::vec3 at = o->GetTransform().Position();
            EXPECT_LE(std::abs(at.x - 10), 0.5f);
            // The requested z is -10, so adding 10 gives the scatter along z, at most half a unit
            // either way.
            EXPECT_LE(std::abs(at.z + 10), 0.5f);
            EXPECT_FLOAT_EQ(at.y, 0.2f);
        }
        // Comparing whole sets catches both a picture that is never picked and one taken from the
        // other group.
        EXPECT_EQ(seen, c.pictures);
    }
}

TEST(Reports, ShowTheNumberAndSitWhereTheTableSays) {
    EffectsWorld world;
    DataSystem& d = *world.data;
    // Zero and negative numbers must appear as plain text too, the latter with its sign.
    const int numbers[] = {0, 37, -5};
    for (int n : numbers) d.SpawnDamageReport({1, 0, 1}, n);
    d.SpawnArmorDamageReport({1, 0, 1}, 12);
    d.SpawnShieldDamageReport({1, 0, 1}, 400);
    std::vector<std::string> texts;
    // The order of the slots here fixes the order of `texts`. Within a slot, Named returns scene
    // order, so the three health numbers come out in the order they were spawned.
    for (int slot : {G::DamageReportTemplate, G::ArmorDamageReportTemplate, G::ShieldDamageReportTemplate})
        for (engine::GameObject* o : world.Named(EffectName(slot))) {
            texts.push_back(o->GetComponent<engine::TextLabel>()->text);
            const glm::vec3 at = o->GetTransform().Position();
            EXPECT_FLOAT_EQ(at.y, 4.1f);
            EXPECT_LE(std::abs(at.x - 1), 0.5f);
            EXPECT_LE(std::abs(at.z - 1), 0.5f);
        }
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "37", "-5", "12", "400"}));

    // Order icons are not scattered: x and z must match the request exactly, and only the height
    // changes, from 7 to 0.1.
    d.SpawnMoveOrderIcon({2.5f, 7, -3});
    d.SpawnTargetOrderIcon({-4, 7, 6});
    EXPECT_EQ(world.Named(EffectName(G::MoveOrderIconTemplate))[0]->GetTransform().Position(), glm::vec3(2.5f, 0.1f, -3));
    EXPECT_EQ(world.Named(EffectName(G::TargetOrderIconTemplate))[0]->GetTransform().Position(), glm::vec3(-4, 0.1f, 6));
}

TEST(Casings, LandAroundTheFiringPointAfterTheirWaitWithTheirSound) {
    struct Case {
        const char* name;
        // The service returns a sequence that does nothing until a component starts it; the casing
        // appears only when its wait has run out.
        engine::Sequence (DataSystem::*service)(const glm::vec3&);
        int slot;  // the casing's template
        float waitMin, waitMax;
        const char* sound;
    };
    using D = DataSystem;
    const Case cases[] = {
        {"shotgun", &D::SpawnShotgunShell, 23, 0.5f, 0.7f, "ShellShotgunAudio"},
        {"9x19", &D::Spawn9x19Shell, 25, 0.4f, 0.6f, "ShellPistolAudio"},
        {"9x21", &D::Spawn9x21Shell, 33, 0.4f, 0.6f, "ShellPistolAudio"},
        {"4.6x30", &D::Spawn46x30Shell, 27, 0.4f, 0.6f, "ShellPistolAudio"},
        {"5.7x28", &D::Spawn57x28Shell, 28, 0.2f, 0.3f, "ShellPistolAudio"},
        {"40x46", &D::Spawn40x46Shell, 30, 0.3f, 0.4f, "ShellHeavyAudio"},
        {"5.56x45", &D::Spawn556x45Shell, 32, 0.4f, 0.6f, "ShellRifleAudio"},
        {"7.62x39", &D::Spawn762x39Shell, 34, 0.4f, 0.6f, "ShellRifleAudio"},
        {"5.45x39", &D::Spawn545x39Shell, 35, 0.4f, 0.6f, "ShellRifleAudio"},
        {"7.62x51", &D::Spawn762x51Shell, 36, 0.5f, 0.7f, "ShellRifleAudio"},
        {"7.62x54R", &D::Spawn762x54rShell, 37, 0.5f, 0.7f, "ShellRifleAudio"},
        {"9x39", &D::Spawn9x39Shell, 38, 0.4f, 0.6f, "ShellRifleAudio"},
        {"8.6x70", &D::Spawn86x70Shell, 39, 0.5f, 0.7f, "ShellHeavyAudio"},
    };
    for (const Case& c : cases) {
        // Several seeds per casing vary the scatter and the wait, so the ranges are tried at more
        // than one draw.
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(fmt::format("{} seed {}", c.name, seed));
            EffectsWorld world(seed);
            BotBase& shooter = world.Spawn(BotFaction::GUR, BotType::M4, {20, 0, 30});
            world.Frames(1);
            const double fired = world.scene.Time();
            // The sequence runs on the shooter's own BotFight, which ties the pending casing to
            // that unit's life.
            shooter.GetComponent<combat::BotFight>()->StartSequence((world.data->*c.service)({20, 0, 30}));
            shooter.GetTransform().SetPosition({60, 0, 30});  // walking on does not carry the casing along
            while (world.scene.FindAllWithTag("Shell").empty() && world.scene.Time() < fired + 2) world.Frames(1);
            // The loop above gives up two seconds after the shot, so a casing that never lands
            // fails the size check instead of hanging the test.
            const auto shells = world.scene.FindAllWithTag("Shell");
            ASSERT_EQ(shells.size(), 1u);
            EXPECT_EQ(shells[0]->Name(), EffectName(c.slot));
            const double waited = world.scene.Time() - fired;
            EXPECT_GE(waited, c.waitMin);
            // A casing can only show up on a frame, so it may be seen up to one frame after its
            // wait ends. The extra 1e-4 absorbs rounding.
            EXPECT_LE(waited, c.waitMax + kFrame + 1e-4);
            const glm::vec3 at = shells[0]->GetTransform().Position();
            // A casing placed relative to the moved shooter would lie near x = 60, about 40 units
            // off, and fail this limit of 2.
            EXPECT_LE(std::abs(at.x - 20), 2.0f);
            EXPECT_LE(std::abs(at.z - 30), 2.0f);
            EXPECT_FLOAT_EQ(at.y, 0.2f);
            const auto landing = world.Named(c.sound);
            ASSERT_EQ(landing.size(), 1u);
            // The sound shares the casing's scattered x and z exactly but lies at height 0, while
            // the casing rests at 0.2.
            EXPECT_EQ(landing[0]->GetTransform().Position(), glm::vec3(at.x, 0, at.z));
        }
    }
}

TEST(Casings, AShooterThatDiesDuringTheWaitLeavesNone) {
    EffectsWorld world;
    BotBase& shooter = world.Spawn(BotFaction::APR, BotType::AKM);
    world.Frames(1);
    // Two casings are left waiting at once, so the test covers a shooter with more than one
    // pending sequence.
    shooter.GetComponent<combat::BotFight>()->StartSequence(world.data->Spawn762x39Shell({0, 0, 0}));
    shooter.GetComponent<combat::BotFight>()->StartSequence(world.data->Spawn762x39Shell({0, 0, 0}));
    // These frames must add up to less than 0.4 seconds, the shortest wait of this casing;
    // otherwise one could land before the shooter dies.
    world.Frames(6);
    shooter.Damage(10000, BotFaction::GUR);
    // Two seconds is far beyond the longest wait of 0.6, so a sequence that survived its shooter
    // would have dropped its casing by now.
    world.Seconds(2);
    EXPECT_TRUE(world.scene.FindAllWithTag("Shell").empty());
    EXPECT_EQ(world.Count("ShellRifleAudio"), 0u);
}

TEST(Casings, LandWhileTheBattleIsPaused) {
    EffectsWorld world;
    BotBase& shooter = world.Spawn(BotFaction::GUR, BotType::M4, {4, 0, 4});
    world.Frames(1);
    world.SetFrozen(true);
    // The unit's own flag is set as well as the world's pause, so neither may hold up a sequence
    // already on its BotFight.
    shooter.Boolean[BotBool::UnitFrozen] = true;
    shooter.GetComponent<combat::BotFight>()->StartSequence(world.data->Spawn556x45Shell({4, 0, 4}));
    // The longest wait plus one frame is just enough for any draw to land; a wait stretched by the
    // pause would leave the counts at zero.
    world.Seconds(0.6f + kFrame);
    EXPECT_EQ(world.scene.FindAllWithTag("Shell").size(), 1u);
    EXPECT_EQ(world.Count("ShellRifleAudio"), 1u);
}

TEST(Following, MuzzleEffectsAndTheLockIconStayOnTheirUnit) {
    EffectsWorld world;
    BotBase& shooter = world.Spawn(BotFaction::PSA, BotType::M16PSA, {5, 0, 5});
    world.Frames(1);
    engine::GameObject& unit = shooter.Object();
    world.data->SpawnMuzzleParticle({5, 0, 5}, &unit);
    world.data->SpawnBotLockIcon({5, 0, 5}, &unit);
    world.data->SpawnBotLockIcon({5, 0, 5}, &unit);  // a new marker removes the older one
    // A reference, not a raw pointer, is kept so that the test can still ask whether the effect
    // exists after its unit is destroyed.
    engine::Ref<engine::GameObject> muzzle = world.Named(EffectName(G::MuzzleParticleTemplate))[0];
    world.Frames(1);
    ASSERT_EQ(world.scene.FindAllWithTag(kLockIconTag).size(), 1u);
    engine::Ref<engine::GameObject> lock = world.scene.FindAllWithTag(kLockIconTag)[0];

    unit.GetTransform().SetPosition({8, 0, -2});
    world.Frames(1);
    EXPECT_EQ(muzzle->GetTransform().Position(), glm::vec3(8, 4.2f, -2));
    // The icon keeps an offset of 4 up and 1.7 along z from its unit: -2 + 1.7 = -0.3. That sum is
    // not exact in floats, hence a distance limit instead of equality.
    EXPECT_LT(glm::distance(lock->GetTransform().Position(), glm::vec3(8, 4, -0.3f)), 1e-5f);

    // Losing the unit must neither remove the followers nor move them: both stay where the last
    // frame with a live unit put them.
    world.scene.Destroy(&unit);
    world.Frames(1);
    ASSERT_TRUE(muzzle);
    EXPECT_EQ(muzzle->GetTransform().Position(), glm::vec3(8, 4.2f, -2));
    EXPECT_LT(glm::distance(lock->GetTransform().Position(), glm::vec3(8, 4, -0.3f)), 1e-5f);
}

TEST(PlacedEffects, SitAtTheirHeightOverTheRequestedPointWithTheirRotation) {
    const glm::quat flat = engine::EulerToQuat({90, 0, 0});
    const glm::quat none{1, 0, 0, 0};
    // This rotation matches neither of the other two, so the wall impact passes only if it uses
    // the rotation its caller gave.
    const glm::quat tilted = engine::EulerToQuat({0, 30, 0});
    // The height of 9 equals none of the expected heights, so a service that kept the caller's y
    // would fail.
    const glm::vec3 p{6, 9, -2};
    struct Case {
        const char* name;
        std::function<void(DataSystem&)> spawn;
        // The slots are plain numbers here, so the table also pins each template's index;
        // reordering the data slots breaks these cases.
        int slot;
        float height;
        glm::quat rotation;
    };
    const Case cases[] = {
        {"move order", [&](DataSystem& d) { d.SpawnMoveOrderIcon(p); }, 12, 0.1f, flat},
        {"target order", [&](DataSystem& d) { d.SpawnTargetOrderIcon(p); }, 13, 0.1f, flat},
        {"explosion particle", [&](DataSystem& d) { d.SpawnExplosionParticle(p); }, 14, 4.2f, flat},
        {"explosion flash", [&](DataSystem& d) { d.SpawnExplosionFlash(p); }, 15, 2.0f, none},
        {"muzzle particle", [&](DataSystem& d) { d.SpawnMuzzleParticle(p, nullptr); }, 16, 4.2f, flat},
        {"muzzle flash", [&](DataSystem& d) { d.SpawnMuzzleFlash(p, nullptr); }, 17, 2.0f, none},
        {"small muzzle particle", [&](DataSystem& d) { d.SpawnMuzzleParticleSmall(p, nullptr); }, 18, 4.2f, flat},
        {"silenced muzzle particle", [&](DataSystem& d) { d.SpawnMuzzleParticleSilenced(p, nullptr); }, 19, 4.2f,
         flat},
        {"wall impact", [&](DataSystem& d) { d.SpawnBulletImpactWallParticle(p, tilted); }, 20, 4.2f, tilted},
        {"surface impact", [&](DataSystem& d) { d.SpawnBulletImpactSurfaceParticle(p); }, 21, 4.2f, none},
        {"lock icon without a unit", [&](DataSystem& d) { d.SpawnBotLockIcon(p, nullptr); }, 11, 0.0f, flat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EffectsWorld world;
        c.spawn(*world.data);
        const auto placed = world.Named(EffectName(c.slot));
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0]->GetTransform().Position(), glm::vec3(6, c.height, -2));
        // A quaternion and its negative describe the same rotation, so the absolute dot product is
        // compared with 1. The margin allows about half a degree of difference.
        EXPECT_GT(std::abs(glm::dot(placed[0]->GetTransform().Rotation(), c.rotation)), 1 - 1e-5f);
    }
}

TEST(Blood, DrawsTheOffsetsThenThePictureThenTheAngle) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        EffectsWorld world(seed);
        // This is a copy of the generator taken before the spawn. Drawing from it repeats the
        // service's draws without advancing the world's, so it must be made first and used in the
        // same order.
        engine::Random replay = world.scene.Rng();
        world.data->SpawnLargeBlood({10, 0, -10});
        const float dx = replay.Range(-0.5f, 0.5f);
        const float dz = replay.Range(-0.5f, 0.5f);
        // The upper end of an integer range is excluded, so this gives 3, 4 or 5, the large group.
        // The pick is also the template slot, which the name check below uses.
        const int picture = replay.Range(3, 6);
        const float angle = replay.Range(0.0f, 360.0f);
        const auto decals = world.scene.FindAllWithTag("Blood");
        ASSERT_EQ(decals.size(), 1u);
        const glm::vec3 at = decals[0]->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, 10 + dx);
        EXPECT_FLOAT_EQ(at.z, -10 + dz);
        EXPECT_EQ(decals[0]->Name(), EffectName(picture));
        // The decal's random angle goes into the third Euler component, whereas a casing's goes
        // into the second.
        const glm::quat expected = engine::EulerToQuat({90, 0, angle});
        EXPECT_GT(std::abs(glm::dot(decals[0]->GetTransform().Rotation(), expected)), 1 - 1e-5f);
    }
}

// The scatter is drawn x first, then z, then the wait; the casing lies flat,
// turned about the vertical by a draw made when it lands.
TEST(Casings, DrawXThenZThenTheWaitAndLieFlatTurnedAtRandom) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        EffectsWorld world(seed);
        engine::Random replay = world.scene.Rng();
        const double fired = world.scene.Time();
        // The DataSystem itself runs the sequence here, so no unit is needed. A unit drawing
        // random numbers during the wait could shift the casing's last draw away from the replay.
        world.data->StartSequence(world.data->Spawn762x51Shell({20, 0, 30}));
        const float dx = replay.Range(-2.0f, 2.0f);
        const float dz = replay.Range(-2.0f, 2.0f);
        const float wait = replay.Range(0.5f, 0.7f);
        const float turn = replay.Range(0.0f, 360.0f);
        while (world.scene.FindAllWithTag("Shell").empty() && world.scene.Time() < fired + 2) world.Frames(1);
        const auto shells = world.scene.FindAllWithTag("Shell");
        ASSERT_EQ(shells.size(), 1u);
        const glm::vec3 at = shells[0]->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, 20 + dx);
        EXPECT_FLOAT_EQ(at.z, 30 + dz);
        const double waited = world.scene.Time() - fired;
        // The wait is a float and the clock a double, so a small slack is allowed below as well as
        // above.
        EXPECT_GE(waited, wait - 1e-4);
        EXPECT_LT(waited, wait + kFrame + 1e-4);
        const glm::quat expected = engine::EulerToQuat({90, turn, 0});
        EXPECT_GT(std::abs(glm::dot(shells[0]->GetTransform().Rotation(), expected)), 1 - 1e-5f);
    }
}

// Death markers and damage numbers draw the x offset, then the z offset, and lie flat.
TEST(Reports, DrawXThenZAndLieFlat) {
    const glm::quat flat = engine::EulerToQuat({90, 0, 0});
    struct Case {
        const char* name;
        std::function<void(DataSystem&, const glm::vec3&)> spawn;
        int slot;
    };
    const Case cases[] = {
        {"death", [](DataSystem& d, const glm::vec3& p) { d.SpawnDeathReport(p); }, G::DeathReportTemplate},
        {"health", [](DataSystem& d, const glm::vec3& p) { d.SpawnDamageReport(p, 9); }, G::DamageReportTemplate},
        {"armour", [](DataSystem& d, const glm::vec3& p) { d.SpawnArmorDamageReport(p, 9); },
         G::ArmorDamageReportTemplate},
        {"shield", [](DataSystem& d, const glm::vec3& p) { d.SpawnShieldDamageReport(p, 9); },
         G::ShieldDamageReportTemplate},
    };
    for (const Case& c : cases) {
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(fmt::format("{} seed {}", c.name, seed));
            EffectsWorld world(seed);
            engine::Random replay = world.scene.Rng();
            // Each spawn must take x first: if the two draws were swapped, the offsets would
            // change places and the position check would fail.
            c.spawn(*world.data, {10, 0, -10});
            const float dx = replay.Range(-0.5f, 0.5f);
            const float dz = replay.Range(-0.5f, 0.5f);
            const auto placed = world.Named(EffectName(c.slot));
            ASSERT_EQ(placed.size(), 1u);
            // This comparison is exact, unlike the casing checks, so the service has to reach the
            // same float sums as 10 + dx and -10 + dz.
            EXPECT_EQ(placed[0]->GetTransform().Position(), glm::vec3(10 + dx, 4.1f, -10 + dz));
            EXPECT_GT(std::abs(glm::dot(placed[0]->GetTransform().Rotation(), flat)), 1 - 1e-5f);
        }
    }
}
