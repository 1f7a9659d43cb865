#include <gtest/gtest.h>

#include "engine/dump.h"
#include "physics_fixture.h"

using namespace engine;
using testworld::Ground;
using testworld::World;

namespace {

void FixedSteps(World& w, int n) {
    for (int i = 0; i < n; ++i) w.scene.Step(w.scene.FixedDeltaTime());
}

}  // namespace

TEST(PhysicsBodies, AForceActsOverOneStepDividedByTheMass) {
    struct Case {
        float mass;
        glm::vec3 force;
        glm::vec3 velocity;  // after one 0.02 s step
    };
    const Case cases[] = {
        {1.0f, {42, 0, 0}, {0.84f, 0, 0}},
        {2.0f, {42, 0, 0}, {0.42f, 0, 0}},
        {10.0f, {0, 5, 120}, {0, 0, 0.24f}},  // height is dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mass);
        World w;
        GameObject& u = w.Unit("u", {0, 0}, true);
        RigidBody& body = *u.GetComponent<RigidBody>();
        body.mass = c.mass;
        body.AddForce(c.force);
        FixedSteps(w, 1);
        EXPECT_NEAR(body.Velocity().x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(body.Velocity().z, c.velocity.z, 1e-4f);
        // Not an impulse that stays: without drag the velocity just carries on.
        FixedSteps(w, 1);
        EXPECT_NEAR(body.Velocity().x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(body.Velocity().z, c.velocity.z, 1e-4f);
        const glm::vec2 moved = Ground(u);
        EXPECT_NEAR(moved.x, 2 * 0.02f * c.velocity.x, 1e-4f);
        EXPECT_NEAR(moved.y, 2 * 0.02f * c.velocity.z, 1e-4f);
    }
}

TEST(PhysicsBodies, ForcesAddedInFramesWithoutAStepWaitForTheNextStep) {
    World w;
    GameObject& u = w.Unit("u", {0, 0}, true);
    RigidBody& body = *u.GetComponent<RigidBody>();
    body.AddForce({10, 0, 0});
    w.scene.Step(0.01f);  // half a step: no physics yet
    EXPECT_EQ(body.Velocity().x, 0.0f);
    body.AddForce({10, 0, 0});
    w.scene.Step(0.01f);
    EXPECT_NEAR(body.Velocity().x, 20 * 0.02f, 1e-4f);
}

TEST(PhysicsBodies, BodiesPushedTogetherOrIntoWallsDoNotOverlap) {
    World w;
    GameObject& a = w.Unit("a", {0, 0}, true);
    GameObject& b = w.Unit("b", {0.4f, 0}, true);  // made overlapping
    GameObject& c = w.Unit("c", {5, 0}, true);
    w.Wall("wall", {8, 0}, {1, 6});
    for (int i = 0; i < 120; ++i) {
        a.GetComponent<RigidBody>()->AddForce({30, 0, 0});
        c.GetComponent<RigidBody>()->AddForce({30, 0, 0});
        w.Frames(1);
    }
    const float slop = 0.02f;
    EXPECT_GE(glm::distance(Ground(a), Ground(b)), 1.0f - slop);
    EXPECT_GE(glm::distance(Ground(b), Ground(c)), 1.0f - slop);
    EXPECT_LE(Ground(c).x, 7.0f + slop);  // the wall's face is at 7.5
    EXPECT_GT(Ground(c).x, 6.0f);
}

TEST(PhysicsBodies, BodiesAtRestThatCodeMovesOntoEachOtherArePushedApart) {
    World w;
    GameObject& a = w.Unit("a", {0, 0}, true);
    GameObject& b = w.Unit("b", {5, 0}, true);
    FixedSteps(w, 100);  // two seconds without a push: both at rest
    b.GetTransform().SetPosition({0.4f, 0, 0});
    FixedSteps(w, 50);
    EXPECT_GE(glm::distance(Ground(a), Ground(b)), 1.0f - 0.02f);
}

TEST(PhysicsBodies, CodeMovesTheBodyAndTheBodyMovesTheTransform) {
    World w;
    GameObject& u = w.Unit("u", {0, 0}, true);
    RigidBody& body = *u.GetComponent<RigidBody>();
    body.drag = 0.0f;
    u.GetTransform().SetPosition({3, 1.5f, 4});  // a nudge
    FixedSteps(w, 1);
    EXPECT_EQ(Ground(u), glm::vec2(3, 4));
    EXPECT_EQ(u.GetTransform().Position().y, 1.5f);  // height is the object's own
    EXPECT_EQ(w.physics.Raycast({3, 0, 0}, {0, 0, 1}, 10, w.botMask)->object, &u);

    body.AddForce({0, 0, 50});
    FixedSteps(w, 1);
    EXPECT_NEAR(Ground(u).y, 4 + 50 * 0.02f * 0.02f, 1e-4f);
}

TEST(PhysicsBodies, DragSlowsABodyAndMassChangesTakeEffect) {
    World w;
    GameObject& u = w.Unit("u", {0, 0}, true);
    RigidBody& body = *u.GetComponent<RigidBody>();
    body.mass = 10.0f;
    body.AddForce({0, 0, 100});
    FixedSteps(w, 1);
    EXPECT_NEAR(body.Velocity().z, 0.2f, 1e-4f);
    body.drag = 5.0f;
    FixedSteps(w, 10);
    EXPECT_LT(body.Velocity().z, 0.2f * 0.5f);
    body.mass = 1.0f;  // as a unit whose shield breaks
    body.AddForce({100, 0, 0});
    FixedSteps(w, 1);
    EXPECT_NEAR(body.Velocity().x, 2.0f / (1.0f + 5.0f * 0.02f), 1e-3f);

    // A driven body walks at its drive's speed whatever its drag, and slows once released.
    body.Drive({3, 0, 0});
    FixedSteps(w, 5);
    EXPECT_NEAR(body.Velocity().x, 3.0f, 1e-4f);
    body.ReleaseDrive(false);
    FixedSteps(w, 1);
    EXPECT_NEAR(body.Velocity().x, 3.0f / (1.0f + 5.0f * 0.02f), 1e-3f);
}

// A kinematic body moves only where code moves it: neither forces nor the
// bodies that walk into it push it. Switched back, forces move it again,
// divided by its own mass.
TEST(PhysicsBodies, ABodySwitchedToKinematicAndBackAfterItWasMade) {
    World w;
    GameObject& post = w.Unit("post", {0, 0}, true);
    RigidBody& body = *post.GetComponent<RigidBody>();
    body.mass = 4.0f;
    GameObject& ram = w.Unit("ram", {-3, 0}, true);
    FixedSteps(w, 1);

    body.isKinematic = true;
    body.AddForce({40, 0, 0});
    ram.GetComponent<RigidBody>()->Drive({5, 0, 0});
    FixedSteps(w, 50);
    EXPECT_EQ(Ground(post), glm::vec2(0, 0));
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
    EXPECT_LT(Ground(ram).x, -0.98f) << "stopped at the post: their radii are 0.5";
    EXPECT_GT(Ground(ram).x, -1.2f) << "and it did reach it";
    ram.GetComponent<RigidBody>()->ReleaseDrive(true);
    post.GetTransform().SetPosition({0, 0, 5});
    FixedSteps(w, 1);
    EXPECT_EQ(Ground(post), glm::vec2(0, 5));

    body.isKinematic = false;
    body.AddForce({40, 0, 0});
    FixedSteps(w, 1);
    EXPECT_NEAR(body.Velocity().x, 40.0f / 4.0f * 0.02f, 1e-4f);
    EXPECT_GT(Ground(post).x, 0.0f);
}

TEST(PhysicsBodies, RemovingTheBodyLeavesItsColliderInPlace) {
    World w;
    GameObject& u = w.Unit("u", {0, 5}, true);
    auto& side = u.AddComponent<BoxCollider>();  // a second collider on the same body
    side.center = {3, 0, 0};
    GameObject& other = w.Unit("other", {-3, 5}, true);
    w.Frames(1);
    w.scene.Destroy(u.GetComponent<RigidBody>());
    w.Frames(2);
    EXPECT_EQ(w.physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, w.botMask)->object, &u);
    EXPECT_EQ(w.physics.Raycast({3, 0, 0}, {0, 0, 1}, 10, w.botMask)->collider, &side);
    other.GetComponent<RigidBody>()->AddForce({0, 0, 10});  // the other body is still its own
    FixedSteps(w, 1);
    EXPECT_GT(Ground(other).y, 5.0f);
    EXPECT_EQ(Ground(u).y, 5.0f);
    // A body added after the collider takes it over.
    u.AddComponent<RigidBody>().AddForce({0, 0, 10});
    FixedSteps(w, 1);
    EXPECT_GT(Ground(u).y, 5.0f);
}

TEST(PhysicsBodies, TheDumpCountsTheCollidersAndBodiesLeft) {
    World w;
    GameObject& a = w.Unit("a", {0, 0}, true);
    w.Unit("b", {3, 0}, true);
    GameObject& c = w.Unit("c", {6, 0});  // a collider alone has a fixed body of its own
    w.Wall("wall", {0, 10}, {4, 1});
    auto physics = [&] { return DumpScene(w.scene)["systems"]["physics"]; };
    w.Frames(1);
    EXPECT_EQ(physics()["colliders"], 4);
    EXPECT_EQ(physics()["bodies"], 4);
    w.scene.Destroy(&a);
    w.scene.Destroy(c.GetComponent<SphereCollider>());
    w.Frames(1);
    EXPECT_EQ(physics()["colliders"], 2);
    EXPECT_EQ(physics()["bodies"], 2);
    w.Unit("d", {9, 0}, true);  // into a freed slot
    w.Frames(1);
    EXPECT_EQ(physics()["colliders"], 3);
    EXPECT_EQ(physics()["bodies"], 3);
}
