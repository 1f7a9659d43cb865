#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "physics_fixture.h"

using namespace engine;
using testworld::World;

namespace {

std::string NameOf(const std::optional<RaycastHit>& h) { return h ? h->object->Name() : "-"; }

std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (const Collider* c : cs) out.push_back(c->Object().Name());
    return out;
}

// A row of units along +z from a caster at the origin, and a wall across the row.
struct Lineup : World {
    Lineup() {
        Unit("caster", {0, 0});
        Unit("far", {0, 10});
        Unit("near", {0, 5});
        Unit("beside", {2.5f, 7});
        Wall("wall", {0, 20}, {8, 1});
        physics.SyncTransforms();
    }
};

struct Circle {
    glm::vec2 at;
    float radius;
    GameObject* object;
};

// The circle a sphere swept from `from` along `dir` meets first, and how far
// its centre travels to touch it: it meets circle (c, r) where it comes within
// radius + r of c. Circles it overlaps at the start are passed over.
const Circle* FirstMet(const std::vector<Circle>& circles, glm::vec2 from, glm::vec2 dir, float radius, float reach,
                       float& travelled) {
    const Circle* first = nullptr;
    travelled = reach;
    for (const Circle& c : circles) {
        const glm::vec2 to = c.at - from;
        const float touch = radius + c.radius;
        if (glm::dot(to, to) <= touch * touch) continue;  // a start overlap
        const float along = glm::dot(to, dir), across = std::abs(to.x * dir.y - to.y * dir.x);
        if (along <= 0.0f || across >= touch) continue;
        const float at = along - std::sqrt(touch * touch - across * across);
        if (at < travelled) travelled = at, first = &c;
    }
    return first;
}

}  // namespace

TEST(PhysicsQueries, RaycastReportsTheFirstColliderOnTheMaskButNeverTheOneItStartsIn) {
    Lineup w;
    struct Case {
        glm::vec3 origin, direction;
        float distance;
        uint32_t mask;
        std::string hit;
        float at;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, 50, w.botMask, "near", 4.5f},             // starts inside the caster
        {{0, 0, 0}, {0, 0, 1}, 50, w.wallMask, "wall", 19.5f},           // units are not walls
        {{0, 0, 0}, {0, 0, 1}, 50, w.botMask | w.wallMask, "near", 4.5f},
        {{0, 0, 0}, {0, 0, 1}, 4.4f, w.botMask, "-", 0},                 // too short
        {{0, 0, 0}, {0, 0, 1}, 4.5f, w.botMask, "near", 4.5f},           // exactly long enough
        {{0, 0, 0}, {0, 0, 0}, 50, w.botMask, "-", 0},                   // no direction
        {{0, 0, 0}, {0, 0, 1}, 0, w.botMask, "-", 0},                    // no length
        {{0, 3, 0}, {0, -5, 2}, 50, w.botMask, "near", 4.5f},            // heights play no part
        {{0, 0, 5}, {0, 0, 1}, 50, w.botMask, "far", 4.5f},              // from inside "near"
        {{0, 0, 30}, {0, 0, -1}, 50, w.botMask, "far", 19.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit + " " + std::to_string(c.distance));
        const auto hit = w.physics.Raycast(c.origin, c.direction, c.distance, c.mask);
        EXPECT_EQ(NameOf(hit), c.hit);
        if (hit) {
            EXPECT_NEAR(hit->distance, c.at, 1e-3f);
            EXPECT_EQ(hit->collider, hit->object->GetComponent<Collider>());
            EXPECT_EQ(hit->point.y, 0.0f);
        }
    }
}

TEST(PhysicsQueries, RaycastAllListsEveryColliderNearestFirst) {
    Lineup w;
    std::vector<std::string> names;
    std::vector<float> distances;
    for (const RaycastHit& h : w.physics.RaycastAll({0, 0, 0}, {0, 0, 1}, 50, w.botMask | w.wallMask)) {
        names.push_back(h.object->Name());
        distances.push_back(h.distance);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"near", "far", "wall"}));
    ASSERT_EQ(distances.size(), 3u);
    EXPECT_NEAR(distances[0], 4.5f, 1e-3f);
    EXPECT_NEAR(distances[1], 9.5f, 1e-3f);
    EXPECT_NEAR(distances[2], 19.5f, 1e-3f);
}

