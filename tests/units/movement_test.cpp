// Fight moves by kind, the ranged unit's flee, chase, sidestep and knife run,
// force moves, and the wall and friendly-unit line tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "unit_test_world.h"
#include "units/bot_slots.h"
#include "units/kind_groups.h"

using namespace unit_tests;
using namespace units;

namespace {

// Tests built on this place units, step the world so they start, and then write the fight state
// themselves instead of waiting for the search to fill it. FightMove can then be called directly,
// and the MoverLog shows the destination and speed it sent.
struct MoveWorld : UnitTestWorld {
    // A unit fighting `target`, allowed to move, started.
    static void Engage(BotBase& b, BotBase& target) {
        // The object and its flag are set together, since a test that sets only one would describe
        // a unit that is half engaged. ForceMoving is cleared because FightMove sends nothing
        // while it is on.
        b.Objects[BotObject::TargetObject] = &target.Object();
        b.Boolean[BotBool::HasTarget] = true;
        b.Boolean[BotBool::MoveAllowed] = true;
        b.Boolean[BotBool::ForceMoving] = false;
    }
};

}  // namespace

// Every case is run in 20 fresh worlds that differ only in their seed, so one FightMove call must
// give exactly one destination and the spread of the scatter can be measured across the seeds.
TEST(FightMove, ClosingMovesAimAtTheTargetWithTheirScatterAndSpeed) {
    struct Case {
        BotType kind;
        float distance;
        float scatter;
        bool ownSpeed;  // else speed 10
    };
    // The two MELEE rows sit on either side of a change in scatter: at distance 6 the knife
    // fighter may land up to 4 off its target, at 5 only 0.5. The other kinds are tested at one
    // distance each.
    const Case cases[] = {
        {BotType::MELEE, 6.0f, 4.0f, true},      {BotType::MELEE, 5.0f, 0.5f, true},
        {BotType::SHIELD, 30.0f, 0.5f, true},    {BotType::ZOMBIECOFFIN, 30.0f, 0.5f, true},
        {BotType::ZOMBIESHIELD, 30.0f, 0.5f, true}, {BotType::ZOMBIEBOOMERSHIELD, 30.0f, 0.5f, true},
        {BotType::ZOMBIEBOOMERCOFFIN, 30.0f, 0.5f, true},
        {BotType::ZOMBIENORMAL, 30.0f, 5.0f, true}, {BotType::ZOMBIEBOOMER, 30.0f, 5.0f, true},
        {BotType::ZOMBIESPEEDINESS, 30.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", KindName(c.kind), c.distance));
        float widest = 0.0f;  // the scatter must reach out to its bound, not stop short of it
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            MoveWorld w;
            w.scene.Rng().Seed(seed);
            // The two kinds that are not zombies fight for GUR and the rest for ZOMBIE. The target
            // takes the opposite side, so shooter and target are enemies in every case.
            const BotFaction side = c.kind == BotType::MELEE || c.kind == BotType::SHIELD ? BotFaction::GUR
                                                                                          : BotFaction::ZOMBIE;
            BotBase& b = w.Solid(side, c.kind, {0, 0, 0});
            // A target standing a little above the ground still gets a destination on it; the
            // knife fighter's scatter depends on the distance, so its target stays level.
            const float rise = c.kind == BotType::MELEE ? 0.0f : 0.5f;
            BotBase& t = w.Solid(side == BotFaction::GUR ? BotFaction::ZOMBIE : BotFaction::GUR, BotType::MELEE,
                                {c.distance, rise, 0});
            w.Frames(1);
            MoveWorld::Engage(b, t);
            b.FightMove();
            const MoverLog& m = MoveWorld::Mover(b);
            ASSERT_EQ(m.destinations, 1) << static_cast<int>(c.kind);
            // The target stands on the x axis, so the x offset is measured from its distance and
            // the z offset from 0. A ZOMBIENORMAL at 30 with scatter 5 must land between 25 and 35
            // on x and between -5 and 5 on z.
            EXPECT_LE(std::abs(m.destination.x - c.distance), c.scatter + 1e-4f);
            EXPECT_LE(std::abs(m.destination.z), c.scatter + 1e-4f);
            EXPECT_EQ(m.destination.y, 0.0f);
            EXPECT_EQ(m.speed, b.Floats[BotFloat::MoveSpeed]);
            widest = std::max({widest, std::abs(m.destination.x - c.distance), std::abs(m.destination.z)});
        }
        // Twenty seeds with two axes give forty offsets, and the largest must pass 85% of the
        // bound, which is 3.4 for a scatter of 4. A scatter of half the size would meet the upper
        // limits above but fail here.
        EXPECT_GT(widest, 0.85f * c.scatter);
    }
}

