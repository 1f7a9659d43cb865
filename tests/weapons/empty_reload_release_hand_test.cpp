// The rifles whose bolt release after an empty reload takes a HandChoice draw it
// afresh at every hand-over: over a few seeds the release starts from either
// hand, each time once, and the rifle ends full and unlocked.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/combat_test_world.h"

using namespace combat_tests;
using combat::BotFight;

namespace {

struct Rifle {
    BotType kind;
    engine::Sequence (BotFight::*reload)(int, float);
    int magazine;
};

// The launcher twins play their rifle's reload.
const Rifle kRifles[] = {
    {BotType::M16, &BotFight::M16Reload, 30},       {BotType::M16PSA, &BotFight::M16PSAReload, 30},
    {BotType::MK18, &BotFight::MK18Reload, 30},     {BotType::M4, &BotFight::M4Reload, 30},
    {BotType::M4GL, &BotFight::M4Reload, 30},       {BotType::MK16, &BotFight::MK16Reload, 30},
    {BotType::MK16GL, &BotFight::MK16Reload, 30},   {BotType::MK17, &BotFight::MK17Reload, 20},
    {BotType::M17, &BotFight::M17Reload, 20},
};

constexpr int kSeeds = 8;

}  // namespace

TEST(EmptyReloadReleaseHand, EachEmptyReloadDrawsTheReleasingHandAfresh) {
    for (const Rifle& r : kRifles) {
        const std::string kind(units::KindName(r.kind));
        int handZero = 0, handOne = 0;
        for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
            const std::string what = kind + " seed " + std::to_string(seed);
            CombatWorld world(seed);
            BotBase& bot = world.Ready(BotFaction::GUR, r.kind);
            BotFight& fight = CombatWorld::Fight(bot);
            bot.Ints[BotInt::RoundsLoaded] = 0;
            bot.Boolean[BotBool::WeaponBusy] = true;
            fight.StartSequence((fight.*r.reload)(0, 0.5f));
            for (int frame = 0; frame < 8 * 60 && bot.Boolean[BotBool::WeaponBusy]; ++frame) world.Frames(1);
            ASSERT_FALSE(bot.Boolean[BotBool::WeaponBusy]) << what;
            EXPECT_EQ(bot.Ints[BotInt::RoundsLoaded], r.magazine) << what;
            nlohmann::json log;
            fight.Dump(log);
            const int zero = log["Lists"].value("Recharge", 0), one = log["Lists"].value("RechargeType2", 0);
            EXPECT_EQ(zero + one, 1) << what << ": one bolt release";
            handZero += zero;
            handOne += one;
        }
        EXPECT_GT(handZero, 0) << kind << ": HandChoice 0 comes up";
        EXPECT_GT(handOne, 0) << kind << ": HandChoice 1 comes up";
    }
}
