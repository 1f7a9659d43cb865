// The MP7A1, MP7A2, P90, PP1901 and SR2M side by side: the pictures their chains
// show (the MP7's bolt held open after the last round, the P90's cycle that
// swaps none), the burst lengths each draws at every shot of the burst class,
// and, with the MP5 and the launcher, the sound, muzzle effect, shot cue, reload
// check and drift of a shot.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/combat_test_world.h"
#include "combat/weapon_def.h"
#include "engine/random.h"
#include "scene/firearm_kinds.h"
#include "support/firing_stand.h"
#include "units/weapon_runs.h"

using namespace combat_tests;
using combat::BotFight;
using scene::DryRunChain;
using combat::FindWeapon;
using combat::Slot;

TEST(SmgKinds, ChainsShowTheirKindsPictures) {
    struct Case {
        BotType kind;
        int hand;
        std::vector<int> lastRoundCycle;  // the action cycle of the last round
        std::vector<int> emptyReload;     // then the charging
        std::vector<int> jamOnLastRound;  // then the empty reload and the charging
    };
    // clang-format off
    const Case cases[] = {
        // MP7A1 14 normal, 15 out, 16 bolt back, 17 out with the bolt back, 18 handle back
        {BotType::MP7A1,  0, {16},     {17, 16, 14},         {18, 16, 17, 16, 14}},
        {BotType::MP7A2,  0, {21},     {22, 21, 19},         {23, 21, 22, 21, 19}},
        // P90 24 normal, 25 out, 26 bolt back
        {BotType::P90,    0, {},       {25, 24, 26, 24},     {26, 24, 25, 24, 26, 24}},
        // PP1901 27 normal, 28 out, 29 bolt back; either hand racks the same pictures
        {BotType::PP1901, 0, {29, 27}, {28, 27, 29, 27},     {29, 27, 28, 27, 29, 27}},
        {BotType::PP1901, 1, {29, 27}, {28, 27, 29, 27},     {29, 27, 28, 27, 29, 27}},
        // SR2M 30 normal, 31 out, 32 bolt back
        {BotType::SR2M,   0, {32, 30}, {31, 30, 32, 30},     {32, 30, 31, 30, 32, 30}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const combat::WeaponDef& def = *FindWeapon(c.kind);
        const char* what = def.seqPrefix;
        const combat::DryUnit empty{0, true, c.hand};
        EXPECT_EQ(DryRunChain(def, Slot::AutoRecharge, {.time = 0.06f}, {0, false, c.hand}).pictures, c.lastRoundCycle)
            << what;
        EXPECT_EQ(DryRunChain(def, Slot::Reload, {.type = 0, .delay = 0.5f}, empty).pictures, c.emptyReload) << what;
        EXPECT_EQ(DryRunChain(def, Slot::FixMalfunction, {}, empty).pictures, c.jamOnLastRound) << what;
    }
}

TEST(SmgKinds, BurstsEndAfterALengthDrawnAtEveryShot) {
    struct Case {
        BotType kind;
        void (BotFight::*fireControl)();
        int longest;  // the drawn length runs from 3 to this
    };
    const Case cases[] = {
        {BotType::MP7A1, &BotFight::MP7FireControl, 6},   {BotType::MP7A2, &BotFight::MP7FireControl, 6},
        {BotType::P90, &BotFight::P90FireControl, 8},     {BotType::PP1901, &BotFight::PP1901FireControl, 8},
        {BotType::SR2M, &BotFight::SR2MFireControl, 8},
    };
    for (const Case& c : cases) {
        const char* what = FindWeapon(c.kind)->seqPrefix;
        CombatWorld world;
        BotBase& shooter = world.Ready(BotFaction::GUR, c.kind);
        BotBase& target = world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIESHIELD, {0, 0, 25});  // the burst class
        world.Frames(1);
        world.Aim(shooter, target);
        world.data->TheFloats[units::FindWeaponRun(FindWeapon(c.kind)->run)->floatFirst + units::RunFloat::JamChance] = 0;
        shooter.Ints[BotInt::BurstCount] = 0;

        std::vector<int> lengths;
        int shots = 0;
        while (lengths.size() < 60) {
            shooter.Floats[BotFloat::AimDrift] = 0;
            shooter.Floats[BotFloat::ThinkDelay] = 0;
            shooter.Ints[BotInt::RoundsLoaded] = 20;
            (CombatWorld::Fight(shooter).*c.fireControl)();
            ++shots;
            if (shooter.Ints[BotInt::BurstCount] == 0) {
                lengths.push_back(shots);
                shots = 0;
            }
            ASSERT_LT(shots, 20) << what << ": a burst that never ends";
        }
        int shortest = 100, longest = 0;
        for (int n : lengths) {
            shortest = std::min(shortest, n);
            longest = std::max(longest, n);
        }
        EXPECT_EQ(shortest, 3) << what << ": no burst ends before its third shot, and some end there";
        EXPECT_GT(longest, 3) << what << ": a length drawn anew, not a fixed 3";
        EXPECT_LE(longest, c.longest) << what;
    }
}

