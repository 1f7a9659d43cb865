// Walking a list: conditions on the arguments, the unit and the kind, a split
// that joins again, hand-overs; and how a kind's registered lists and poses
// take the place of the stand-ins.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/step_walk.h"
#include "combat/weapon_def.h"

using namespace combat;
using units::BotType;

namespace {

// Records the rounds act of each played act as its `n`, and the waits.
struct Recorder final : StepPerformer {
    int rounds = 0;
    bool keepLoading = false;
    std::vector<int> marks;
    std::vector<float> waits;
    std::vector<Slot> handOvers;

    bool UnitTest(Test t) override { return t == Test::KeepLoading ? keepLoading : rounds == 0; }
    void Perform(const Act& act) override { marks.push_back(act.n); }
    void HandOver(const Act& act) override { handOvers.push_back(act.slot); }
};

// A mark: an act that does nothing but say it ran.
constexpr Act Mark(int n) { return {.op = Op::ClearJam, .n = n}; }

void Walk(const WeaponDef& def, StepList list, const StepArgs& args, Recorder& r) {
    for (size_t at = 0;;) {
        const RowEnd row = PlayRow(def, list, at, args, r);
        if (row.last) return;
        r.waits.push_back(row.wait);
    }
}

// Steps 1 and 2 shared; Type 0 runs A3-A4, any other Type T3; both close alike
// (the shape of a reload with two load orders).
constexpr Act kSplit[] = {
    Mark(1), Wait(0.4f),
    Mark(2), Wait(0.1f),
    Jump(1).When(TypeIsNot(0)),
    Mark(3), Wait(0.1f),
    Mark(4), Wait(0.2f),
    Jump(2),
    Label(1),
    Mark(30), Wait(0.3f),
    Label(2),
    Start(Slot::LoadAmmoLoop).When(KeepLoading()), Mark(9), Wait(0.1f),
    Mark(10),
};

constexpr Act kConditions[] = {
    Mark(1).When(BoltOpen()), Mark(2).When(BoltClosed()),
    Mark(3).When(HandIs(1)), Mark(4).When(RoundsZero()), Mark(5).When(RoundsLeft()),
    Mark(6).When(KindIs(BotType::M4GL)), Mark(7).When(IsTwin()), Mark(8).When(IsOwnKind()),
    Mark(9).When(TypeIs(0) && BoltOpen()), Mark(10).When(!(TypeIs(0) && BoltOpen())),
    Mark(11).When(HasPicture(SpriteRole::LauncherOpen)), Mark(12).When(HoldsOpen()),
    WaitDelayTime(), WaitHalfTime(),
};

}  // namespace

TEST(StepWalk, AListSplitsOnItsArgumentAndJoinsAgain) {
    const WeaponDef& def = *FindWeapon(BotType::M870);
    struct Case {
        int type;
        bool keepLoading;
        std::vector<int> marks;
        std::vector<float> waits;
        size_t handOvers;
    };
    const Case cases[] = {
        {0, false, {1, 2, 3, 4, 9, 10}, {0.4f, 0.1f, 0.1f, 0.2f, 0.1f}, 0},
        {1, false, {1, 2, 30, 9, 10}, {0.4f, 0.1f, 0.3f, 0.1f}, 0},
        {2, true, {1, 2, 30}, {0.4f, 0.1f, 0.3f}, 1},  // a hand-over ends the list at once
    };
    for (const Case& c : cases) {
        Recorder r;
        r.keepLoading = c.keepLoading;
        Walk(def, kSplit, {.type = c.type}, r);
        EXPECT_EQ(r.marks, c.marks) << "Type " << c.type;
        EXPECT_EQ(r.waits, c.waits) << "Type " << c.type;
        EXPECT_EQ(r.handOvers.size(), c.handOvers) << "Type " << c.type;
    }
}

