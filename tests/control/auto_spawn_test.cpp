// Automatic waves: per-faction timers gated by the switches, the pause, the
// allowed flag and the count limit; waves of the full count at area or
// custom points; the flags a wave unit starts with.
#include <gtest/gtest.h>

#include "control/wave_draw.h"
#include "control_test_world.h"
#include "engine/random.h"

namespace {

using namespace control_tests;
using units::BotFaction;
namespace S = control::AutoSpawnSlot;
namespace DataInt = units::DataInt;

// A world whose waves can run: the base world starts with the automatic waves off, so the
// constructor switches them on. The accessors return references into the components' own arrays,
// so a test can read a value or force it, for instance set a countdown to zero to make a wave due.
// Index 0 is GUR, 1 APR, 2 PSA and 3 ZOMBIE.
struct WaveWorld : ControlWorld {
    WaveWorld() { waves->TheBoolean[S::AutoSpawnOn] = true; }
    float& Countdown(int f) { return waves->TheFloats[S::WaveCountdown + f]; }
    int& Alive(int f) { return data->TheInts[DataInt::AliveCount + f]; }
    int CountOf(BotFaction f) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (BotBase* b : Units()) n += b->Faction == f;
        return n;
    }
};

// Uses the plain ControlWorld, because WaveWorld would already have turned the switch on.
TEST(AutoSpawn, StartValues) {
    ControlWorld w;
    const auto& b = w.waves->TheBoolean;
    EXPECT_FALSE(b[S::AutoSpawnOn]);
    for (int f = 0; f < 4; ++f) {
        EXPECT_TRUE(b[S::FactionAllowed + f]);
        EXPECT_EQ(w.waves->TheFloats[S::WaveCountdown + f], 10.0f);
        EXPECT_EQ(w.waves->TheFloats[S::SpawnInterval + f], 10.0f);
        EXPECT_EQ(w.waves->TheInts[S::CountLimit + f], 20);
    }
    EXPECT_TRUE(b[S::LeftAreaOn] && b[S::RightAreaOn]);
    EXPECT_FALSE(b[S::CustomPointMode] || b[S::MultAdd] || b[S::WavesFrozen]);
    // Units per wave in faction order. Later tests rely on these defaults: 4 GUR, 8 APR, 2 PSA and
    // 4 ZOMBIE, 18 together.
    const int counts[] = {4, 8, 2, 4};
    for (int f = 0; f < 4; ++f) EXPECT_EQ(w.waves->TheInts[S::SpawnCount + f], counts[f]) << f;
    EXPECT_EQ(w.waves->TheInts[35], 9);
    EXPECT_EQ(w.waves->TheFloats[S::AreaMinX], 1786.0f);
    EXPECT_EQ(w.waves->TheFloats[S::AreaMaxX], 2220.0f);
    EXPECT_EQ(w.waves->TheFloats[S::AreaMinZ], 880.0f);
    EXPECT_EQ(w.waves->TheFloats[S::AreaMaxZ], 1124.0f);
    // The border splits the x range: the left area runs from 1786 to 2005, the right one from 2005
    // to 2220.
    EXPECT_EQ(w.waves->TheFloats[S::AreaBorderX], 2005.0f);
}

// Sixty frames make one second, so a running countdown drops from 10 to 9. A blocked one must keep
// its value rather than restart, which is why the timers later continue from 9 down to 8.
TEST(AutoSpawn, TimersHoldWhileOffPausedNotAllowedOrAtTheLimit) {
    WaveWorld w;
    w.Frames(60);
    for (int f = 0; f < 4; ++f) EXPECT_NEAR(w.Countdown(f), 9.0f, 1e-3) << f;

    w.waves->TheBoolean[S::AutoSpawnOn] = false;
    w.Frames(30);
    EXPECT_NEAR(w.Countdown(0), 9.0f, 1e-3);
    w.waves->TheBoolean[S::AutoSpawnOn] = true;
    w.waves->TheBoolean[S::WavesFrozen] = true;
    w.Frames(30);
    EXPECT_NEAR(w.Countdown(0), 9.0f, 1e-3);
    w.waves->TheBoolean[S::WavesFrozen] = false;

    w.waves->TheBoolean[S::FactionAllowed + 1] = false;  // APR
    // The limit is reached at equality: 20 alive against a limit of 20 stops the timer.
    w.Alive(2) = 20;                                      // PSA at its limit
    w.Frames(60);
    EXPECT_NEAR(w.Countdown(0), 8.0f, 1e-3);
    EXPECT_NEAR(w.Countdown(1), 9.0f, 1e-3);
    EXPECT_NEAR(w.Countdown(2), 9.0f, 1e-3);
    EXPECT_NEAR(w.Countdown(3), 8.0f, 1e-3);
    EXPECT_TRUE(w.Units().empty());
}

