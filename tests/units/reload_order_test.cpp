#include <gtest/gtest.h>

#include <fmt/core.h>

#include "unit_test_world.h"
#include "units/kind_groups.h"

using namespace unit_tests;
using namespace units;

// What the reload order leaves behind, by kind and rounds loaded: whether a
// routine started (WeaponBusy stays set until the routine ends) and whether
// the burst count was reset.
TEST(ReloadOrder, StartsTheWeaponsRoutineOrNothing) {
    struct Case {
        BotType type;
        int rounds;
        bool busy, burstReset;
    };
    const Case cases[] = {
        {BotType::M590, 8, true, false},    {BotType::M590, 9, false, false},
        {BotType::M590PSA, 8, true, false}, {BotType::M590PSA, 9, false, false},
        {BotType::M870, 4, true, false},    {BotType::M870, 5, false, false},
        {BotType::MR133, 6, true, false},   {BotType::MR133, 7, false, false},
        {BotType::M12K, 5, true, false},    {BotType::GL40, 0, false, false},
        {BotType::GL40PSA, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} with {} rounds", KindName(c.type), c.rounds));
        UnitTestWorld world;
        BotBase& bot = world.Spawn(BotFaction::GUR, c.type);
        world.Frames(1);
        bot.Ints[BotInt::RoundsLoaded] = c.rounds;
        bot.Ints[BotInt::BurstCount] = 3;
        bot.BotReload();
        EXPECT_EQ(bot.Boolean[BotBool::WeaponBusy], c.busy);
        EXPECT_EQ(bot.Ints[BotInt::BurstCount], c.burstReset ? 0 : 3);
    }
    // Every magazine and bolt weapon starts its reload and resets the burst.
    for (int t = Index(BotType::MP5); t < BotBase::kTypeCount; ++t) {
        const auto type = static_cast<BotType>(t);
        if (IsGunless(type) || type == BotType::GL40 || type == BotType::GL40PSA) continue;
        SCOPED_TRACE(KindName(type));
        UnitTestWorld world;
        BotBase& bot = world.Spawn(BotFaction::APR, type);
        world.Frames(1);
        bot.Ints[BotInt::BurstCount] = 3;
        bot.BotReload();
        EXPECT_TRUE(bot.Boolean[BotBool::WeaponBusy]);
        EXPECT_EQ(bot.Ints[BotInt::BurstCount], 0);
    }
}
