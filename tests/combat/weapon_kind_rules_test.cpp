// Rules that hold kind by kind, each checked over every kind it concerns: which
// weapons keep the bolt open after the last round, how long a burst may run,
// which reload each outcome of an empty bolt action's toss (and of the M870's)
// plays, how far a launch drifts the aim, the settle range of every operation,
// and that no step list acts again once its unit is gone during a pause.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/random.h"
#include "engine/transform.h"
#include "support/firing_stand.h"
#include "support/step_timeline.h"
#include "units/bot_patrol.h"
#include "units/bot_search.h"

using namespace firing_stand;
using combat::Range;
using combat::Slot;
using combat::SpriteRole;
using combat::StepArgs;
using step_timeline::Walk;

namespace {

const BotType kMagazineKinds[] = {
    BotType::M12K, BotType::MP5, BotType::MP7A1, BotType::MP7A2, BotType::P90, BotType::PP1901, BotType::SR2M,
    BotType::M16, BotType::M4, BotType::M4GL, BotType::M16PSA, BotType::MK18, BotType::AKM, BotType::AKMGL,
    BotType::AK12, BotType::AK12GL, BotType::AK105, BotType::ASVAL, BotType::MK16, BotType::MK16GL, BotType::MK17,
    BotType::M14, BotType::MK14, BotType::M17, BotType::SVD, BotType::VSS,
};

std::string Name(BotType k) { return std::string(units::KindName(k)); }

}  // namespace

// The action cycle after the last round leaves the bolt back on the weapons that
// hold it open, and the empty reload takes the magazine out of an open action on
// them; every other weapon closes its bolt (the P90 shows no cycle at all).
TEST(WeaponKindRules, OnlyTheHoldOpenKindsKeepTheBoltBackAfterTheLastRound) {
    const std::set<BotType> holdsOpen = {
        BotType::MP7A1, BotType::MP7A2, BotType::M16,  BotType::M4,  BotType::M4GL, BotType::M16PSA, BotType::MK18,
        BotType::MK16,  BotType::MK16GL, BotType::MK17, BotType::M14, BotType::MK14, BotType::M17,   BotType::SVD,
    };
    for (BotType k : kMagazineKinds) {
        const bool open = holdsOpen.count(k) > 0;
        const auto cycle = Walk(k, Slot::AutoRecharge, {.time = 0.1f}, {0, false, 0});
        std::vector<int> roles;
        for (const auto& e : cycle.timeline)
            if (e.what == combat::DryWhat::Picture) roles.push_back(e.value);
        const std::vector<int> want = k == BotType::P90 ? std::vector<int>{}
                                      : open ? std::vector<int>{int(SpriteRole::BoltBack)}
                                             : std::vector<int>{int(SpriteRole::BoltBack), int(SpriteRole::Normal)};
        EXPECT_EQ(roles, want) << Name(k) << ": the pictures of the last round's action cycle";

        const auto reload = Walk(k, Slot::Reload, {.type = 0, .delay = 0.5f}, {0, true, 0});
        const auto out = std::find_if(reload.timeline.begin(), reload.timeline.end(), [](const auto& e) {
            return e.what == combat::DryWhat::Picture;
        });
        ASSERT_NE(out, reload.timeline.end()) << Name(k);
        EXPECT_EQ(out->value, int(open ? SpriteRole::MagazineOutBoltBack : SpriteRole::MagazineOut))
            << Name(k) << ": the empty reload's magazine-out picture";
    }
}