TEST(PhysicsQueries, SphereCastSkipsStartOverlapsAndReportsTheFirstColliderItSweeps) {
    Lineup w;
    w.Unit("close", {-1.5f, 1.5f});  // inside the radius-3 start sphere
    w.physics.SyncTransforms();
    struct Case {
        float radius, distance;
        uint32_t mask;
        std::string hit;
        float at;  // how far the centre travelled
    };
    const Case cases[] = {
        {3.0f, 50, w.botMask, "near", 1.5f},    // caster and "close" overlap the start: skipped
        {0.1f, 50, w.botMask, "near", 4.4f},
        {1.0f, 1.0f, w.botMask, "-", 0},        // stops short
        {3.0f, 50, w.wallMask, "wall", 16.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit + " r=" + std::to_string(c.radius));
        const auto hit = w.physics.SphereCast({0, 0, 0}, c.radius, {0, 0, 1}, c.distance, c.mask);
        EXPECT_EQ(NameOf(hit), c.hit);
        if (hit) {
            EXPECT_NEAR(hit->distance, c.at, 0.02f);
        }
    }
    // With "near" gone, a wide sweep meets "beside" (off the line by 2.5) before "far".
    w.scene.Destroy(w.scene.FindByName("near"));
    EXPECT_EQ(NameOf(w.physics.SphereCast({0, 0, 0}, 3.0f, {0, 0, 1}, 50, w.botMask)), "beside");
    EXPECT_EQ(NameOf(w.physics.SphereCast({0, 0, 0}, 1.0f, {0, 0, 1}, 50, w.botMask)), "far");
}

// Triggers lie in trees of their own, which a sphere cast walks beside the
// grid of the solids; a sphere too wide for the grid's walk takes what lies in
// the box of its whole path instead. Either way the cast meets the first
// collider of its mask along the path, trigger or solid, and a trigger where
// its last move put it.
TEST(PhysicsQueries, SphereCastsMeetTriggersOfTheirMaskHoweverWideTheSphere) {
    World w;
    GameObject& tap = w.Unit("tap", {0, 30}, false, 1.0f);
    tap.SetLayer(w.wall);
    tap.GetComponent<SphereCollider>()->isTrigger = true;
    w.Unit("far", {0, 60}, false, 1.0f);
    w.physics.SyncTransforms();
    const uint32_t both = w.botMask | w.wallMask;
    constexpr float kWide = 2000.0f;  // spans far more cells than the grid walks
    const glm::vec3 north{0, 0, 1}, east{1, 0, 0};
    struct Case {
        float radius;
        glm::vec3 from, direction;
        uint32_t mask;
        std::string hit;
        float at;  // how far the centre travels: to 1 + radius short of the one met
    };
    auto check = [&](const Case& c) {
        SCOPED_TRACE(c.hit + " r=" + std::to_string(c.radius) + " mask " + std::to_string(c.mask));
        const auto hit = w.physics.SphereCast(c.from, c.radius, c.direction, 5000, c.mask);
        ASSERT_EQ(NameOf(hit), c.hit);
        EXPECT_NEAR(hit->distance, c.at, 0.05f);
    };
    const Case before[] = {
        {0.5f, {0, 0, 0}, north, w.wallMask, "tap", 28.5f},
        {0.5f, {0, 0, 0}, north, both, "tap", 28.5f},
        {0.5f, {0, 0, 0}, north, w.botMask, "far", 58.5f},
        {kWide, {0, 0, -3000}, north, w.wallMask, "tap", 1029},
        {kWide, {0, 0, -3000}, north, both, "tap", 1029},
        {kWide, {0, 0, -3000}, north, w.botMask, "far", 1059},
    };
    for (const Case& c : before) check(c);

    tap.GetTransform().SetPosition({0, 0, 10});
    w.physics.SyncTransforms();
    const Case moved[] = {
        {0.5f, {-20, 0, 10}, east, both, "tap", 18.5f},  // a path that passes far from where it was
        {0.5f, {0, 0, 0}, north, both, "tap", 8.5f},
        {kWide, {0, 0, -3000}, north, both, "tap", 1009},
    };
    for (const Case& c : moved) check(c);
}