TEST(SmgKinds, TheMP7TwinsStandWithHandBAtTheirOwnPoint) {
    struct Case {
        BotType kind;
        float handBX;
    };
    for (const Case c : {Case{BotType::MP7A1, 0.52f}, Case{BotType::MP7A2, 0.5f}}) {
        const char* what = FindWeapon(c.kind)->seqPrefix;
        CombatWorld world;
        BotBase& bot = world.Ready(BotFaction::GUR, c.kind);
        bot.Boolean[BotBool::FireAtWill] = false;
        auto handB = [&bot] { return bot.Objects[BotObject::HandB]->GetTransform().LocalPosition(); };
        EXPECT_NEAR(handB().x, c.handBX, 1e-5f) << what << " after Ready";
        EXPECT_NEAR(handB().z, -0.28f, 1e-5f) << what;
        bot.Ints[BotInt::RoundsLoaded] = 0;
        bot.Boolean[BotBool::WeaponBusy] = true;
        BotFight& fight = CombatWorld::Fight(bot);
        fight.StartSequence(c.kind == BotType::MP7A1 ? fight.MP7A1Reload(0, 0.5f) : fight.MP7A2Reload(0, 0.5f));
        world.Seconds(4);
        EXPECT_FALSE(bot.Boolean[BotBool::WeaponBusy]) << what;
        EXPECT_EQ(bot.Ints[BotInt::RoundsLoaded], 40) << what;
        EXPECT_NEAR(handB().x, c.handBX, 1e-5f) << what << " after the empty reload and the bolt release";
        EXPECT_NEAR(bot.Objects[BotObject::HandB]->GetTransform().LocalScale().x, 0.3f, 1e-5f) << what << ": shown";
    }
}