TEST(StepWalk, ConditionsReadTheArgumentsTheUnitAndTheKind) {
    struct Case {
        BotType kind;
        StepArgs args;
        int rounds;
        std::vector<int> marks;
    };
    const Case cases[] = {
        {BotType::M4, {.type = 0, .delay = 0.5f, .boltOpen = true, .hand = 0, .time = 0.2f}, 0, {1, 4, 8, 9, 12}},
        {BotType::M4GL, {.type = 1, .delay = 0.5f, .boltOpen = false, .hand = 1, .time = 0.2f}, 3,
         {2, 3, 5, 6, 7, 10, 11, 12}},
        {BotType::AKM, {.type = 0, .delay = 0.5f, .boltOpen = false, .hand = 0, .time = 0.2f}, 3, {2, 5, 8, 10}},
    };
    for (const Case& c : cases) {
        Recorder r;
        r.rounds = c.rounds;
        Walk(*FindWeapon(c.kind), kConditions, c.args, r);
        EXPECT_EQ(r.marks, c.marks) << units::KindName(c.kind);
        EXPECT_EQ(r.waits, (std::vector<float>{0.5f, 0.1f})) << "DelayTime, then half of TheTime";
    }
}

TEST(StepWalk, HandOversPassTheirArgumentsAndHandChoicePicksTheType2List) {
    const Act toRecharge = Start(Slot::Recharge).WithHandChoice();
    const StepArgs from{.type = 0, .delay = 0.5f, .hand = 0};
    EXPECT_EQ(HandOverOf(toRecharge, from, 0).slot, Slot::Recharge);
    EXPECT_EQ(HandOverOf(toRecharge, from, 1).slot, Slot::RechargeType2);
    EXPECT_EQ(HandOverOf(toRecharge, from, 1).args.hand, 1);
    const NextList bolt = HandOverOf(Start(Slot::Reload, 0, 0.1f, true), from, 1);
    EXPECT_EQ(bolt.slot, Slot::Reload);
    EXPECT_EQ(bolt.args.type, 0);
    EXPECT_FLOAT_EQ(bolt.args.delay, 0.1f);
    EXPECT_TRUE(bolt.args.boltOpen);
    EXPECT_EQ(bolt.args.hand, 0) << "a hand-over without a fresh choice keeps the hand";
}

// Registration is for the whole program, so these use unit kinds no weapon has:
// a coffin zombie stands in for a kind, the boomer coffin for its launcher twin.
TEST(StepWalk, RegisteredListsAndPosesReplaceTheStandInsSlotBySlot) {
    static constexpr Act kOwnReload[] = {Mark(1), Wait(0.2f), Mark(2)};
    static constexpr Act kPartnerFix[] = {Mark(3)};
    static const PoseSet kTwinPoses = [] {
        PoseSet p;
        p[PoseId::Ready] = {1, 2, 3, {4, 5, true}, {6, 7, false}};
        return p;
    }();
    WeaponDef kind = *FindWeapon(BotType::SR2M);
    kind.type = BotType::ZOMBIECOFFIN;
    WeaponDef twin = *FindWeapon(BotType::M4GL);
    twin.type = BotType::ZOMBIEBOOMERCOFFIN;  // its partner is the kind before it
    ASSERT_EQ(SequenceKind(twin), BotType::ZOMBIEBOOMERSHIELD);

    EXPECT_TRUE(RegisterSteps(BotType::ZOMBIECOFFIN, {.lists = {.reload = kOwnReload}}));
    EXPECT_FALSE(RegisterSteps(BotType::ZOMBIECOFFIN, {.lists = {.fixMalfunction = kPartnerFix}}))
        << "a kind registers once";
    EXPECT_EQ(ListFor(kind, Slot::Reload).data(), kOwnReload);
    WeaponDef unregistered = kind;
    unregistered.type = BotType::ZOMBIENORMAL;
    EXPECT_EQ(ListFor(kind, Slot::FixMalfunction).data(), ListFor(unregistered, Slot::FixMalfunction).data())
        << "an empty slot plays the stand-in";
    EXPECT_EQ(ListFor(kind, Slot::RechargeType2).data(), ListFor(kind, Slot::Recharge).data());

    EXPECT_TRUE(RegisterSteps(BotType::ZOMBIEBOOMERSHIELD, {.lists = {.fixMalfunction = kPartnerFix}}));
    EXPECT_TRUE(RegisterSteps(BotType::ZOMBIEBOOMERCOFFIN, {.poses = &kTwinPoses}));
    EXPECT_EQ(ListFor(twin, Slot::FixMalfunction).data(), kPartnerFix) << "a twin plays its partner's lists";
    EXPECT_EQ(RegisteredSteps(BotType::ZOMBIEBOOMERCOFFIN)->poses, &kTwinPoses);
    EXPECT_EQ(RegisteredSteps(BotType::ZOMBIENORMAL), nullptr);
}