// Each pass starts from a unit that would otherwise move and applies a single blocker, so every
// condition has to stop the move by itself.
TEST(FightMove, NoMoveWithoutPermissionUnderAFireOrderOrOnAForceMove) {
    for (int blocker = 0; blocker < 5; ++blocker) {
        MoveWorld w;
        BotBase& b = w.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, 0});
        BotBase& t = w.Solid(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {10, 0, 0});
        w.Frames(1);
        MoveWorld::Engage(b, t);
        // The blockers come after Engage because it sets MoveAllowed and clears ForceMoving, which
        // would undo two of them.
        if (blocker == 0) b.Boolean[BotBool::MoveAllowed] = false;
        if (blocker == 1) b.Boolean[BotBool::ForceAttackOrder] = true;
        if (blocker == 2) b.Boolean[BotBool::ForceMoving] = true;
        if (blocker == 3) b.Boolean[BotBool::UnitFrozen] = true;
        // The test leaves HasTarget as Engage set it, so the unit still claims a target while the
        // object behind it has been destroyed.
        if (blocker == 4) w.scene.Destroy(&t.Object());
        b.FightMove();
        EXPECT_EQ(MoveWorld::Mover(b).destinations, 0) << blocker;
    }
}

// The escape distance itself counts as too close: M4 flees at 9.0 but not at 9.01, and GL40 still
// flees at exactly 20.0.
TEST(RangeMove, FleesWithinTheEscapeDistanceAndSidestepsJustBeyond) {
    struct Case {
        BotType kind;
        float distance;
        bool flees;
    };
    for (Case c : {Case{BotType::M4, 9.0f, true}, Case{BotType::M4, 9.01f, false},
                   Case{BotType::MK17, 19.9f, true}, Case{BotType::GL40, 20.0f, true},
                   Case{BotType::MK17, 20.5f, false}}) {
        MoveWorld w;
        BotBase& b = w.Solid(BotFaction::GUR, c.kind, {0, 0, 0});
        BotBase& t = w.Solid(BotFaction::APR, BotType::AKM, {c.distance, 0, 0});
        w.Frames(1);
        MoveWorld::Engage(b, t);
        // With an engage distance of 60, no case here is far enough away to start a chase, which
        // leaves fleeing and sidestepping as the outcomes.
        b.Floats[BotFloat::EngageDistance] = 60.0f;
        b.FightMove();
        const MoverLog& m = MoveWorld::Mover(b);
        if (c.flees) {
            // The target is on the positive x side of a unit at the origin, so the flee point lies
            // 20 along negative x. Its length does not depend on the gap: targets at 9 and at 20
            // both give -20.
            EXPECT_NEAR(m.destination.x, -20.0f, 1e-4f) << static_cast<int>(c.kind);
            EXPECT_NEAR(m.destination.z, 0.0f, 1e-4f);
            EXPECT_EQ(m.speed, b.Floats[BotFloat::MoveSpeed]);
        } else {
            // A sidestep draws its offsets from either 2 or 4 each way, so 4 bounds both forms.
            // Its speed is one of two fixed values, not the unit's MoveSpeed, which also tells it
            // apart from a flee.
            EXPECT_LE(std::abs(m.destination.x), 4.0f) << static_cast<int>(c.kind);
            EXPECT_LE(std::abs(m.destination.z), 4.0f);
            EXPECT_TRUE(m.speed == 1.0f || m.speed == 2.0f);
        }
    }
}

