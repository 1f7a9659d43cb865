// The bolt-action chains walked dry: which lists each plays, the one case of a
// shot's chain, the pictures the bolt and magazine show, and every bolt and
// magazine sound in the order the rifle's rows play them.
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

struct Chain {
    const char* name;
    Slot slot;
    StepArgs args;
    int rounds;  // before
    std::vector<Slot> lists;
    int casings;
    std::vector<R> pictures;
};

// The same for the three rifles.
const Chain kChains[] = {
    {"Ready", Slot::Ready, {}, 5, {Slot::Ready}, 0, {R::HandleUp, R::BoltBack, R::HandleUp, R::Normal}},
    {"BoltCycle", Slot::Recharge, {.type = 0, .delay = 0.5f}, 3, {Slot::Recharge}, 1,
     {R::HandleUp, R::BoltBack, R::HandleUp, R::Normal}},
    {"OpenBoltReload", Slot::Recharge, {.type = 1, .delay = 0.5f}, 0, {Slot::Recharge, Slot::Reload}, 1,
     {R::HandleUp, R::BoltBack, R::MagazineOutBoltBack, R::BoltBack, R::HandleUp, R::Normal}},
    {"ClosedBoltReload", Slot::Reload, {.type = 0, .delay = 0.5f}, 0, {Slot::Reload, Slot::Recharge}, 1,
     {R::MagazineOut, R::Normal, R::HandleUp, R::BoltBack, R::HandleUp, R::Normal}},
    {"TacticalReload", Slot::Reload, {.type = 1, .delay = 0.5f}, 3, {Slot::Reload}, 0, {R::MagazineOut, R::Normal}},
    {"TacticalReload told the bolt is open", Slot::Reload, {.type = 1, .delay = 0.5f, .boltOpen = true}, 3,
     {Slot::Reload}, 0, {R::MagazineOut, R::Normal}},
};

struct Rifle {
    BotType kind;
    const char* casing;
    const char* bolt;
    const char* magazine;
    // Bolt (b) and magazine (m) sounds per chain of kChains, as "b0 b1 m0".
    std::vector<std::string> sounds;
};

const Rifle kRifles[] = {
    {BotType::M24, "Spawn762x51Shell", "PlayM24Bolt", "PlayM24Magazine",
     {"b0 b1 b2 b3", "b0 b1 b2 b3", "b0 b1 m0 m1 b2 b3", "m0 m1 b0 b1 b2 b3", "m0 m1", "m0 m1"}},
    {BotType::M24PSA, "Spawn762x51Shell", "PlayM24Bolt", "PlayM24Magazine",
     {"b0 b1 b2 b3", "b0 b1 b2 b3", "b0 b1 m0 m1 b2 b3", "m0 m1 b0 b1 b2 b3", "m0 m1", "m0 m1"}},
    // No sound for the handle: one as the hand takes it, one as the bolt closes.
    {BotType::SV98, "Spawn762x54rShell", "PlaySV98Bolt", "PlaySV98Magazine",
     {"b0 b1", "b0 b1", "b0 m0 m1 b1", "m0 m1 b0 b1", "m0 m1", "m0 m1"}},
};

std::string Spell(const std::vector<DrySound>& sounds, const Rifle& rifle) {
    std::string out;
    for (const DrySound& s : sounds) {
        const char* letter = s.service == rifle.bolt ? "b" : s.service == rifle.magazine ? "m" : "?";
        out += (out.empty() ? "" : " ") + std::string(letter) + std::to_string(s.variant);
    }
    return out;
}

}  // namespace

TEST(BoltActionChains, EachShotsChainThrowsOneCaseAndShowsTheBoltAsItStands) {
    for (const Rifle& rifle : kRifles) {
        const WeaponDef& def = *FindWeapon(rifle.kind);
        for (size_t i = 0; i < std::size(kChains); ++i) {
            const Chain& c = kChains[i];
            const std::string what = std::string(units::KindName(rifle.kind)) + " " + c.name;
            const DryRun run = DryRunChain(def, c.slot, c.args, {c.rounds, c.slot == Slot::Ready, 0});
            EXPECT_TRUE(run.problems.empty()) << what;
            EXPECT_EQ(run.lists, c.lists) << what;
            EXPECT_EQ(run.casings, std::vector<std::string>(c.casings, rifle.casing)) << what;
            std::vector<int> pictures;
            for (R role : c.pictures) pictures.push_back(def.pictures.Of(role));
            EXPECT_EQ(run.pictures, pictures) << what;
            EXPECT_EQ(Spell(run.sounds, rifle), rifle.sounds[i]) << what;
            ASSERT_EQ(run.settles.size(), 1u) << what << ": one settle, at the chain's very end";
            EXPECT_FLOAT_EQ(run.settles[0].lo, 0.9f) << what;
            EXPECT_FLOAT_EQ(run.settles[0].hi, 0.9f) << what;
            EXPECT_FALSE(run.busy) << what;
        }
    }
}
