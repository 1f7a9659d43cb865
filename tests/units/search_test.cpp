// Target search: visibility by walls and by units in the line of fire, the known
// list and cross-marking, ties, and the reaction delay.
#include <algorithm>
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "unit_test_world.h"
#include "units/bot_search.h"
#include "units/bot_slots.h"
#include "units/data_slots.h"
#include "units/unit_index.h"

using namespace unit_tests;
using namespace units;

namespace {

// Units with a body the physics queries can see, and walls.
struct SearchWorld : UnitTestWorld {
    static void Search(BotBase& b, float range = 100.0f, bool ignoreWall = false) {
        b.GetComponent<BotSearch>()->SearchTarget(range, ignoreWall);
    }
    static engine::GameObject* Target(const BotBase& b) { return b.Objects[BotObject::TargetObject].get(); }
};

// A new target's reaction delay, which the selected unit goes without.
void ExpectReactionDelay(float delay, bool selected) {
    if (selected) {
        EXPECT_EQ(delay, 0.0f);
    } else {
        EXPECT_GE(delay, 0.1f);
        EXPECT_LE(delay, 0.3f);
    }
}

}  // namespace

TEST(Search, AWallHidesUnlessTheSearchIgnoresWalls) {
    SearchWorld w;
    BotBase& gur = w.Solid(BotFaction::GUR, BotType::M4, {0, 0, 0});
    BotBase& apr = w.Solid(BotFaction::APR, BotType::AKM, {30, 0, 0});
    w.Wall({15, 0, 0}, {2, 20});
    w.Frames(1);
    SearchWorld::Search(gur);
    EXPECT_EQ(SearchWorld::Target(gur), nullptr);
    EXPECT_FALSE(apr.Boolean[BotBool::SpottedBy + 0]);
    SearchWorld::Search(gur, 500.0f, true);
    EXPECT_EQ(SearchWorld::Target(gur), &apr.Object());
    EXPECT_TRUE(gur.Boolean[BotBool::HasTarget]);
}

TEST(Search, AUnitInTheLineOfFireHidesFromGunsButNotFromTheGunless) {
    struct Case {
        BotType searcher;
        bool sees;
    };
    for (Case c : {Case{BotType::M4, false}, Case{BotType::MELEE, true}, Case{BotType::ZOMBIENORMAL, true}}) {
        SearchWorld w;
        const BotFaction side = c.searcher == BotType::ZOMBIENORMAL ? BotFaction::ZOMBIE : BotFaction::GUR;
        BotBase& searcher = w.Solid(side, c.searcher, {0, 0, 0});
        BotBase& far = w.Solid(BotFaction::APR, BotType::AKM, {40, 0, 0});
        w.Solid(side, c.searcher, {20, 0, 1.5f});  // a friend near the line
        w.Frames(1);
        far.Boolean[BotBool::FiredRecently] = false;
        SearchWorld::Search(searcher);
        EXPECT_EQ(SearchWorld::Target(searcher) == &far.Object(), c.sees) << static_cast<int>(c.searcher);
    }
}

TEST(Search, OwnColliderAndTouchingNeighboursNeverHide) {
    SearchWorld w;
    BotBase& gur = w.Solid(BotFaction::GUR, BotType::M4, {0, 0, 0});
    w.Solid(BotFaction::GUR, BotType::M4, {1.5f, 0, 0});   // touching, on the line
    w.Solid(BotFaction::GUR, BotType::M4, {0, 0, 1.5f});   // touching, beside
    BotBase& apr = w.Solid(BotFaction::APR, BotType::AKM, {30, 0, 0});
    w.Frames(1);
    SearchWorld::Search(gur);
    EXPECT_EQ(SearchWorld::Target(gur), &apr.Object());
}

TEST(Search, AUnitStandingOnTheSearchersSpotIsSeen) {
    // No distance gives the casts no direction, and casts that meet nothing
    // leave the unit visible: it is the nearest of all, and marked.
    SearchWorld w;
    BotBase& gur = w.Solid(BotFaction::GUR, BotType::M4, {0, 0, 0});
    BotBase& onTop = w.Solid(BotFaction::APR, BotType::AKM, {0, 0, 0});
    w.Solid(BotFaction::APR, BotType::AKM, {10, 0, 0});
    w.Frames(1);
    SearchWorld::Search(gur);
    EXPECT_EQ(SearchWorld::Target(gur), &onTop.Object());
    EXPECT_TRUE(onTop.Boolean[BotBool::SpottedBy + 0]);
}

TEST(Search, HiddenUnitsAreTakenWhenKnownByFireOrSighting) {
    SearchWorld w;
    BotBase& gur = w.Solid(BotFaction::GUR, BotType::M4, {0, 0, 0});
    BotBase& apr = w.Solid(BotFaction::APR, BotType::AKM, {30, 0, 0});
    w.Wall({15, 0, 0}, {2, 20});
    w.Frames(1);
    apr.Boolean[BotBool::FiredRecently] = true;
    SearchWorld::Search(gur);
    EXPECT_EQ(SearchWorld::Target(gur), &apr.Object());
    // Hidden and not known: the target found before stays, nothing new is picked.
    gur.ResetAttackTarget();
    apr.Boolean[BotBool::FiredRecently] = false;
    SearchWorld::Search(gur);
    EXPECT_EQ(SearchWorld::Target(gur), nullptr);
}