// A wave that is due but blocked stays due: the countdown rests at exactly zero until the alive
// count is below the limit. With 19 of 20 alive, the next frame creates the wave and resets the
// timer.
TEST(AutoSpawn, DueWaveAtTheLimitStartsOnceTheCountFalls) {
    WaveWorld w;
    w.Alive(3) = 20;
    w.Countdown(3) = 0.0f;
    w.Frames(5);
    EXPECT_EQ(w.CountOf(BotFaction::ZOMBIE), 0);
    EXPECT_EQ(w.Countdown(3), 0.0f);
    w.Alive(3) = 19;
    w.Frames(1);
    EXPECT_EQ(w.CountOf(BotFaction::ZOMBIE), 4);
    EXPECT_EQ(w.Countdown(3), 10.0f);
}

// The limit is checked before a wave starts, not for its single units. One free place (19 of 20)
// is enough for the whole wave of 100, so the count ends at 19 + 100 = 119.
TEST(AutoSpawn, WaveCreatesItsFullCountPastTheLimit) {
    WaveWorld w;
    w.Alive(1) = 19;
    w.waves->TheInts[S::SpawnCount + 1] = 100;
    w.Countdown(1) = 0.0f;
    w.Frames(1);
    EXPECT_EQ(w.CountOf(BotFaction::APR), 100);
    w.Frames(1);  // the new units count themselves when they start
    EXPECT_EQ(w.Alive(1), 119);
}

TEST(AutoSpawn, BothAreasOffHoldDueWavesAlsoInCustomPointMode) {
    WaveWorld w;
    w.waves->TheBoolean[S::CustomPointMode] = true;
    w.waves->TheBoolean[S::PointSet + 0] = true;
    w.waves->TheCustomPositions[0] = {1.0f, 0.0f, 2.0f};
    w.waves->TheBoolean[S::LeftAreaOn] = false;
    w.waves->TheBoolean[S::RightAreaOn] = false;
    // Eleven seconds outlast the ten second countdowns, so a timer that kept running would show
    // about -1 here. The expected value is exactly zero.
    w.Frames(11 * 60);
    for (int f = 0; f < 4; ++f) EXPECT_EQ(w.Countdown(f), 0.0f);
    EXPECT_TRUE(w.Units().empty());
    // One area switched on is enough to release the waves, even for GUR, which stands on its
    // custom point and not in that area. The other factions have no point set and take area
    // positions.
    w.waves->TheBoolean[S::RightAreaOn] = true;
    w.Frames(1);
    EXPECT_EQ(w.Units().size(), 4u + 8u + 2u + 4u);
    for (BotBase* b : w.Units())
        if (b->Faction == BotFaction::GUR) {
            EXPECT_EQ(b->GetTransform().Position(), glm::vec3(1.0f, 0.0f, 2.0f));
        }
}

// Checks that waves due in the same frame are created one after another, GUR first and ZOMBIE
// last. Neighbours of the same faction fold into one entry, so mixed waves would give a list
// longer than four.
TEST(AutoSpawn, FactionsDueTogetherSpawnInOrder) {
    WaveWorld w;
    for (int f = 0; f < 4; ++f) w.Countdown(f) = 0.0f;  // the instant wave
    w.Frames(1);
    std::vector<BotFaction> order;
    for (BotBase* b : w.Units())
        if (order.empty() || order.back() != b->Faction) order.push_back(b->Faction);
    EXPECT_EQ(order, (std::vector<BotFaction>{BotFaction::GUR, BotFaction::APR, BotFaction::PSA, BotFaction::ZOMBIE}));
}