// One shot or launch at a target plays the kind's own fire sound where the unit
// stands and puts the kind's muzzle effect on it: the small one on the
// submachine guns, the large one on the launcher.
TEST(SmgKinds, EachKindFiresWithItsOwnSoundAndMuzzleEffect) {
    namespace G = units::DataGameObject;
    struct Case {
        BotType kind;
        void (BotFight::*fireControl)();
        const char* fireSound;
        int muzzle;  // TheGameObjects slot of the effect
    };
    const Case cases[] = {
        {BotType::MP5, &BotFight::MP5FireControl, "MP5FireAudio", G::MuzzleParticleSmallTemplate},
        {BotType::MP7A1, &BotFight::MP7FireControl, "MP7FireAudio", G::MuzzleParticleSmallTemplate},
        {BotType::MP7A2, &BotFight::MP7FireControl, "MP7FireAudio", G::MuzzleParticleSmallTemplate},
        {BotType::P90, &BotFight::P90FireControl, "P90FireAudio", G::MuzzleParticleSmallTemplate},
        {BotType::PP1901, &BotFight::PP1901FireControl, "PP19FireAudio", G::MuzzleParticleSmallTemplate},
        {BotType::SR2M, &BotFight::SR2MFireControl, "SR2MFireAudio", G::MuzzleParticleSmallTemplate},
        {BotType::GL40, &BotFight::GL40FireControl, "GL40FireAudio", G::MuzzleParticleTemplate},
        {BotType::GL40PSA, &BotFight::GL40FireControl, "GL40FireAudio", G::MuzzleParticleTemplate},
    };
    constexpr glm::vec3 kAt{4, 0, -3};
    for (const Case& c : cases) {
        const char* what = FindWeapon(c.kind)->seqPrefix;
        CombatWorld world;
        BotBase& shooter = world.Ready(BotFaction::GUR, c.kind, kAt);
        BotBase& target = world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIESHIELD, kAt + glm::vec3(0, 0, 25));
        world.Frames(1);
        world.Aim(shooter, target);
        shooter.Floats[BotFloat::ThinkDelay] = 0;
        std::vector<const engine::GameObject*> before;
        world.scene.ForEachObject([&](engine::GameObject& o) { before.push_back(&o); });
        (CombatWorld::Fight(shooter).*c.fireControl)();
        std::vector<glm::vec3> sounds;
        std::vector<std::string> effects;
        world.scene.ForEachObject([&](engine::GameObject& o) {
            if (std::find(before.begin(), before.end(), &o) != before.end()) return;
            if (o.Name().find("FireAudio") != std::string::npos) {
                EXPECT_TRUE(o.Name().rfind(c.fireSound, 0) == 0) << what << ": " << o.Name();
                sounds.push_back(o.GetTransform().Position());
            }
            if (o.Name().rfind("effect.", 0) == 0) effects.push_back(o.Name());
        });
        EXPECT_EQ(sounds, std::vector<glm::vec3>{kAt}) << what << ": one fire sound where the unit stands";
        const std::string muzzle = "effect." + std::to_string(c.muzzle);
        EXPECT_EQ(std::count(effects.begin(), effects.end(), muzzle), 1) << what << ": " << muzzle;
        EXPECT_EQ(effects.size(), 1u) << what << ": no other effect";
    }
}

// Every aimed and every held-order shot draws the next reload check from 5 to
// 7 s and moves the aim by up to the kind's drift step either way.
TEST(SmgKinds, EachShotGivesItselfAwayAndDrawsTheReloadCheckAndTheKindsDriftStep) {
    struct Case {
        BotType kind;
        float driftStep;
    };
    const Case cases[] = {
        {BotType::MP5, 1},  {BotType::MP7A1, 0.85f}, {BotType::MP7A2, 0.85f},
        {BotType::P90, 0.9f}, {BotType::PP1901, 1},  {BotType::SR2M, 1.1f},
    };
    constexpr int kShots = 40;
    constexpr float kEps = 1e-5f;
    for (const Case& c : cases) {
        for (bool forced : {false, true}) {
            const std::string what = std::string(FindWeapon(c.kind)->seqPrefix) + (forced ? " held order" : " aimed");
            firing_stand::Stand s(c.kind);
            s.TargetAt(10);
            s.shooter.ForcePosition[units::BotPoint::ForceAttackPoint] = {0, 0, 10};
            float checkLo = 100, checkHi = 0, driftWidest = 0;
            int left = 0, right = 0;
            for (int i = 0; i < kShots; ++i) {
                s.shooter.Ints[BotInt::RoundsLoaded] = 10;
                s.shooter.Floats[BotFloat::AimDrift] = 0;
                s.shooter.Floats[BotFloat::ReloadCheckDelay] = 0;
                s.shooter.Boolean[BotBool::FiredRecently] = false;
                s.shooter.Floats[BotFloat::FiringStateTimer] = 0;
                s.shooter.Boolean[BotBool::ShotSinceReloadCheck] = false;
                if (forced) s.Fight().ForceAttack(&s.def);
                else s.Fight().Attack(&s.def);
                ASSERT_EQ(s.shooter.Ints[BotInt::RoundsLoaded], 9) << what << ": fired";
                // None of these guns is suppressed: every shot shows the shooter for 11 s.
                EXPECT_TRUE(s.shooter.Boolean[BotBool::FiredRecently]) << what;
                EXPECT_FLOAT_EQ(s.shooter.Floats[BotFloat::FiringStateTimer], 11) << what;
                EXPECT_TRUE(s.shooter.Boolean[BotBool::ShotSinceReloadCheck]) << what;
                const float check = s.shooter.Floats[BotFloat::ReloadCheckDelay];
                const float drift = s.shooter.Floats[BotFloat::AimDrift];
                checkLo = std::min(checkLo, check);
                checkHi = std::max(checkHi, check);
                driftWidest = std::max(driftWidest, std::abs(drift));
                (drift < 0 ? left : right) += 1;
            }
            EXPECT_GE(checkLo, 5 - kEps) << what;
            EXPECT_LT(checkLo, 5.5f) << what << ": the low end is drawn";
            EXPECT_LE(checkHi, 7 + kEps) << what;
            EXPECT_GT(checkHi, 6.5f) << what << ": the high end is drawn";
            EXPECT_LE(driftWidest, c.driftStep + kEps) << what;
            EXPECT_GT(driftWidest, 0.9f * c.driftStep) << what << ": the whole step is drawn";
            EXPECT_GT(left, kShots / 4) << what;
            EXPECT_GT(right, kShots / 4) << what;
        }
    }
}