// The burst length is drawn from [a, b) at every shot of the burst class (a
// fixed length L is [L, L + 1)): a burst never ends before shot a, may end at
// any shot from a on, and always ends at shot b - 1.
TEST(WeaponKindRules, BurstsRunFromTheShortestToTheLongestLengthOfEachKind) {
    struct Lengths {
        BotType kind;
        int a, b;
        float burstDistance;  // within the burst class
    };
    // clang-format off
    const Lengths kinds[] = {
        {BotType::MP5, 3, 4, 25},    {BotType::MP7A1, 3, 7, 25},  {BotType::MP7A2, 3, 7, 25},
        {BotType::P90, 3, 9, 30},    {BotType::PP1901, 3, 9, 25}, {BotType::SR2M, 3, 9, 25},
        {BotType::M16, 2, 7, 30},    {BotType::M4, 3, 7, 30},     {BotType::M4GL, 3, 7, 30},
        {BotType::M16PSA, 3, 4, 30}, {BotType::MK18, 3, 4, 30},   {BotType::AKM, 2, 7, 30},
        {BotType::AKMGL, 2, 7, 30},  {BotType::AK12, 2, 3, 40},   {BotType::AK12GL, 2, 3, 40},
        {BotType::AK105, 3, 7, 30},  {BotType::ASVAL, 2, 5, 30},  {BotType::MK16, 2, 6, 30},
        {BotType::MK16GL, 2, 6, 30}, {BotType::MK17, 1, 3, 30},   {BotType::M14, 1, 3, 30},
        {BotType::MK14, 1, 3, 30},
    };
    // clang-format on
    constexpr int kTrials = 60;
    for (const Lengths& l : kinds) {
        Stand s(l.kind);
        s.TargetAt(l.burstDistance);
        for (int shots : std::set<int>{l.a - 1, l.a, l.b - 2, l.b - 1}) {
            int ended = 0;
            for (int i = 0; i < kTrials; ++i) {
                s.shooter.Ints[BotInt::RoundsLoaded] = 10;
                s.shooter.Ints[BotInt::BurstCount] = shots;
                s.shooter.Floats[BotFloat::ThinkDelay] = 0;
                s.Fight().WeaponSystem(&s.def);
                // An end resets the count and adds the burst pause; going on leaves both.
                const bool ends = s.shooter.Floats[BotFloat::ThinkDelay] > 0;
                EXPECT_EQ(s.shooter.Ints[BotInt::BurstCount], ends ? 0 : shots) << Name(l.kind);
                ended += ends;
            }
            const std::string what = fmt::format("{} after shot {} of a burst", Name(l.kind), shots);
            if (shots < l.a) EXPECT_EQ(ended, 0) << what << ": too early to end";
            else if (shots >= l.b - 1) EXPECT_EQ(ended, kTrials) << what << ": the longest burst ends here";
            else {
                EXPECT_GT(ended, 0) << what << ": may end";
                EXPECT_LT(ended, kTrials) << what << ": may go on";
            }
        }
    }
}

// The draw after the last round picks the order: above one half the bolt opens
// first (the bolt list leaving it open, then the magazine), else the magazine
// goes first and the bolt cycle follows. The M870 loads the tube first on a draw
// of at most one half. The next draw of the scene's source is read off a copy.
TEST(WeaponKindRules, EachOutcomeOfTheEmptyGunsTossPlaysItsOwnOrder) {
    for (BotType k : {BotType::M24, BotType::M24PSA, BotType::SV98}) {
        std::set<bool> seen;
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            Stand s(k, seed);
            s.shooter.Ints[BotInt::RoundsLoaded] = 0;
            engine::Random probe = s.world.scene.Rng();
            const bool openFirst = probe.Value() > 0.5f;
            seen.insert(openFirst);
            nlohmann::json before, after;
            s.Fight().Dump(before);
            s.Fight().WeaponSystem(&s.def);
            s.Fight().Dump(after);
            auto started = [&](const char* list) { return after["Lists"].value(list, 0) - before["Lists"].value(list, 0); };
            EXPECT_EQ(started("Recharge"), openFirst ? 1 : 0) << Name(k) << " seed " << seed << ": the bolt first";
            EXPECT_EQ(started("Reload"), openFirst ? 0 : 1) << Name(k) << " seed " << seed << ": the magazine first";
        }
        EXPECT_EQ(seen.size(), 2u) << Name(k) << ": both outcomes drawn";
    }
    std::set<bool> seen;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        Stand s(BotType::M870, seed);
        s.world.Seconds(2);  // readied
        s.shooter.Ints[BotInt::RoundsLoaded] = 0;
        s.shooter.Boolean[BotBool::FireAtWill] = false;
        engine::Random probe = s.world.scene.Rng();
        const bool tubeFirst = probe.Value() <= 0.5f;
        seen.insert(tubeFirst);
        s.Fight().WeaponSystem(&s.def);
        s.world.Seconds(0.45f);  // past the reload's first step after its wait
        const float handB = s.shooter.Objects[BotObject::HandB]->GetTransform().LocalScale().x;
        EXPECT_EQ(handB == 0, tubeFirst) << "M870 seed " << seed << ": HandB goes for a shell first on the tube-first order";
    }
    EXPECT_EQ(seen.size(), 2u) << "M870: both outcomes drawn";
}

