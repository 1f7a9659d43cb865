// The battles the benches time are the ones players fight: armed armies placed
// through the unit buttons, GUR and PSA facing APR, 20 apart and fighting from
// the start, or 146 apart with a band of zombies between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "bench/battle_field.h"
#include "engine/game_object.h"
#include "scene/battle_map.h"
#include "units/bot_base.h"
#include "units/bot_slots.h"
#include "units/data_slots.h"
#include "units/data_system.h"

using namespace units;

namespace {

constexpr int kUnits = 250;

struct Army {
    int count = 0, armed = 0;
    std::set<BotFaction> factions;
    std::map<float, int> ranks;  // units by x distance from the border

    // The army's front: half a step before its first rank, as a grid fills the
    // strip from its front. A unit the placement moved onto walkable ground
    // stands in no rank.
    float Front() const {
        std::vector<float> full;
        for (const auto& [x, units] : ranks)
            if (units >= 3) full.push_back(x);
        if (full.size() < 2) return 0.0f;
        return full[0] - (full[1] - full[0]) / 2;
    }
};

struct Sides {
    Army left, right, band;
};

// The units by where they stand: a band `band` wide about the border, and the
// sides beyond it.
Sides SidesOf(const bench::BattleField& field, float band) {
    Sides s;
    for (const auto& o : field.scene.FindAllWithTag("Bot")) {
        const BotBase* bot = o->GetComponent<BotBase>();
        const float dx = bot->GetTransform().Position().x - scene::kDeploymentBorderX;
        Army& a = std::abs(dx) <= band ? s.band : dx < 0 ? s.left : s.right;
        ++a.count;
        a.armed += bot->Boolean[BotBool::HasGun] ? 1 : 0;
        a.factions.insert(bot->Faction);
        ++a.ranks[std::round(std::abs(dx) * 100.0f) / 100.0f];
    }
    return s;
}

int Kills(const bench::BattleField& field, BotFaction victim, BotFaction killer) {
    const auto* data = field.scene.FindComponentWithTag<DataSystem>(kDataSystemTag);
    return data->TheInts[DataInt::KillMatrix + 4 * Index(victim) + Index(killer)];
}

int ArmyKills(const bench::BattleField& field) {
    return Kills(field, BotFaction::APR, BotFaction::GUR) + Kills(field, BotFaction::APR, BotFaction::PSA) +
           Kills(field, BotFaction::GUR, BotFaction::APR) + Kills(field, BotFaction::PSA, BotFaction::APR);
}

// GUR and PSA on the left, APR on the right, all armed, each army's front
// `front` from the border.
void ExpectArmies(const Sides& s, float front) {
    EXPECT_EQ(s.left.armed, s.left.count);
    EXPECT_EQ(s.right.armed, s.right.count);
    EXPECT_EQ(s.left.factions, (std::set{BotFaction::GUR, BotFaction::PSA}));
    EXPECT_EQ(s.right.factions, std::set{BotFaction::APR});
    EXPECT_NEAR(s.left.Front(), front, 0.1f);
    EXPECT_NEAR(s.right.Front(), front, 0.1f);
}

}  // namespace

TEST(BenchLayouts, ContactPutsArmedArmiesTwentyApartThatFightFromTheStart) {
    bench::BattleField field(bench::Layout::Contact, kUnits, 7);
    const Sides s = SidesOf(field, 10.0f);
    EXPECT_EQ(s.band.count, 0);
    EXPECT_EQ(s.left.count, kUnits / 2);
    EXPECT_EQ(s.right.count, kUnits / 2);
    ExpectArmies(s, 10.0f);

    field.Seconds(3.0f);  // the bench's warm-up
    EXPECT_GT(Kills(field, BotFaction::APR, BotFaction::GUR) + Kills(field, BotFaction::APR, BotFaction::PSA), 0);
    EXPECT_GT(Kills(field, BotFaction::GUR, BotFaction::APR) + Kills(field, BotFaction::PSA, BotFaction::APR), 0);
}

TEST(BenchLayouts, MeetingPutsTheArmies146ApartWithAZombieBandBetween) {
    bench::BattleField field(bench::Layout::Meeting, kUnits, 7);
    const Sides s = SidesOf(field, 73.0f);
    const int zombies = kUnits / 5;
    EXPECT_EQ(s.band.count, zombies);
    EXPECT_EQ(s.band.factions, std::set{BotFaction::ZOMBIE});
    EXPECT_EQ(s.left.count + s.right.count, kUnits - zombies);
    ExpectArmies(s, 73.0f);
    EXPECT_EQ(SidesOf(field, 10.0f).band.count, zombies);  // the band is 20 wide

    field.Seconds(1.0f);
    EXPECT_EQ(ArmyKills(field), 0);  // too far apart to have met
}
