// The poses and the points HandB passes through in the shotguns' step lists, followed frame by
// frame on live units, in the order the rows set them: the pump pulled back and
// returned, the shell fetched and pushed into the tube, the M12K's magazine
// taken out, fetched and seated.
#include <algorithm>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "combat_test_world.h"
#include "support/pose_path.h"

using namespace combat_tests;
using combat::BotFight;
using namespace pose_checks;

TEST(ShotgunSequencePoses, EachListPassesThroughItsPointsInOrder) {
    struct Case {
        BotType kind;
        const char* list;
        StartList start;
        int rounds;  // loaded when the list starts
        PathPart part;
        std::vector<Point> points;
    };
    // clang-format off
    const Case cases[] = {
        {BotType::M590,  "Pump",      [](BotFight& f) { return f.M590Pump(); },      3, PathPart::HandB,
         {{0.55f, 0.12f}, {0.36f, 0.05f}, {0.55f, 0.12f}}},
        {BotType::M590,  "StartLoad", [](BotFight& f) { return f.M590StartLoad(); }, 3, PathPart::HandB,
         {{0.44f, -0.5f}, {0.17f, -0.13f}, {0.28f, 0}}},
        {BotType::MR133, "Pump",      [](BotFight& f) { return f.MR133Pump(); },     3, PathPart::HandB,
         {{0.68f, 0.23f}, {0.45f, 0.14f}}},
        {BotType::MR133, "StartLoad", [](BotFight& f) { return f.MR133StartLoad(); }, 3, PathPart::HandB,
         {{0.44f, -0.5f}, {0.2f, -0.14f}, {0.33f, -0.02f}}},
        {BotType::M12K,  "Reload",    [](BotFight& f) { return f.M12KReload(1, 0.5f); }, 2, PathPart::HandB,
         {{0.13f, -0.1f}, {0.22f, -0.15f}, {0.36f, -0.26f}, {0.34f, -0.06f}, {0.32f, -0.26f}, {0.43f, 0.14f}}},
        {BotType::M12K,  "RechargeType2", [](BotFight& f) { return f.M12KRechargeType2(); }, 5, PathPart::Weapon,
         {{0.16f, -0.24f, 20}, {0.05f, -0.2f, 0}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        ExpectReachedInOrder(ListPath(c.kind, c.start, 360, c.rounds), c.part, c.points,
                             fmt::format("{} {}", units::KindName(c.kind), c.list));
    }
}

// After the first shell goes into the open action of an empty pump gun, HandB is
// hidden for one step while it goes back to the pump.
TEST(ShotgunSequencePoses, AnEmptyPumpGunHidesHandBForOneStepAfterTheFirstShell) {
    CombatWorld world;
    BotBase& bot = world.Ready(BotFaction::GUR, BotType::M590);
    bot.Boolean[BotBool::WeaponBusy] = true;
    bot.Ints[BotInt::RoundsLoaded] = 0;
    BotFight& fight = CombatWorld::Fight(bot);
    fight.StartSequence(fight.M590Reload());
    const Path path = Follow(bot, 360, [&] { world.Frames(1); });
    const int b = static_cast<int>(PathPart::HandB);
    const auto hidden = std::find_if(path.begin(), path.end(), [&](const Stance& s) { return s.scale[b] == 0; });
    ASSERT_TRUE(hidden != path.end());
    EXPECT_TRUE(StandsAt(*hidden, PathPart::HandB, {0.55f, 0.06f}));
    const auto shown = std::find_if(hidden, path.end(), [&](const Stance& s) { return s.scale[b] != 0; });
    EXPECT_EQ(shown - hidden, 6) << "frames hidden";
}