// With one area on, the border replaces the outer x bound on the other side. The left area alone
// also starts its z range at 890 instead of 880, so the low z bound depends on both switches.
TEST(AutoSpawn, AreaPointsStayInsideTheirArea) {
    const struct {
        bool left, right;
        float minX, maxX, minZ;
    } cases[] = {
        {true, true, 1786.0f, 2220.0f, 880.0f},
        {true, false, 1786.0f, 2005.0f, 890.0f},
        {false, true, 2005.0f, 2220.0f, 880.0f},
    };
    for (const auto& c : cases) {
        WaveWorld w;
        w.waves->TheBoolean[S::LeftAreaOn] = c.left;
        w.waves->TheBoolean[S::RightAreaOn] = c.right;
        float lowZ = 1e9f;
        // The index runs through the four factions, since the area bounds must hold whichever
        // faction asks.
        for (int i = 0; i < 2000; ++i) {
            const glm::vec3 p = w.waves->GetRandomPosition(i % 4);
            ASSERT_GE(p.x, c.minX);
            ASSERT_LE(p.x, c.maxX);
            ASSERT_GE(p.z, c.minZ);
            ASSERT_LE(p.z, 1124.0f);
            ASSERT_EQ(p.y, 0.0f);
            lowZ = std::min(lowZ, p.z);
        }
        // With 2000 draws over a range of about 240, a lowest z more than 2 above the bound is
        // practically impossible. This catches a range that is too narrow, which the bound checks
        // above would let pass.
        EXPECT_LT(lowZ, c.minZ + 2.0f);  // the full z range is in use
    }
}

// Points are stored four to a faction, at index 4 * faction + point. For PSA, faction 2, the
// second point is 9 and the fourth is 11.
TEST(AutoSpawn, CustomPointsOfTheFactionOrTheAreas) {
    WaveWorld w;
    w.waves->TheBoolean[S::CustomPointMode] = true;
    const glm::vec3 a{10.0f, 0.0f, 20.0f}, b{-5.0f, 0.0f, 7.5f};
    w.waves->TheBoolean[S::PointSet + 4 * 2 + 1] = true;  // PSA point 2
    w.waves->TheCustomPositions[4 * 2 + 1] = a;
    // With a single point set, the draw has no other choice, so repeated calls must return it.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(w.waves->GetRandomPosition(2), a);
    w.waves->TheBoolean[S::PointSet + 4 * 2 + 3] = true;  // PSA point 4
    w.waves->TheCustomPositions[4 * 2 + 3] = b;
    int atA = 0;
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 p = w.waves->GetRandomPosition(2);
        ASSERT_TRUE(p == a || p == b);
        atA += p == a;
    }
    // An even choice gives about 100 hits in 200 draws with a deviation near 7, so the limits of
    // 60 and 140 leave more than five deviations on either side.
    EXPECT_GT(atA, 60);
    EXPECT_LT(atA, 140);
    // GUR has no set point: the areas.
    EXPECT_GE(w.waves->GetRandomPosition(0).x, 1786.0f);
    // The call takes two indices for one point: point 9 gives 19 and 9. Once both points are
    // cleared, PSA falls back to the areas, and the stored position is zeroed as well.
    w.waves->ClearCustomPosition(4 * 2 + 1 + 10, 4 * 2 + 1);
    w.waves->ClearCustomPosition(4 * 2 + 3 + 10, 4 * 2 + 3);
    EXPECT_GE(w.waves->GetRandomPosition(2).x, 1786.0f);
    EXPECT_EQ(w.waves->TheCustomPositions[4 * 2 + 1], glm::vec3(0.0f));

    // With the mode off a set point waits: the areas are used until the mode is on again.
    w.waves->TheBoolean[S::PointSet + 4 * 2 + 1] = true;
    w.waves->TheCustomPositions[4 * 2 + 1] = a;
    w.waves->TheBoolean[S::CustomPointMode] = false;
    // The set point has x = 10, far below the areas' lowest x of 1786, so this one comparison
    // tells the two sources apart.
    EXPECT_GE(w.waves->GetRandomPosition(2).x, 1786.0f);
    w.waves->TheBoolean[S::CustomPointMode] = true;
    EXPECT_EQ(w.waves->GetRandomPosition(2), a);
}

// A wave takes its positions from its own faction's points.
TEST(AutoSpawn, AWaveStandsOnItsOwnFactionsPoint) {
    WaveWorld w;
    w.waves->TheBoolean[S::CustomPointMode] = true;
    const glm::vec3 gur{10.0f, 0.0f, 20.0f}, apr{-5.0f, 0.0f, 7.5f};
    w.waves->TheBoolean[S::PointSet + 0] = true;
    w.waves->TheCustomPositions[0] = gur;
    w.waves->TheBoolean[S::PointSet + 4 * 1 + 2] = true;  // APR point 3
    w.waves->TheCustomPositions[4 * 1 + 2] = apr;
    // APR alone is due; GUR's point is set as a decoy that the wave must not pick up.
    w.Countdown(1) = 0.0f;
    w.Frames(1);
    // Stops the test if the wave did not appear, as the loop below would pass on an empty list.
    ASSERT_EQ(w.CountOf(BotFaction::APR), 8);
    for (BotBase* b : w.Units()) {
        const glm::vec3 p = b->GetTransform().Position();
        EXPECT_EQ(glm::vec2(p.x, p.z), glm::vec2(apr.x, apr.z));
    }
}