// Between 9 and 20 from a target in the open, only the launchers and the
// battle and sniper rifles back away; every other gun kind holds and sidesteps.
TEST(RangeMove, LaunchersAndBattleAndSniperRiflesFleeFromTwentyTheOtherGunsFromNine) {
    // The loop below runs through all the kinds up to kTypeCount, so a gun kind added later is
    // expected to hold its ground at 15 unless it is entered in this set.
    const std::set<BotType> fleeFromTwenty = {
        BotType::GL40, BotType::GL40PSA, BotType::MK17, BotType::M14,    BotType::MK14, BotType::M17,
        BotType::M24,  BotType::M24PSA,  BotType::SV98, BotType::SVD,    BotType::VSS,
    };
    for (int k = 0; k < BotBase::kTypeCount; ++k) {
        const auto kind = static_cast<BotType>(k);
        if (IsGunless(kind)) continue;
        SCOPED_TRACE(KindName(kind));
        MoveWorld w;
        BotBase& b = w.Solid(BotFaction::GUR, kind, {0, 0, 0});
        BotBase& t = w.Solid(BotFaction::APR, BotType::AKM, {15, 0, 0});
        w.Frames(1);
        MoveWorld::Engage(b, t);
        b.Floats[BotFloat::EngageDistance] = 60.0f;
        b.FightMove();
        const MoverLog& m = MoveWorld::Mover(b);
        ASSERT_EQ(m.destinations, 1);
        if (fleeFromTwenty.count(kind)) {
            EXPECT_NEAR(m.destination.x, -20.0f, 1e-4f);
            EXPECT_EQ(m.speed, b.Floats[BotFloat::MoveSpeed]);
        } else {
            EXPECT_LE(std::abs(m.destination.x), 4.0f);
            EXPECT_TRUE(m.speed == 1.0f || m.speed == 2.0f);
        }
    }
}

// With no direction to flee along, the flee point is where the unit stands.
TEST(RangeMove, ATargetOnTheUnitsOwnSpotLeavesItWhereItStands) {
    // The spot is away from the origin, so a destination left at zero would not pass for the
    // unit's own position.
    MoveWorld w;
    BotBase& b = w.Solid(BotFaction::GUR, BotType::M4, {3, 0, -2});
    BotBase& t = w.Solid(BotFaction::APR, BotType::AKM, {3, 0, -2});
    w.Frames(1);
    MoveWorld::Engage(b, t);
    b.FightMove();
    const MoverLog& m = MoveWorld::Mover(b);
    ASSERT_EQ(m.destinations, 1);
    // Scaling a direction of zero length to unit length would divide by zero and give NaN, which
    // compares unequal to everything and would fail this check. The MoveSpeed check below shows
    // that the unit still took the flee path and not a sidestep.
    EXPECT_EQ(m.destination, b.GetTransform().Position());
    EXPECT_EQ(m.speed, b.Floats[BotFloat::MoveSpeed]);
}

TEST(RangeMove, SidestepDrawsAllFourOffsetsInOrder) {
    MoveWorld w;
    BotBase& b = w.Solid(BotFaction::GUR, BotType::M4, {0, 0, 0});
    BotBase& t = w.Solid(BotFaction::APR, BotType::AKM, {30, 0, 0});
    w.Frames(1);
    MoveWorld::Engage(b, t);
    // Seeding comes right before the call, so draws made while the units were created and started
    // cannot shift the sequence.
    w.scene.Rng().Seed(99);
    b.FightMove();
    // A second generator with the same seed replays the draws. Both offset pairs are drawn
    // although one is used; skipping the unused pair would move the later speed draw to a
    // different number in the sequence.
    engine::Random r(99);
    const bool near = r.Value() > 0.5f;
    // Initializers in one declaration run from left to right, so x is certain to be drawn before
    // z. As arguments of a single call, their order would be unspecified.
    const float nx = r.Range(-2.0f, 2.0f), nz = r.Range(-2.0f, 2.0f);
    const float fx = r.Range(-4.0f, 4.0f), fz = r.Range(-4.0f, 4.0f);
    const float speed = r.Value() > 0.5f ? 1.0f : 2.0f;
    const MoverLog& m = MoveWorld::Mover(b);
    EXPECT_FLOAT_EQ(m.destination.x, near ? nx : fx);
    EXPECT_FLOAT_EQ(m.destination.z, near ? nz : fz);
    EXPECT_EQ(m.speed, speed);
}