// Every launch adds a drift drawn from [-4, 4] to the aim, whatever the rifle's
// own drift step.
TEST(WeaponKindRules, EveryLaunchDriftsTheAimByUpToFourDegrees) {
    constexpr int kLaunches = 80;
    for (BotType k : {BotType::GL40, BotType::GL40PSA, BotType::M4GL, BotType::AKMGL, BotType::AK12GL, BotType::MK16GL}) {
        Stand s(k);
        s.shooter.ForcePosition[units::BotPoint::ForceAttackPoint] = {0, 0, 40};
        float widest = 0;
        int left = 0, right = 0;
        for (int i = 0; i < kLaunches; ++i) {
            s.shooter.Floats[BotFloat::AimDrift] = 0;
            if (s.def.variant == combat::Variant::Launcher) s.Fight().ForceAttack(&s.def);
            else s.Fight().GrenadeAttack(&s.def, true);
            const float drift = s.shooter.Floats[BotFloat::AimDrift];
            widest = std::max(widest, std::abs(drift));
            (drift < 0 ? left : right) += 1;
        }
        EXPECT_LE(widest, 4.0f + 1e-5f) << Name(k);
        EXPECT_GT(widest, 3.6f) << Name(k) << ": the whole range is drawn";
        EXPECT_GT(left, kLaunches / 4) << Name(k);
        EXPECT_GT(right, kLaunches / 4) << Name(k);
    }
}