TEST(AutoSpawn, WaveUnitsMayMovePatrolAndArmedOnesFire) {
    WaveWorld w;
    // The defaults for units placed by hand do not apply.
    w.data->TheBoolean[units::DataBool::NewBotMove] = false;
    w.data->TheBoolean[units::DataBool::NewBotPatrol] = false;
    w.data->TheBoolean[units::DataBool::NewBotAttack] = false;
    // Templates that forbid all three: the wave grants them.
    for (engine::TemplateRef& t : w.waves->TheBots) {
        if (!t) continue;
        // The copy is needed because t is replaced on the next line. A builder that referred to t
        // itself would end up calling itself.
        const engine::TemplateRef original = t;
        t = engine::MakeTemplate(original->name, [original](engine::GameObject& root) {
            // Must run first: it builds the unit, including the BotBase that the next line looks
            // up.
            original->build(root);
            auto& b = root.GetComponent<BotBase>()->Boolean;
            b[BotBool::MoveAllowed] = false;
            b[BotBool::PatrolAllowed] = false;
            b[BotBool::FireAtWill] = false;
        });
    }
    w.waves->TheInts[S::SpawnCount + 0] = 40;
    w.waves->TheInts[S::SpawnCount + 3] = 10;
    w.Countdown(0) = 0.0f;
    w.Countdown(3) = 0.0f;
    w.Frames(1);
    int armed = 0, gunless = 0;
    for (BotBase* b : w.Units()) {
        EXPECT_TRUE(b->Boolean[BotBool::MoveAllowed]);
        EXPECT_TRUE(b->Boolean[BotBool::PatrolAllowed]);
        if (b->Boolean[BotBool::HasGun]) {
            ++armed;
            EXPECT_TRUE(b->Boolean[BotBool::FireAtWill]);
        } else {
            ++gunless;
        }
    }
    EXPECT_GT(armed, 0);
    // At most ten of the gunless units are zombies, so more than ten proves that GUR's wave also
    // held some.
    EXPECT_GT(gunless, 10);
}

// Knife fighters whose template lets them fire at will, shield bearers whose
// template does not: a wave leaves both as their templates made them.
TEST(AutoSpawn, GunlessWaveUnitsKeepTheirTemplatesFirePermission) {
    WaveWorld w;
    // Slot 4 is left alone, so GUR still has a group to draw from. Zeroing it too would end the
    // wave without units, as the next test shows.
    for (int slot : {15, 19, 24, 26, 34, 37}) w.waves->TheInts[slot] = 0;  // GUR: Melee and Shield only
    const engine::TemplateRef knife = w.waves->TheBots[0];
    ASSERT_TRUE(knife);
    w.waves->TheBots[0] = engine::MakeTemplate(knife->name, [knife](engine::GameObject& root) {
        knife->build(root);
        root.GetComponent<BotBase>()->Boolean[BotBool::FireAtWill] = true;
    });
    w.waves->TheInts[S::SpawnCount + 0] = 30;
    w.Countdown(0) = 0.0f;
    w.Frames(1);
    int knives = 0, shields = 0;
    for (BotBase* b : w.Units()) {
        ASSERT_FALSE(b->Boolean[BotBool::HasGun]);
        const bool knifeFighter = b->Type == units::BotType::MELEE;
        (knifeFighter ? knives : shields) += 1;
        EXPECT_EQ(bool(b->Boolean[BotBool::FireAtWill]), knifeFighter) << units::KindName(b->Type);
    }
    // Both kinds must turn up among the 30 units, or one half of the check in the loop was not
    // exercised.
    EXPECT_GT(knives, 0);
    EXPECT_GT(shields, 0);
}

// A faction without a drawable group still uses up its wave: the timer goes back to 10 instead of
// trying again in the next frame. PSA, due at the same time, is not held up.
TEST(AutoSpawn, AllGroupWeightsZeroEndsTheWaveAndRestartsTheTimer) {
    WaveWorld w;
    for (int slot : {4, 15, 19, 24, 26, 34, 37}) w.waves->TheInts[slot] = 0;
    w.Countdown(0) = 0.0f;
    w.Countdown(2) = 0.0f;
    w.Frames(1);
    EXPECT_EQ(w.CountOf(BotFaction::GUR), 0);
    EXPECT_EQ(w.CountOf(BotFaction::PSA), 2);
    EXPECT_EQ(w.Countdown(0), 10.0f);
}