TEST(RangeMove, ChasesFarOrHiddenTargetsUnlessBusyAndRunsWithTheKnife) {
    struct Case {
        float distance;
        bool wall, busy, knife;
        const char* expect;  // "chase", "sidestep", "knife"
    };
    // The rows fix which rule wins. A wall at distance 5 leads to a chase although 5 is within the
    // M4's escape distance of 9, a busy weapon turns a chase into a sidestep, and the knife
    // overrides both fleeing and holding.
    const Case cases[] = {
        {80, false, false, false, "chase"},  {5, true, false, false, "chase"},
        {60, false, false, false, "sidestep"},  // exactly at the engage distance: not beyond it
        {60.5f, false, false, false, "chase"},
        {5, true, true, false, "sidestep"},  {80, false, true, false, "sidestep"},
        {30, false, false, true, "knife"},   {5, false, false, true, "knife"},  // the knife comes before fleeing
    };
    for (const Case& c : cases) {
        MoveWorld w;
        BotBase& b = w.Solid(BotFaction::GUR, BotType::M4, {0, 0, 0});
        BotBase& t = w.Solid(BotFaction::APR, BotType::AKM, {c.distance, 0, 0});
        if (c.wall) w.Wall({c.distance / 2, 0, 0}, {0.5f, 10});
        w.Frames(1);
        MoveWorld::Engage(b, t);
        b.Floats[BotFloat::EngageDistance] = 60.0f;
        // Both flags are written after the starting frame, and no frame runs before FightMove, so
        // the unit's own updates cannot change them first.
        b.Boolean[BotBool::WeaponBusy] = c.busy;
        b.Boolean[BotBool::KnifeInHand] = c.knife;
        b.FightMove();
        const MoverLog& m = MoveWorld::Mover(b);
        const std::string expect = c.expect;
        if (expect == "chase") {
            // A chase goes to the target's exact position without scatter, whereas the knife run
            // below may end up to 4 away from it on x.
            EXPECT_EQ(m.destination, glm::vec3(c.distance, 0, 0)) << c.distance;
            EXPECT_EQ(m.speed, b.Floats[BotFloat::MoveSpeed]);
        } else if (expect == "knife") {
            EXPECT_NEAR(m.destination.x, c.distance, 4.0f);
            EXPECT_EQ(m.speed, 10.0f);
        } else {
            // Offsets of 4 on both axes give a length of about 5.66, so 6 covers the widest
            // diagonal sidestep. A chase to 80 or a flee to -20 would fall well outside.
            EXPECT_LE(glm::length(m.destination), 4.0f * 1.5f) << c.distance;
        }
    }
}

// The order, its point and the repath timer are stored whether or not the unit is frozen. Only the
// effects of setting off, the mover call and the spoken answer, are held back.
TEST(ForceMove, APausedUnitOnlyStoresTheOrder) {
    const auto answers = [](engine::Scene& scene) {
        int n = 0;
        // rfind with start position 0 can match only at the beginning of the name, so this adds
        // one for each scene object whose name starts with that prefix.
        scene.ForEachObject([&](engine::GameObject& o) { n += o.Name().rfind("GURActiveAudio", 0) == 0; });
        return n;
    };
    for (bool frozen : {false, true}) {
        MoveWorld w;
        BotBase& b = w.Solid(BotFaction::GUR, BotType::M4, {0, 0, 0});
        w.Frames(1);
        b.Boolean[BotBool::UnitFrozen] = frozen;
        b.EnterForceMove({10, 0, 5});
        EXPECT_TRUE(b.Boolean[BotBool::ForceMoving]);
        EXPECT_EQ(b.ForcePosition[BotPoint::ForceMovePoint], glm::vec3(10, 0, 5));
        EXPECT_EQ(b.Floats[BotFloat::RepathTimer], 0.2f);
        EXPECT_EQ(MoveWorld::Mover(b).destinations, frozen ? 0 : 1);
        EXPECT_EQ(MoveWorld::Mover(b).speed, frozen ? 0.0f : b.Floats[BotFloat::MoveSpeed]);
        EXPECT_EQ(answers(w.scene), frozen ? 0 : 1);  // the move order's answer
    }
}