TEST(Search, PSASightingsMarkForGURWhileTheyAreAtPeace) {
    SearchWorld w;
    BotBase& psa = w.Solid(BotFaction::PSA, BotType::M16PSA, {0, 0, 40});
    BotBase& gur = w.Solid(BotFaction::GUR, BotType::M4, {0, 0, 0});
    BotBase& apr = w.Solid(BotFaction::APR, BotType::AKM, {30, 0, 40});
    w.Wall({15, 0, 20}, {2, 10});  // hides the APR unit from the GUR unit only
    w.Frames(1);
    SearchWorld::Search(psa);
    EXPECT_TRUE(apr.Boolean[BotBool::SpottedBy + 2]);
    EXPECT_TRUE(apr.Boolean[BotBool::SpottedBy + 0]);
    EXPECT_EQ(apr.Floats[BotFloat::SpottedTimers + 0], 10.0f);
    SearchWorld::Search(gur);
    EXPECT_EQ(SearchWorld::Target(gur), &apr.Object());

    // Once PSA is hostile to GUR, its sightings count for PSA alone.
    w.data->SetPSAHostileToGUR();
    apr.Boolean[BotBool::SpottedBy + 0] = false;
    SearchWorld::Search(psa);
    EXPECT_FALSE(apr.Boolean[BotBool::SpottedBy + 0]);
}

TEST(Search, RangeIsInclusiveAndTiesGoToTheEarlierUnit) {
    SearchWorld w;
    BotBase& gur = w.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, 0});
    BotBase& first = w.Solid(BotFaction::APR, BotType::AKM, {0, 0, 50});
    w.Solid(BotFaction::APR, BotType::AKM, {0, 0, -50});
    w.Solid(BotFaction::APR, BotType::AKM, {50.01f, 0, 0});
    w.Frames(1);
    SearchWorld::Search(gur, 50.0f);
    EXPECT_EQ(SearchWorld::Target(gur), &first.Object());
}

TEST(Search, ReactionDelayExceptForTheSelectedUnit) {
    for (bool selected : {false, true}) {
        SearchWorld w;
        BotBase& gur = w.Solid(BotFaction::GUR, BotType::M4, {0, 0, 0});
        w.Solid(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {10, 0, 0});
        w.Frames(1);
        gur.Boolean[BotBool::IsSelected] = selected;
        gur.Floats[BotFloat::ThinkDelay] = 0.0f;
        SearchWorld::Search(gur);
        const float delay = gur.Floats[BotFloat::ThinkDelay];
        ExpectReactionDelay(delay, selected);
        // The same target again adds nothing for a gun unit.
        SearchWorld::Search(gur);
        EXPECT_EQ(gur.Floats[BotFloat::ThinkDelay], delay);
    }
}

TEST(Search, GunlessUnitsThinkLongerAtEveryPickOfTheirTarget) {
    SearchWorld w;
    BotBase& knife = w.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, 0});
    w.Solid(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {10, 0, 0});
    w.Frames(1);
    knife.Boolean[BotBool::IsSelected] = true;  // no reaction delay: only the gunless delay shows
    float least = 1.0f, most = 0.0f;
    for (int i = 0; i < 60; ++i) {
        knife.Floats[BotFloat::ThinkDelay] = 0.0f;
        SearchWorld::Search(knife);
        EXPECT_GE(knife.Floats[BotFloat::ThinkDelay], 0.2f);
        EXPECT_LE(knife.Floats[BotFloat::ThinkDelay], 0.5f);
        least = std::min(least, knife.Floats[BotFloat::ThinkDelay]);
        most = std::max(most, knife.Floats[BotFloat::ThinkDelay]);
    }
    EXPECT_LT(least, 0.25f) << "the draw reaches down to a fifth of a second";
    EXPECT_GT(most, 0.45f) << "and up to half a second";
}

TEST(Search, TheLoopSearchesAfterItsTimerAndHoldsWhileFrozen) {
    SearchWorld w;
    BotBase& gur = w.Solid(BotFaction::GUR, BotType::M4, {0, 0, 0});
    BotBase& apr = w.Solid(BotFaction::APR, BotType::AKM, {20, 0, 0});
    w.Frames(1);
    gur.Boolean[BotBool::UnitFrozen] = true;
    gur.Floats[BotFloat::SearchTimer] = 0.0f;
    w.Seconds(1);
    EXPECT_EQ(SearchWorld::Target(gur), nullptr);
    EXPECT_EQ(gur.Floats[BotFloat::SearchTimer], 0.0f);
    gur.Boolean[BotBool::UnitFrozen] = false;
    w.Frames(1);
    EXPECT_EQ(SearchWorld::Target(gur), &apr.Object());
    EXPECT_GE(gur.Floats[BotFloat::SearchTimer], 0.45f);
}

