// The start step readies the AK family and the M12K with a hand drawn for each
// unit: over several units both hands work the charging handle.
#include <string>

#include <gtest/gtest.h>

#include "combat_test_world.h"
#include "support/hand_trace.h"

using namespace combat_tests;
using hand_trace::Trace;

// Readies a unit of six gun kinds under eight seeds and tells from the recorded hand paths which
// hand worked the charging handle. Each seed gets a fresh CombatWorld, stepped a frame at a time
// while both hands' local positions go into a Trace. The trace is then asked whether HandA and
// HandB visited their points, and the answers are tallied per kind.
TEST(ReadyHandChoice, EachUnitReadiesWithAHandOfItsOwnDraw) {
    struct Case {
        BotType kind;
        float rackAx, rackAz, rackBx, rackBz;  // a point only the racking hand reaches
    };
    const Case cases[] = {
        {BotType::AKM, -0.18f, -0.07f, -0.17f, -0.05f},   {BotType::AKMGL, -0.18f, -0.07f, -0.17f, -0.05f},
        {BotType::AK12, -0.18f, -0.09f, -0.17f, -0.06f},  {BotType::AK12GL, -0.18f, -0.09f, -0.17f, -0.06f},
        {BotType::AK105, -0.12f, -0.12f, -0.1f, -0.08f},  {BotType::M12K, -0.09f, -0.01f, -0.14f, 0.55f},
    };
    for (const Case& c : cases) {
        const std::string what(units::KindName(c.kind));
        int byA = 0, byB = 0;
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            CombatWorld world(seed);
            BotBase& bot = world.Spawn(BotFaction::APR, c.kind);
            Trace t;
            // The positions are stored before the busy flag is tested, so the last frame of the
            // readying is in the trace too. A unit still busy after 300 frames fails the assert
            // below.
            for (int frame = 0; frame < 300; ++frame) {
                world.Frames(1);
                t.a.push_back(bot.Objects[BotObject::HandA]->GetTransform().LocalPosition());
                t.b.push_back(bot.Objects[BotObject::HandB]->GetTransform().LocalPosition());
                if (!bot.Boolean[BotBool::WeaponBusy]) break;
            }
            ASSERT_FALSE(bot.Boolean[BotBool::WeaponBusy]) << what << " seed " << seed << ": readied";
            const bool a = t.Visits(t.a, c.rackAx, c.rackAz), b = t.Visits(t.b, c.rackBx, c.rackBz);
            // On two bools this is an exclusive or: it fails when neither hand racks as well as
            // when both do.
            EXPECT_NE(a, b) << what << " seed " << seed << ": one hand racks";
            byA += a;
            byB += b;
        }
        EXPECT_GT(byA, 0) << what << ": HandA readies some units";
        EXPECT_GT(byB, 0) << what << ": HandB others";
    }
}
