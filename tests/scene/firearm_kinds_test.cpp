// The game's firearm table: each kind plays its own lists, a launcher twin its
// rifle's, and only the lists the handlers share are played by several kinds;
// the start-up check stops a scene whose table lacks a list a handler plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "combat/shared_lists.h"
#include "combat/weapon_def.h"
#include "engine/scene.h"
#include "scene/firearm_kinds.h"
#include "scene/unit_world.h"

using namespace scene;
using combat::FirearmTable;
using combat::Slot;
using combat::StepLists;
using units::BotType;

namespace {

using Kinds = std::set<BotType>;

// The kinds that play each list of the table, in any slot.
std::map<const combat::Act*, Kinds> PlayersOfEachList(const FirearmTable& table) {
    std::map<const combat::Act*, Kinds> players;
    for (const combat::WeaponDef& def : combat::Weapons())
        for (int s = 0; s < static_cast<int>(Slot::Count); ++s)
            if (combat::StepList list = table.ListFor(def.type, static_cast<Slot>(s)); !list.empty())
                players[list.data()].insert(def.type);
    return players;
}

const Kinds kSharedCycleKinds{BotType::AKM, BotType::AKMGL, BotType::AK12, BotType::AK12GL, BotType::AK105,
                              BotType::ASVAL, BotType::MK17, BotType::M14,  BotType::MK14,   BotType::M17,
                              BotType::SVD,   BotType::VSS};

}  // namespace

TEST(FirearmKinds, EveryKindHasEveryListItsHandlerPlays) {
    EXPECT_EQ(FirearmGaps(&GameFirearms()), std::vector<std::string>{});
    for (const combat::WeaponDef& def : combat::Weapons())
        EXPECT_NE(GameFirearms().PosesOf(def.type), nullptr) << units::KindName(def.type);
}

// A list is played by one kind, by a rifle and its launcher twin, or it is one of
// the lists the handlers share: the AK family's, ASVAL's, battle and semi-automatic
// rifles' action cycle, the M16 family's action cycle, the M4's jam clearing that
// the MK18 plays too, and the GL40's lists that the GL40PSA plays with its own pictures.
TEST(FirearmKinds, KindsShareOnlyTheListsTheirHandlersShare) {
    const std::map<BotType, BotType> rifleOf{{BotType::M4GL, BotType::M4},
                                             {BotType::AKMGL, BotType::AKM},
                                             {BotType::AK12GL, BotType::AK12},
                                             {BotType::MK16GL, BotType::MK16}};
    const std::set<Kinds> shared{
        kSharedCycleKinds,
        {BotType::M16, BotType::M4, BotType::M4GL, BotType::M16PSA, BotType::MK18, BotType::MK16, BotType::MK16GL},
        {BotType::M4, BotType::M4GL, BotType::MK18},
        {BotType::GL40, BotType::GL40PSA},
    };
    for (const auto& [list, kinds] : PlayersOfEachList(GameFirearms())) {
        Kinds withoutTwins;
        for (BotType k : kinds) withoutTwins.insert(rifleOf.count(k) ? rifleOf.at(k) : k);
        if (withoutTwins.size() == 1) continue;
        std::string names;
        for (BotType k : kinds) names += std::string(units::KindName(k)) + " ";
        EXPECT_TRUE(shared.count(kinds)) << "one list played by " << names;
    }
    for (BotType k : kSharedCycleKinds)
        EXPECT_EQ(GameFirearms().ListFor(k, Slot::AutoRecharge).data(), combat::kSharedActionCycle)
            << units::KindName(k);
}

// The shotgun kinds play lists of their own, reached through the table alone.
TEST(FirearmKinds, EachShotgunKindPlaysItsOwnLists) {
    const auto players = PlayersOfEachList(GameFirearms());
    for (BotType k : {BotType::M590, BotType::M590PSA, BotType::M870, BotType::MR133, BotType::M12K}) {
        int lists = 0;
        for (int s = 0; s < static_cast<int>(Slot::Count); ++s) {
            const combat::StepList list = GameFirearms().ListFor(k, static_cast<Slot>(s));
            if (list.empty()) continue;
            ++lists;
            EXPECT_EQ(players.at(list.data()), Kinds{k})
                << units::KindName(k) << " " << combat::SlotName(static_cast<Slot>(s));
        }
        EXPECT_GE(lists, 5) << units::KindName(k);
    }
}