// The search reads where units stand once a frame; units placed, killed or
// retagged since then must count as they are now, within the same frame.
TEST(Search, SeesUnitsPlacedKilledOrRetaggedWithinTheFrame) {
    SearchWorld w;
    BotBase& gur = w.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, 0});
    BotBase& far = w.Solid(BotFaction::APR, BotType::MELEE, {0, 0, 90});
    w.Frames(1);
    SearchWorld::Search(gur);
    EXPECT_EQ(SearchWorld::Target(gur), &far.Object());

    BotBase& near = w.Solid(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {0, 0, 20});  // no frame since
    SearchWorld::Search(gur);
    EXPECT_EQ(SearchWorld::Target(gur), &near.Object());

    BotBase& nearer = w.Solid(BotFaction::APR, BotType::MELEE, {0, 0, -10});
    SearchWorld::Search(gur);
    EXPECT_EQ(SearchWorld::Target(gur), &nearer.Object());
    nearer.Object().SetTag("Bot Death");
    w.scene.Destroy(&near.Object());
    SearchWorld::Search(gur);
    EXPECT_EQ(SearchWorld::Target(gur), &far.Object());

    nearer.Object().SetTag("Bot");
    SearchWorld::Search(gur);
    EXPECT_EQ(SearchWorld::Target(gur), &nearer.Object());
    w.Frames(1);  // the destroyed unit is freed; the index must not hold on to it
    far.Boolean[BotBool::IsDead] = true;
    nearer.Object().SetActive(false);
    gur.Objects[BotObject::TargetObject] = nullptr;
    SearchWorld::Search(gur);
    EXPECT_EQ(SearchWorld::Target(gur), nullptr);
}

// A record removed on its own leaves its search and patrol loops nothing to read.
TEST(Search, LoopsEndWhenTheRecordGoesFirst) {
    SearchWorld w;
    BotBase& gur = w.Spawn(BotFaction::GUR, BotType::M4, {0, 0, 0});
    w.Spawn(BotFaction::APR, BotType::AKM, {30, 0, 0});
    w.Frames(2);
    engine::GameObject& unit = gur.Object();
    w.scene.Destroy(&gur);
    w.Seconds(3);
    EXPECT_EQ(unit.GetComponent<BotBase>(), nullptr);
    EXPECT_NE(unit.GetComponent<BotSearch>(), nullptr) << "the search lives on and does nothing";
}

TEST(Search, UnitsPushedAfterTheIndexWasReadAreFoundWhereTheyStandNow) {
    // The index is read once a frame; a push of a few units since then (a hit)
    // must neither hide a unit that came into range nor keep one that left it.
    SearchWorld w;
    BotBase& gur = w.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, 0});
    BotBase& comer = w.Solid(BotFaction::APR, BotType::MELEE, {0, 0, 55});
    BotBase& leaver = w.Solid(BotFaction::APR, BotType::MELEE, {0, 0, -45});
    w.Frames(1);
    SearchWorld::Search(gur, 50.0f);
    EXPECT_EQ(SearchWorld::Target(gur), &leaver.Object());

    comer.GetTransform().SetPosition({0, 0, 49});  // no frame since: the index stands as read
    leaver.GetTransform().SetPosition({0, 0, -51});
    engine::Physics(w.scene).SyncTransforms();
    SearchWorld::Search(gur, 50.0f);
    EXPECT_EQ(SearchWorld::Target(gur), &comer.Object());
}

TEST(Search, AUnitPushedTheWholeSlackIntoRangeSinceTheIndexWasReadIsFound) {
    SearchWorld w;
    BotBase& gur = w.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, 0});
    const float edge = 50.0f + UnitIndex::kMoveSlack - 0.01f;
    BotBase& pushed = w.Solid(BotFaction::APR, BotType::MELEE, {edge, 0, 0});
    w.Frames(1);
    SearchWorld::Search(gur, 50.0f);
    EXPECT_EQ(SearchWorld::Target(gur), nullptr);

    pushed.GetTransform().SetPosition({edge - UnitIndex::kMoveSlack, 0, 0});
    engine::Physics(w.scene).SyncTransforms();
    SearchWorld::Search(gur, 50.0f);
    EXPECT_EQ(SearchWorld::Target(gur), &pushed.Object());
}

TEST(Search, AUnitThatWalkedInFromBeyondTheRangeOverManyFramesIsFound) {
    // A walk of 10 a frame for 7 frames, far more than any push between two
    // readings of the index: the search of each frame must see where it stands now.
    SearchWorld w;
    BotBase& gur = w.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, 0});
    BotBase& stayer = w.Solid(BotFaction::APR, BotType::MELEE, {-40, 0, 0});
    BotBase& comer = w.Solid(BotFaction::APR, BotType::MELEE, {0, 0, 90});
    w.Frames(1);
    SearchWorld::Search(gur, 50.0f);
    EXPECT_EQ(SearchWorld::Target(gur), &stayer.Object());
    for (int frame = 0; frame < 7; ++frame) {
        comer.GetTransform().SetPosition(comer.GetTransform().Position() - glm::vec3(0, 0, 10));
        w.Frames(1);
        SearchWorld::Search(gur, 50.0f);
    }
    EXPECT_EQ(comer.GetTransform().Position().z, 20.0f);
    EXPECT_EQ(SearchWorld::Target(gur), &comer.Object()) << "the nearer unit, where it stands now";
}