TEST(PhysicsQueries, OverlapSphereListsTouchingCollidersInSceneOrder) {
    World w;
    w.Unit("b", {5, 0});
    w.Unit("a", {-3, 0});
    w.Unit("edge", {0, 2.5f});  // touches a radius-2 sphere exactly at its rim
    w.Unit("out", {0, 2.6f});
    w.Wall("wall", {0, -2.2f}, {4, 1});
    GameObject& hidden = w.Unit("hidden", {1, 0});
    hidden.SetActive(false);
    w.physics.SyncTransforms();
    EXPECT_EQ(Names(w.physics.OverlapSphere({0, 0, 0}, 2.0f, w.botMask)), (std::vector<std::string>{"edge"}));
    EXPECT_EQ(Names(w.physics.OverlapSphere({0, 0, 0}, 5.0f, w.botMask)),
              (std::vector<std::string>{"b", "a", "edge", "out"}));
    EXPECT_EQ(Names(w.physics.OverlapSphere({0, 0, 0}, 2.0f, w.botMask | w.wallMask)),
              (std::vector<std::string>{"edge", "wall"}));

    // Scene order is the objects' order, however late their colliders came.
    World late;
    GameObject& older = late.scene.CreateObject("older");
    older.SetLayer(late.bot);
    older.GetTransform().SetPosition({1, 0, 0});
    late.Unit("newer", {-1, 0});
    older.AddComponent<SphereCollider>().radius = 0.5f;
    late.physics.SyncTransforms();
    EXPECT_EQ(Names(late.physics.OverlapSphere({0, 0, 0}, 2.0f, late.botMask)),
              (std::vector<std::string>{"older", "newer"}));
}

TEST(PhysicsQueries, OverlapsAtTheEdgeOfBoxesAreDecidedByTheShapes) {
    // Shapes whose boxes lie apart are passed over unseen: near that limit the
    // exact shapes must still decide. A circle of radius 0.5 at (0, 0) and a
    // square of side 2 turned 45 degrees at (10, 0), its corners 1.414 from its centre.
    World w;
    w.Unit("circle", {0, 0});
    w.Wall("diamond", {10, 0}, {2, 2}, 45.0f);
    w.physics.SyncTransforms();
    const uint32_t both = w.botMask | w.wallMask;
    struct Case {
        glm::vec2 at;
        float radius;
        const char* found;
    };
    const Case cases[] = {
        {{0.79f, 0}, 0.3f, "circle"},        // 0.01 into it
        {{0.81f, 0}, 0.3f, "-"},             // 0.01 clear
        {{0.6f, 0.6f}, 0.35f, "circle"},     // across the diagonal, inside the boxes' corner
        {{0.65f, 0.65f}, 0.3f, "-"},         // in the boxes' corner, clear of the circle
        {{11.7f, 0}, 0.3f, "diamond"},       // at the corner
        {{11.74f, 0}, 0.3f, "-"},            // past the corner and the polygon's skin
        {{11.1f, 1.1f}, 0.3f, "-"},          // inside the diamond's box, off its edge
        {{10.9f, 0.9f}, 0.3f, "diamond"},    // on its edge
    };
    for (const Case& c : cases) {
        const auto found = w.physics.OverlapSphere({c.at.x, 0, c.at.y}, c.radius, both);
        EXPECT_EQ(found.empty() ? "-" : found.front()->Object().Name(), c.found) << c.at.x << ", " << c.at.y;
    }
}

// Two circles overlap when their centres lie nearer than their radii
// together, clearly so or by a few millimetres.
TEST(PhysicsQueries, CirclesOverlapWhenTheirCentresLieNearerThanTheirRadiiTogether) {
    World w;
    w.Unit("circle", {0, 0});  // radius 0.5: a sphere of 0.3 touches it from 0.8 away
    w.physics.SyncTransforms();
    struct Case {
        float x;
        bool overlaps;
    };
    const Case cases[] = {{0.0f, true},    {0.5f, true},   {0.78f, true}, {0.795f, true},
                          {0.805f, false}, {0.82f, false}, {1.5f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(!w.physics.OverlapSphere({c.x, 0, 0}, 0.3f, w.botMask).empty(), c.overlaps) << c.x;
}

TEST(PhysicsQueries, EqualDistancesGoToTheColliderMadeFirst) {
    World w;
    w.Unit("first", {0.3f, 5});
    w.Unit("second", {-0.3f, 5});
    w.physics.SyncTransforms();
    // The ray down x = 0 meets both circles at the same distance.
    EXPECT_EQ(NameOf(w.physics.Raycast({0, 0, 0}, {0, 0, 1}, 50, w.botMask)), "first");
    EXPECT_EQ(NameOf(w.physics.SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 50, w.botMask)), "first");
    const std::vector<RaycastHit> all = w.physics.RaycastAll({0, 0, 0}, {0, 0, 1}, 50, w.botMask);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object->Name(), "first");
    EXPECT_EQ(all[1].object->Name(), "second");
}