TEST(SceneCheck, ATableLackingAListAHandlerPlaysStopsStartUpNamingKindAndList) {
    struct Case {
        BotType kind;
        combat::StepList StepLists::*list;
        std::vector<std::string> gaps;
    };
    const Case cases[] = {
        {BotType::M870, &StepLists::emptyLoad, {"firearm kind M870 has no EmptyLoad list"}},
        // The rifle's shared action cycle is its launcher twin's too.
        {BotType::AKM, &StepLists::autoRecharge,
         {"firearm kind AKM has no AutoRecharge list", "firearm kind AKMGL has no AutoRecharge list"}},
        // A typed dispatcher's Type2 list: the first list does not stand in for it.
        {BotType::PP1901, &StepLists::rechargeType2, {"firearm kind PP1901 has no RechargeType2 list"}},
        {BotType::M4GL, &StepLists::launcherReload, {"firearm kind M4GL has no LauncherReload list"}},
        {BotType::SV98, &StepLists::reload, {"firearm kind SV98 has no Reload list"}},
    };
    for (const Case& c : cases) {
        FirearmTable broken = GameFirearms();
        broken.Find(c.kind)->steps.lists.*c.list = {};
        EXPECT_EQ(FirearmGaps(&broken), c.gaps) << units::KindName(c.kind);

        UnitWorldOptions options;
        options.parts.firearms = &broken;
        engine::Scene scene;
        try {
            BuildUnitWorld(scene, options);
            ADD_FAILURE() << units::KindName(c.kind) << ": the scene must not start";
        } catch (const SceneGapError& e) {
            EXPECT_NE(std::string(e.what()).find(c.gaps.front()), std::string::npos) << e.what();
        }
    }
}

// The check follows the hand-overs of the lists a handler plays.
TEST(SceneCheck, AListHandingOverToAListTheKindLacksIsAGap) {
    static constexpr combat::Act kFixToPump[] = {combat::Start(Slot::Pump)};
    FirearmTable broken = GameFirearms();
    broken.Find(BotType::MP5)->steps.lists.fixMalfunction = kFixToPump;
    EXPECT_EQ(FirearmGaps(&broken), std::vector<std::string>{"firearm kind MP5 has no Pump list"});
}

// A jump to a label its list lacks would end the action there; one that lands passes.
TEST(SceneCheck, AJumpToALabelItsListLacksIsAGap) {
    static constexpr combat::Act kLost[] = {combat::Jump(7), combat::Wait(0.1f), combat::Label(3),
                                            combat::Jump(3), combat::End()};
    FirearmTable broken = GameFirearms();
    broken.Find(BotType::MP5)->steps.lists.fixMalfunction = kLost;
    EXPECT_EQ(FirearmGaps(&broken),
              std::vector<std::string>{"firearm kind MP5: its FixMalfunction list jumps to label 7, which it lacks"});
}

TEST(SceneCheck, AKindMissingFromTheTableOrItsPosesIsAGap) {
    FirearmTable noPoses = GameFirearms();
    noPoses.Find(BotType::MP5)->steps.poses = nullptr;
    EXPECT_EQ(FirearmGaps(&noPoses), std::vector<std::string>{"firearm kind MP5 has no poses"});

    const FirearmTable onlyOne{{BotType::M24, GameFirearms().Find(BotType::M24)->steps},
                               {BotType::M24, GameFirearms().Find(BotType::M24)->steps}};
    const std::vector<std::string> gaps = FirearmGaps(&onlyOne);
    EXPECT_EQ(gaps.front(), "firearm kind M24 is listed twice in the firearm table");
    EXPECT_EQ(std::count(gaps.begin(), gaps.end(), "firearm kind M590 is not in the firearm table"), 1);
    EXPECT_EQ(gaps.size(), 1u + combat::Weapons().size() - 1) << "every other firearm kind is missing";

    EXPECT_EQ(FirearmGaps(nullptr), std::vector<std::string>{"the unit templates have no firearm table"});
}

TEST(SceneCheck, AnArmedUnitWithoutTheTableIsAGap) {
    UnitTemplateParts parts;
    parts.firearms = nullptr;
    const std::vector<std::string> gaps = RosterGaps(MakeUnitTemplates(parts), RegistryData{}, false);
    const auto has = [&gaps](const std::string& g) { return std::find(gaps.begin(), gaps.end(), g) != gaps.end(); };
    EXPECT_TRUE(has("unit template \"GUR MP5\": a BotFight without the firearm table"));
    EXPECT_FALSE(has("unit template \"GUR Melee\": a BotFight without the firearm table")) << "a knife needs no lists";
}