TEST(Search, FarUnitsSeenEarlierHaveTheirMarksRenewedOnceTimersHaveRun) {
    // Within one frame a unit seen fresh by a faction need not be looked at
    // again by searchers that already see a nearer one; once the units' own
    // steps have counted the sighting timers down, it must be.
    SearchWorld w;
    BotBase& gur = w.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, 0});
    BotBase& other = w.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, 5});
    BotBase& near = w.Solid(BotFaction::APR, BotType::MELEE, {20, 0, 0});
    BotBase& far = w.Solid(BotFaction::APR, BotType::MELEE, {60, 0, 0});
    w.Frames(1);
    SearchWorld::Search(gur);
    EXPECT_EQ(SearchWorld::Target(gur), &near.Object());
    EXPECT_EQ(far.Floats[BotFloat::SpottedTimers + 0], 10.0f);
    SearchWorld::Search(other);  // same frame: the marks stand as set
    EXPECT_EQ(SearchWorld::Target(other), &near.Object());
    EXPECT_EQ(far.Floats[BotFloat::SpottedTimers + 0], 10.0f);

    for (int frames = 1; frames <= 2; ++frames) {
        w.Frames(frames);
        ASSERT_LT(far.Floats[BotFloat::SpottedTimers + 0], 10.0f);
        SearchWorld::Search(frames == 1 ? gur : other);
        EXPECT_EQ(far.Floats[BotFloat::SpottedTimers + 0], 10.0f) << frames;
        EXPECT_TRUE(far.Boolean[BotBool::SpottedBy + 2]) << "GUR marks for PSA at peace";
    }
    // A search by another faction renews only its own marks.
    BotBase& zombie = w.Solid(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {-20, 0, 0});
    w.Frames(1);
    SearchWorld::Search(zombie);
    EXPECT_EQ(far.Floats[BotFloat::SpottedTimers + 3], 10.0f);
    EXPECT_LT(far.Floats[BotFloat::SpottedTimers + 0], 10.0f);
}

TEST(Search, MarksSetBeforeTheUnitsStepsInAFrameAreRenewedAfterThem) {
    // A unit placed between frames searches in the next frame before the
    // units' own steps; those count the marks it set down, and a search later
    // in that frame must renew them even though it sees a nearer unit.
    SearchWorld w;
    BotBase& later = w.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, 5});
    w.Solid(BotFaction::APR, BotType::MELEE, {20, 0, 0});
    BotBase& far = w.Solid(BotFaction::APR, BotType::MELEE, {60, 0, 0});
    w.Frames(1);
    later.Floats[BotFloat::SearchTimer] = 0.001f;  // runs out in the next frame's steps
    BotBase& placed = w.Spawn(BotFaction::GUR, BotType::MELEE, {0, 0, 0});
    placed.Object().AddComponent<engine::SphereCollider>().radius = 1.0f;
    ASSERT_LE(placed.Floats[BotFloat::SearchTimer], 0.0f) << "searches in its first frame";
    w.Frames(1);
    EXPECT_GT(later.Floats[BotFloat::SearchTimer], 0.0f) << "searched in that frame";
    EXPECT_EQ(far.Floats[BotFloat::SpottedTimers + 0], 10.0f);
}

TEST(Search, MarksAreRenewedAfterAnotherFactionLookedAtTheUnitInTheSameFrame) {
    // As above, and between the units' steps and the later search a zombie's
    // search looks at the far unit: what it notes is its own faction's mark,
    // not GUR's, which the steps have counted down since it was set.
    SearchWorld w;
    BotBase& zombie = w.Solid(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {80, 0, 0});
    BotBase& later = w.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, 5});
    w.Solid(BotFaction::APR, BotType::MELEE, {20, 0, 0});
    BotBase& far = w.Solid(BotFaction::APR, BotType::MELEE, {60, 0, 0});
    w.Frames(1);
    zombie.Floats[BotFloat::SearchTimer] = 0.001f;
    later.Floats[BotFloat::SearchTimer] = 0.001f;
    BotBase& placed = w.Spawn(BotFaction::GUR, BotType::MELEE, {0, 0, 0});
    placed.Object().AddComponent<engine::SphereCollider>().radius = 1.0f;
    w.Frames(1);
    EXPECT_GT(zombie.Floats[BotFloat::SearchTimer], 0.0f) << "searched in that frame";
    EXPECT_GT(later.Floats[BotFloat::SearchTimer], 0.0f) << "searched in that frame";
    EXPECT_EQ(far.Floats[BotFloat::SpottedTimers + 3], 10.0f);
    EXPECT_EQ(far.Floats[BotFloat::SpottedTimers + 0], 10.0f);
}

