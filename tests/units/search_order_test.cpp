// The search order for all units: one search at once over 500 units that
// walls do not stop.
#include <gtest/gtest.h>

#include "unit_test_world.h"

using namespace unit_tests;
using namespace units;

TEST(SearchOrder, ReachesFiveHundredUnitsThroughWalls) {
    struct Case {
        float distance;
        bool found;
    };
    for (Case c : {Case{450.0f, true}, Case{510.0f, false}}) {
        SCOPED_TRACE(c.distance);
        UnitTestWorld w;
        BotBase& gur = w.Solid(BotFaction::GUR, BotType::M4, {0, 0, 0});
        BotBase& apr = w.Solid(BotFaction::APR, BotType::AKM, {c.distance, 0, 0});
        w.Wall({20, 0, 0}, {1, 10});
        w.Frames(1);
        gur.InstantSearch();
        EXPECT_EQ(gur.Boolean[BotBool::HasTarget], c.found);
        EXPECT_EQ(gur.Objects[BotObject::TargetObject].Is(&apr.Object()), c.found);
    }
}
