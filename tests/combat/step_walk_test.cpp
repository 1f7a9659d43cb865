// Walking a list: conditions on the arguments, the unit and the kind, a split
// that joins again, hand-overs; and how the firearm table gives each kind its
// own lists and poses and a launcher twin its rifle's.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/firearm_table.h"
#include "combat/step_dry_run.h"
#include "combat/step_walk.h"
#include "combat/weapon_def.h"

using namespace combat;
using units::BotType;

namespace {

// Records the rounds act of each played act as its `n`, and the waits.
struct Recorder final : StepPerformer {
    int rounds = 0;
    bool keepLoading = false;
    bool twin = false;
    std::vector<int> marks;
    std::vector<float> waits;
    std::vector<Slot> handOvers;

    bool UnitTest(Test t) override {
        if (t == Test::KeepLoading) return keepLoading;
        if (t == Test::Twin) return twin;
        return rounds == 0;
    }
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
        bool twin;  // what the performer's table says
        StepArgs args;
        int rounds;
        std::vector<int> marks;
    };
    const Case cases[] = {
        {BotType::M4, false, {.type = 0, .delay = 0.5f, .boltOpen = true, .hand = 0, .time = 0.2f}, 0, {1, 4, 8, 9, 12}},
        {BotType::M4GL, true, {.type = 1, .delay = 0.5f, .boltOpen = false, .hand = 1, .time = 0.2f}, 3,
         {2, 3, 5, 6, 7, 10, 11, 12}},
        {BotType::AKM, false, {.type = 0, .delay = 0.5f, .boltOpen = false, .hand = 0, .time = 0.2f}, 3, {2, 5, 8, 10}},
    };
    for (const Case& c : cases) {
        Recorder r;
        r.rounds = c.rounds;
        r.twin = c.twin;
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

// A table of its own: the M4 with a few lists, the M4GL a launcher twin that names
// it, the M4 given a second time.
TEST(StepWalk, TheTableGivesEachKindItsOwnListsAndATwinItsRiflesSlotBySlot) {
    static constexpr Act kOwnReload[] = {Mark(1), Wait(0.2f), Mark(2)};
    static constexpr Act kRifleRecharge[] = {Mark(3)};
    static constexpr Act kRifleFix[] = {Mark(4)};
    static constexpr Act kTwinLauncher[] = {Mark(5)};
    static constexpr Act kLater[] = {Mark(6)};
    static constexpr PoseSet kRiflePoses{};
    static constexpr PoseSet kTwinPoses = [] {
        PoseSet p;
        p[PoseId::Ready] = {1, 2, 3, {4, 5, true}, {6, 7, false}};
        return p;
    }();
    const FirearmTable table{
        {BotType::M4,
         {.lists = {.reload = kOwnReload, .recharge = kRifleRecharge, .fixMalfunction = kRifleFix},
          .poses = &kRiflePoses}},
        {BotType::M4GL, {.lists = {.launcherReload = kTwinLauncher}, .poses = &kTwinPoses}, BotType::M4},
        {BotType::M4, {.lists = {.ready = kLater, .reload = kLater}}},
    };
    EXPECT_EQ(table.ListFor(BotType::M4, Slot::Reload).data(), kOwnReload);
    EXPECT_EQ(table.Repeated(), std::vector<BotType>{BotType::M4}) << "a kind is listed once";
    EXPECT_TRUE(table.ListFor(BotType::M4, Slot::Ready).empty()) << "an empty slot plays nothing in its place";
    EXPECT_EQ(table.ListFor(BotType::M4, Slot::RechargeType2).data(), kRifleRecharge);
    EXPECT_TRUE(table.ListFor(BotType::M4, Slot::LauncherReload).empty()) << "the rifle plays none of its twin's";

    EXPECT_EQ(table.ListFor(BotType::M4GL, Slot::FixMalfunction).data(), kRifleFix) << "a twin plays its rifle's lists";
    EXPECT_EQ(table.ListFor(BotType::M4GL, Slot::LauncherReload).data(), kTwinLauncher);
    EXPECT_EQ(table.PosesOf(BotType::M4GL), &kTwinPoses);
    EXPECT_EQ(table.PosesOf(BotType::M4), &kRiflePoses);
    EXPECT_TRUE(table.IsLauncherTwin(BotType::M4GL));
    EXPECT_FALSE(table.IsLauncherTwin(BotType::M4));
    EXPECT_EQ(table.Find(BotType::AKM), nullptr);
    EXPECT_TRUE(table.ListFor(BotType::AKM, Slot::Ready).empty());

    // The twin's rifle is the one it names, whatever kind comes before it.
    const FirearmTable named{{BotType::AKM, {.lists = {.ready = kLater}}}, {BotType::MK16GL, {}, BotType::AKM}};
    EXPECT_EQ(named.PartnerOf(BotType::MK16GL), BotType::AKM);
    EXPECT_EQ(named.ListFor(BotType::MK16GL, Slot::Ready).data(), kLater);
}

// The dry run answers the twin test from its table: the twin plays its rifle's
// Ready with the launcher's first sound, the rifle the bolt's.
TEST(StepWalk, TheDryRunTellsATwinByItsTable) {
    static constexpr Act kReady[] = {
        Sound("PlayM203Reload", 1).When(IsTwin()), Sound("PlayM4Bolt", 0).When(IsOwnKind()), FinishReady(),
    };
    const FirearmTable table{{BotType::M4, {.lists = {.ready = kReady}}}, {BotType::M4GL, {}, BotType::M4}};
    const DryRun rifle = DryRunChain(table, *FindWeapon(BotType::M4), Slot::Ready, {}, {});
    const DryRun twin = DryRunChain(table, *FindWeapon(BotType::M4GL), Slot::Ready, {}, {});
    ASSERT_EQ(rifle.sounds.size(), 1u);
    EXPECT_EQ(rifle.sounds[0].service, "PlayM4Bolt");
    ASSERT_EQ(twin.sounds.size(), 1u);
    EXPECT_EQ(twin.sounds[0].service, "PlayM203Reload");
    EXPECT_TRUE(twin.readied);
}

// The dry run is what holds the game's lists to account, so it must name a chain
// it cannot finish: a list the table lacks, one that hands over for ever, and a
// sound service the registry does not know.
TEST(StepWalk, TheDryRunReportsAChainItCannotFinish) {
    static constexpr Act kToMissing[] = {SetBusy(), Wait(0.1f), Start(Slot::Recharge)};
    static constexpr Act kForever[] = {SetBusy(), Wait(0.1f), Start(Slot::Pump)};
    static constexpr Act kUnknownSound[] = {Sound("PlayNoSuchSound", 0), FinishReady()};
    const FirearmTable table{
        {BotType::MP5, {.lists = {.ready = kUnknownSound, .reload = kToMissing, .pump = kForever}}}};
    const WeaponDef& mp5 = *FindWeapon(BotType::MP5);

    const DryRun missing = DryRunChain(table, mp5, Slot::Reload, {}, {});
    EXPECT_EQ(missing.problems, std::vector<std::string>{"MP5: no Recharge list"});
    EXPECT_EQ(missing.lists, std::vector<Slot>{Slot::Reload});
    EXPECT_EQ(DryRunChain(table, mp5, Slot::FixMalfunction, {}, {}).problems,
              std::vector<std::string>{"MP5: no FixMalfunction list"});

    const DryRun endless = DryRunChain(table, mp5, Slot::Pump, {}, {});
    ASSERT_EQ(endless.problems.size(), 1u);
    EXPECT_NE(endless.problems[0].find("hands over more than"), std::string::npos) << endless.problems[0];

    const DryRun unknown = DryRunChain(table, mp5, Slot::Ready, {}, {});
    EXPECT_EQ(unknown.problems, std::vector<std::string>{"MP5: sound PlayNoSuchSound(0) that the registry does not offer"});
    EXPECT_TRUE(unknown.sounds.empty());
}