// A PSA unit at war with GUR marks what it sees for PSA alone; a GUR unit that
// looks at such a unit later in the frame marks it for GUR as well, though a
// nearer one is its choice.
TEST(Search, AUnitAnAllyMarkedOnlyForItselfIsMarkedForTheSearchersFaction) {
    SearchWorld w;
    BotBase& psa = w.Solid(BotFaction::PSA, BotType::MELEE, {0, 0, -5});
    BotBase& gur = w.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, 5});
    BotBase& near = w.Solid(BotFaction::APR, BotType::MELEE, {20, 0, 0});
    BotBase& far = w.Solid(BotFaction::APR, BotType::MELEE, {60, 0, 0});
    w.Frames(1);
    w.data->TheBoolean[DataBool::PSAHostileToGUR] = true;  // while GUR still leaves PSA alone
    SearchWorld::Search(psa);
    ASSERT_TRUE(far.Boolean[BotBool::SpottedBy + 2]);
    ASSERT_FALSE(far.Boolean[BotBool::SpottedBy + 0]);
    SearchWorld::Search(gur);
    EXPECT_EQ(SearchWorld::Target(gur), &near.Object());
    EXPECT_TRUE(far.Boolean[BotBool::SpottedBy + 0]);
    EXPECT_EQ(far.Floats[BotFloat::SpottedTimers + 0], 10.0f);
}

// The line of fire is a sweep three units wide on each side: a unit whose body
// reaches into it hides what stands behind, whichever side it is on.
TEST(Search, AUnitReachingIntoTheThreeUnitSweepHidesWhatStandsBehind) {
    struct Case {
        float offset;  // of the blocker's centre from the line; its body's radius is 1
        BotFaction blocker;
        bool hides;
    };
    const Case cases[] = {
        {3.5f, BotFaction::GUR, true},  {4.5f, BotFaction::GUR, false},
        {3.5f, BotFaction::APR, true},  {4.5f, BotFaction::APR, false},
    };
    for (const Case& c : cases) {
        SearchWorld w;
        BotBase& gur = w.Solid(BotFaction::GUR, BotType::M4, {0, 0, 0});
        BotBase& far = w.Solid(BotFaction::APR, BotType::AKM, {40, 0, 0});
        w.Solid(c.blocker, BotType::M4, {20, 0, c.offset});
        w.Frames(1);
        far.Boolean[BotBool::FiredRecently] = false;
        SearchWorld::Search(gur);
        EXPECT_EQ(far.Boolean[BotBool::SpottedBy + 0], !c.hides) << c.offset << " " << static_cast<int>(c.blocker);
    }
}

TEST(Search, TheLoopSearchesEveryHalfSecondToSecond) {
    SearchWorld w;
    BotBase& gur = w.Solid(BotFaction::GUR, BotType::M4, {0, 0, 0});
    w.Frames(1);
    gur.Floats[BotFloat::SearchTimer] = 0.0f;
    int searches = 0;
    float last = 0.0f, least = 10.0f, most = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {  // ten seconds
        w.Frames(1);
        const float now = gur.Floats[BotFloat::SearchTimer];
        if (now > last) {
            ++searches;
            least = std::min(least, now);
            most = std::max(most, now);
        }
        last = now;
    }
    EXPECT_GE(searches, 10);
    EXPECT_LE(searches, 21);
    EXPECT_GE(least, 0.5f - kFrame);  // the frame's own countdown may follow the search
    EXPECT_LE(most, 1.0f);
}

TEST(Search, TheSearchOrderSeesThroughWallsButAGunStillNotThroughUnits) {
    for (BotType kind : {BotType::M4, BotType::MELEE}) {
        SearchWorld w;
        BotBase& gur = w.Solid(BotFaction::GUR, kind, {0, 0, 0});
        BotBase& far = w.Solid(BotFaction::APR, BotType::AKM, {40, 0, 0});
        w.Wall({10, 0, 0}, {2, 20});
        w.Solid(BotFaction::GUR, BotType::M4, {20, 0, 0});  // a friend on the line
        w.Frames(1);
        far.Boolean[BotBool::FiredRecently] = false;
        SearchWorld::Search(gur, 500.0f, true);
        const bool gunless = kind == BotType::MELEE;
        EXPECT_EQ(SearchWorld::Target(gur) == &far.Object(), gunless) << static_cast<int>(kind);
        EXPECT_EQ(far.Boolean[BotBool::SpottedBy + 0], gunless) << static_cast<int>(kind);
    }
}

TEST(Search, TheNearestVisibleUnitWinsOverKnownOnesAndOfTheKnownTheNearest) {
    struct Unit {
        glm::vec3 at;
        bool behindWall, known;
    };
    struct Case {
        const char* what;
        std::vector<Unit> units;  // all APR, in the order the scene lists them
        int chosen;
    };
    const Case cases[] = {
        {"a visible unit beyond a nearer known one", {{{22, 0, 0}, true, true}, {{0, 0, 40}, false, false}}, 1},
        {"two known units, the nearer listed later", {{{22.5f, 0, 0}, true, true}, {{0, 0, -20.5f}, true, true}}, 1},
        {"a known unit and a nearer hidden one", {{{22.5f, 0, 0}, true, true}, {{0, 0, -20.5f}, true, false}}, 0},
    };
    for (const Case& c : cases) {
        SearchWorld w;
        BotBase& gur = w.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, 0});
        std::vector<BotBase*> units;
        for (const Unit& u : c.units) {
            units.push_back(&w.Solid(BotFaction::APR, BotType::MELEE, u.at));
            if (u.behindWall) w.Wall(u.at * 0.5f, {4, 4});
        }
        w.Frames(1);
        for (size_t k = 0; k < units.size(); ++k) units[k]->Boolean[BotBool::FiredRecently] = c.units[k].known;
        SearchWorld::Search(gur);
        EXPECT_EQ(SearchWorld::Target(gur), &units[c.chosen]->Object()) << c.what;
    }
}