// The settle delay that ends each operation, kind by kind. Loading lists start
// at the threshold so that their own last step ends the chain.
TEST(WeaponKindRules, EveryOperationSettlesWithItsKindsOwnRange) {
    struct Case {
        BotType kind;
        const char* operation;
        Slot slot;
        StepArgs args;
        int rounds;
        int freshHand;
        Range settle;
    };
    std::vector<Case> cases;
    // Ready, tactical reload, the charging after an empty reload, a jam cleared with rounds left.
    struct MagazineSettles {
        BotType kind;
        int magazine;
        Range ready, reload, recharge, fix;
    };
    // clang-format off
    const MagazineSettles magazines[] = {
        {BotType::M12K, 5,    {0.3f, 0.6f}, {0.3f, 0.9f}, {0.3f, 0.9f}, {0.3f, 0.9f}},
        {BotType::MP5, 30,    {0.3f, 0.5f}, {0.3f, 0.5f}, {0.3f, 0.9f}, {0.3f, 0.5f}},
        {BotType::MP7A1, 40,  {0.3f, 0.5f}, {0.3f, 0.5f}, {0.3f, 0.5f}, {0.3f, 0.5f}},
        {BotType::MP7A2, 40,  {0.3f, 0.5f}, {0.3f, 0.5f}, {0.3f, 0.5f}, {0.3f, 0.5f}},
        {BotType::P90, 50,    {0.3f, 0.5f}, {0.3f, 0.5f}, {0.3f, 0.5f}, {0.3f, 0.5f}},
        {BotType::PP1901, 30, {0.3f, 0.5f}, {0.3f, 0.5f}, {0.3f, 0.5f}, {0.3f, 0.5f}},
        {BotType::SR2M, 30,   {0.3f, 0.5f}, {0.3f, 0.5f}, {0.3f, 0.5f}, {0.3f, 0.5f}},
        {BotType::M16, 30,    {0.4f, 0.8f}, {0.4f, 0.8f}, {0.4f, 0.8f}, {0.4f, 0.8f}},
        {BotType::M4, 30,     {0.3f, 0.7f}, {0.3f, 0.7f}, {0.3f, 0.7f}, {0.3f, 0.7f}},
        {BotType::M4GL, 30,   {0.3f, 0.7f}, {0.3f, 0.7f}, {0.3f, 0.7f}, {0.3f, 0.7f}},
        {BotType::M16PSA, 30, {0.4f, 0.8f}, {0.4f, 0.8f}, {0.4f, 0.8f}, {0.4f, 0.8f}},
        {BotType::MK18, 30,   {0.3f, 0.7f}, {0.3f, 0.7f}, {0.3f, 0.7f}, {0.3f, 0.7f}},
        {BotType::AKM, 30,    {0.3f, 0.7f}, {0.3f, 0.7f}, {0.3f, 0.7f}, {0.3f, 0.7f}},
        {BotType::AKMGL, 30,  {0.3f, 0.7f}, {0.3f, 0.7f}, {0.3f, 0.7f}, {0.3f, 0.7f}},
        {BotType::AK12, 30,   {0.3f, 0.7f}, {0.3f, 0.7f}, {0.3f, 0.7f}, {0.3f, 0.7f}},
        {BotType::AK12GL, 30, {0.3f, 0.7f}, {0.3f, 0.7f}, {0.3f, 0.7f}, {0.3f, 0.7f}},
        {BotType::AK105, 30,  {0.3f, 0.6f}, {0.3f, 0.6f}, {0.3f, 0.6f}, {0.3f, 0.6f}},
        {BotType::ASVAL, 20,  {0.3f, 0.6f}, {0.3f, 0.6f}, {0.3f, 0.6f}, {0.3f, 0.6f}},
        {BotType::MK16, 30,   {0.3f, 0.6f}, {0.4f, 0.7f}, {0.4f, 0.7f}, {0.3f, 0.6f}},
        {BotType::MK16GL, 30, {0.3f, 0.6f}, {0.4f, 0.7f}, {0.4f, 0.7f}, {0.3f, 0.6f}},
        {BotType::MK17, 20,   {0.4f, 0.9f}, {0.4f, 0.9f}, {0.4f, 0.9f}, {0.4f, 0.9f}},
        {BotType::M14, 20,    {0.4f, 0.9f}, {0.4f, 0.9f}, {0.4f, 0.9f}, {0.4f, 0.9f}},
        {BotType::MK14, 20,   {0.4f, 0.9f}, {0.4f, 0.9f}, {0.4f, 0.9f}, {0.4f, 0.9f}},
        {BotType::M17, 20,    {0.4f, 0.9f}, {0.4f, 0.9f}, {0.4f, 0.9f}, {0.4f, 0.9f}},
        {BotType::SVD, 10,    {0.7f, 1.0f}, {0.7f, 1.0f}, {0.7f, 1.0f}, {0.7f, 1.0f}},
        {BotType::VSS, 20,    {0.5f, 0.7f}, {0.5f, 0.7f}, {0.5f, 0.7f}, {0.5f, 0.7f}},
    };
    // clang-format on
    for (const MagazineSettles& m : magazines) {
        const int half = m.magazine / 2;
        for (int h : {0, 1}) {
            const Slot ready = h == 1 && (m.kind == BotType::M12K || m.kind == BotType::PP1901) ? Slot::ReadyType2 : Slot::Ready;
            cases.push_back({m.kind, "Ready", ready, {.hand = h}, m.magazine, 0, m.ready});
            cases.push_back({m.kind, "Recharge", Slot::Reload, {.type = 0, .delay = 0.5f}, 0, h, m.recharge});
        }
        cases.push_back({m.kind, "TacticalReload", Slot::Reload, {.type = 1, .delay = 0.5f}, half, 0, m.reload});
        cases.push_back({m.kind, "FixMalfunction", Slot::FixMalfunction, {}, half, 0, m.fix});
    }
    // The launcher twins' reloads.
    for (auto [kind, range] : {std::pair{BotType::M4GL, Range{0.3f, 0.7f}}, std::pair{BotType::MK16GL, Range{0.4f, 0.7f}},
                               std::pair{BotType::AKMGL, Range{0.5f, 1.0f}}, std::pair{BotType::AK12GL, Range{0.5f, 1.0f}}})
        cases.push_back({kind, "LauncherReload", Slot::LauncherReload, {}, 15, 0, range});
    for (BotType kind : {BotType::GL40, BotType::GL40PSA}) {
        cases.push_back({kind, "Ready", Slot::Ready, {}, 1, 0, {0.5f, 1.0f}});
        cases.push_back({kind, "GL40Reload", Slot::Reload, {.type = kind == BotType::GL40 ? 0 : 1}, 0, 0, {0.5f, 1.0f}});
    }
    struct PumpSettles {
        BotType kind;
        int threshold;
        Range ready, pump, reload, startLoad, loop;
    };
    const PumpSettles pumps[] = {
        {BotType::M590, 8, {0.2f, 0.5f}, {0.4f, 0.8f}, {0.4f, 0.8f}, {0.5f, 1.0f}, {0.5f, 1.0f}},
        {BotType::M590PSA, 8, {0.2f, 0.5f}, {0.4f, 0.8f}, {0.4f, 0.8f}, {0.4f, 0.8f}, {0.4f, 0.8f}},
        {BotType::M870, 4, {0.2f, 0.5f}, {0.3f, 0.6f}, {0.3f, 0.6f}, {0.3f, 0.6f}, {0.3f, 0.6f}},
        {BotType::MR133, 6, {0.2f, 0.5f}, {0.3f, 0.6f}, {0.3f, 0.6f}, {0.3f, 0.6f}, {0.3f, 0.6f}},
    };
    for (const PumpSettles& p : pumps) {
        cases.push_back({p.kind, "Ready", Slot::Ready, {}, p.threshold, 0, p.ready});
        cases.push_back({p.kind, "Pump", Slot::Pump, {}, 2, 0, p.pump});
        for (int order : {0, 1})
            cases.push_back({p.kind, "Reload", Slot::EmptyLoad, {.type = order}, p.threshold, 0, p.reload});
        cases.push_back({p.kind, "StartLoad", Slot::StartLoad, {}, p.threshold, 0, p.startLoad});
        cases.push_back({p.kind, "LoadAmmoLoop", Slot::LoadAmmoLoop, {}, p.threshold, 0, p.loop});
    }
    // The bolt actions settle a fixed 0.9 s after every operation.
    for (BotType kind : {BotType::M24, BotType::M24PSA, BotType::SV98}) {
        const Range fixed{0.9f, 0.9f};
        cases.push_back({kind, "Ready", Slot::Ready, {}, 5, 0, fixed});
        cases.push_back({kind, "BoltCycle", Slot::Recharge, {.type = 0, .delay = 0.5f}, 2, 0, fixed});
        cases.push_back({kind, "OpenBoltReload", Slot::Recharge, {.type = 1, .delay = 0.5f}, 0, 0, fixed});
        cases.push_back({kind, "ClosedBoltReload", Slot::Reload, {.type = 0, .delay = 0.5f}, 0, 0, fixed});
        cases.push_back({kind, "TacticalReload", Slot::Reload, {.type = 1, .delay = 0.5f}, 2, 0, fixed});
    }
    for (const Case& c : cases) {
        const auto run = Walk(c.kind, c.slot, c.args, {c.rounds, true, c.freshHand});
        const std::string what = fmt::format("{} {} (hand {})", Name(c.kind), c.operation, c.freshHand);
        ASSERT_EQ(run.settles.size(), 1u) << what;
        EXPECT_NEAR(run.settles[0].lo, c.settle.lo, 1e-6) << what;
        EXPECT_NEAR(run.settles[0].hi, c.settle.hi, 1e-6) << what;
    }
}