TEST(PhysicsQueries, QueriesFollowMovedDestroyedAndChangedColliders) {
    World w;
    GameObject& u = w.Unit("u", {0, 5});
    w.Frames(1);
    ASSERT_EQ(NameOf(w.physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, w.botMask)), "u");

    u.GetTransform().SetPosition({4, 0, 5});  // moved by code: seen from the next frame
    w.Frames(1);
    EXPECT_EQ(NameOf(w.physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, w.botMask)), "-");

    u.GetComponent<SphereCollider>()->radius = 4.5f;  // grown onto the ray
    w.physics.SyncTransforms();
    EXPECT_EQ(NameOf(w.physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, w.botMask)), "u");

    u.SetLayer(w.wall);  // the layer is read at each query
    EXPECT_EQ(NameOf(w.physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, w.botMask)), "-");
    EXPECT_EQ(NameOf(w.physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, w.wallMask)), "u");

    w.scene.Destroy(u.GetComponent<SphereCollider>());  // gone at the destroy call
    EXPECT_EQ(NameOf(w.physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, w.wallMask)), "-");
    EXPECT_TRUE(w.physics.OverlapSphere({4, 0, 5}, 1, w.wallMask).empty());
}

TEST(PhysicsQueries, TurnedWallsBlockAlongTheirTurnedExtent) {
    World w;
    w.Wall("diagonal", {0, 10}, {10, 0.5f}, 90.0f);  // turned to lie along z
    w.physics.SyncTransforms();
    EXPECT_EQ(NameOf(w.physics.Raycast({-5, 0, 14}, {1, 0, 0}, 10, w.wallMask)), "diagonal");
    EXPECT_EQ(NameOf(w.physics.Raycast({-5, 0, 4}, {0, 0, 1}, 3, w.wallMask)), "-");

    // A yaw turns +z towards +x: at 30 degrees the long side of a 10 x 0.5 wall
    // at (0, 30) runs from (-4.33, 32.5) to (4.33, 27.5). Rays from its middle
    // line meet it on one side only, which a wall turned the other way would
    // not show.
    w.Wall("turned", {0, 30}, {10, 0.5f}, 30.0f);
    w.physics.SyncTransforms();
    EXPECT_EQ(NameOf(w.physics.Raycast({0, 0, 27.8f}, {1, 0, 0}, 6, w.wallMask)), "turned");
    EXPECT_EQ(NameOf(w.physics.Raycast({0, 0, 27.8f}, {-1, 0, 0}, 6, w.wallMask)), "-");
    EXPECT_EQ(NameOf(w.physics.Raycast({0, 0, 32.2f}, {-1, 0, 0}, 6, w.wallMask)), "turned");
    EXPECT_EQ(NameOf(w.physics.Raycast({0, 0, 32.2f}, {1, 0, 0}, 6, w.wallMask)), "-");
}

