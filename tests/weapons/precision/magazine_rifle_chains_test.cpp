// The chains of the battle and semi-automatic rifles walked dry: which lists each
// plays, the pictures the bolt and magazine show along it (held open or not), the
// bolt and magazine sounds in row order and the one case of a jam clearing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/weapon_def.h"
#include "scene/firearm_kinds.h"

using namespace combat;
using scene::DryRunChain;
using units::BotType;

namespace {

using R = SpriteRole;

enum Chain { kReady, kTactical, kEmpty, kFixLeft, kFixEmpty, kChains };

struct ChainCall {
    const char* name;
    Slot slot;
    StepArgs args;
    int rounds;  // before
};
const ChainCall kCalls[kChains] = {
    {"Ready", Slot::Ready, {}, 7},
    {"TacticalReload", Slot::Reload, {.type = 1, .delay = 0.5f}, 7},
    {"EmptyReload", Slot::Reload, {.type = 0, .delay = 0.5f}, 0},
    {"FixMalfunction rounds left", Slot::FixMalfunction, {}, 7},
    {"FixMalfunction empty", Slot::FixMalfunction, {}, 0},
};

struct Seen {
    std::vector<Slot> lists;
    std::vector<R> pictures;
    const char* sounds;  // b: the bolt service, m: the magazine service, k: PlayAKMMagazine
};

struct Rifle {
    BotType kind;
    const char* casing;
    const char* bolt;
    const char* magazine;
    Seen chains[kChains];
};

constexpr Slot F = Slot::FixMalfunction, L = Slot::Reload, C = Slot::Recharge;

// clang-format off
const Rifle kRifles[] = {
    {BotType::MK17, "Spawn762x51Shell", "PlaySCARBolt", "PlaySCARMagazine", {
        {{Slot::Ready}, {R::BoltBack, R::Normal}, "b0 b1"},
        {{L}, {R::MagazineOut, R::Normal}, "m0 m1 m2"},
        {{L, C}, {R::MagazineOutBoltBack, R::BoltBack, R::Normal}, "m0 m1 m2 b2"},
        {{F}, {R::BoltBack, R::Normal}, "b0 b1"},
        {{F, L, C}, {R::BoltBack, R::MagazineOutBoltBack, R::BoltBack, R::Normal}, "b0 m0 m1 m2 b2"}}},
    {BotType::M14, "Spawn762x51Shell", "PlayM14Bolt", "PlayM14Magazine", {
        {{Slot::Ready}, {R::BoltBack, R::Normal}, "b0 b1"},
        {{L}, {R::MagazineOut, R::Normal}, "m0 m1 m2"},
        {{L, C}, {R::MagazineOutBoltBack, R::BoltBack, R::Normal}, "m0 m1 m2 b1"},
        {{F}, {R::BoltBack, R::Normal}, "b0 b1"},
        {{F, L, C}, {R::BoltBack, R::MagazineOutBoltBack, R::BoltBack, R::Normal}, "b0 m0 m1 m2 b1"}}},
    {BotType::MK14, "Spawn762x51Shell", "PlayM14Bolt", "PlayM14Magazine", {
        {{Slot::Ready}, {R::BoltBack, R::Normal}, "b0 b1"},
        {{L}, {R::MagazineOut, R::Normal}, "m0 m1 m2"},
        {{L, C}, {R::MagazineOutBoltBack, R::BoltBack, R::Normal}, "m0 m1 m2 b1"},
        {{F}, {R::BoltBack, R::Normal}, "b0 b1"},
        {{F, L, C}, {R::BoltBack, R::MagazineOutBoltBack, R::BoltBack, R::Normal}, "b0 m0 m1 m2 b1"}}},
    {BotType::SVD, "Spawn762x54rShell", "PlaySVDBolt", "PlaySVDMagazine", {
        {{Slot::Ready}, {R::BoltBack, R::Normal}, "b0 b1"},
        {{L}, {R::MagazineOut, R::Normal}, "m0 m1 m2"},
        {{L, C}, {R::MagazineOutBoltBack, R::BoltBack, R::Normal}, "m0 m1 m2 b1"},
        {{F}, {R::BoltBack, R::Normal}, "b0 b1"},
        {{F, L, C}, {R::BoltBack, R::MagazineOutBoltBack, R::BoltBack, R::Normal}, "b0 m0 m1 m2 b1"}}},
    // Never held open: the jam clearing always closes the bolt, the empty reload shows
    // the tactical one's pictures, and the charging after it works the whole cycle.
    {BotType::VSS, "Spawn9x39Shell", "PlayASVALBolt", "PlayASVALMagazine", {
        {{Slot::Ready}, {R::BoltBack, R::Normal}, "b0 b1"},
        {{L}, {R::MagazineOut, R::Normal}, "k0 m0 m1"},
        {{L, C}, {R::MagazineOut, R::Normal, R::BoltBack, R::Normal}, "k0 m0 m1 b0 b1"},
        {{F}, {R::BoltBack, R::Normal}, "b0 b1"},
        {{F, L, C}, {R::BoltBack, R::Normal, R::MagazineOut, R::Normal, R::BoltBack, R::Normal},
         "b0 b1 k0 m0 m1 b0 b1"}}},
    // The handle back on its own picture; an empty clearing locks the bolt back by hand.
    {BotType::M17, "Spawn762x51Shell", "PlayM17Bolt", "PlayM17Magazine", {
        {{Slot::Ready}, {R::HandleBack, R::Normal}, "b0 b1"},
        {{L}, {R::MagazineOut, R::Normal}, "m0 m1 m2"},
        {{L, C}, {R::MagazineOutBoltBack, R::BoltBack, R::Normal}, "m0 m1 m2 b1"},
        {{F}, {R::HandleBack, R::Normal}, "b0 b1"},
        {{F, L, C}, {R::HandleBack, R::BoltBack, R::MagazineOutBoltBack, R::BoltBack, R::Normal}, "b0 m0 m1 m2 b1"}}},
};
// clang-format on

std::string Spell(const std::vector<DrySound>& sounds, const Rifle& rifle) {
    std::string out;
    for (const DrySound& s : sounds) {
        const char* letter = s.service == rifle.bolt        ? "b"
                             : s.service == rifle.magazine  ? "m"
                             : s.service == "PlayAKMMagazine" ? "k"
                                                             : "?";
        out += (out.empty() ? "" : " ") + std::string(letter) + std::to_string(s.variant);
    }
    return out;
}

}  // namespace

