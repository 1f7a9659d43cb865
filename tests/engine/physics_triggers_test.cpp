#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "physics_fixture.h"

using namespace engine;
using testworld::World;

namespace {

// A projectile as the game makes them: a trigger sphere moved at the fixed step.
struct Shot : Component {
    glm::vec3 velocity{0, 0, 500};
    std::vector<std::string>* log = nullptr;
    std::function<void(Shot&, Collider&)> onHit;
    void OnFixedStep(float dt) override { GetTransform().SetPosition(GetTransform().Position() + velocity * dt); }
    void OnTriggerEnter(Collider& other) override {
        log->push_back(other.Object().Name());
        if (onHit) onHit(*this, other);
    }
};

struct Range : World {
    std::vector<std::string> log;

    Shot& Fire(glm::vec2 from, glm::vec3 velocity, float radius = 0.05f) {
        GameObject& o = scene.CreateObject("shot");
        o.GetTransform().SetPosition({from.x, 0.0f, from.y});
        auto& c = o.AddComponent<SphereCollider>();
        c.radius = radius;
        c.isTrigger = true;
        Shot& s = o.AddComponent<Shot>();
        s.velocity = velocity;
        s.log = &log;
        return s;
    }
    // Fixed steps without frame steps in between: 50 Hz exactly.
    void FixedSteps(int n) {
        for (int i = 0; i < n; ++i) scene.Step(scene.FixedDeltaTime());
    }
};

}  // namespace

TEST(PhysicsTriggers, AFastShotMeetsAUnitBetweenTwoSteps) {
    Range r;
    // 500 units per second is 10 per step: the shot stands at z = 0, 10, 20 and
    // never overlaps the unit at z = 5 at any step.
    r.Unit("unit", {0, 5});
    r.Fire({0, 0}, {0, 0, 500});
    r.FixedSteps(3);
    EXPECT_EQ(r.log, (std::vector<std::string>{"unit"}));
}

TEST(PhysicsTriggers, EachStepOfASlowFrameSweepsOnFromWhereTheLastStepEnded) {
    // Frames of 0.04 s hold two 50 Hz steps; the shot covers 10 a step and
    // passes one unit in each step: each is met once.
    Range r;
    r.Unit("a", {0, 5});
    r.Unit("b", {0, 15});
    r.Unit("c", {0, 25});
    r.Fire({0, 0}, {0, 0, 500});
    for (int frame = 0; frame < 2; ++frame) r.scene.Step(2.0f * r.scene.FixedDeltaTime());
    EXPECT_EQ(r.log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(PhysicsTriggers, ContactsComeInPathOrderOncePerColliderWhileTouching) {
    Range r;
    // Made in the opposite order to their place along the path.
    r.Wall("wall", {0, 40}, {6, 1});
    r.Unit("third", {0, 9});
    r.Unit("second", {0.7f, 6});  // grazed: off the line by more than its radius alone
    r.Unit("first", {0, 3});
    r.Fire({0, 0}, {0, 0, 500}, 0.3f);
    r.FixedSteps(5);
    EXPECT_EQ(r.log, (std::vector<std::string>{"first", "second", "third", "wall"}));

    // A slow shot stays inside a unit for several steps: one contact.
    Range slow;
    slow.Unit("unit", {0, 1});
    slow.Fire({0, 0}, {0, 0, 5});
    slow.FixedSteps(20);
    EXPECT_EQ(slow.log, (std::vector<std::string>{"unit"}));
}

TEST(PhysicsTriggers, NoContactReachesDestroyedShotsOrUnits) {
    struct Case {
        std::string name;
        std::function<void(Shot&, Collider&)> onHit;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"shot ends itself on the first unit",
         [](Shot& s, Collider&) { s.GetScene().Destroy(&s.Object()); },
         {"a"}},
        {"shot loses its collider on the first unit",
         [](Shot& s, Collider&) { s.GetScene().Destroy(s.GetComponent<SphereCollider>()); },
         {"a"}},
        {"first contact destroys the next unit on the path",
         [](Shot& s, Collider& c) {
             if (c.Object().Name() == "a") s.GetScene().Destroy(s.GetScene().FindByName("b"));
         },
         {"a", "c"}},
        {"first contact destroys the unit it touched",
         [](Shot& s, Collider& c) { s.GetScene().Destroy(&c.Object()); },
         {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Range r;
        r.Unit("a", {0, 2});
        r.Unit("b", {0, 4});
        r.Unit("c", {0, 6});
        Shot& s = r.Fire({0, 0}, {0, 0, 500});
        s.onHit = c.onHit;
        r.FixedSteps(3);
        EXPECT_EQ(r.log, c.expected);
    }
}

TEST(PhysicsTriggers, ASecondHandlerOnTheShotIsSkippedOnceTheShotIsGone) {
    Range r;
    r.Unit("a", {0, 2});
    Shot& s = r.Fire({0, 0}, {0, 0, 500});
    s.onHit = [](Shot& self, Collider&) { self.GetScene().Destroy(&self.Object()); };
    struct Second : Component {
        int* calls = nullptr;
        void OnTriggerEnter(Collider&) override { ++*calls; }
    };
    int calls = 0;
    s.Object().AddComponent<Second>().calls = &calls;
    r.FixedSteps(1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"a"}));
    EXPECT_EQ(calls, 0);
}

// A handler destroyed by an earlier one while the shot lives gets no contact.
TEST(PhysicsTriggers, AHandlerTheShotLosesToAnEarlierHandlerGetsNoContact) {
    struct Second : Component {
        int* calls = nullptr;
        void OnTriggerEnter(Collider&) override { ++*calls; }
    };
    Range r;
    r.Unit("a", {0, 2});
    r.Unit("b", {0, 4});
    Shot& s = r.Fire({0, 0}, {0, 0, 500});
    int calls = 0;
    Second& second = s.Object().AddComponent<Second>();
    second.calls = &calls;
    s.onHit = [&second](Shot& self, Collider&) { self.GetScene().Destroy(&second); };
    r.FixedSteps(1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(calls, 0);
}

// Two units met at one place of the path come in scene order, not in the
// order their colliders were made.
TEST(PhysicsTriggers, ContactsMetAtOnePlaceOfThePathComeInSceneOrder) {
    Range r;
    GameObject& older = r.scene.CreateObject("older");
    older.SetLayer(r.bot);
    older.GetTransform().SetPosition({0.3f, 0, 5});
    r.Unit("newer", {-0.3f, 5});
    older.AddComponent<SphereCollider>().radius = 0.5f;
    r.Fire({0, 0}, {0, 0, 500});
    r.FixedSteps(1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"older", "newer"}));
}

