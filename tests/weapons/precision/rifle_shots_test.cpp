// One shot of each battle, semi-automatic and bolt-action rifle: the bullet it
// copies, the fire sound and muzzle effect it places, how far it may turn the aim
// drift, and what it leaves the reload watcher and the unit's firing state.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/combat_test_world.h"
#include "combat/weapon_def.h"
#include "engine/object_template.h"
#include "scene/assets/asset_tables.h"
#include "support/draw_spread.h"
#include "units/data_slots.h"
#include "units/weapon_runs.h"

using namespace combat_tests;

namespace {

namespace G = units::DataGameObject;

struct Rifle {
    BotType kind;
    const char* run;
    int bulletTemplate;  // TheGameObjects slot
    int nearFireSound;   // TheAudioObjects slot of the near class
    int muzzle;          // TheGameObjects slot
    float driftStep;
};

// clang-format off
const Rifle kRifles[] = {
    {BotType::MK17,   "MK17",   G::HeavyRifleBulletTemplate, 179, G::MuzzleParticleTemplate,      1.8f},
    {BotType::M14,    "M14",    G::HeavyRifleBulletTemplate, 182, G::MuzzleParticleTemplate,      2.1f},
    {BotType::MK14,   "MK14",   G::HeavyRifleBulletTemplate, 182, G::MuzzleParticleTemplate,      2.0f},
    {BotType::M17,    "M17",    G::HeavyRifleBulletTemplate, 190, G::MuzzleParticleTemplate,      1.75f},
    {BotType::SVD,    "SVD",    G::HeavyRifleBulletTemplate, 215, G::MuzzleParticleTemplate,      1.8f},
    {BotType::VSS,    "VSS",    G::RifleBulletTemplate,      164, G::MuzzleParticleSmallTemplate, 1.28f},
    {BotType::M24,    "M24",    G::HeavyRifleBulletTemplate, 197, G::MuzzleParticleTemplate,      2.0f},
    {BotType::M24PSA, "M24PSA", G::HeavyRifleBulletTemplate, 200, G::MuzzleParticleSmallTemplate, 1.9f},
    {BotType::SV98,   "SV98",   G::HeavyRifleBulletTemplate, 208, G::MuzzleParticleTemplate,      1.9f},
};
// clang-format on

std::string TemplateName(int slot) { return "bullet template " + std::to_string(slot); }

// A readied rifleman under a held fire order at a point (the camera's ear at the
// origin hears him near), whose bullet templates carry their slot in their name.
struct Range {
    CombatWorld world;
    const Rifle& rifle;
    BotBase& bot;

    explicit Range(const Rifle& r) : rifle(r), bot(world.Ready(BotFaction::GUR, r.kind)) {
        for (int slot : {G::RifleBulletTemplate, G::HeavyRifleBulletTemplate})
            world.data->TheGameObjects[slot] = engine::MakeTemplate(TemplateName(slot), [](engine::GameObject& root) {
                auto& b = root.AddComponent<units::Bullet>();
                b.Floats.assign(units::kBulletBlockFloats, 0.0f);
                b.Ints.assign(units::kBulletBlockInts, 0);
            });
        world.data->TheFloats[units::FindWeaponRun(r.run)->floatFirst + units::RunFloat::JamChance] = 0;
        bot.Boolean[BotBool::ForceAttackOrder] = true;
        bot.ForcePosition[units::BotPoint::ForceAttackPoint] = {0, 0, 30};
    }
    // One decision with the weapon idle and loaded.
    void Shoot() {
        bot.Floats[BotFloat::ThinkDelay] = 0;
        bot.Boolean[BotBool::WeaponBusy] = false;
        bot.Ints[BotInt::RoundsLoaded] = 5;
        CombatWorld::Fight(bot).FireControl(combat::FindWeapon(rifle.kind));
    }
    int Count(const std::string& name) const {
        int n = 0;
        world.scene.ForEachObject([&](engine::GameObject& o) { n += o.Name() == name; });
        return n;
    }
};

}  // namespace

TEST(RifleShots, EachKindFiresItsOwnBulletWithItsOwnSoundAndMuzzle) {
    const auto& audio = scene::assets::AudioObjectSlots();
    for (const Rifle& r : kRifles) {
        const std::string what(units::KindName(r.kind));
        Range range(r);
        range.Shoot();
        ASSERT_EQ(range.bot.Ints[BotInt::RoundsLoaded], 4) << what << ": one shot";
        for (int slot : {G::RifleBulletTemplate, G::HeavyRifleBulletTemplate})
            EXPECT_EQ(range.Count(TemplateName(slot)), slot == r.bulletTemplate ? 1 : 0) << what << " bullet " << slot;
        EXPECT_EQ(range.Count(audio[r.nearFireSound]), 1) << what << ": fire sound " << r.nearFireSound;
        for (int slot : {G::MuzzleParticleTemplate, G::MuzzleParticleSmallTemplate})
            EXPECT_EQ(range.Count("effect." + std::to_string(slot)), slot == r.muzzle ? 1 : 0) << what << " muzzle " << slot;
    }
}