// GUR and PSA share their sightings while the searcher's side leaves the other
// alone; APR and zombies keep theirs to themselves.
TEST(Search, WhichFactionsASightingMarks) {
    struct Case {
        BotFaction searcher;
        int hostileSwitch;          // turned on, or -1
        std::array<bool, 4> marks;  // GUR, APR, PSA, ZOMBIE
    };
    const Case cases[] = {
        {BotFaction::GUR, -1, {true, false, true, false}},
        {BotFaction::GUR, DataBool::GURHostileToPSA, {true, false, false, false}},
        {BotFaction::GUR, DataBool::PSAHostileToGUR, {true, false, true, false}},
        {BotFaction::PSA, -1, {true, false, true, false}},
        {BotFaction::PSA, DataBool::PSAHostileToGUR, {false, false, true, false}},
        {BotFaction::PSA, DataBool::GURHostileToPSA, {true, false, true, false}},
        {BotFaction::APR, -1, {false, true, false, false}},
        {BotFaction::ZOMBIE, -1, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        SearchWorld w;
        const bool zombie = c.searcher == BotFaction::ZOMBIE;
        BotBase& searcher = w.Solid(c.searcher, zombie ? BotType::ZOMBIENORMAL : BotType::MELEE, {0, 0, 0});
        BotBase& seen = w.Solid(zombie ? BotFaction::APR : BotFaction::ZOMBIE, BotType::MELEE, {20, 0, 0});
        w.Frames(1);
        if (c.hostileSwitch >= 0) w.data->TheBoolean[c.hostileSwitch] = true;
        for (int f = 0; f < 4; ++f) {
            seen.Boolean[BotBool::SpottedBy + f] = false;
            seen.Floats[BotFloat::SpottedTimers + f] = 0.0f;
        }
        SearchWorld::Search(searcher);
        for (int f = 0; f < 4; ++f) {
            const std::string what = std::to_string(static_cast<int>(c.searcher)) + " switch " +
                                     std::to_string(c.hostileSwitch) + " mark " + std::to_string(f);
            EXPECT_EQ(seen.Boolean[BotBool::SpottedBy + f], c.marks[f]) << what;
            EXPECT_EQ(seen.Floats[BotFloat::SpottedTimers + f], c.marks[f] ? 10.0f : 0.0f) << what;
        }
    }
}

// The reaction delay and the gunless delay add to what is still running.
TEST(Search, DelaysOnANewTargetAddToTheDelayStillRunning) {
    struct Case {
        BotType kind;
        float before, least, most;
    };
    const Case cases[] = {
        {BotType::M4, 1.0f, 1.1f, 1.3f},
        {BotType::MELEE, 1.0f, 1.1f, 1.3f},  // still thinking: no gunless delay
        {BotType::MELEE, 0.0f, 0.3f, 0.8f},  // gunless 0.2..0.5, then reaction 0.1..0.3
    };
    for (const Case& c : cases) {
        SearchWorld w;
        BotBase& gur = w.Solid(BotFaction::GUR, c.kind, {0, 0, 0});
        w.Solid(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {10, 0, 0});
        w.Frames(1);
        gur.Floats[BotFloat::ThinkDelay] = c.before;
        SearchWorld::Search(gur);
        EXPECT_GE(gur.Floats[BotFloat::ThinkDelay], c.least) << static_cast<int>(c.kind) << " from " << c.before;
        EXPECT_LE(gur.Floats[BotFloat::ThinkDelay], c.most) << static_cast<int>(c.kind) << " from " << c.before;
    }
}

// A hidden unit is known to the searcher only through its own faction's mark
// (or its own fire); another faction's mark does not count, whoever set it.
TEST(Search, AHiddenUnitIsKnownOnlyByTheSearchersOwnFactionsMark) {
    struct Case {
        BotFaction searcher, hidden;
        BotFaction markedBy;
        bool taken;
    };
    const Case cases[] = {
        {BotFaction::APR, BotFaction::ZOMBIE, BotFaction::APR, true},
        {BotFaction::APR, BotFaction::ZOMBIE, BotFaction::GUR, false},
        {BotFaction::GUR, BotFaction::APR, BotFaction::PSA, false},
        {BotFaction::PSA, BotFaction::APR, BotFaction::PSA, true},
        {BotFaction::PSA, BotFaction::APR, BotFaction::GUR, false},
        {BotFaction::ZOMBIE, BotFaction::GUR, BotFaction::ZOMBIE, true},
        {BotFaction::ZOMBIE, BotFaction::GUR, BotFaction::APR, false},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(static_cast<int>(c.searcher)) + " marked by " +
                                 std::to_string(static_cast<int>(c.markedBy));
        SearchWorld w;
        const bool zombie = c.searcher == BotFaction::ZOMBIE;
        BotBase& searcher = w.Solid(c.searcher, zombie ? BotType::ZOMBIENORMAL : BotType::MELEE, {0, 0, 0});
        BotBase& hidden = w.Solid(c.hidden, BotType::MELEE, {30, 0, 0});
        w.Wall({15, 0, 0}, {2, 20});
        w.Frames(1);
        hidden.Boolean[BotBool::FiredRecently] = false;
        for (int f = 0; f < 4; ++f) hidden.Boolean[BotBool::SpottedBy + f] = false;
        hidden.Boolean[BotBool::SpottedBy + Index(c.markedBy)] = true;
        hidden.Floats[BotFloat::SpottedTimers + Index(c.markedBy)] = 5.0f;
        SearchWorld::Search(searcher);
        EXPECT_EQ(SearchWorld::Target(searcher) == &hidden.Object(), c.taken) << what;
    }
}

// Each human faction's switch says whether it takes the other as a target; the
// other side's switch does not.
TEST(Search, EachSideTargetsTheOtherOnlyByItsOwnSwitch) {
    struct Case {
        int hostileSwitch;  // the one switch on
        BotFaction hostile, other;
    };
    const Case cases[] = {
        {DataBool::GURHostileToAPR, BotFaction::GUR, BotFaction::APR},
        {DataBool::GURHostileToPSA, BotFaction::GUR, BotFaction::PSA},
        {DataBool::APRHostileToGUR, BotFaction::APR, BotFaction::GUR},
        {DataBool::APRHostileToPSA, BotFaction::APR, BotFaction::PSA},
        {DataBool::PSAHostileToGUR, BotFaction::PSA, BotFaction::GUR},
        {DataBool::PSAHostileToAPR, BotFaction::PSA, BotFaction::APR},
    };
    for (const Case& c : cases) {
        SearchWorld w;
        BotBase& hostile = w.Solid(c.hostile, BotType::MELEE, {0, 0, 0});
        BotBase& other = w.Solid(c.other, BotType::MELEE, {20, 0, 0});
        w.Frames(1);
        for (int b = DataBool::GURHostileToAPR; b <= DataBool::PSAHostileToAPR; ++b) w.data->TheBoolean[b] = false;
        w.data->TheBoolean[c.hostileSwitch] = true;
        SearchWorld::Search(hostile);
        SearchWorld::Search(other);
        EXPECT_EQ(SearchWorld::Target(hostile), &other.Object()) << "switch " << c.hostileSwitch;
        EXPECT_EQ(SearchWorld::Target(other), nullptr) << "switch " << c.hostileSwitch;
    }
}

// The call-out runs before the target is stored: a soldier calls out and a
// zombie growls when they take a target while they had none, not on a change.
TEST(Search, TheCallOutComesWithTheFirstTargetOnly) {
    struct Case {
        BotFaction searcher;
        BotType kind;
        float before;             // VoiceTimer before each search
        float least, most;        // after the first target
    };
    const Case cases[] = {
        {BotFaction::GUR, BotType::MELEE, 0.0f, 9.0f, 11.0f},
        {BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, 15.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(static_cast<int>(c.searcher));
        SearchWorld w;
        BotBase& searcher = w.Solid(c.searcher, c.kind, {0, 0, 0});
        w.Solid(BotFaction::APR, BotType::MELEE, {0, 0, 30});
        w.Frames(1);
        searcher.Floats[BotFloat::VoiceTimer] = c.before;
        SearchWorld::Search(searcher);
        ASSERT_TRUE(searcher.Boolean[BotBool::HasTarget]) << what;
        EXPECT_GE(searcher.Floats[BotFloat::VoiceTimer], c.least) << what;
        EXPECT_LE(searcher.Floats[BotFloat::VoiceTimer], c.most) << what;

        BotBase& nearer = w.Solid(BotFaction::APR, BotType::MELEE, {0, 0, 10});
        searcher.Floats[BotFloat::VoiceTimer] = c.before;
        SearchWorld::Search(searcher);
        EXPECT_EQ(SearchWorld::Target(searcher), &nearer.Object()) << what;
        EXPECT_EQ(searcher.Floats[BotFloat::VoiceTimer], c.before) << what << ": a change of target is quiet";
    }
}

// The periodic search looks as far as the unit's sight range and not through walls.
TEST(Search, TheLoopLooksAsFarAsTheSightRangeAndNotThroughWalls) {
    struct Case {
        float distance;
        bool wall;
        bool found;
    };
    for (Case c : {Case{30.0f, false, true}, Case{30.5f, false, false}, Case{20.0f, true, false}}) {
        const std::string what = std::to_string(c.distance) + (c.wall ? " behind a wall" : "");
        SearchWorld w;
        BotBase& gur = w.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, 0});
        BotBase& apr = w.Solid(BotFaction::APR, BotType::MELEE, {c.distance, 0, 0});
        if (c.wall) w.Wall({10, 0, 0}, {2, 20});
        w.Frames(1);
        apr.Boolean[BotBool::FiredRecently] = false;
        gur.Floats[BotFloat::SightRange] = 30.0f;
        gur.Floats[BotFloat::SearchTimer] = 0.0f;
        w.Frames(2);
        ASSERT_GT(gur.Floats[BotFloat::SearchTimer], 0.0f) << what << ": searched";
        EXPECT_EQ(SearchWorld::Target(gur) == &apr.Object(), c.found) << what;
    }
}