TEST(PhysicsTriggers, TriggersIgnoreOtherTriggersTheirOwnTreeAndInactiveObjects) {
    Range r;
    GameObject& hidden = r.Unit("hidden", {0, 2});
    hidden.SetActive(false);
    Shot& other = r.Fire({0, 4}, {0, 0, 0});
    other.Object().SetName("other shot");
    Shot& s = r.Fire({0, 0}, {0, 0, 500});
    GameObject& part = r.scene.CreateObject("own part", &s.Object());
    part.AddComponent<SphereCollider>().radius = 1.0f;
    r.Unit("target", {0, 6});
    r.FixedSteps(2);
    EXPECT_EQ(r.log, (std::vector<std::string>{"target"}));
}

TEST(PhysicsTriggers, MovesByCodeOutsideTheFixedStepAreNotSwept) {
    Range r;
    r.Unit("skipped", {0, 10});
    Shot& s = r.Fire({0, 0}, {0, 0, 0});
    r.FixedSteps(1);
    s.GetTransform().SetPosition({0, 0, 20});  // a teleport between steps
    r.FixedSteps(2);
    EXPECT_TRUE(r.log.empty());
}

TEST(PhysicsTriggers, AContactHandlerMayBringUpAnotherSceneService) {
    Range r;
    struct Counter : SceneSystem {
        int steps = 0;
        void AfterFixedStep(float) override { ++steps; }
    };
    Counter& later = r.scene.AddSystem<Counter>();  // listed after the physics system
    r.Unit("unit", {0, 2});
    Shot& s = r.Fire({0, 0}, {0, 0, 500});
    // The first agent of the scene makes the navigation system while the physics
    // system is delivering contacts.
    s.onHit = [](Shot& self, Collider&) { self.GetScene().CreateObject("walker").AddComponent<NavAgent>(); };
    r.FixedSteps(2);
    EXPECT_EQ(r.log, (std::vector<std::string>{"unit"}));
    EXPECT_NE(r.scene.GetSystem<NavMesh>(), nullptr);
    EXPECT_EQ(later.steps, 2);
}

