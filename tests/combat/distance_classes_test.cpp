// Every distance at which a weapon's after-shot rule, its reach or its loading
// changes, for every kind, tested at the edge and a step to either side: the
// single-shot, burst and continuous-fire classes of the automatic weapons (with
// the M14's and MK14's second single-shot tier), the pacing bands of the
// semi-automatic rifles, each kind's attack range, and the distance a pump gun
// keeps loading at.
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/firing_stand.h"

using namespace firing_stand;

namespace {

constexpr float kStep = 0.05f;  // "either side" of an edge

// What one after-shot rule does to a unit whose shot left BurstCount at 1 and
// ThinkDelay at 1 s.
enum class Rule {
    Single,      // BurstCount 0; the pause added
    Burst,       // the burst goes on (BurstCount kept, nothing added), or ends (0, the burst pause added)
    Continuous,  // BurstCount 0, nothing added
    Set,         // ThinkDelay set to the range
    Add,         // the range added to ThinkDelay
    Nothing,     // ThinkDelay kept
};

struct Outcome {
    Rule rule;
    float lo = 0, hi = 0;
};

constexpr Outcome Single(float lo, float hi) { return {Rule::Single, lo, hi}; }
constexpr Outcome Burst(float lo, float hi) { return {Rule::Burst, lo, hi}; }
constexpr Outcome Continuous() { return {Rule::Continuous}; }
constexpr Outcome Set(float lo, float hi) { return {Rule::Set, lo, hi}; }
constexpr Outcome Add(float lo, float hi) { return {Rule::Add, lo, hi}; }
constexpr Outcome Nothing() { return {Rule::Nothing}; }

// From `from` on (up to the band before it) a target gets `outcome`.
struct Band {
    float from;
    Outcome outcome;
};

struct KindBands {
    BotType kind;
    std::vector<Band> bands;  // farthest first; the last from 0
};

// clang-format off
const KindBands kCadences[] = {
    {BotType::MP5,    {{30, Single(0.2f, 0.5f)}, {20, Burst(0.1f, 0.3f)}, {0, Continuous()}}},
    {BotType::MP7A1,  {{35, Single(0.2f, 0.5f)}, {20, Burst(0.1f, 0.3f)}, {0, Continuous()}}},
    {BotType::MP7A2,  {{35, Single(0.2f, 0.5f)}, {20, Burst(0.1f, 0.3f)}, {0, Continuous()}}},
    {BotType::P90,    {{45, Single(0.2f, 0.5f)}, {20, Burst(0.1f, 0.3f)}, {0, Continuous()}}},
    {BotType::PP1901, {{35, Single(0.2f, 0.5f)}, {20, Burst(0.1f, 0.3f)}, {0, Continuous()}}},
    {BotType::SR2M,   {{30, Single(0.2f, 0.5f)}, {20, Burst(0.1f, 0.3f)}, {0, Continuous()}}},
    {BotType::M16,    {{50, Single(0.3f, 0.5f)}, {15, Burst(0.1f, 0.3f)}, {0, Continuous()}}},
    {BotType::M4,     {{40, Single(0.3f, 0.5f)}, {15, Burst(0.1f, 0.3f)}, {0, Continuous()}}},
    {BotType::M4GL,   {{40, Single(0.3f, 0.5f)}, {15, Burst(0.1f, 0.3f)}, {0, Continuous()}}},
    {BotType::M16PSA, {{50, Single(0.3f, 0.5f)}, {15, Burst(0.1f, 0.3f)}, {0, Continuous()}}},
    {BotType::MK18,   {{40, Single(0.3f, 0.5f)}, {15, Burst(0.1f, 0.3f)}, {0, Continuous()}}},
    {BotType::AKM,    {{50, Single(0.3f, 0.6f)}, {20, Burst(0.1f, 0.2f)}, {0, Continuous()}}},
    {BotType::AKMGL,  {{50, Single(0.3f, 0.6f)}, {20, Burst(0.1f, 0.2f)}, {0, Continuous()}}},
    {BotType::AK12,   {{60, Single(0.3f, 0.6f)}, {25, Burst(0.1f, 0.2f)}, {0, Continuous()}}},
    {BotType::AK12GL, {{60, Single(0.3f, 0.6f)}, {25, Burst(0.1f, 0.2f)}, {0, Continuous()}}},
    {BotType::AK105,  {{40, Single(0.3f, 0.6f)}, {20, Burst(0.1f, 0.2f)}, {0, Continuous()}}},
    {BotType::ASVAL,  {{40, Single(0.3f, 0.6f)}, {15, Burst(0.2f, 0.3f)}, {0, Continuous()}}},
    {BotType::MK16,   {{55, Single(0.3f, 0.5f)}, {15, Burst(0.1f, 0.3f)}, {0, Continuous()}}},
    {BotType::MK16GL, {{55, Single(0.3f, 0.5f)}, {15, Burst(0.1f, 0.3f)}, {0, Continuous()}}},
    {BotType::MK17,   {{65, Single(0.6f, 0.9f)}, {15, Burst(0.2f, 0.6f)}, {0, Continuous()}}},
    {BotType::M14,    {{70, Single(1.0f, 2.0f)}, {40, Single(0.5f, 1.0f)}, {15, Burst(0.3f, 0.9f)}, {0, Continuous()}}},
    {BotType::MK14,   {{80, Single(0.8f, 1.5f)}, {40, Single(0.4f, 0.7f)}, {15, Burst(0.3f, 0.6f)}, {0, Continuous()}}},
    // the semi-automatic rifles: the M17 and SVD set the delay, the VSS adds to it
    {BotType::M17,    {{70, Set(1.0f, 2.0f)}, {40, Set(0.5f, 1.0f)}, {0, Set(0.3f, 0.5f)}}},
    {BotType::SVD,    {{80, Set(1.0f, 2.0f)}, {40, Set(0.6f, 1.1f)}, {0, Set(0.3f, 0.6f)}}},
    {BotType::VSS,    {{40, Add(0.6f, 1.5f)}, {15, Add(0.3f, 0.6f)}, {0, Nothing()}}},
};
// clang-format on

constexpr int kTrials = 12;
constexpr float kEps = 1e-4f;

bool Within(float v, float lo, float hi) { return v >= lo - kEps && v <= hi + kEps; }

// Calls the after-shot step `kTrials` times and tells what breaks the rule.
std::string BreaksAsPlaced(Stand& s, const Outcome& want) {
    int kept = 0;
    for (int i = 0; i < kTrials; ++i) {
        s.shooter.Ints[BotInt::RoundsLoaded] = 10;
        s.shooter.Ints[BotInt::BurstCount] = 1;
        s.shooter.Floats[BotFloat::ThinkDelay] = 1;
        s.Fight().WeaponSystem(&s.def);
        const int burst = s.shooter.Ints[BotInt::BurstCount];
        const float delay = s.shooter.Floats[BotFloat::ThinkDelay];
        const float added = delay - 1;
        const std::string seen = fmt::format("BurstCount {}, ThinkDelay {:.4f}", burst, delay);
        switch (want.rule) {
            case Rule::Single:
                if (burst != 0 || !Within(added, want.lo, want.hi)) return "not a single shot: " + seen;
                break;
            case Rule::Burst:
                if (burst == 1 && std::abs(added) < kEps) ++kept;
                else if (burst != 0 || !Within(added, want.lo, want.hi)) return "not in a burst: " + seen;
                break;
            case Rule::Continuous:
                if (burst != 0 || std::abs(added) > kEps) return "not continuous fire: " + seen;
                break;
            case Rule::Set:
                if (!Within(delay, want.lo, want.hi)) return "not the set pause: " + seen;
                break;
            case Rule::Add:
                if (!Within(added, want.lo, want.hi)) return "not the added pause: " + seen;
                break;
            case Rule::Nothing:
                if (std::abs(added) > kEps) return "a pause where none belongs: " + seen;
                break;
        }
    }
    if (want.rule == Rule::Burst && kept == 0) return "no burst went on past its first shot";
    return {};
}

// The same at `distance` from the target.
std::string Breaks(Stand& s, float distance, const Outcome& want) {
    s.TargetAt(distance);
    return BreaksAsPlaced(s, want);
}

}  // namespace

