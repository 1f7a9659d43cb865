// Who fights whom, for every setting of the six switches: the search's view
// (who takes whom as a target) and the projectiles' view (who passes through whom).
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "unit_test_world.h"
#include "units/data_slots.h"
#include "units/hostility.h"

using namespace unit_tests;
using namespace units;

namespace {

// A cell is a fixed answer or the switch slot it follows.
constexpr int kNo = -1;
constexpr int kYes = -2;

// Searcher (rows) takes candidate (columns) as a target: GUR, APR, PSA, ZOMBIE.
constexpr int kHostile[4][4] = {
    {kNo, DataBool::GURHostileToAPR, DataBool::GURHostileToPSA, kYes},
    {DataBool::APRHostileToGUR, kNo, DataBool::APRHostileToPSA, kYes},
    {DataBool::PSAHostileToGUR, DataBool::PSAHostileToAPR, kNo, kYes},
    {kYes, kYes, kYes, kNo},
};
// Target (rows) is a friend of the shooter (columns): a switch cell reads
// "friend unless the switch is on".
constexpr int kFriend[4][4] = {
    {kYes, DataBool::APRHostileToGUR, DataBool::PSAHostileToGUR, kNo},
    {DataBool::GURHostileToAPR, kYes, DataBool::PSAHostileToAPR, kNo},
    {DataBool::GURHostileToPSA, DataBool::APRHostileToPSA, kYes, kNo},
    {kNo, kNo, kNo, kNo},
};

bool Read(int cell, const std::vector<bool>& switches, bool onMeans) {
    if (cell == kYes) return true;
    if (cell == kNo) return false;
    return switches[cell] == onMeans;
}

}  // namespace

TEST(Hostility, EveryPairOfFactionsUnderEverySettingOfTheSwitches) {
    UnitTestWorld world;
    std::vector<bool>& switches = world.data->TheBoolean;
    for (int setting = 0; setting < 64; ++setting) {
        for (int s = 0; s < 6; ++s) switches[s] = (setting >> s) & 1;
        for (int a = 0; a < 4; ++a) {
            for (int b = 0; b < 4; ++b) {
                const auto fa = static_cast<BotFaction>(a), fb = static_cast<BotFaction>(b);
                const std::string what =
                    fmt::format("{} and {}, switches {:06b}", FactionName(fa), FactionName(fb), setting);
                EXPECT_EQ(IsHostile(*world.data, fa, fb), Read(kHostile[a][b], switches, true)) << what;
                // shooter a, target b
                EXPECT_EQ(IsFriendOfShooter(*world.data, fa, fb), Read(kFriend[b][a], switches, false)) << what;
            }
        }
    }
}
