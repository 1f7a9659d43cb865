// Patrol walking: when a free unit's patrol timer runs out it walks to a point
// around itself or one of its faction's custom points, at a slow random pace or
// at full speed, and waits the faction's interval plus up to 3 s.
#include <set>

#include <gtest/gtest.h>

#include "control/patrol_system.h"
#include "unit_test_world.h"
#include "units/bot_patrol.h"

using namespace unit_tests;
using namespace units;

namespace {

struct PatrolWorld : UnitTestWorld {
    control::PatrolSystem* patrol = nullptr;

    explicit PatrolWorld(uint64_t seed = 7) : UnitTestWorld(seed) {
        engine::GameObject& o = scene.CreateObject(kPatrolSystemTag);
        o.SetTag(kPatrolSystemTag);
        patrol = &o.AddComponent<control::PatrolSystem>();
    }
    BotBase& Free(BotFaction f, BotType t, glm::vec3 at) {
        BotBase& b = Spawn(f, t, at);
        b.Boolean[BotBool::PatrolAllowed] = true;
        Frames(1);
        return b;
    }
    void SetPoint(int p, glm::vec3 at) {
        patrol->TheBoolean[PatrolSlot::PointSet + p] = true;
        patrol->TheCustomPoints[p] = at;
    }
    // Runs out the patrol timer and returns how many legs the unit was sent on.
    int Leg(BotBase& b) {
        const int before = Mover(b).destinations;
        b.Floats[BotFloat::PatrolTimer] = 0.0f;
        Frames(1);
        return Mover(b).destinations - before;
    }
};

TEST(PatrolWalk, DefaultLegStaysWithinTheRadiusAtASlowPace) {
    PatrolWorld w;
    EXPECT_EQ(w.patrol->TheFloats[PatrolSlot::PatrolInterval], 7.0f);
    EXPECT_EQ(w.patrol->TheFloats[PatrolSlot::PatrolRange + 3], 10.0f);
    BotBase& b = w.Free(BotFaction::GUR, BotType::MELEE, {5.0f, 0.0f, -4.0f});
    float shortestWait = 100.0f, longestWait = 0.0f, slowest = 100.0f, fastest = 0.0f;
    for (int leg = 0; leg < 60; ++leg) {
        ASSERT_EQ(w.Leg(b), 1);
        const MoverLog& m = UnitTestWorld::Mover(b);
        EXPECT_LE(std::abs(m.destination.x - 5.0f), 10.0f);
        EXPECT_LE(std::abs(m.destination.z + 4.0f), 10.0f);
        EXPECT_EQ(m.destination.y, 0.0f);
        EXPECT_GE(m.speed, 1.0f);
        EXPECT_LE(m.speed, 3.0f);
        const float next = b.Floats[BotFloat::PatrolTimer];
        EXPECT_GE(next, 7.0f - 1.0f / 60.0f);  // already counted down once
        EXPECT_LE(next, 10.0f);
        shortestWait = std::min(shortestWait, next);
        longestWait = std::max(longestWait, next);
        slowest = std::min(slowest, m.speed);
        fastest = std::max(fastest, m.speed);
    }
    // The draws spread over their whole ranges: the wait over 3 s, the pace from 1 to 3.
    EXPECT_LT(shortestWait, 7.5f);
    EXPECT_GT(longestWait, 9.5f);
    EXPECT_LT(slowest, 1.3f);
    EXPECT_GT(fastest, 2.7f);
}

// The same seed gives the same leg: the x offset, then the z offset, then the pace.
TEST(PatrolWalk, ALegDrawsItsXOffsetThenItsZOffsetThenItsPace) {
    PatrolWorld w;
    BotBase& b = w.Free(BotFaction::GUR, BotType::MELEE, {5.0f, 0.0f, -4.0f});
    w.scene.Rng().Seed(41);
    b.GetComponent<BotPatrol>()->CreateRandomMove(BotFaction::GUR);
    engine::Random r(41);
    const float dx = r.Range(-10.0f, 10.0f);
    const float dz = r.Range(-10.0f, 10.0f);
    const float pace = r.Range(1.0f, 3.0f);
    const MoverLog& m = UnitTestWorld::Mover(b);
    EXPECT_FLOAT_EQ(m.destination.x, 5.0f + dx);
    EXPECT_FLOAT_EQ(m.destination.z, -4.0f + dz);
    EXPECT_FLOAT_EQ(m.speed, pace);
}

TEST(PatrolWalk, FirstLegComesWhenTheCreationTimerRunsOut) {
    PatrolWorld w;
    BotBase& b = w.Spawn(BotFaction::PSA, BotType::MK18, {0.0f, 0.0f, 0.0f});
    b.Boolean[BotBool::PatrolAllowed] = true;
    w.Seconds(0.9f);
    EXPECT_EQ(UnitTestWorld::Mover(b).destinations, 0);
    w.Seconds(0.7f);  // the creation timer is 1 to 1.5 s
    EXPECT_EQ(UnitTestWorld::Mover(b).destinations, 1);
}

TEST(PatrolWalk, FullSpeedUsesTheUnitsMoveSpeed) {
    PatrolWorld w;
    w.patrol->TheBoolean[PatrolSlot::FullSpeedSwitch + 1] = true;
    BotBase& b = w.Free(BotFaction::APR, BotType::MELEE, {0.0f, 0.0f, 0.0f});
    ASSERT_EQ(w.Leg(b), 1);
    EXPECT_EQ(UnitTestWorld::Mover(b).speed, 10.0f);
    EXPECT_EQ(b.Floats[BotFloat::MoveSpeed], 10.0f);
}

TEST(PatrolWalk, FixedPointCentresOnASetPointOfTheFaction) {
    PatrolWorld w;
    const int f = Index(BotFaction::PSA);
    w.patrol->TheBoolean[PatrolSlot::FixedPointPatrol + f] = true;
    w.patrol->TheFloats[PatrolSlot::PatrolRange + f] = 1.0f;
    w.SetPoint(4 * f + 1, {40.0f, 0.0f, 40.0f});   // point 2
    w.SetPoint(4 * f + 3, {-40.0f, 0.0f, 40.0f});  // point 4
    w.SetPoint(4 * 0 + 0, {0.0f, 0.0f, -60.0f});   // another faction's point
    BotBase& b = w.Free(BotFaction::PSA, BotType::MK18, {30.0f, 0.0f, 30.0f});
    std::set<int> centres;
    for (int leg = 0; leg < 30; ++leg) {
        ASSERT_EQ(w.Leg(b), 1);
        const glm::vec3 d = UnitTestWorld::Mover(b).destination;
        ASSERT_LE(std::abs(d.z - 40.0f), 1.0f);
        ASSERT_LE(std::abs(std::abs(d.x) - 40.0f), 1.0f);
        centres.insert(d.x > 0.0f ? 2 : 4);
    }
    EXPECT_EQ(centres, (std::set<int>{2, 4}));

    w.patrol->TheBoolean[PatrolSlot::UseNearestPoint + f] = true;
    for (int leg = 0; leg < 10; ++leg) {
        ASSERT_EQ(w.Leg(b), 1);
        EXPECT_GT(UnitTestWorld::Mover(b).destination.x, 30.0f);  // point 2 is nearer
    }
}

// The nearest point is whichever set point lies nearest at the moment of the
// leg, not the first one set.
TEST(PatrolWalk, NearestPointIsTakenFromWhereTheUnitStandsAtEachLeg) {
    PatrolWorld w;
    const int f = Index(BotFaction::APR);
    w.patrol->TheBoolean[PatrolSlot::FixedPointPatrol + f] = true;
    w.patrol->TheBoolean[PatrolSlot::UseNearestPoint + f] = true;
    w.patrol->TheFloats[PatrolSlot::PatrolRange + f] = 1.0f;
    w.SetPoint(4 * f + 0, {-60.0f, 0.0f, 0.0f});  // point 1
    w.SetPoint(4 * f + 2, {0.0f, 0.0f, 0.0f});    // point 3
    w.SetPoint(4 * f + 3, {60.0f, 0.0f, 0.0f});   // point 4
    BotBase& b = w.Free(BotFaction::APR, BotType::AKM, {10.0f, 0.0f, 0.0f});

    const struct {
        float standX, centreX;
    } kLegs[] = {{10.0f, 0.0f}, {50.0f, 60.0f}, {-25.0f, 0.0f}, {-40.0f, -60.0f}};
    for (const auto& leg : kLegs) {
        b.GetTransform().SetPosition({leg.standX, 0.0f, 0.0f});
        ASSERT_EQ(w.Leg(b), 1);
        EXPECT_NEAR(UnitTestWorld::Mover(b).destination.x, leg.centreX, 1.0f) << "standing at x " << leg.standX;
    }
}

TEST(PatrolWalk, NearestPointTieGoesToTheLowerPointAndNoPointMeansOwnPosition) {
    PatrolWorld w;
    w.patrol->TheBoolean[PatrolSlot::FixedPointPatrol + 3] = true;
    w.patrol->TheBoolean[PatrolSlot::UseNearestPoint + 3] = true;
    w.patrol->TheFloats[PatrolSlot::PatrolRange + 3] = 1.0f;
    w.patrol->TheCustomPoints[12] = {40.0f, 0.0f, 40.0f};  // stored, but its flag is not set
    BotBase& b = w.Free(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {0.0f, 0.0f, 0.0f});
    ASSERT_EQ(w.Leg(b), 1);
    EXPECT_LE(glm::length(UnitTestWorld::Mover(b).destination), std::sqrt(2.0f));

    w.SetPoint(12 + 3, {-20.0f, 0.0f, 0.0f});
    w.SetPoint(12 + 2, {20.0f, 0.0f, 0.0f});
    for (int leg = 0; leg < 5; ++leg) {
        ASSERT_EQ(w.Leg(b), 1);
        EXPECT_GT(UnitTestWorld::Mover(b).destination.x, 18.0f);
    }
}

TEST(PatrolWalk, LegNearTheEdgeIsClampedIntoTheMapBounds) {
    PatrolWorld w;
    // Bounds unlike on the two axes, so that x is never held to a z edge or the other way round.
    const float minX = -40.0f, maxX = 60.0f, minZ = -90.0f, maxZ = 20.0f;
    float* bounds = &w.data->TheFloats[DataFloat::MapBounds];
    bounds[0] = minX;
    bounds[1] = maxX;
    bounds[2] = minZ;
    bounds[3] = maxZ;
    w.patrol->TheFloats[PatrolSlot::PatrolRange] = 100.0f;
    BotBase& b = w.Free(BotFaction::GUR, BotType::M4, {10.0f, 0.0f, -35.0f});
    int atMinX = 0, atMaxX = 0, atMinZ = 0, atMaxZ = 0;
    for (int leg = 0; leg < 40; ++leg) {
        ASSERT_EQ(w.Leg(b), 1);
        const glm::vec3 d = UnitTestWorld::Mover(b).destination;
        EXPECT_GE(d.x, minX);
        EXPECT_LE(d.x, maxX);
        EXPECT_GE(d.z, minZ);
        EXPECT_LE(d.z, maxZ);
        atMinX += d.x == minX;
        atMaxX += d.x == maxX;
        atMinZ += d.z == minZ;
        atMaxZ += d.z == maxZ;
    }
    EXPECT_GT(atMinX, 0);
    EXPECT_GT(atMaxX, 0);
    EXPECT_GT(atMinZ, 0);
    EXPECT_GT(atMaxZ, 0);
}

// The lower bounds are applied first, then the upper ones: with bounds that
// cross (each min above its max) every leg ends on the max corner.
TEST(PatrolWalk, CrossedBoundsLeaveEveryLegOnTheMaxCorner) {
    PatrolWorld w;
    float* bounds = &w.data->TheFloats[DataFloat::MapBounds];
    bounds[0] = 10.0f, bounds[1] = -10.0f, bounds[2] = 20.0f, bounds[3] = -20.0f;
    w.patrol->TheFloats[PatrolSlot::PatrolRange] = 40.0f;
    BotBase& b = w.Free(BotFaction::GUR, BotType::MELEE, {0.0f, 0.0f, 0.0f});
    for (int leg = 0; leg < 20; ++leg) {
        ASSERT_EQ(w.Leg(b), 1);
        EXPECT_EQ(UnitTestWorld::Mover(b).destination, glm::vec3(-10.0f, 0.0f, -20.0f));
    }
}

// A unit held by something else plans no leg and looks again 6 to 9 s later.
TEST(PatrolWalk, HeldUnitsRetryLater) {
    const struct {
        const char* what;
        std::vector<int> flags;
        bool legs;
    } cases[] = {
        {"free", {}, true},
        {"patrol not allowed", {-BotBool::PatrolAllowed}, false},
        {"frozen", {BotBool::UnitFrozen}, false},
        {"force moving", {BotBool::ForceMoving}, false},
        {"held fire order", {BotBool::ForceAttackOrder}, false},
        {"reloading, not selected", {BotBool::WeaponBusy}, true},
        {"selected, not reloading", {BotBool::IsSelected}, true},
        {"selected and reloading", {BotBool::WeaponBusy, BotBool::IsSelected}, false},
    };
    for (const auto& c : cases) {
        PatrolWorld w;
        w.patrol->TheFloats[PatrolSlot::PatrolInterval + 1] = 100.0f;  // a leg waits at least 100 s
        // A knife fighter: no weapon readying sets WeaponBusy behind the test's back.
        BotBase& b = w.Free(BotFaction::APR, BotType::MELEE, {0.0f, 0.0f, 0.0f});
        UnitTestWorld::Mover(b).remaining = 5.0f;  // a force move stays under way
        for (int flag : c.flags) b.Boolean[std::abs(flag)] = flag >= 0;
        const int legs = w.Leg(b);  // a force move sends its own destinations
        const float next = b.Floats[BotFloat::PatrolTimer];
        if (c.legs) {
            EXPECT_EQ(legs, 1) << c.what;
            EXPECT_GE(next, 99.0f) << c.what;
        } else {
            EXPECT_GE(next, 6.0f - 1.0f / 60.0f) << c.what;
            EXPECT_LE(next, 9.0f) << c.what;
        }
    }
}

TEST(PatrolWalk, AUnitThatMayNotPatrolLooksAgainSixToNineSecondsLater) {
    PatrolWorld w;
    BotBase& b = w.Free(BotFaction::GUR, BotType::MELEE, {0.0f, 0.0f, 0.0f});
    b.Boolean[BotBool::PatrolAllowed] = false;
    float shortest = 100.0f, longest = 0.0f;
    for (int retry = 0; retry < 60; ++retry) {
        ASSERT_EQ(w.Leg(b), 0);
        const float next = b.Floats[BotFloat::PatrolTimer] + kFrame;  // counted down once already
        EXPECT_GE(next, 6.0f - 1e-4f);
        EXPECT_LE(next, 9.0f + 1e-4f);
        shortest = std::min(shortest, next);
        longest = std::max(longest, next);
    }
    EXPECT_LT(shortest, 6.3f);
    EXPECT_GT(longest, 8.7f);
}

TEST(PatrolWalk, UnitWithATargetDoesNotPatrol) {
    PatrolWorld w;
    BotBase& enemy = w.Spawn(BotFaction::APR, BotType::MELEE, {80.0f, 0.0f, 80.0f});
    BotBase& b = w.Free(BotFaction::GUR, BotType::MELEE, {0.0f, 0.0f, 0.0f});
    b.Boolean[BotBool::HasTarget] = true;
    b.Objects[BotObject::TargetObject] = engine::Ref<engine::GameObject>(&enemy.Object());
    const int before = UnitTestWorld::Mover(b).destinations;
    b.Floats[BotFloat::PatrolTimer] = 0.0f;
    b.Floats[BotFloat::FightMoveTimer] = 1000.0f;
    w.Frames(1);
    EXPECT_EQ(UnitTestWorld::Mover(b).destinations, before);
    EXPECT_GE(b.Floats[BotFloat::PatrolTimer], 6.0f - 1.0f / 60.0f);
}

}  // namespace