TEST(DistanceClasses, EveryKindChangesItsAfterShotRuleExactlyAtItsEdges) {
    for (const KindBands& k : kCadences) {
        Stand s(k.kind);
        for (size_t i = 0; i + 1 < k.bands.size(); ++i) {
            const float edge = k.bands[i].from;
            const struct {
                float at;
                const Outcome& want;
            } probes[] = {{edge + kStep, k.bands[i].outcome},
                          {edge, k.bands[i].outcome},
                          {edge - kStep, k.bands[i + 1].outcome}};
            for (const auto& p : probes) {
                const std::string broken = Breaks(s, p.at, p.want);
                EXPECT_TRUE(broken.empty()) << units::KindName(k.kind) << " at " << p.at << ": " << broken;
            }
        }
    }
}

// A shot with no target (a held fire order at a point) counts as one at the
// farthest distance.
TEST(DistanceClasses, WithoutATargetEveryKindFollowsItsFarthestRule) {
    for (const KindBands& k : kCadences) {
        Stand s(k.kind);
        s.shooter.ResetAttackTarget();
        ASSERT_FALSE(s.shooter.Objects[BotObject::TargetObject]);
        EXPECT_EQ(BreaksAsPlaced(s, k.bands.front().outcome), "") << units::KindName(k.kind);
    }
}