TEST(LineTests, WallsAndUnitsOnTheLineOfFire) {
    MoveWorld w;
    BotBase& gur = w.Solid(BotFaction::GUR, BotType::M4, {0, 0, 0});
    BotBase& apr = w.Solid(BotFaction::APR, BotType::AKM, {30, 0, 0});
    w.Frames(1);
    // Both tests answer blocked when there is nothing to aim at, so the clear results below depend
    // on Engage having been called.
    EXPECT_TRUE(gur.CheckIsBeBlockedWall());  // no target: blocked
    EXPECT_TRUE(gur.CheckIsBeBlockedBot());
    MoveWorld::Engage(gur, apr);
    EXPECT_FALSE(gur.CheckIsBeBlockedWall());
    EXPECT_FALSE(gur.CheckIsBeBlockedBot());  // the first unit on the line is the target

    struct Case {
        BotFaction between;
        bool blocked;
    };
    // The third unit stands halfway along the line. The shooter's own faction blocks, and so does
    // PSA while GUR is not hostile to it; a zombie or a second APR unit is an enemy and leaves the
    // shot free.
    for (Case c : {Case{BotFaction::GUR, true}, Case{BotFaction::PSA, true}, Case{BotFaction::ZOMBIE, false},
                   Case{BotFaction::APR, false}}) {
        MoveWorld v;
        BotBase& shooter = v.Solid(BotFaction::GUR, BotType::M4, {0, 0, 0});
        BotBase& target = v.Solid(BotFaction::APR, BotType::AKM, {30, 0, 0});
        v.Solid(c.between, c.between == BotFaction::ZOMBIE ? BotType::ZOMBIENORMAL : BotType::M4, {15, 0, 0});
        v.Frames(1);
        MoveWorld::Engage(shooter, target);
        EXPECT_EQ(shooter.CheckIsBeBlockedBot(), c.blocked) << static_cast<int>(c.between);
        if (c.between == BotFaction::PSA) {
            v.data->SetGURHostileToPSA();  // drops GUR targets: aim again
            // Without a target the test would answer blocked, so the expected false could not show
            // the effect of the new hostility.
            MoveWorld::Engage(shooter, target);
            EXPECT_FALSE(shooter.CheckIsBeBlockedBot());
        }
    }
    // This returns to the first world, where gur is still engaged with apr. The wall spans 14.5 to
    // 15.5 on x, and it must count at once, as no frame is run before the test.
    w.Wall({15, 0, 0}, {1, 10});
    EXPECT_TRUE(gur.CheckIsBeBlockedWall());
}

// The wall test reaches exactly to the target: a wall just behind it blocks nothing.
TEST(LineTests, AWallJustBehindTheTargetDoesNotBlock) {
    MoveWorld w;
    BotBase& gur = w.Solid(BotFaction::GUR, BotType::M4, {0, 0, 0});
    BotBase& apr = w.Solid(BotFaction::APR, BotType::AKM, {30, 0, 0});
    w.Wall({31.5f, 0, 0}, {1, 10});  // from 31 to 32 on x
    w.Frames(1);
    MoveWorld::Engage(gur, apr);
    // The wall's near face is 1 beyond the target's position, so a line that overshot the target
    // by more than that would report a block here.
    EXPECT_FALSE(gur.CheckIsBeBlockedWall());
}

TEST(LineTests, AnObjectOnTheUnitLayerWithoutARecordBlocks) {
    MoveWorld w;
    BotBase& shooter = w.Solid(BotFaction::GUR, BotType::M4, {0, 0, 0});
    BotBase& target = w.Solid(BotFaction::APR, BotType::AKM, {30, 0, 0});
    engine::GameObject& post = w.scene.CreateObject("post");
    // The layer and the collider are what put this plain object in the way of the unit line test.
    // It has no faction to compare with the shooter's, and the expected answer in that case is
    // blocked.
    post.SetLayer(w.scene.LayerByName("Bot"));
    post.GetTransform().SetPosition({15, 0, 0});
    post.AddComponent<engine::SphereCollider>().radius = 1.0f;
    w.Frames(1);
    MoveWorld::Engage(shooter, target);
    EXPECT_TRUE(shooter.CheckIsBeBlockedBot());
}

