// The random values of the shotguns' and assault rifles' decisions, kind by
// kind: the aim drift and the reload-test delay each shot draws (aimed and at a
// held point), the delay of each knife switch, the idle delay, and the assault
// rifles' pauses after single shots and bursts. Each is drawn many times from the
// stand's fixed seed; every draw lies in the kind's range and the draws reach
// close to both of its ends, so a range too wide and one too narrow both show.
#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/draw_spread.h"
#include "support/firing_stand.h"

using namespace firing_stand;
using combat::Range;
using test_support::ExpectCovers;
using test_support::Spread;

namespace {

constexpr int kDraws = 60;

struct KindDraws {
    BotType kind;
    float driftStep;
    Range reloadCheckAimed, reloadCheckHeld;
    Range changeMelee, changeRange;
    Range idle;
};

// clang-format off
constexpr Range kShotgunAimed{3, 4}, kShotgunHeld{5, 7}, kRifleCheck{6, 8};
constexpr Range kPumpIdle{0.1f, 0.2f}, kFixedIdle{0.1f, 0.1f};
const KindDraws kKinds[] = {
    //                drift  aimed          held          ChangeMelee    ChangeRange    idle
    {BotType::M590,    2,    kShotgunAimed, kShotgunHeld, {0.2f, 0.5f}, {0.2f, 0.5f}, kPumpIdle},
    {BotType::M590PSA, 2,    kShotgunAimed, kShotgunHeld, {0.2f, 0.5f}, {0.2f, 0.5f}, kPumpIdle},
    {BotType::M870,    2,    kShotgunAimed, kShotgunHeld, {0.2f, 0.5f}, {0.2f, 0.5f}, kPumpIdle},
    {BotType::MR133,   2,    kShotgunAimed, kShotgunHeld, {0.2f, 0.5f}, {0.2f, 0.5f}, kPumpIdle},
    {BotType::M12K,    3,    {5, 7},        {5, 7},       {0.2f, 0.5f}, {0.2f, 0.5f}, kFixedIdle},
    {BotType::AKM,     1.5f, kRifleCheck,   kRifleCheck,  {0.3f, 0.5f}, {0.3f, 0.7f}, kFixedIdle},
    {BotType::AKMGL,   1.5f, kRifleCheck,   kRifleCheck,  {0.3f, 0.5f}, {0.3f, 0.7f}, kFixedIdle},
    {BotType::AK12,    1.1f, kRifleCheck,   kRifleCheck,  {0.3f, 0.5f}, {0.3f, 0.7f}, kFixedIdle},
    {BotType::AK105,   1.15f, kRifleCheck,  kRifleCheck,  {0.3f, 0.5f}, {0.3f, 0.6f}, kFixedIdle},
    {BotType::ASVAL,   1.26f, kRifleCheck,  kRifleCheck,  {0.3f, 0.5f}, {0.3f, 0.6f}, kFixedIdle},
    {BotType::M16,     1.25f, kRifleCheck,  kRifleCheck,  {0.3f, 0.5f}, {0.4f, 0.8f}, kFixedIdle},
    {BotType::M4,      1.25f, kRifleCheck,  kRifleCheck,  {0.3f, 0.5f}, {0.3f, 0.7f}, kFixedIdle},
    {BotType::M16PSA,  1.2f, kRifleCheck,   kRifleCheck,  {0.3f, 0.5f}, {0.4f, 0.8f}, kFixedIdle},
    {BotType::MK18,    1.24f, kRifleCheck,  kRifleCheck,  {0.3f, 0.5f}, {0.3f, 0.7f}, kFixedIdle},
    {BotType::MK16,    1.15f, kRifleCheck,  kRifleCheck,  {0.3f, 0.5f}, {0.3f, 0.6f}, kFixedIdle},
};
// clang-format on

}  // namespace

TEST(KindDrawRanges, ShotsSwitchesAndIdleDecisionsDrawFromTheKindsOwnRanges) {
    for (const KindDraws& k : kKinds) {
        const std::string name(units::KindName(k.kind));
        Stand s(k.kind);
        s.TargetAt(10);
        BotBase& bot = s.shooter;
        bot.ForcePosition[units::BotPoint::ForceAttackPoint] = {0, 0, 10};
        combat::BotFight& fight = s.Fight();

        for (bool held : {false, true}) {
            Spread drift, reloadCheck;
            for (int i = 0; i < kDraws; ++i) {
                bot.Ints[units::BotInt::RoundsLoaded] = 3;
                bot.Floats[BotFloat::AimDrift] = 0;
                held ? fight.ForceAttack(&s.def) : fight.Attack(&s.def);
                drift.Add(bot.Floats[BotFloat::AimDrift]);
                reloadCheck.Add(bot.Floats[BotFloat::ReloadCheckDelay]);
            }
            const char* shot = held ? "held-point shot" : "aimed shot";
            ExpectCovers(drift, {-k.driftStep, k.driftStep}, fmt::format("{} {}: drift", name, shot));
            ExpectCovers(reloadCheck, held ? k.reloadCheckHeld : k.reloadCheckAimed,
                         fmt::format("{} {}: reload-test delay", name, shot));
        }

        Spread melee, range;
        for (int i = 0; i < kDraws; ++i) {
            fight.ChangeMelee(&s.def);
            melee.Add(bot.Floats[BotFloat::ThinkDelay]);
            fight.ChangeRange(&s.def);
            range.Add(bot.Floats[BotFloat::ThinkDelay]);
        }
        ExpectCovers(melee, k.changeMelee, name + ": knife drawn");
        ExpectCovers(range, k.changeRange, name + ": gun taken back");

        // Guns allowed, the gun in hand, nothing ordered and fire at will off: the decision is to wait.
        bot.Boolean[BotBool::FireAtWill] = false;
        bot.Boolean[BotBool::GunMode] = true;
        Spread idle;
        for (int i = 0; i < kDraws; ++i) {
            bot.Floats[BotFloat::ThinkDelay] = 0;
            fight.FireControl(&s.def);
            idle.Add(bot.Floats[BotFloat::ThinkDelay]);
        }
        ExpectCovers(idle, k.idle, name + ": idle");
    }
}

