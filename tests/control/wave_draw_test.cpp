// The weighted draw of a wave unit's template slot: groups by weight, then a
// share, range or list inside the group, with a fixed sequence of draws.
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "control/auto_spawn_system.h"
#include "control/wave_draw.h"
#include "engine/random.h"

namespace {

using control::DrawWaveSlot;
using units::BotFaction;

// The start weights, by TheInts index, as the wave service writes them.
std::vector<int> StartWeights() {
    std::vector<int> w(control::AutoSpawnSlot::IntCount, 0);
    const std::map<int, int> start = {
        {4, 10},  {5, 5},   {6, 10},  {7, 5},   {8, 10},  {9, 5},   {10, 11}, {11, 7},  {12, 3},
        {13, 9},  {14, 4},  {15, 10}, {16, 10}, {17, 10}, {18, 4},  {19, 10}, {20, 10}, {21, 10},
        {22, 2},  {23, 1},  {24, 3},  {25, 3},  {26, 11}, {27, 12}, {28, 11}, {29, 4},  {30, 3},
        {31, 3},  {34, 7},  {35, 9},  {36, 7},  {37, 4},  {38, 5},  {39, 4},
    };
    for (auto [slot, weight] : start) w[slot] = weight;
    return w;
}

// Weights with only the listed slots non-zero.
std::vector<int> Only(std::map<int, int> weights) {
    std::vector<int> w(control::AutoSpawnSlot::IntCount, 0);
    for (auto [slot, weight] : weights) w[slot] = weight;
    return w;
}

std::map<int, int> Tally(BotFaction f, const std::vector<int>& w, int draws, uint64_t seed = 5) {
    engine::Random rng(seed);
    std::map<int, int> n;
    for (int i = 0; i < draws; ++i) ++n[DrawWaveSlot(f, w, rng)];
    return n;
}

std::set<int> Slots(const std::map<int, int>& tally) {
    std::set<int> s;
    for (auto [slot, n] : tally) s.insert(slot);
    return s;
}

// A fixed seed gives a fixed run of kinds: this pins the order of the draws.
TEST(WaveDraw, FixedSeedsGiveTheirSlots) {
    const struct {
        BotFaction faction;
        uint64_t seed;
        std::vector<int> slots;
    } cases[] = {
        // M590 melee melee M24 M590 shield P90 M590 M16 M4 melee M16
        {BotFaction::GUR, 1, {11, 0, 0, 45, 11, 1, 18, 11, 26, 27, 0, 26}},
        // M12K SR2M melee AKM melee PP1901 AK105 AK105 AK105 PP1901 PP1901 shield
        {BotFaction::APR, 2, {14, 23, 2, 33, 2, 22, 37, 37, 37, 22, 22, 3}},
        // melee MP7A2 MP7A2 melee melee M590 GL40 melee MK16 M16 M590 M24
        {BotFaction::PSA, 3, {4, 19, 19, 4, 4, 15, 25, 4, 39, 29, 15, 46}},
        // normal shield boomer speediness coffin normal speediness normal shield normal shield normal
        {BotFaction::ZOMBIE, 4, {6, 9, 8, 7, 10, 6, 7, 6, 9, 6, 9, 6}},
    };
    for (const auto& c : cases) {
        engine::Random rng(c.seed);
        std::vector<int> got;
        for (int i = 0; i < 12; ++i) got.push_back(DrawWaveSlot(c.faction, StartWeights(), rng));
        EXPECT_EQ(got, c.slots) << units::FactionName(c.faction);
    }
}

TEST(WaveDraw, EachGroupAloneYieldsItsSlots) {
    const struct {
        BotFaction faction;
        std::map<int, int> weights;
        std::set<int> slots;
    } cases[] = {
        {BotFaction::GUR, {{4, 1}, {5, 1}}, {0, 1}},
        {BotFaction::GUR, {{15, 1}}, {11, 12}},
        {BotFaction::GUR, {{19, 1}}, {16, 17, 18}},
        {BotFaction::GUR, {{24, 1}}, {24}},
        {BotFaction::GUR, {{26, 1}, {30, 1}}, {26, 27, 28}},
        {BotFaction::GUR, {{34, 1}}, {41, 42}},
        {BotFaction::GUR, {{37, 1}}, {45}},
        {BotFaction::APR, {{6, 1}, {7, 1}}, {2, 3}},
        {BotFaction::APR, {{16, 1}, {18, 1}}, {13, 14}},
        {BotFaction::APR, {{20, 1}}, {22, 23}},
        {BotFaction::APR, {{27, 1}, {29, 1}}, {33, 34, 35, 36, 37, 38}},
        {BotFaction::APR, {{38, 1}}, {47, 48, 49}},
        {BotFaction::PSA, {{8, 1}, {9, 1}}, {4, 5}},
        {BotFaction::PSA, {{17, 1}}, {15}},
        {BotFaction::PSA, {{21, 1}}, {19}},
        {BotFaction::PSA, {{25, 1}}, {25}},
        {BotFaction::PSA, {{28, 1}, {31, 1}}, {29, 30, 39, 40}},
        {BotFaction::PSA, {{36, 1}}, {43, 44}},
        {BotFaction::PSA, {{39, 1}}, {46}},
        {BotFaction::ZOMBIE, {{10, 1}}, {6}},
        {BotFaction::ZOMBIE, {{11, 1}}, {7}},
        {BotFaction::ZOMBIE, {{12, 1}}, {8}},
        {BotFaction::ZOMBIE, {{13, 1}}, {9}},
        {BotFaction::ZOMBIE, {{14, 1}}, {10}},
        {BotFaction::ZOMBIE, {{22, 1}}, {20}},
        {BotFaction::ZOMBIE, {{23, 1}}, {21}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Slots(Tally(c.faction, Only(c.weights), 600)), c.slots)
            << units::FactionName(c.faction) << " weight " << c.weights.begin()->first;
}

TEST(WaveDraw, ListsWeighByRepetition) {
    const struct {
        BotFaction faction;
        int group;  // the only weight; the rifle groups without their launcher share
        std::map<int, double> shares;
    } cases[] = {
        {BotFaction::GUR, 19, {{16, 3.0 / 6}, {17, 2.0 / 6}, {18, 1.0 / 6}}},
        {BotFaction::PSA, 28, {{29, 0.4}, {39, 0.4}, {30, 0.2}}},
        {BotFaction::APR, 27, {{33, 1.0 / 6}, {34, 2.0 / 6}, {37, 2.0 / 6}, {38, 1.0 / 6}}},
        {BotFaction::APR, 38, {{47, 0.4}, {48, 0.4}, {49, 0.2}}},
    };
    constexpr int kDraws = 6000;
    for (const auto& c : cases) {
        const auto tally = Tally(c.faction, Only({{c.group, 1}}), kDraws);
        EXPECT_EQ(Slots(tally).size(), c.shares.size()) << units::FactionName(c.faction) << " group " << c.group;
        for (auto [slot, share] : c.shares)
            EXPECT_NEAR(tally.count(slot) ? tally.at(slot) / double(kDraws) : 0.0, share, 0.03)
                << units::FactionName(c.faction) << " slot " << slot;
    }
}

TEST(WaveDraw, GroupWeightsAndSharesSplitByTheirSize) {
    const auto z = Tally(BotFaction::ZOMBIE, Only({{10, 3}, {23, 1}}), 8000);
    EXPECT_NEAR(z.at(6) / 8000.0, 0.75, 0.02);
    const auto apr = Tally(BotFaction::APR, Only({{16, 6}, {18, 4}}), 8000);
    EXPECT_NEAR(apr.at(14) / 8000.0, 0.4, 0.02);
}

TEST(WaveDraw, SecondBranchNeedsTheGroupWeight) {
    // Shield bearers, automatic shotguns and launchers only come inside their group.
    EXPECT_EQ(Slots(Tally(BotFaction::GUR, Only({{4, 0}, {5, 100}, {37, 1}}), 500)), std::set<int>{45});
    EXPECT_EQ(Slots(Tally(BotFaction::APR, Only({{16, 0}, {18, 100}, {20, 1}}), 500)), (std::set<int>{22, 23}));
    EXPECT_EQ(Slots(Tally(BotFaction::PSA, Only({{28, 0}, {31, 100}, {17, 1}}), 500)), std::set<int>{15});
}

TEST(WaveDraw, AllGroupWeightsZeroDrawsNothing) {
    for (BotFaction f : {BotFaction::GUR, BotFaction::APR, BotFaction::PSA, BotFaction::ZOMBIE})
        EXPECT_EQ(Tally(f, Only({{5, 50}, {18, 50}, {30, 50}, {35, 50}}), 50), (std::map<int, int>{{-1, 50}}));
}

TEST(WaveDraw, SlotsThirtyOneAndThirtyTwoAndTheAPRBattleRifleWeightAreNeverUsed) {
    std::vector<int> w = StartWeights();
    std::vector<int> bigBattleRifle = w;
    bigBattleRifle[35] = 100;
    for (BotFaction f : {BotFaction::GUR, BotFaction::APR, BotFaction::PSA, BotFaction::ZOMBIE}) {
        const auto tally = Tally(f, w, 3000);
        EXPECT_FALSE(tally.count(31) || tally.count(32) || tally.count(-1)) << units::FactionName(f);
        EXPECT_EQ(tally, Tally(f, bigBattleRifle, 3000)) << units::FactionName(f);
    }
}

// The rifle rows draw the share, the rifle's pick and the launcher's pick, whichever branch wins.
TEST(WaveDraw, RifleRowsMakeEveryDrawBeforeTheBranch) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random rng(seed), mirror(seed);
        DrawWaveSlot(BotFaction::APR, Only({{27, 2}, {29, 2}}), rng);
        mirror.Range(1, 3);        // the group
        mirror.Range(1, 5);        // the share
        mirror.Range(0, 6);        // the rifle list
        mirror.Range(35, 37);      // the launcher rifle
        EXPECT_EQ(rng.Value(), mirror.Value()) << seed;
    }
}

}  // namespace