// In the P90's magazine change the fetching hand is put away at the unit's own
// height, comes back into view there for one step, and only then goes to the
// magazine well at the pose height.
TEST(SmgKinds, TheP90sFetchingHandReappearsAtTheUnitsOwnHeightBeforeTheWell) {
    struct State {
        glm::vec3 at;
        float scale;
        bool operator==(const State&) const = default;
    };
    CombatWorld world;
    BotBase& bot = world.Ready(BotFaction::GUR, BotType::P90);
    bot.Boolean[BotBool::FireAtWill] = false;
    bot.Ints[BotInt::RoundsLoaded] = 20;
    bot.Boolean[BotBool::WeaponBusy] = true;
    BotFight& fight = CombatWorld::Fight(bot);
    fight.StartSequence(fight.P90Reload(1, 0.5f));
    std::vector<State> seen;
    const engine::Transform& hand = bot.Objects[BotObject::HandB]->GetTransform();
    for (int frame = 0; frame < 4 * 60 && bot.Boolean[BotBool::WeaponBusy]; ++frame) {
        world.Frames(1);
        const State now{hand.LocalPosition(), hand.LocalScale().x};
        if (seen.empty() || !(seen.back() == now)) seen.push_back(now);
    }
    const std::vector<State> want = {{{0.44f, 0, -0.6f}, 0}, {{0.44f, 0, -0.6f}, 0.3f}, {{-0.09f, 4, 0.16f}, 0.3f}};
    const auto from = std::search(seen.begin(), seen.end(), want.begin(), want.end(), [](const State& a, const State& b) {
        return glm::distance(a.at, b.at) < 1e-5f && std::abs(a.scale - b.scale) < 1e-5f;
    });
    EXPECT_TRUE(from != seen.end()) << "hidden at height 0, shown there, then at the well";
    EXPECT_EQ(bot.Ints[BotInt::RoundsLoaded], 51);
}