// A search that finds no one leaves the target it had: the search never drops one.
TEST(Search, ASearchThatFindsNoOneKeepsTheTarget) {
    struct Case {
        const char* what;
        glm::vec3 to;  // where the target goes after it was taken
        bool wall;
    };
    const Case cases[] = {
        {"out of range", {150, 0, 0}, false},
        {"behind a wall, unknown", {30, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SearchWorld w;
        BotBase& gur = w.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, 0});
        BotBase& apr = w.Solid(BotFaction::APR, BotType::MELEE, {0, 0, 30});
        if (c.wall) w.Wall({15, 0, 0}, {2, 20});
        w.Frames(1);
        apr.Boolean[BotBool::FiredRecently] = false;
        SearchWorld::Search(gur);
        ASSERT_EQ(SearchWorld::Target(gur), &apr.Object()) << c.what;

        apr.GetTransform().SetPosition(c.to);
        engine::Physics(w.scene).SyncTransforms();
        for (int f = 0; f < 4; ++f) apr.Boolean[BotBool::SpottedBy + f] = false;
        SearchWorld::Search(gur);
        EXPECT_EQ(SearchWorld::Target(gur), &apr.Object()) << c.what;
        EXPECT_TRUE(gur.Boolean[BotBool::HasTarget]) << c.what;
    }
}