// Forced shots count too; between shots no frame runs, so nothing decays.
TEST(RifleShots, EachShotTurnsTheAimDriftByUpToTheKindsStep) {
    for (const Rifle& r : kRifles) {
        const std::string what(units::KindName(r.kind));
        Range range(r);
        float widest = 0;
        for (int shot = 0; shot < 40; ++shot) {
            const float before = range.bot.Floats[BotFloat::AimDrift];
            range.Shoot();
            widest = std::max(widest, std::abs(range.bot.Floats[BotFloat::AimDrift] - before));
        }
        EXPECT_LE(widest, r.driftStep + 1e-4f) << what;
        EXPECT_GE(widest, r.driftStep * 0.9f) << what << ": the steps reach out to the kind's step";
    }
}

// Each kind's bullet starts with the kind's own block: speed, lifetime and both
// spreads, then the health, armour and shield damage ranges and the divisor.
TEST(RifleShots, EachKindsBulletStartsWithItsOwnBlock) {
    struct Block {
        BotType kind;
        std::vector<float> floats;
        std::vector<int> ints;
    };
    // clang-format off
    const Block blocks[] = {
        {BotType::MK17,   {100, 1.1f, 0.071f, 0.071f}, {88, 94, 90, 96, 19, 25, 10}},
        {BotType::M14,    {100, 1.2f, 0.069f, 0.069f}, {91, 97, 89, 95, 19, 25, 10}},
        {BotType::MK14,   {100, 1.2f, 0.063f, 0.063f}, {93, 99, 91, 97, 20, 26, 10}},
        {BotType::M17,    {100, 1.1f, 0.072f, 0.072f}, {90, 96, 88, 94, 19, 25, 10}},
        {BotType::M24,    {100, 1.3f, 0.049f, 0.049f}, {101, 107, 103, 109, 24, 30, 10}},
        {BotType::M24PSA, {100, 1.2f, 0.052f, 0.052f}, {104, 110, 106, 112, 24, 30, 10}},
        {BotType::SV98,   {100, 1.4f, 0.047f, 0.047f}, {109, 115, 111, 117, 25, 31, 10}},
        {BotType::SVD,    {100, 1.3f, 0.041f, 0.041f}, {107, 113, 109, 115, 25, 31, 10}},
        {BotType::VSS,    {100, 0.5f, 0.18f, 0.18f},   {83, 89, 26, 32, 18, 24, 20}},
    };
    // clang-format on
    for (const Block& k : blocks) {
        const std::string what(units::KindName(k.kind));
        CombatWorld world;
        BotBase& bot = world.Ready(BotFaction::GUR, k.kind);
        bot.Boolean[BotBool::ForceAttackOrder] = true;
        bot.ForcePosition[units::BotPoint::ForceAttackPoint] = {0, 0, 30};
        CombatWorld::Fight(bot).FireControl(combat::FindWeapon(k.kind));
        world.Frames(1);
        ASSERT_FALSE(world.bullets.empty()) << what;
        EXPECT_EQ(world.bullets[0].floats, k.floats) << what;
        EXPECT_EQ(world.bullets[0].ints, k.ints) << what;
    }
}

// Aimed and at a held point alike, every shot marks itself for the reload watcher
// and puts off its next look by 6 to 8 s; only the suppressed rifles leave the
// unit's firing state alone.
TEST(RifleShots, EveryShotPutsOffTheReloadTestBySixToEightSeconds) {
    for (const Rifle& r : kRifles) {
        const bool suppressed = r.kind == BotType::VSS || r.kind == BotType::M24PSA;
        for (bool held : {false, true}) {
            const std::string what = std::string(units::KindName(r.kind)) + (held ? " held" : " aimed");
            Range range(r);
            BotBase& target = range.world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIESHIELD, {0, 0, 20});
            range.world.Aim(range.bot, target);
            range.bot.Boolean[BotBool::ForceAttackOrder] = held;
            range.world.Frames(1);
            test_support::Spread delay;
            for (int shot = 0; shot < 40; ++shot) {
                range.bot.Boolean[BotBool::ShotSinceReloadCheck] = false;
                range.bot.Floats[BotFloat::ReloadCheckDelay] = 0;
                range.Shoot();
                ASSERT_EQ(range.bot.Ints[BotInt::RoundsLoaded], 4) << what << ": one shot";
                EXPECT_TRUE(range.bot.Boolean[BotBool::ShotSinceReloadCheck]) << what;
                delay.Add(range.bot.Floats[BotFloat::ReloadCheckDelay]);
            }
            test_support::ExpectCovers(delay, {6.0f, 8.0f}, what + ": reload-test delay");
            EXPECT_EQ(range.bot.Boolean[BotBool::FiredRecently], !suppressed) << what;
            EXPECT_FLOAT_EQ(range.bot.Floats[BotFloat::FiringStateTimer], suppressed ? 0.0f : 11.0f) << what;
        }
    }
}