// The kinds that draw their burst length draw it only for a shot in the burst
// class, after the jam roll: a single shot draws its pause there instead, and
// continuous fire draws nothing more. The draws are replayed on a copy of the
// scene's source.
TEST(SmgKinds, ABurstLengthIsDrawnOnlyInTheBurstClass) {
    struct Case {
        BotType kind;
        float driftStep, singleShotDistance;
        int longest;  // lengths are drawn from 3 to this
    };
    const Case cases[] = {
        {BotType::MP7A1, 0.85f, 35, 6}, {BotType::P90, 0.9f, 45, 8},
        {BotType::PP1901, 1, 35, 8},    {BotType::SR2M, 1.1f, 30, 8},
    };
    enum class Class { Single, Burst, Continuous };
    for (const Case& c : cases) {
        for (Class k : {Class::Single, Class::Burst, Class::Continuous}) {
            const char* name = k == Class::Single ? " single shot" : k == Class::Burst ? " burst" : " continuous fire";
            const std::string what = std::string(FindWeapon(c.kind)->seqPrefix) + name;
            firing_stand::Stand s(c.kind);
            s.TargetAt(k == Class::Single ? c.singleShotDistance : k == Class::Burst ? c.singleShotDistance - 1 : 10);
            s.shooter.Ints[BotInt::BurstCount] = 0;
            s.shooter.Floats[BotFloat::ThinkDelay] = 0;
            engine::Random replay = s.world.scene.Rng();
            replay.Range(5.0f, 7.0f);                       // the reload check
            replay.Range(-c.driftStep, c.driftStep);        // the drift
            replay.Range(0.01f, 100.0f);                    // the jam roll
            float pause = 0;
            if (k == Class::Single) pause = replay.Range(0.2f, 0.5f);
            if (k == Class::Burst) replay.Range(3, c.longest + 1);  // the length; one shot ends no burst
            s.Fight().Attack(&s.def);
            const float cycle = s.world.data->TheFloats[units::FindWeaponRun(s.def.run)->floatFirst +
                                                        units::RunFloat::ActionCycleTime];
            EXPECT_FLOAT_EQ(s.shooter.Floats[BotFloat::ThinkDelay], cycle + pause) << what;
            EXPECT_EQ(s.shooter.Ints[BotInt::BurstCount], k == Class::Burst ? 1 : 0) << what;
            EXPECT_EQ(s.world.scene.Rng().Value(), replay.Value()) << what << ": no other draw was made";
        }
    }
}

// The SR2M's charging after an empty reload takes its own charging pose and
// pull point; the jam clearing racks from the ready sequence's.
TEST(SmgKinds, TheSR2MChargesAfterAnEmptyReloadFromItsOwnPose) {
    struct Case {
        const char* what;
        int rounds;
        bool jammed;
        glm::vec3 weapon;  // x, z and the angle
        glm::vec2 handA, handB, pull;
    };
    const Case cases[] = {
        {"charging after an empty reload", 0, false, {0.02f, -0.08f, -60}, {0.07f, -0.08f}, {-0.17f, 0.1f}, {-0.3f, -0.14f}},
        {"jam clearing", 12, true, {0.14f, -0.14f, -30}, {0.17f, -0.16f}, {0.06f, 0.09f}, {-0.17f, -0.04f}},
    };
    for (const Case& c : cases) {
        CombatWorld world;
        BotBase& bot = world.Ready(BotFaction::APR, BotType::SR2M);
        bot.Boolean[BotBool::FireAtWill] = false;
        bot.Ints[BotInt::RoundsLoaded] = c.rounds;
        bot.Boolean[BotBool::Jammed] = c.jammed;
        bot.Boolean[BotBool::WeaponBusy] = true;
        BotFight& fight = CombatWorld::Fight(bot);
        fight.StartSequence(c.jammed ? fight.SR2MFixMalfunction() : fight.SR2MReload(0, 0.5f));
        auto local = [&bot](int slot) { return bot.Objects[slot]->GetTransform().LocalPosition(); };
        auto near = [](glm::vec3 at, glm::vec2 want) {
            return std::abs(at.x - want.x) < 1e-5f && std::abs(at.y - 4) < 1e-5f && std::abs(at.z - want.y) < 1e-5f;
        };
        const glm::quat turned = engine::EulerToQuat({90.0f, c.weapon.z, 0.0f});
        bool posed = false, pulled = false;
        for (int frame = 0; frame < 5 * 60 && bot.Boolean[BotBool::WeaponBusy]; ++frame) {
            world.Frames(1);
            const engine::Transform& weapon = bot.Objects[BotObject::WeaponSprite]->GetTransform();
            if (near(weapon.LocalPosition(), {c.weapon.x, c.weapon.y}) &&
                std::abs(glm::dot(weapon.Rotation(), turned)) > 0.9999f && near(local(BotObject::HandA), c.handA) &&
                near(local(BotObject::HandB), c.handB))
                posed = true;
            if (posed && near(local(BotObject::HandB), c.pull)) pulled = true;
        }
        EXPECT_TRUE(posed) << c.what << ": its charging pose";
        EXPECT_TRUE(pulled) << c.what << ": HandB pulls the handle to its point";
        EXPECT_FALSE(bot.Boolean[BotBool::WeaponBusy]) << c.what;
    }
}