// A change of target brings the reaction delay as a first target does.
TEST(Search, ANearerUnitTakenInsteadBringsTheReactionDelayAgain) {
    for (bool selected : {false, true}) {
        SearchWorld w;
        BotBase& gur = w.Solid(BotFaction::GUR, BotType::M4, {0, 0, 0});
        w.Solid(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {30, 0, 0});
        w.Frames(1);
        gur.Boolean[BotBool::IsSelected] = selected;
        SearchWorld::Search(gur);
        BotBase& nearer = w.Solid(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {0, 0, 10});
        gur.Floats[BotFloat::ThinkDelay] = 0.0f;
        SearchWorld::Search(gur);
        ASSERT_EQ(SearchWorld::Target(gur), &nearer.Object());
        ExpectReactionDelay(gur.Floats[BotFloat::ThinkDelay], selected);
    }
}

// Being known does not reach beyond the range: a hidden unit that fired or was
// seen by the searcher's faction is taken only from within it.
TEST(Search, AKnownUnitBeyondTheRangeIsNotTaken) {
    struct Case {
        float distance;
        bool fired;  // else marked by the searcher's faction
        bool taken;
    };
    const Case cases[] = {
        {50.0f, true, true}, {50.5f, true, false}, {50.0f, false, true}, {50.5f, false, false},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.distance) + (c.fired ? " fired" : " marked");
        SearchWorld w;
        BotBase& gur = w.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, 0});
        BotBase& apr = w.Solid(BotFaction::APR, BotType::MELEE, {c.distance, 0, 0});
        w.Wall({20, 0, 0}, {2, 20});
        w.Frames(1);
        apr.Boolean[BotBool::FiredRecently] = c.fired;
        apr.Boolean[BotBool::SpottedBy + 0] = !c.fired;
        SearchWorld::Search(gur, 50.0f);
        EXPECT_EQ(SearchWorld::Target(gur) == &apr.Object(), c.taken) << what;
    }
}

// The sight line ends at the unit looked at: a wall just behind it hides nothing.
TEST(Search, AWallJustBehindAUnitDoesNotHideIt) {
    for (BotType kind : {BotType::M4, BotType::MELEE}) {
        SearchWorld w;
        BotBase& gur = w.Solid(BotFaction::GUR, kind, {0, 0, 0});
        BotBase& apr = w.Solid(BotFaction::APR, BotType::MELEE, {30, 0, 0});
        w.Wall({32, 0, 0}, {1, 20});
        w.Frames(1);
        apr.Boolean[BotBool::FiredRecently] = false;
        SearchWorld::Search(gur);
        EXPECT_TRUE(apr.Boolean[BotBool::SpottedBy + 0]) << static_cast<int>(kind);
        EXPECT_EQ(SearchWorld::Target(gur), &apr.Object()) << static_cast<int>(kind);
    }
}

// A unit its faction saw in this frame and that was pushed nearer since is
// still measured where it stands now when another searcher chooses.
TEST(Search, AUnitSeenThisFrameAndPushedNearerSinceIsTaken) {
    SearchWorld w;
    BotBase& searcher = w.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, 0});
    BotBase& ally = w.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, 40});
    w.Solid(BotFaction::APR, BotType::MELEE, {22, 0, 0});
    BotBase& pushed = w.Solid(BotFaction::APR, BotType::MELEE, {0, 0, 26});
    w.Frames(1);
    SearchWorld::Search(ally);
    ASSERT_EQ(SearchWorld::Target(ally), &pushed.Object());
    pushed.GetTransform().SetPosition({0, 0, 20});  // no frame since
    engine::Physics(w.scene).SyncTransforms();
    SearchWorld::Search(searcher);
    EXPECT_EQ(SearchWorld::Target(searcher), &pushed.Object());
}