namespace {

// What an assault rifle adds to its action cycle after a shot: the single-shot
// pause at its single-shot distance, and the burst pause at the near end of its
// burst class, after the shot that completes a burst.
struct RiflePauses {
    BotType kind;
    float cycle;                 // ThinkDelay after a shot that adds nothing
    float singleShotDistance, fullAutoDistance;
    Range singleShotPause, burstPause;
};

// clang-format off
constexpr Range kAKSingle{0.3f, 0.6f}, kAKBurst{0.1f, 0.2f}, kM16Single{0.3f, 0.5f}, kM16Burst{0.1f, 0.3f};
const RiflePauses kRifles[] = {
    //                 cycle   single  full-auto  single pause  burst pause
    {BotType::AKM,     0.095f, 50,     20,        kAKSingle,    kAKBurst},
    {BotType::AKMGL,   0.095f, 50,     20,        kAKSingle,    kAKBurst},
    {BotType::AK12,    0.085f, 60,     25,        kAKSingle,    kAKBurst},
    {BotType::AK12GL,  0.085f, 60,     25,        kAKSingle,    kAKBurst},
    {BotType::AK105,   0.092f, 40,     20,        kAKSingle,    kAKBurst},
    {BotType::ASVAL,   0.066f, 40,     15,        kAKSingle,    {0.2f, 0.3f}},
    {BotType::M16,     0.075f, 50,     15,        kM16Single,   kM16Burst},
    {BotType::M4,      0.075f, 40,     15,        kM16Single,   kM16Burst},
    {BotType::M4GL,    0.075f, 40,     15,        kM16Single,   kM16Burst},
    {BotType::M16PSA,  0.075f, 50,     15,        kM16Single,   kM16Burst},
    {BotType::MK18,    0.075f, 40,     15,        kM16Single,   kM16Burst},
    {BotType::MK16,    0.09f,  55,     15,        kM16Single,   kM16Burst},
    {BotType::MK16GL,  0.09f,  55,     15,        kM16Single,   kM16Burst},
};
// clang-format on

}  // namespace

TEST(KindDrawRanges, AssaultRiflesPauseAfterSingleShotsAndBurstsWithinTheKindsOwnRanges) {
    constexpr float kEps = 1e-4f;
    for (const RiflePauses& k : kRifles) {
        const std::string name(units::KindName(k.kind));
        Stand s(k.kind);
        BotBase& bot = s.shooter;
        combat::BotFight& fight = s.Fight();
        auto shoot = [&] {
            bot.Ints[units::BotInt::RoundsLoaded] = 10;
            bot.Floats[BotFloat::ThinkDelay] = 0;
            fight.Attack(&s.def);
            return bot.Floats[BotFloat::ThinkDelay] - k.cycle;
        };

        s.TargetAt(k.singleShotDistance);
        Spread single;
        for (int i = 0; i < kDraws; ++i) single.Add(shoot());
        ExpectCovers(single, k.singleShotPause, name + ": single-shot pause");

        s.TargetAt(k.fullAutoDistance);
        bot.Ints[units::BotInt::BurstCount] = 0;
        Spread burst;
        int pauses = 0;
        for (int shot = 0; shot < 20 * kDraws && pauses < kDraws; ++shot) {
            const float added = shoot();
            if (added < kEps) continue;
            EXPECT_EQ(bot.Ints[units::BotInt::BurstCount], 0) << name << ": a pause ends the burst";
            burst.Add(added);
            ++pauses;
        }
        EXPECT_EQ(pauses, kDraws) << name << ": bursts end";
        ExpectCovers(burst, k.burstPause, name + ": burst pause");
    }
}

// The countdown leaves ThinkDelay a little below zero when the unit acts; a
// shot's action cycle replaces that remainder instead of adding to it.
TEST(KindDrawRanges, AShotsActionCycleReplacesTheDelayLeftOver) {
    const std::pair<BotType, float> kinds[] = {
        {BotType::MP5, 0.075f}, {BotType::P90, 0.066f}, {BotType::AKM, 0.095f}, {BotType::ASVAL, 0.066f}};
    for (auto [kind, cycle] : kinds) {
        Stand s(kind);
        s.TargetAt(5);  // continuous fire: nothing is added to the cycle
        BotBase& bot = s.shooter;
        bot.Ints[units::BotInt::RoundsLoaded] = 10;
        bot.Floats[BotFloat::ThinkDelay] = -0.012f;
        s.Fight().Attack(&s.def);
        EXPECT_FLOAT_EQ(bot.Floats[BotFloat::ThinkDelay], cycle) << units::KindName(kind);
    }
}