TEST(MagazineRifleChains, PicturesSoundsAndCasesAlongEveryChain) {
    for (const Rifle& rifle : kRifles) {
        const WeaponDef& def = *FindWeapon(rifle.kind);
        for (int hand : {0, 1}) {
            for (int i = 0; i < kChains; ++i) {
                const ChainCall& call = kCalls[i];
                const Seen& want = rifle.chains[i];
                const std::string what = std::string(units::KindName(rifle.kind)) + " " + call.name + " hand " +
                                         std::to_string(hand);
                const DryRun run = DryRunChain(def, call.slot, call.args, {call.rounds, true, hand});
                EXPECT_TRUE(run.problems.empty()) << what;
                std::vector<Slot> lists = want.lists;
                // The bolt release after the empty reload draws a HandChoice where it takes one.
                if (hand == 1 && def.rechargeHand && lists.back() == C) lists.back() = Slot::RechargeType2;
                EXPECT_EQ(run.lists, lists) << what;
                std::vector<int> pictures;
                for (R role : want.pictures) pictures.push_back(def.pictures.Of(role));
                EXPECT_EQ(run.pictures, pictures) << what;
                EXPECT_EQ(Spell(run.sounds, rifle), want.sounds) << what;
                const int cases = call.slot == Slot::FixMalfunction ? 1 : 0;  // the stuck cartridge
                EXPECT_EQ(run.casings, std::vector<std::string>(cases, rifle.casing)) << what;
                EXPECT_FALSE(run.busy) << what;
            }
        }
    }
}