// The first-hit sweep must give the answer of sweeping every collider on its
// own: a crowd of circles and turned boxes, each on a layer of its own, is swept
// in many directions with all layers and then with each single layer.
TEST(PhysicsQueries, SphereCastFindsTheSameFirstHitAsEveryColliderSweptAlone) {
    World w;
    Random rng(3);
    std::vector<uint32_t> masks;
    for (int i = 0; i < 28; ++i) {
        const int layer = w.scene.LayerByName("Crowd " + std::to_string(i));
        const glm::vec2 at{rng.Range(-20.0f, 20.0f), rng.Range(-20.0f, 20.0f)};
        GameObject& o = i % 4 == 0 ? w.Wall("box", at, {rng.Range(0.5f, 6.0f), 1.0f}, rng.Range(0.0f, 180.0f))
                                   : w.Unit("unit", at, false, rng.Range(0.3f, 1.5f));
        o.SetLayer(layer);
        masks.push_back(Scene::LayerMask(layer));
    }
    w.physics.SyncTransforms();
    uint32_t all = 0;
    for (uint32_t m : masks) all |= m;
    int hits = 0;
    for (int cast = 0; cast < 300; ++cast) {
        const glm::vec3 from{rng.Range(-22.0f, 22.0f), 0.0f, rng.Range(-22.0f, 22.0f)};
        const float yaw = rng.Range(0.0f, 6.2831f);
        const glm::vec3 dir{std::sin(yaw), 0.0f, std::cos(yaw)};
        const float radius = cast % 3 == 0 ? 0.0f : rng.Range(0.2f, 3.0f);
        const float reach = rng.Range(1.0f, 60.0f);
        std::optional<RaycastHit> alone;
        for (uint32_t m : masks) {
            const auto h = w.physics.SphereCast(from, radius, dir, reach, m);
            if (h && (!alone || h->distance < alone->distance ||
                      (h->distance == alone->distance && h->object->Order() < alone->object->Order())))
                alone = h;
        }
        const auto first = w.physics.SphereCast(from, radius, dir, reach, all);
        EXPECT_EQ(w.physics.SphereCastCollider(from, radius, dir, reach, all), first ? first->collider : nullptr);
        ASSERT_EQ(first.has_value(), alone.has_value()) << "cast " << cast;
        if (!first) continue;
        ++hits;
        EXPECT_EQ(first->collider, alone->collider) << "cast " << cast;
        EXPECT_EQ(first->distance, alone->distance) << "cast " << cast;
    }
    EXPECT_GT(hits, 100);  // the crowd is dense enough to test the choice
}

// Wide spheres sweep a field of circles, so that a stretch of the path spans
// many grid cells at once. The first hit is worked out from the geometry: the
// centre meets circle (c, r) where it comes within radius + r of c. The cast
// stops within a few mm of touching, which a grazing path turns into more
// along its way, so where it stops is checked against the circle.
TEST(PhysicsQueries, AWideSphereCastMeetsTheCircleItReachesFirst) {
    World w;
    Random rng(8);
    std::vector<Circle> circles;
    for (int i = 0; i < 90; ++i) {
        const glm::vec2 at{rng.Range(-60.0f, 60.0f), rng.Range(-60.0f, 60.0f)};
        const float radius = rng.Range(0.3f, 1.5f);
        circles.push_back({at, radius, &w.Unit("unit " + std::to_string(i), at, false, radius)});
    }
    w.physics.SyncTransforms();
    int hits = 0;
    for (int cast = 0; cast < 200; ++cast) {
        const glm::vec2 from{rng.Range(-50.0f, 50.0f), rng.Range(-50.0f, 50.0f)};
        const float yaw = rng.Range(0.0f, 6.2831f);
        const glm::vec2 dir{std::sin(yaw), std::cos(yaw)};
        const float radius = rng.Range(6.0f, 14.0f), reach = 80.0f;
        float nearest = 0.0f;
        const Circle* expected = FirstMet(circles, from, dir, radius, reach, nearest);
        const auto first = w.physics.SphereCast({from.x, 0.0f, from.y}, radius, {dir.x, 0.0f, dir.y}, reach, w.botMask);
        ASSERT_EQ(first ? first->object : nullptr, expected ? expected->object : nullptr) << "cast " << cast;
        if (!first) continue;
        ++hits;
        const glm::vec2 stop = from + dir * first->distance;
        EXPECT_NEAR(glm::distance(stop, expected->at), radius + expected->radius, 0.02f) << "cast " << cast;
    }
    EXPECT_GT(hits, 100);
}