// A shot at a target up to the attack range is fired; one a step beyond it is a
// miss that only sets the miss delay.
TEST(DistanceClasses, EveryKindFiresUpToItsAttackRangeAndNoFarther) {
    struct Reach {
        BotType kind;
        float range;
        float missDelay;
    };
    // clang-format off
    const Reach reaches[] = {
        {BotType::M590, 40, 0.5f},  {BotType::M590PSA, 40, 0.5f}, {BotType::M870, 30, 0.5f},
        {BotType::MR133, 30, 0.5f}, {BotType::M12K, 28, 0.5f},    {BotType::MP5, 40, 0.5f},
        {BotType::MP7A1, 50, 0.5f}, {BotType::MP7A2, 50, 0.5f},   {BotType::P90, 60, 0.5f},
        {BotType::PP1901, 45, 0.5f}, {BotType::SR2M, 40, 0.5f},   {BotType::GL40, 100, 1.0f},
        {BotType::GL40PSA, 100, 1.0f}, {BotType::M16, 80, 0.5f},  {BotType::M4, 60, 0.5f},
        {BotType::M4GL, 60, 0.5f},  {BotType::M16PSA, 80, 0.5f},  {BotType::MK18, 55, 0.5f},
        {BotType::AKM, 65, 0.5f},   {BotType::AKMGL, 65, 0.5f},   {BotType::AK12, 75, 0.5f},
        {BotType::AK12GL, 75, 0.5f}, {BotType::AK105, 60, 0.5f},  {BotType::ASVAL, 50, 0.5f},
        {BotType::MK16, 78, 0.5f},  {BotType::MK16GL, 78, 0.5f},  {BotType::MK17, 110, 0.5f},
        {BotType::M14, 120, 0.5f},  {BotType::MK14, 120, 0.5f},   {BotType::M17, 110, 0.5f},
        {BotType::M24, 130, 0.5f},  {BotType::M24PSA, 120, 0.5f}, {BotType::SV98, 140, 0.5f},
        {BotType::SVD, 130, 0.5f},  {BotType::VSS, 50, 0.5f},
    };
    // clang-format on
    for (const Reach& r : reaches) {
        for (float at : {r.range - kStep, r.range, r.range + kStep}) {
            Stand s(r.kind);
            s.TargetAt(at);
            s.shooter.Ints[BotInt::RoundsLoaded] = 2;
            s.shooter.Floats[BotFloat::ThinkDelay] = 0;
            s.Fight().Attack(&s.def);
            const bool fired = s.shooter.Ints[BotInt::RoundsLoaded] != 2;
            const std::string what = fmt::format("{} at {}", units::KindName(r.kind), at);
            EXPECT_EQ(fired, at <= r.range) << what;
            if (!fired) {
                EXPECT_FLOAT_EQ(s.shooter.Floats[BotFloat::ThinkDelay], r.missDelay) << what;
            }
        }
    }
}

// A pump gun loading shell by shell goes on while a target it sees is 40 or
// farther; a nearer one stops it after the shell in hand.
TEST(DistanceClasses, PumpGunsGoOnLoadingForATargetFromFortyOn) {
    struct Tube {
        BotType kind;
        int threshold;  // loading goes on while the tube holds at most this
    };
    const Tube tubes[] = {{BotType::M590, 8}, {BotType::M590PSA, 8}, {BotType::M870, 4}, {BotType::MR133, 6}};
    constexpr float kEdge = 40;
    for (const Tube& t : tubes) {
        for (float at : {kEdge - kStep, kEdge, kEdge + kStep}) {
            Stand s(t.kind);
            s.world.Seconds(2);  // readied
            s.world.Aim(s.shooter, s.target);
            s.TargetAt(at);
            s.shooter.Ints[BotInt::RoundsLoaded] = t.threshold - 2;
            s.shooter.Boolean[BotBool::WeaponBusy] = true;
            s.shooter.Boolean[BotBool::FireAtWill] = false;  // watch the loading alone
            s.Fight().StartSequence(s.Fight().Steps(&s.def, combat::Slot::StartLoad, {}));
            for (int frame = 0; frame < 600 && s.shooter.Boolean[BotBool::WeaponBusy]; ++frame) {
                s.TargetAt(at);
                s.world.Frames(1);
            }
            const int full = t.threshold + 1, oneShell = t.threshold - 1;
            EXPECT_EQ(s.shooter.Ints[BotInt::RoundsLoaded], at >= kEdge ? full : oneShell)
                << units::KindName(t.kind) << " with a target at " << at;
        }
    }
}