TEST(AutoSpawn, ADueWaveRestartsItsTimerFromItsOwnInterval) {
    WaveWorld w;
    const float intervals[] = {3.0f, 4.5f, 7.0f, 12.0f};
    for (int f = 0; f < 4; ++f) {
        w.waves->TheFloats[S::SpawnInterval + f] = intervals[f];
        w.Countdown(f) = 0.0f;
    }
    w.Frames(1);
    // The values match exactly because the frame that starts the wave does not also count down the
    // new interval.
    for (int f = 0; f < 4; ++f) EXPECT_EQ(w.Countdown(f), intervals[f]) << f;
    // A changed interval waits for the next reset; the running count keeps its value.
    w.waves->TheFloats[S::SpawnInterval + 0] = 20.0f;
    w.Frames(1);
    EXPECT_NEAR(w.Countdown(0), 3.0f - kFrame, 1e-4f);
}

TEST(AutoSpawn, ATimerThatRunsOutStartsItsWaveInTheSameFrame) {
    WaveWorld w;
    // Half a frame is left, so the countdown passes zero during this frame. The overshoot is not
    // carried over: the timer restarts at the full 10.
    w.Countdown(2) = 0.5f * kFrame;
    w.Frames(1);
    EXPECT_EQ(w.CountOf(BotFaction::PSA), 2);
    EXPECT_EQ(w.Countdown(2), 10.0f);
    EXPECT_EQ(w.CountOf(BotFaction::GUR) + w.CountOf(BotFaction::APR) + w.CountOf(BotFaction::ZOMBIE), 0);
}

// The first unit that draws no group ends the wave: a longer wave draws no more,
// so the next faction's wave is the same whatever the first one's count.
TEST(AutoSpawn, AWaveWithoutAGroupEndsAtItsFirstUnit) {
    std::vector<glm::vec3> psa[2];
    for (int run = 0; run < 2; ++run) {
        WaveWorld w;
        for (int slot : {4, 15, 19, 24, 26, 34, 37}) w.waves->TheInts[slot] = 0;  // GUR: no group
        // Both runs rely on a new world starting with the same random state. If the empty wave
        // went on drawing for its 50 units, PSA's positions would shift between the runs.
        w.waves->TheInts[S::SpawnCount + 0] = run == 0 ? 1 : 50;
        w.Countdown(0) = 0.0f;
        w.Countdown(2) = 0.0f;
        w.Frames(1);
        EXPECT_EQ(w.CountOf(BotFaction::GUR), 0);
        for (BotBase* b : w.Units()) psa[run].push_back(b->GetTransform().Position());
    }
    // Guards the comparison, which two empty lists would also pass.
    ASSERT_EQ(psa[0].size(), 2u);
    EXPECT_EQ(psa[0], psa[1]);
}

// One unit's draws, in order: its x, its z, then its kind.
TEST(AutoSpawn, AUnitDrawsItsPositionBeforeItsKind) {
    for (uint64_t seed : {3u, 8u, 21u}) {
        WaveWorld w;
        w.waves->TheInts[S::SpawnCount + 1] = 1;
        w.waves->TheFloats[S::AreaMinX] = -40.0f;
        w.waves->TheFloats[S::AreaMaxX] = 40.0f;
        w.waves->TheFloats[S::AreaMinZ] = -20.0f;
        w.waves->TheFloats[S::AreaMaxZ] = 0.0f;
        // A second generator with the same seed repeats the expected draws outside the scene. Any
        // extra draw or changed order in the spawn code would give another position or kind.
        engine::Random mirror(seed);
        const float x = mirror.Range(-40.0f, 40.0f);
        const float z = mirror.Range(-20.0f, 0.0f);
        const int slot = control::DrawWaveSlot(BotFaction::APR, w.waves->TheInts, mirror);
        // Seeded just before the direct spawn call, with no frame in between that could use up
        // draws.
        w.scene.Rng().Seed(seed);
        w.waves->SpawnAPR();
        ASSERT_EQ(w.Units().size(), 1u) << seed;
        const BotBase& unit = *w.Units()[0];
        EXPECT_NEAR(unit.GetTransform().Position().x, x, 1e-3f) << seed;
        EXPECT_NEAR(unit.GetTransform().Position().z, z, 1e-3f) << seed;
        EXPECT_EQ(unit.Object().Name(), w.waves->TheBots[slot]->name) << seed;
    }
}

}  // namespace