// A field with a circle in nearly every grid cell, swept by spheres so wide
// that a column of the path holds more filled cells than the walk gathers at
// once: what it gathers in turns must still be every circle of the column.
TEST(PhysicsQueries, ASphereCastOverManyFilledCellsAColumnMeetsTheCircleItReachesFirst) {
    World w;
    Random rng(21);
    std::vector<Circle> circles;
    for (int x = -40; x < 40; ++x)
        for (int z = -40; z < 40; ++z) {
            if (rng.Range(0, 9) == 0) continue;  // a few cells left empty
            const glm::vec2 at{x * 4.0f + rng.Range(0.5f, 3.5f), z * 4.0f + rng.Range(0.5f, 3.5f)};
            const float radius = rng.Range(0.1f, 0.4f);
            circles.push_back({at, radius, &w.Unit("unit", at, false, radius)});
        }
    w.physics.SyncTransforms();
    int hits = 0;
    for (int cast = 0; cast < 60; ++cast) {
        // From outside the field, towards it, wide enough to span 20 and more rows.
        const float side = rng.Range(0.0f, 6.2831f);
        const glm::vec2 from = 260.0f * glm::vec2(std::sin(side), std::cos(side));
        const float yaw = side + 3.14159f + rng.Range(-0.3f, 0.3f);
        const glm::vec2 dir{std::sin(yaw), std::cos(yaw)};
        const float radius = rng.Range(40.0f, 60.0f), reach = 400.0f;
        float travelled = 0.0f;
        const Circle* expected = FirstMet(circles, from, dir, radius, reach, travelled);
        const auto first = w.physics.SphereCast({from.x, 0.0f, from.y}, radius, {dir.x, 0.0f, dir.y}, reach, w.botMask);
        ASSERT_EQ(first ? first->object : nullptr, expected ? expected->object : nullptr) << "cast " << cast;
        if (!first) continue;
        ++hits;
        EXPECT_NEAR(first->distance, travelled, 0.05f) << "cast " << cast;
    }
    EXPECT_GT(hits, 50);
}

TEST(PhysicsQueries, InactiveCollidersAreNotFoundUntilActiveAgain) {
    World w;
    GameObject& u = w.Unit("u", {0, 5});
    w.Frames(1);
    u.SetActive(false);
    EXPECT_EQ(NameOf(w.physics.SphereCast({0, 0, 0}, 1, {0, 0, 1}, 10, w.botMask)), "-");
    w.Frames(1);  // its body leaves the world
    EXPECT_EQ(NameOf(w.physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, w.botMask)), "-");
    EXPECT_TRUE(w.physics.OverlapSphere({0, 0, 5}, 1, w.botMask).empty());
    u.SetActive(true);
    w.Frames(1);
    EXPECT_EQ(NameOf(w.physics.SphereCast({0, 0, 0}, 1, {0, 0, 1}, 10, w.botMask)), "u");
    EXPECT_EQ(NameOf(w.physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, w.botMask)), "u");
}

TEST(PhysicsQueries, CollidersOnChildrenFollowEveryMoveOfTheirParents) {
    // A trigger on a child of a moving body: the query that asks for
    // its layer sees it where the parent's last move put it, whether code or a
    // body moved the parent, or the child changed parents.
    World w;
    GameObject& unit = w.Unit("unit", {0, 30}, true);
    GameObject& tap = w.scene.CreateObject("tap", &unit);
    tap.SetLayer(w.wall);
    auto& c = tap.AddComponent<SphereCollider>();
    c.radius = 1.0f;
    c.isTrigger = true;
    auto onRay = [&] { return NameOf(w.physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, w.wallMask)); };
    w.Frames(1);
    EXPECT_EQ(onRay(), "-");

    unit.GetTransform().SetPosition({0, 0, 5});
    w.Frames(1);
    EXPECT_EQ(onRay(), "tap");

    unit.GetComponent<RigidBody>()->drive = glm::vec2(20.0f, 0.0f);  // off the ray sideways
    w.Frames(30);
    EXPECT_EQ(onRay(), "-");
    unit.GetComponent<RigidBody>()->drive.reset();

    GameObject& post = w.scene.CreateObject("post");
    post.GetTransform().SetPosition({0, 0, 4});
    tap.SetParent(&post, false);  // keeps its local place: now at the post
    w.physics.SyncTransforms();
    EXPECT_EQ(onRay(), "tap");
    post.GetTransform().SetLocalScale({2, 2, 2});  // scale moves nothing here
    post.GetTransform().SetLocalPosition({0, 0, 40});
    w.physics.SyncTransforms();
    EXPECT_EQ(onRay(), "-");
}

TEST(PhysicsQueries, ATriggerOnABodyIsFoundWhereTheStepsCarriedIt) {
    World w;
    GameObject& tap = w.Unit("tap", {0, 5}, true, 1.0f);
    tap.SetLayer(w.wall);
    tap.GetComponent<SphereCollider>()->isTrigger = true;
    w.Frames(1);
    EXPECT_EQ(NameOf(w.physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, w.wallMask)), "tap");

    tap.GetComponent<RigidBody>()->drive = glm::vec2(20.0f, 0.0f);  // about 10 off the ray sideways
    w.Frames(30);
    const glm::vec3 now = tap.GetTransform().Position();
    ASSERT_GT(now.x, 8.0f);
    EXPECT_EQ(NameOf(w.physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, w.wallMask)), "-");
    EXPECT_EQ(Names(w.physics.OverlapSphere(now, 0.5f, w.wallMask)), std::vector<std::string>{"tap"});
    EXPECT_EQ(NameOf(w.physics.Raycast(now - glm::vec3(0, 0, 5), {0, 0, 1}, 10, w.wallMask)), "tap");
}