namespace {

// Where the weapon picture and the hands stand, and how they are scaled.
struct Stance {
    std::vector<glm::vec3> at;
    explicit Stance(BotBase& bot) {
        for (int slot : {BotObject::WeaponSprite, BotObject::HandA, BotObject::HandB}) {
            const engine::Transform& t = bot.Objects[slot]->GetTransform();
            at.push_back(t.LocalPosition());
            at.push_back(t.LocalScale());
        }
    }
    bool operator==(const Stance& o) const { return at == o.at; }
};

}  // namespace

// A step list holding at the end of a step while its unit is frozen acts no more
// once the unit's record, or the attack logic the list belongs to, has gone:
// the release of the pause finds the list's unit gone and ends it.
TEST(WeaponKindRules, AListHeldByThePauseEndsWhenItsUnitHasGone) {
    for (const combat::WeaponDef& def : combat::Weapons()) {
        const std::string what = Name(def.type);
        {
            // The record goes while the ready sequence holds.
            CombatWorld world;
            BotBase& bot = world.Spawn(BotFaction::GUR, def.type);
            bot.Boolean[BotBool::UnitFrozen] = true;
            world.Frames(20);  // the ready sequence's first wait is over: it holds
            engine::GameObject& unit = bot.Object();
            const Stance held(bot);
            std::vector<engine::Ref<engine::GameObject>> parts;
            for (int slot : {BotObject::WeaponSprite, BotObject::HandA, BotObject::HandB}) parts.emplace_back(bot.Objects[slot]);
            world.scene.Destroy(unit.GetComponent<units::BotSearch>());
            world.scene.Destroy(unit.GetComponent<units::BotPatrol>());
            world.scene.Destroy(&bot);
            world.Seconds(2);
            ASSERT_NE(unit.GetComponent<combat::BotFight>(), nullptr) << what;
            for (size_t i = 0; i < parts.size(); ++i) {
                ASSERT_TRUE(parts[i]) << what;
                EXPECT_EQ(parts[i]->GetTransform().LocalPosition(), held.at[2 * i]) << what << ": no step after the record went";
            }
        }
        if (def.variant == combat::Variant::Launcher) continue;  // the order only unlocks a launcher
        {
            // The attack logic goes while the reload the record runs holds, and the
            // pause ends in the same moment.
            CombatWorld world;
            BotBase& bot = world.Ready(BotFaction::GUR, def.type);
            bot.Ints[BotInt::RoundsLoaded] = def.reloadThreshold / 2;
            bot.BotReload();
            ASSERT_TRUE(bot.Boolean[BotBool::WeaponBusy]) << what << ": the order starts a reload";
            world.Frames(2);
            bot.Boolean[BotBool::UnitFrozen] = true;
            world.Frames(60);  // past the reload's first wait: it holds
            const Stance held(bot);
            const int rounds = bot.Ints[BotInt::RoundsLoaded];
            world.scene.Destroy(&CombatWorld::Fight(bot));
            bot.Boolean[BotBool::UnitFrozen] = false;
            world.Seconds(3);
            EXPECT_TRUE(Stance(bot) == held) << what << ": no step after the attack logic went";
            EXPECT_EQ(bot.Ints[BotInt::RoundsLoaded], rounds) << what;
            EXPECT_TRUE(bot.Boolean[BotBool::WeaponBusy]) << what << ": the reload never reached its end";
        }
    }
}