// A zombie on either end of the line never blocks: not even another zombie in
// front of a zombie, though units of one faction block each other otherwise.
TEST(LineTests, AZombieShooterIsNeverBlockedByTheUnitInFront) {
    for (BotFaction between : {BotFaction::ZOMBIE, BotFaction::GUR}) {
        SCOPED_TRACE(FactionName(between));
        MoveWorld w;
        BotBase& zombie = w.Solid(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {0, 0, 0});
        BotBase& target = w.Solid(BotFaction::APR, BotType::AKM, {30, 0, 0});
        // The zombie in between is the telling case, because it shares the shooter's faction. It
        // agrees with the friend table in the hostility test, where a zombie is no friend of any
        // shooter, not even of another zombie.
        w.Solid(between, between == BotFaction::ZOMBIE ? BotType::ZOMBIESHIELD : BotType::M4, {15, 0, 0});
        w.Frames(1);
        MoveWorld::Engage(zombie, target);
        EXPECT_FALSE(zombie.CheckIsBeBlockedBot());
    }
}

// Here the unit's own timer drives the moves and the test only counts destinations frame by frame,
// unlike the tests that call FightMove directly.
TEST(FightMoveLoop, FirstMoveHalfASecondAfterCreationThenEveryHalfToOneSecond) {
    MoveWorld w;
    BotBase& b = w.Solid(BotFaction::GUR, BotType::MELEE, {0, 0, 0});
    BotBase& t = w.Solid(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {40, 0, 0});
    // The whole run takes under a minute of game time, so 1000 s keeps the target from making
    // fight moves of its own.
    t.Floats[BotFloat::FightMoveTimer] = 1000.0f;
    MoveWorld::Engage(b, t);
    // At 60 frames a second, 29 frames are about 0.48 s and two more make about 0.52 s, so the
    // half second falls between the two checks with room for rounding.
    w.Frames(29);
    EXPECT_EQ(MoveWorld::Mover(b).destinations, 0);
    w.Frames(2);
    EXPECT_EQ(MoveWorld::Mover(b).destinations, 1);
    w.Seconds(5);
    const int moves = MoveWorld::Mover(b).destinations;
    // Five seconds hold at least 5 waits of 1 s and at most 10 of 0.5 s, on top of the first move.
    EXPECT_GE(moves, 1 + 5);
    EXPECT_LE(moves, 1 + 10);

    // Each later move comes 0.5 to 1 s after the one before, over the whole range.
    float shortest = 10.0f, longest = 0.0f;
    int seen = moves, frames = 0;
    for (int move = 0; move < 40; ++move) {
        // The limit of 6000 frames, or 100 s, makes a unit that has stopped moving fail the
        // assertion below instead of looping forever.
        while (MoveWorld::Mover(b).destinations == seen && frames < 100 * 60) {
            w.Frames(1);
            ++frames;
        }
        ASSERT_EQ(MoveWorld::Mover(b).destinations, seen + 1);
        seen = MoveWorld::Mover(b).destinations;
        if (move > 0) {  // the first interval began before the count started
            const float gap = frames * kFrame;
            // Moves can only be seen at whole frames, so a gap may look up to one frame shorter or
            // longer than the wait that was drawn.
            EXPECT_GE(gap, 0.5f - kFrame - 1e-4f);
            EXPECT_LE(gap, 1.0f + kFrame + 1e-4f);
            shortest = std::min(shortest, gap);
            longest = std::max(longest, gap);
        }
        frames = 0;
    }
    // The 39 measured gaps must come close to both ends of the range. A constant wait of 0.75 s
    // would satisfy the limits on each gap but fail here.
    EXPECT_LT(shortest, 0.6f);
    EXPECT_GT(longest, 0.9f);
}