TEST(PhysicsQueries, QueriesFindCollidersOnLayersThatEmptyAndFillAgain) {
    // Queries pass over layers with nothing on them, so a layer must count as
    // filled again as soon as a collider lands on it, whichever way it lands.
    World w;
    auto found = [&](uint32_t mask) { return Names(w.physics.OverlapSphere({0, 0, 5}, 1, mask)); };
    const uint32_t all = 0xffffffffu;
    GameObject& first = w.Unit("first", {0, 5});
    w.physics.SyncTransforms();
    EXPECT_EQ(found(all), std::vector<std::string>{"first"});

    w.scene.Destroy(&first);  // the layer is empty
    w.Frames(1);
    EXPECT_TRUE(found(all).empty());

    GameObject& second = w.Unit("second", {0, 5});  // and filled again
    w.physics.SyncTransforms();
    EXPECT_EQ(found(all), std::vector<std::string>{"second"});

    auto& c = *second.GetComponent<SphereCollider>();
    c.isTrigger = true;  // from the solid tree to the trigger tree of the layer
    w.physics.SyncTransforms();
    EXPECT_EQ(found(w.botMask), std::vector<std::string>{"second"});
    EXPECT_EQ(NameOf(w.physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, all)), "second");

    second.SetLayer(w.wall);  // a layer with only a trigger on it
    EXPECT_TRUE(found(w.botMask).empty());
    EXPECT_EQ(found(w.wallMask), std::vector<std::string>{"second"});

    c.isTrigger = false;  // and back to a solid there
    w.physics.SyncTransforms();
    EXPECT_EQ(found(w.wallMask), std::vector<std::string>{"second"});
    EXPECT_EQ(NameOf(w.physics.SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 10, all)), "second");
    w.scene.Destroy(&c);
    EXPECT_TRUE(found(all).empty());
}

// Sphere casts walk their path through a grid of each layer's colliders that
// must follow every move, removal and layer change. Checked against the
// overlap query, which asks the layer trees: no collider may touch the sphere
// anywhere along the path before the first hit (colliders that hold the
// start are not reported), and the hit one touches it there. The crowd walks
// about between checks, some of it is removed, and two blocks are so big that
// the grids keep them apart from their cells.
TEST(PhysicsQueries, SphereCastsFollowACrowdThatWalksAboutAndThins) {
    World w;
    Random rng(11);
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 150; ++i)
        crowd.push_back(&w.Unit("unit", {rng.Range(-30.0f, 30.0f), rng.Range(-30.0f, 30.0f)}, true, 0.5f));
    w.Wall("block", {0, -110}, {130, 130});
    w.Wall("block", {-110, 0}, {130, 130}).SetLayer(w.bot);
    const uint32_t all = w.botMask | w.wallMask;
    auto touching = [&](glm::vec3 at, float radius) { return w.physics.OverlapSphere(at, radius, all); };
    int hits = 0;
    for (int round = 0; round < 12; ++round) {
        for (GameObject* u : crowd)
            u->GetComponent<RigidBody>()->AddForce({rng.Range(-150.0f, 150.0f), 0, rng.Range(-150.0f, 150.0f)});
        w.Frames(20);
        if (round % 3 == 2)
            for (int k = 0; k < 10; ++k) {
                const auto gone = crowd.begin() + rng.Range(0, static_cast<int>(crowd.size()));
                w.scene.Destroy(*gone);
                crowd.erase(gone);
            }
        if (round == 7) crowd[0]->SetLayer(w.wall);
        w.Frames(1);
        for (int cast = 0; cast < 40; ++cast) {
            const glm::vec3 from{rng.Range(-35.0f, 35.0f), 0.0f, rng.Range(-35.0f, 35.0f)};
            const float yaw = rng.Range(0.0f, 6.2831f);
            const glm::vec3 dir{std::sin(yaw), 0.0f, std::cos(yaw)};
            const float radius = rng.Range(0.1f, 3.0f), reach = rng.Range(1.0f, 50.0f);
            const auto first = w.physics.SphereCast(from, radius, dir, reach, all);
            const float end = first ? first->distance : reach;
            const std::vector<Collider*> atStart = touching(from, radius + 0.02f);
            for (float s = 0.0f; s < end - 0.05f; s += 0.1f)
                for (Collider* c : touching(from + dir * s, radius - 0.02f))
                    ASSERT_NE(std::find(atStart.begin(), atStart.end(), c), atStart.end())
                        << "round " << round << " cast " << cast << " passes " << c->Object().Name() << " at " << s;
            if (!first) continue;
            ++hits;
            const std::vector<Collider*> there = touching(from + dir * first->distance, radius + 0.02f);
            EXPECT_NE(std::find(there.begin(), there.end(), first->collider), there.end())
                << "round " << round << " cast " << cast << " hit " << first->object->Name();
        }
    }
    EXPECT_GT(hits, 200);
}

