#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/dump.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "physics_fixture.h"

using namespace engine;
using testworld::Ground;
using testworld::World;

namespace {

// A 40 x 40 field with a wall from z = 10 to z = 30 at x = 20, and a closed pen
// (walls all round) in the corner from (30, 30) to (38, 38).
struct Field : World {
    NavMesh& nav = Navigation(scene);

    Field() {
        const std::vector<NavObstacle> walls = {
            {{20, 20}, {0.5f, 10}, 0},
            {{34, 30}, {4.5f, 0.5f}, 0}, {{34, 38}, {4.5f, 0.5f}, 0},
            {{30, 34}, {0.5f, 4.5f}, 0}, {{38, 34}, {0.5f, 4.5f}, 0},
        };
        for (const NavObstacle& o : walls) Wall("wall", o.center, 2.0f * o.halfExtents);
        NavBuildSettings s;
        s.min = {0, 0};
        s.max = {40, 40};
        EXPECT_TRUE(nav.Build(s, walls));
    }

    NavAgent& Walker(glm::vec2 at, bool body = false) {
        GameObject& o = Unit("walker", at, body);
        NavAgent& a = o.AddComponent<NavAgent>();
        a.speed = 5.0f;
        a.acceleration = 50.0f;
        return a;
    }

    // Frames until the agent stops walking (at most `limit`); the count used.
    int WalkOut(NavAgent& a, int limit = 2000) {
        int n = 0;
        while (a.HasPath() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
};

}  // namespace

TEST(NavAgent, RemainingDistanceIsKnownAtOnceAndExactlyZeroAtTheDestination) {
    Field f;
    NavAgent& a = f.Walker({5, 20});
    ASSERT_TRUE(a.SetDestination({15, 0, 20}));
    EXPECT_NEAR(a.RemainingDistance(), 10.0f, 0.05f);
    EXPECT_TRUE(a.HasPath());

    f.WalkOut(a);
    EXPECT_EQ(a.RemainingDistance(), 0.0f);
    EXPECT_EQ(Ground(a.Object()), glm::vec2(15, 20));
    EXPECT_EQ(a.Velocity(), glm::vec3(0.0f));

    // The arrival test reads the distance right after setting the same point again.
    ASSERT_TRUE(a.SetDestination({15, 0, 20}));
    EXPECT_EQ(a.RemainingDistance(), 0.0f);
    f.Frames(5);
    EXPECT_EQ(Ground(a.Object()), glm::vec2(15, 20));
}

TEST(NavAgent, PathsGoAroundWallsAndTheirLengthCounts) {
    Field f;
    NavAgent& a = f.Walker({15, 20});
    ASSERT_TRUE(a.SetDestination({25, 0, 20}));
    // Round the end of the wall at z = 30 (kept an agent radius off): at least
    // the two legs to the corner.
    const float around = 2.0f * glm::length(glm::vec2(5.0f, 10.5f));
    EXPECT_GT(a.RemainingDistance(), around - 0.5f);
    EXPECT_LT(a.RemainingDistance(), around + 1.5f);
    const int frames = f.WalkOut(a);
    EXPECT_LT(frames, 2000);
    EXPECT_EQ(Ground(a.Object()), glm::vec2(25, 20));
}

TEST(NavAgent, UnreachableDestinationsEndAtTheNearestReachablePoint) {
    struct Case {
        std::string name;
        glm::vec2 start, target;
        glm::vec2 near;  // where the walk must end, within `tolerance`
        float tolerance;
    };
    const Case cases[] = {
        {"inside a wall", {10, 20}, {20, 20}, {19.0f, 20}, 0.3f},
        {"beyond the field", {10, 20}, {-15, 20}, {0.5f, 20}, 0.3f},
        {"inside the closed pen", {25, 34}, {33, 34}, {29.0f, 34}, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        NavAgent& a = f.Walker(c.start);
        ASSERT_TRUE(a.SetDestination({c.target.x, 0, c.target.y}));
        const glm::vec2 end(a.Destination().x, a.Destination().z);
        EXPECT_LT(glm::distance(end, c.near), c.tolerance);
        EXPECT_GT(a.RemainingDistance(), 0.0f);
        f.WalkOut(a);
        EXPECT_EQ(a.RemainingDistance(), 0.0f);
        EXPECT_EQ(Ground(a.Object()), end);
        ASSERT_TRUE(a.SetDestination({c.target.x, 0, c.target.y}));
        EXPECT_EQ(a.RemainingDistance(), 0.0f);
    }
}

TEST(NavAgent, AgentsOffTheMeshArePutBackAndCodeMovesAreTakenOver) {
    Field f;
    NavAgent& a = f.Walker({20, 20});  // placed inside the wall
    f.Frames(1);
    const glm::vec2 put = Ground(a.Object());
    EXPECT_NEAR(std::abs(put.x - 20.0f), 1.0f, 0.3f);
    EXPECT_TRUE(f.nav.NearestPoint({put.x, 0, put.y}, 0.01f).has_value());

    a.Warp({5, 0, 5});
    EXPECT_EQ(Ground(a.Object()), glm::vec2(5, 5));
    ASSERT_TRUE(a.SetDestination({5, 0, 15}));
    f.Frames(30);
    // A nudge sideways while walking: the walk goes on from the new spot.
    const glm::vec3 p = a.GetTransform().Position();
    a.GetTransform().SetPosition(p + glm::vec3(1.0f, 0, 0));
    f.Frames(1);
    EXPECT_NEAR(Ground(a.Object()).x, 6.0f, 0.1f);
    f.WalkOut(a);
    EXPECT_EQ(Ground(a.Object()), glm::vec2(5, 15));

    // A longer jump by code, after an earlier destination was given: the walk
    // goes on from there to the latest destination.
    ASSERT_TRUE(a.SetDestination({15, 0, 5}));
    ASSERT_TRUE(a.SetDestination({5, 0, 25}));
    f.Frames(30);
    a.GetTransform().SetPosition(a.GetTransform().Position() + glm::vec3(4.0f, 0, 0));
    f.Frames(1);
    EXPECT_TRUE(a.HasPath());
    EXPECT_GT(Ground(a.Object()).x, 8.5f);
    f.WalkOut(a);
    EXPECT_EQ(Ground(a.Object()), glm::vec2(5, 25));

    // Pushed into the wall by code: back on the mesh at the next frame.
    a.GetTransform().SetPosition({19.8f, 0, 20});
    f.Frames(1);
    EXPECT_LT(Ground(a.Object()).x, 19.6f);
}

TEST(NavAgent, ResetPathAndStoppingHoldTheAgentWhereItStands) {
    for (const bool body : {false, true}) {  // walked along the mesh, or its body walked
        SCOPED_TRACE(body ? "with a body" : "without a body");
        Field f;
        NavAgent& a = f.Walker({5, 5}, body);
        ASSERT_TRUE(a.SetDestination({5, 0, 35}));
        f.Frames(30);
        a.isStopped = true;
        const glm::vec2 held = Ground(a.Object());
        f.Frames(30);
        EXPECT_EQ(Ground(a.Object()), held);
        EXPECT_TRUE(a.HasPath());
        EXPECT_GT(a.RemainingDistance(), 20.0f);
        a.isStopped = false;
        f.Frames(10);
        EXPECT_GT(Ground(a.Object()).y, held.y);

        a.ResetPath();
        const glm::vec2 stop = Ground(a.Object());
        f.Frames(30);
        EXPECT_FALSE(a.HasPath());
        EXPECT_EQ(a.RemainingDistance(), 0.0f);
        EXPECT_EQ(a.Velocity(), glm::vec3(0.0f));
        EXPECT_EQ(Ground(a.Object()), stop);
    }
}

TEST(NavAgent, AnAgentWhoseObjectIsSwitchedOffStandsUntilSwitchedOnAgain) {
    Field f;
    NavAgent& a = f.Walker({5, 5});
    ASSERT_TRUE(a.SetDestination({5, 0, 35}));
    f.Frames(10);
    a.Object().SetActive(false);
    const glm::vec2 held = Ground(a.Object());
    f.Frames(30);
    EXPECT_EQ(Ground(a.Object()), held);
    a.Object().SetActive(true);
    f.WalkOut(a);
    EXPECT_EQ(Ground(a.Object()), glm::vec2(5, 35));
}

TEST(NavAgent, SpeedAndAccelerationLimitTheWalk) {
    Field f;
    NavAgent& a = f.Walker({5, 5});
    a.speed = 3.0f;
    a.acceleration = 6.0f;
    ASSERT_TRUE(a.SetDestination({5, 0, 35}));
    f.Frames(15);  // a quarter second: still speeding up
    EXPECT_NEAR(glm::length(a.Velocity()), 6.0f * 0.25f, 0.05f);
    f.Frames(45);
    EXPECT_NEAR(glm::length(a.Velocity()), 3.0f, 1e-4f);
    // 0.5 s speeding up (0.75 units) and 0.5 s at full speed.
    EXPECT_NEAR(Ground(a.Object()).y, 5.0f + 0.75f + 1.5f, 0.1f);
}

// No frame of a walk, its arrival included, goes further than the speed allows.
TEST(NavAgent, NoFrameOfAWalkGoesFurtherThanItsSpeedAllows) {
    const struct {
        const char* what;
        glm::vec2 from, to;
    } cases[] = {
        {"straight", {5, 5}, {5, 35}},
        {"round the wall", {15, 20}, {25, 20}},
        {"across the field past the pen", {2, 38}, {39, 2}},
        {"round the wall and the pen", {10, 12}, {36, 28}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Field f;
        NavAgent& a = f.Walker(c.from);
        ASSERT_TRUE(a.SetDestination({c.to.x, 0, c.to.y}));
        float longest = 0.0f;
        for (int i = 0; i < 2000 && a.HasPath(); ++i) {
            const glm::vec2 before = Ground(a.Object());
            f.Frames(1);
            longest = std::max(longest, glm::distance(before, Ground(a.Object())));
        }
        EXPECT_FALSE(a.HasPath());
        EXPECT_EQ(Ground(a.Object()), c.to);
        EXPECT_LE(longest, a.speed * testworld::kFrame + 1e-4f);
    }
}

TEST(NavAgent, ANewDestinationTurnsTheWalkAtOnce) {
    // Walking up +z towards a far point, then sent back behind: the agent
    // brakes and turns at its acceleration (50) from the next frame on.
    Field f;
    NavAgent& a = f.Walker({5, 5});
    ASSERT_TRUE(a.SetDestination({5, 0, 35}));
    f.Frames(20);
    ASSERT_NEAR(a.Velocity().z, 5.0f, 1e-4f);
    ASSERT_TRUE(a.SetDestination({5, 0, 1}));
    f.Frames(1);
    EXPECT_NEAR(a.Velocity().z, 5.0f - 50.0f / 60.0f, 1e-3f);
    f.Frames(11);
    EXPECT_NEAR(a.Velocity().z, -5.0f, 1e-4f);
    f.WalkOut(a);
    EXPECT_EQ(Ground(a.Object()), glm::vec2(5, 1));
}

TEST(NavAgent, BodiesWalkedByAgentsArriveAndKeepApart) {
    Field f;
    NavAgent& a = f.Walker({5, 20}, true);
    NavAgent& b = f.Walker({15, 20}, true);
    ASSERT_TRUE(a.SetDestination({15, 0, 20.2f}));
    ASSERT_TRUE(b.SetDestination({5, 0, 19.8f}));
    float closest = 100.0f;
    for (int i = 0; i < 600 && (a.HasPath() || b.HasPath()); ++i) {
        f.Frames(1);
        closest = std::min(closest, glm::distance(Ground(a.Object()), Ground(b.Object())));
    }
    // Contacts begin once the circles touch: at most one step of closing speed
    // (5 + 5 units per second) goes in before they are pushed apart.
    EXPECT_GE(closest, 1.0f - 10.0f * 0.02f);
    EXPECT_GE(glm::distance(Ground(a.Object()), Ground(b.Object())), 1.0f - 0.02f);
    EXPECT_EQ(a.RemainingDistance(), 0.0f);
    EXPECT_EQ(b.RemainingDistance(), 0.0f);
    EXPECT_NEAR(glm::distance(Ground(a.Object()), glm::vec2(15, 20.2f)), 0.0f, 1e-4f);
}

TEST(NavAgent, APushedBodyMovesItsAgentWithIt) {
    Field f;
    NavAgent& a = f.Walker({5, 20}, true);
    RigidBody& body = *a.GetComponent<RigidBody>();
    body.drag = 10.0f;
    for (int i = 0; i < 60; ++i) {
        body.AddForce({0, 0, 12 * 3.5f});
        f.Frames(1);
    }
    const glm::vec2 pushed = Ground(a.Object());
    EXPECT_GT(pushed.y, 21.0f);
    // The agent walks on from where the push left it.
    ASSERT_TRUE(a.SetDestination({5, 0, 10}));
    EXPECT_NEAR(a.RemainingDistance(), pushed.y - 10.0f, 0.05f);
    f.WalkOut(a);
    EXPECT_EQ(Ground(a.Object()), glm::vec2(5, 10));
}

// The field's walkable ground ends half a unit inside its border: its corner
// is (0.5, 0.5).
TEST(NavMesh, TheNearestPointIsFoundOnlyWithinTheSearchRadius) {
    Field f;
    struct Case {
        glm::vec2 from;
        float radius;
        bool found;
        float distance;  // to the point found
    };
    const Case cases[] = {
        {{5, 5}, 0.5f, true, 0.0f},
        {{-3, 20}, 5.0f, true, 3.5f},
        {{-3, 20}, 3.0f, false, 0},
        {{-2, -2}, 4.0f, true, 2.5f * std::sqrt(2.0f)},
        {{-2, -2}, 3.0f, false, 0},  // the corner lies within a box of half width 3, not within 3
        {{-2, -2}, 3.4f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << ", " << c.from.y << " within " << c.radius);
        const auto p = f.nav.NearestPoint({c.from.x, 0, c.from.y}, c.radius);
        ASSERT_EQ(p.has_value(), c.found);
        if (p) {
            const float d = glm::distance(glm::vec2(p->x, p->z), c.from);
            EXPECT_NEAR(d, c.distance, 0.15f);
            EXPECT_LE(d, c.radius);
        }
    }
}

TEST(NavAgent, WithoutAMeshNothingMovesAndDestinationsAreRefused) {
    World w;
    GameObject& o = w.Unit("walker", {3, 3});
    NavAgent& a = o.AddComponent<NavAgent>();
    EXPECT_FALSE(a.SetDestination({10, 0, 10}));
    w.Frames(10);
    EXPECT_EQ(Ground(o), glm::vec2(3, 3));
    EXPECT_EQ(a.RemainingDistance(), 0.0f);
}

TEST(NavAgent, TheDumpCountsTheAgentsLeftAndWhetherTheMeshIsBuilt) {
    World bare;
    bare.Unit("walker", {3, 3}).AddComponent<NavAgent>();
    bare.Frames(1);
    EXPECT_EQ(DumpScene(bare.scene)["systems"]["navigation"]["built"], false);

    Field f;
    auto navigation = [&] { return DumpScene(f.scene)["systems"]["navigation"]; };
    NavAgent& a = f.Walker({5, 5});
    f.Walker({10, 5});
    f.Frames(1);
    EXPECT_EQ(navigation()["built"], true);
    EXPECT_EQ(navigation()["agents"], 2);
    f.scene.Destroy(&a.Object());
    f.Frames(1);
    EXPECT_EQ(navigation()["agents"], 1);
    f.Walker({15, 5});  // into the freed slot
    f.Frames(1);
    EXPECT_EQ(navigation()["agents"], 2);
}