TEST(PhysicsTriggers, ATouchThatBeginsAtThePathsEndIsMet) {
    // A step that ends just inside a unit, off the unit's axis, once slipped past the
    // shape cast: the pair was noted as touching and no contact came.
    Range r;
    GameObject& unit = r.Unit("unit", {23.458946f, 0.0f}, true, 1.0f);
    r.Frames(1);
    unit.GetTransform().SetPosition({23.015661f, 0.0f, 0.245958f});  // a nudge by code
    r.Frames(5);
    r.Fire({18.0f, 0.0f}, {100, 0, 0});
    r.Frames(20);
    EXPECT_EQ(r.log, (std::vector<std::string>{"unit"}));
}

TEST(PhysicsTriggers, ATriggerThatGainsAHandlerSweepsFromWhereItStands) {
    // Moved about while nobody listened, then given a handler within a fixed
    // step: the first sweep must not run the path from where the trigger was
    // made to where it stands.
    struct Carried : Component {
        int steps = 0;
        std::vector<std::string>* log = nullptr;
        void OnFixedStep(float dt) override {
            GetTransform().SetPosition(GetTransform().Position() + glm::vec3(0, 0, 200) * dt);
            if (++steps < 5) return;
            Shot& s = Object().AddComponent<Shot>();
            s.velocity = {0, 0, 0};
            s.log = log;
            GetScene().Destroy(this);
        }
    };
    Range r;
    r.Unit("passed", {0, 5});
    GameObject& o = r.scene.CreateObject("shot");
    auto& c = o.AddComponent<SphereCollider>();
    c.radius = 0.05f;
    c.isTrigger = true;
    o.AddComponent<Carried>().log = &r.log;
    r.FixedSteps(7);  // from z = 0 to z = 20, past the unit
    EXPECT_TRUE(r.log.empty());

    r.Unit("ahead", {0, 24});
    o.GetComponent<Shot>()->velocity = {0, 0, 500};
    r.FixedSteps(1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"ahead"}));
}

TEST(PhysicsTriggers, AColliderSweepsOnlyWhileItIsATrigger) {
    // Units at z = 5, 25 and 45; the shot passes one of them in each of steps 1, 3 and 5.
    Range r;
    r.Unit("a", {0, 5});
    r.Unit("b", {0, 25});
    r.Unit("c", {0, 45});
    Shot& s = r.Fire({0, 0}, {0, 0, 500});
    auto& c = *s.Object().GetComponent<SphereCollider>();
    c.isTrigger = false;
    r.FixedSteps(1);
    c.isTrigger = true;
    r.FixedSteps(2);
    c.isTrigger = false;
    r.FixedSteps(2);
    EXPECT_EQ(r.log, (std::vector<std::string>{"b"}));
}

TEST(PhysicsTriggers, AShotEndingItsStepInsideOneColliderMeetsWhatLiesBeforeItFirst) {
    // 10 units a step: the first step passes "near" and ends inside the far
    // collider, which was made first.
    struct Case {
        const char* name;
        bool farIsWall;
        bool endsOnFirstContact;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"unit behind unit", false, false, {"near", "far"}},
        {"unit behind unit, the shot ends at its first contact", false, true, {"near"}},
        {"wall behind unit", true, false, {"near", "far"}},
        {"wall behind unit, the shot ends at its first contact", true, true, {"near"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Range r;
        if (c.farIsWall)
            r.Wall("far", {0, 10}, {6, 2});
        else
            r.Unit("far", {0, 10});
        r.Unit("near", {0, 4});
        Shot& s = r.Fire({0, 0}, {0, 0, 500});
        if (c.endsOnFirstContact) s.onHit = [](Shot& self, Collider&) { self.GetScene().Destroy(&self.Object()); };
        r.FixedSteps(1);
        EXPECT_EQ(r.log, c.expected);
    }
}

TEST(PhysicsTriggers, AnInactiveShotMeetsNothingAndMeetsWhatItTouchesOnceActiveAgain) {
    // A shot standing on a unit: switched off, it gets no contact however long
    // it stands there; switched on again it meets the unit, once.
    Range r;
    r.Unit("unit", {0, 3});
    Shot& s = r.Fire({0, 3}, {0, 0, 0}, 0.3f);
    s.Object().SetActive(false);
    r.FixedSteps(3);
    EXPECT_TRUE(r.log.empty());
    s.Object().SetActive(true);
    r.FixedSteps(3);
    EXPECT_EQ(r.log, (std::vector<std::string>{"unit"}));
}