// A fan of casts from one point gives, for every object, what the single cast
// towards it gives: hidden when another collider is met first, seen when the
// object (or nothing) is. Objects in a crowd, in pairs that nearly touch (so
// that a cast meets the one behind just after the one it aims at), without
// bodies, on a layer the fan does not ask for and behind walls of its own
// layer are asked in turn, nearest and farthest first, so that what earlier
// casts met may hide later ones; now and then the bodies walk on.
TEST(PhysicsQueries, AFanOfSphereCastsAnswersAsEachCastAlone) {
    World w;
    Random rng(5);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 200; ++i) {
        const glm::vec2 at{rng.Range(-25.0f, 25.0f), rng.Range(-25.0f, 25.0f)};
        GameObject& o = i % 10 == 0 ? w.Wall("box", at, {rng.Range(0.5f, 4.0f), 1.0f}, rng.Range(0.0f, 180.0f))
                                    : w.Unit("unit", at, i % 3 != 0, rng.Range(0.3f, 0.8f));
        if (i % 10 == 0 && i % 20 == 0) o.SetLayer(w.bot);
        objects.push_back(&o);
        if (i % 2 == 0) continue;
        const float turn = rng.Range(0.0f, 6.2831f);
        objects.push_back(&w.Unit("behind", at + 1.05f * glm::vec2(std::sin(turn), std::cos(turn)), true, 0.5f));
    }
    w.Frames(1);
    int hidden = 0, seen = 0;
    for (int origin = 0; origin < 150; ++origin) {
        if (origin % 50 == 49) {  // the bodies walk on a little
            for (GameObject* o : objects)
                if (RigidBody* body = o->GetComponent<RigidBody>())
                    body->AddForce({rng.Range(-60.0f, 60.0f), 0, rng.Range(-60.0f, 60.0f)});
            w.Frames(15);
        }
        const glm::vec3 from{rng.Range(-20.0f, 20.0f), 0.0f, rng.Range(-20.0f, 20.0f)};
        const float radius = origin % 5 == 0 ? 0.0f : rng.Range(0.5f, 3.0f);
        std::vector<GameObject*> order = objects;
        auto distance = [&](const GameObject* o) { return glm::distance(from, o->GetTransform().Position()); };
        std::sort(order.begin(), order.end(), [&](auto* a, auto* b) { return distance(a) < distance(b); });
        if (origin % 2) std::reverse(order.begin(), order.end());
        SphereCastFan fan = w.physics.SphereCastsFrom(from, radius, w.botMask);
        for (GameObject* o : order) {
            const glm::vec3 to = o->GetTransform().Position();
            const float d = glm::distance(from, to);
            const glm::vec3 dir = d > 0.0f ? (to - from) / d : glm::vec3(0.0f);
            const Collider* alone = w.physics.SphereCastCollider(from, radius, dir, d, w.botMask);
            const bool expected = !alone || &alone->Object() == o;
            const RigidBody* body = origin % 3 == 0 ? o->GetComponent<RigidBody>() : nullptr;  // known, or looked up
            ASSERT_EQ(fan.MeetsFirstOrNothing(dir, d, *o, body), expected) << "origin " << origin << " object " << o->Order();
            (expected ? seen : hidden) += 1;
        }
    }
    EXPECT_GT(hidden, 10000);
    EXPECT_GT(seen, 1500);
}
