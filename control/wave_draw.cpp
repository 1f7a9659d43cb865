#include "control/wave_draw.h"

#include <array>
#include <span>

#include "engine/random.h"

namespace control {
namespace {

// One way of naming a slot: a fixed slot, an integer in [lo, hi), or an entry of a list.
struct Pick {
    enum class Kind { Fixed, Range, List } kind;
    int lo = 0;
    int hi = 0;
    std::array<int, 6> list{};
    int count = 0;

    int Draw(engine::Random& rng) const {
        switch (kind) {
            case Kind::Fixed: return lo;
            case Kind::Range: return rng.Range(lo, hi);
            case Kind::List: return list[rng.Range(0, count)];
        }
        return lo;
    }
};

constexpr Pick Fixed(int slot) { return {Pick::Kind::Fixed, slot, slot}; }
constexpr Pick Between(int lo, int hi) { return {Pick::Kind::Range, lo, hi}; }
template <class... Slots>
constexpr Pick List(Slots... slots) {
    return {Pick::Kind::List, 0, 0, {slots...}, static_cast<int>(sizeof...(slots))};
}

// A group with its weight's index; with a share weight, a second branch taken
// when a draw over both weights lands past the group's own weight.
struct Group {
    int weight;
    Pick first;
    int share = -1;
    Pick second = Fixed(0);
};

const std::array<Group, 7> kGUR = {{
    {4, Fixed(0), 5, Fixed(1)},                    // Melee: knife fighter, shield bearer
    {15, Between(11, 13)},                         // Shotgun
    {19, List(16, 16, 16, 17, 17, 18)},          // SubMachineGun
    {24, Fixed(24)},                               // GrenadeLauncher
    {26, Between(26, 28), 30, Fixed(28)},          // AssaultRifle, rifle with launcher
    {34, Between(41, 43)},                         // BattleRifle
    {37, Fixed(45)},                               // SniperRifle
}};
const std::array<Group, 5> kAPR = {{
    {6, Fixed(2), 7, Fixed(3)},                                         // Melee
    {16, Fixed(13), 18, Fixed(14)},                                     // Shotgun, automatic shotgun
    {20, Between(22, 24)},                                              // SubMachineGun
    {27, List(33, 34, 34, 37, 37, 38), 29, Between(35, 37)},          // AssaultRifle
    {38, List(47, 47, 48, 48, 49)},                                   // SniperRifle
}};
const std::array<Group, 7> kPSA = {{
    {8, Fixed(4), 9, Fixed(5)},                    // Melee
    {17, Fixed(15)},                               // Shotgun
    {21, Fixed(19)},                               // SubMachineGun
    {25, Fixed(25)},                               // GrenadeLauncher
    {28, List(29, 29, 39, 39, 30), 31, Fixed(40)},  // AssaultRifle
    {36, Between(43, 45)},                         // BattleRifle
    {39, Fixed(46)},                               // SniperRifle
}};
const std::array<Group, 7> kZombie = {{
    {10, Fixed(6)}, {11, Fixed(7)}, {12, Fixed(8)}, {13, Fixed(9)}, {14, Fixed(10)}, {22, Fixed(20)}, {23, Fixed(21)},
}};

std::span<const Group> GroupsOf(units::BotFaction f) {
    switch (f) {
        case units::BotFaction::GUR: return kGUR;
        case units::BotFaction::APR: return kAPR;
        case units::BotFaction::PSA: return kPSA;
        case units::BotFaction::ZOMBIE: return kZombie;
    }
    return {};
}

const Group* ChooseGroup(std::span<const Group> groups, const std::vector<int>& w, engine::Random& rng) {
    int sum = 0;
    for (const Group& g : groups) sum += w[g.weight];
    const int r = rng.Range(1, sum + 1);
    int running = 0;
    for (const Group& g : groups) {
        running += w[g.weight];
        if (w[g.weight] > 0 && running >= r) return &g;
    }
    return nullptr;
}

int DrawInGroup(const Group& g, const std::vector<int>& w, engine::Random& rng) {
    if (g.share < 0) return g.first.Draw(rng);
    const int a = w[g.weight];
    const int r2 = rng.Range(1, a + w[g.share] + 1);
    const int first = g.first.Draw(rng);
    const int second = g.second.Draw(rng);
    return r2 <= a ? first : second;
}

}  // namespace

int DrawWaveSlot(units::BotFaction faction, const std::vector<int>& weights, engine::Random& rng) {
    const Group* g = ChooseGroup(GroupsOf(faction), weights, rng);
    return g ? DrawInGroup(*g, weights, rng) : -1;
}

}  // namespace control
