// The poses the battle, semi-automatic and bolt-action rifles pass through on
// their way, followed frame by frame: the poses of their own that only a few
// steps set (the MK17's insertion pose, the M14's steeply turned reload, the
// SVD's and VSS's charging poses of their own, the M17's lock-back on an empty
// rifle, the bolt closing after a reload with the bolt open),
// the hand points the tables give, and how long each hand is hidden.
#include <optional>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "combat/combat_test_world.h"
#include "support/pose_path.h"

using namespace combat_tests;
using combat::BotFight;
using namespace pose_checks;

namespace {

enum class List { Ready, TacticalReload, Recharge, JamClearing, EmptyJamClearing, OpenBoltClosing };

engine::Sequence Started(BotFight& f, BotType kind, List list) {
    const bool reload = list == List::TacticalReload;
    switch (kind) {
        case BotType::MK17: return reload ? f.MK17Reload(1, 0.5f) : f.MK17Recharge(1);
        case BotType::M14: return reload ? f.M14Reload(1, 0.5f) : f.M14Recharge();
        case BotType::VSS: return reload ? f.VSSReload(1, 0.5f) : f.VSSRecharge();
        case BotType::SVD:
            return reload ? f.SVDReload(1, 0.5f) : list == List::Recharge ? f.SVDRecharge() : f.SVDFixMalfunction();
        case BotType::M17:
            return reload ? f.M17Reload(1, 0.5f) : list == List::Recharge ? f.M17Recharge(1) : f.M17FixMalfunction();
        case BotType::M24PSA:
            return reload ? f.M24PSAReload(1, 0.5f, false)
                          : list == List::OpenBoltClosing ? f.M24PSAReload(0, 0.1f, true) : f.M24PSARecharge(0, 0.5f);
        default:
            return reload ? f.M24Reload(1, 0.5f, false)
                          : list == List::OpenBoltClosing ? f.M24Reload(0, 0.1f, true) : f.M24Recharge(0, 0.5f);
    }
}

// The Ready from the unit's placing; the others on a readied unit.
Path PathOf(BotType kind, List list) {
    if (list == List::Ready) return PlacingPath(kind);
    const bool empty = list == List::OpenBoltClosing || list == List::EmptyJamClearing;
    const auto rounds = empty ? std::optional(0) : std::nullopt;
    return ListPath(kind, [&](BotFight& f) { return Started(f, kind, list); }, 240, rounds);
}

}  // namespace

TEST(RifleSequencePoses, EachListPassesThroughItsOwnPoses) {
    struct Case {
        BotType kind;
        List list;
        PathPart part;
        Place at;
        float turn;  // the weapon's angle there
    };
    // clang-format off
    const Case cases[] = {
        {BotType::MK17,   List::TacticalReload,  PathPart::Weapon, {0.26f, -0.08f},  -15},  // reload pose
        {BotType::MK17,   List::TacticalReload,  PathPart::Weapon, {0.15f, -0.27f},  -5},   // fetch pose
        {BotType::MK17,   List::TacticalReload,  PathPart::HandB,  {0.33f, -0.61f},  kAnyTurn},
        {BotType::MK17,   List::TacticalReload,  PathPart::Weapon, {0.26f, -0.1f},   -10},  // insertion pose
        {BotType::MK17,   List::Recharge,        PathPart::Weapon, {0.25f, -0.35f},  5},
        {BotType::MK17,   List::Recharge,        PathPart::HandA,  {-0.13f, -0.42f}, kAnyTurn},
        {BotType::M14,    List::TacticalReload,  PathPart::Weapon, {0.24f, 0.34f},   -50},
        {BotType::M14,    List::TacticalReload,  PathPart::Weapon, {0.23f, -0.22f},  -5},
        {BotType::M14,    List::TacticalReload,  PathPart::HandB,  {0.18f, 0.12f},   kAnyTurn},  // on the magazine
        {BotType::M14,    List::TacticalReload,  PathPart::HandB,  {0.4f, -0.08f},   kAnyTurn},  // out with it
        {BotType::M14,    List::TacticalReload,  PathPart::HandB,  {0.23f, 0.08f},   kAnyTurn},  // the new one in
        {BotType::M14,    List::Recharge,        PathPart::Weapon, {0.38f, -0.3f},   5},
        {BotType::M14,    List::Recharge,        PathPart::HandA,  {-0.09f, -0.11f}, kAnyTurn},
        {BotType::SVD,    List::Ready,           PathPart::Weapon, {0.32f, -0.12f},  -10},
        {BotType::SVD,    List::JamClearing,     PathPart::Weapon, {0.35f, -0.34f},  5},   // its own charging pose
        {BotType::SVD,    List::JamClearing,     PathPart::HandA,  {0.24f, -0.22f},  kAnyTurn},
        {BotType::SVD,    List::Recharge,        PathPart::Weapon, {0.32f, -0.36f},  10},
        {BotType::SVD,    List::Recharge,        PathPart::HandA,  {-0.18f, -0.16f}, kAnyTurn},
        {BotType::M17,    List::Recharge,        PathPart::Weapon, {0.33f, -0.32f},  8},
        {BotType::M17,    List::EmptyJamClearing, PathPart::HandA, {-0.62f, 0.01f},  kAnyTurn},  // locking the bolt back
        {BotType::M17,    List::EmptyJamClearing, PathPart::HandA, {-0.38f, -0.04f}, kAnyTurn},
        {BotType::VSS,    List::Ready,           PathPart::Weapon, {0.22f, -0.16f},  -10},
        {BotType::VSS,    List::Recharge,        PathPart::Weapon, {0.21f, -0.31f},  5},
        {BotType::M24,    List::Recharge,        PathPart::Weapon, {0.23f, -0.24f},  -5},
        {BotType::M24,    List::Recharge,        PathPart::HandA,  {-0.55f, -0.13f}, kAnyTurn},  // the bolt drawn
        {BotType::M24,    List::TacticalReload,  PathPart::Weapon, {0.36f, -0.02f},  -20},
        {BotType::M24,    List::TacticalReload,  PathPart::HandB,  {0.26f, -0.38f},  kAnyTurn},
        {BotType::M24,    List::TacticalReload,  PathPart::HandA,  {-0.3f, -0.32f},  kAnyTurn},  // fetch pose
        {BotType::M24,    List::OpenBoltClosing, PathPart::Weapon, {0.32f, -0.38f},  10},
        {BotType::M24PSA, List::TacticalReload,  PathPart::Weapon, {0.44f, 0.12f},   -20},
        {BotType::M24PSA, List::TacticalReload,  PathPart::HandB,  {0.14f, -0.08f},  kAnyTurn},
        {BotType::M24PSA, List::TacticalReload,  PathPart::HandB,  {0.26f, -0.38f},  kAnyTurn},  // the M24's point
        {BotType::M24PSA, List::OpenBoltClosing, PathPart::Weapon, {0.37f, -0.37f},  10},
    };
    // clang-format on
    for (const Case& c : cases) {
        const Path path = PathOf(c.kind, c.list);
        const std::string what = fmt::format("{} list {} part {} at ({}, {})", units::KindName(c.kind),
                                             static_cast<int>(c.list), static_cast<int>(c.part), c.at.x, c.at.z);
        if (c.turn == kAnyTurn) {
            EXPECT_TRUE(Visits(path, c.part, c.at)) << what;
        } else {
            EXPECT_TRUE(HoldsWeapon(path, c.at, c.turn)) << what << " turned " << c.turn;
        }
    }
}

// The bolt hand is hidden on its way back from the handle and HandB while it
// fetches a magazine; the bolt-action rifles ready without hiding either hand.
TEST(RifleSequencePoses, EachListHidesEachHandAsLongAsItsRowsSay) {
    // clang-format off
    const HidingRow<List> cases[] = {
        //  kind             list                  A: hides, seconds  B: hides, seconds
        {BotType::MK17,   List::Ready,           {0, 0,     1, 0.15f}},
        {BotType::M14,    List::Ready,           {1, 0.1f,  0, 0}},
        {BotType::MK14,   List::Ready,           {1, 0.1f,  0, 0}},
        {BotType::M17,    List::Ready,           {0, 0,     1, 0.1f}},
        {BotType::SVD,    List::Ready,           {1, 0.1f,  0, 0}},
        {BotType::VSS,    List::Ready,           {1, 0.1f,  0, 0}},
        {BotType::M24,    List::Ready,           {0, 0,     0, 0}},
        {BotType::M24PSA, List::Ready,           {0, 0,     0, 0}},
        {BotType::SV98,   List::Ready,           {0, 0,     0, 0}},
        {BotType::MK17,   List::TacticalReload,  {0, 0,     2, 1.05f}},
        {BotType::M14,    List::TacticalReload,  {0, 0,     2, 1.1f}},
        {BotType::M24,    List::TacticalReload,  {0, 0,     2, 1.2f}},
        {BotType::MK17,   List::Recharge,        {0, 0,     1, 0.1f}},
        {BotType::M14,    List::Recharge,        {1, 0.1f,  0, 0}},
        {BotType::M24,    List::Recharge,        {0, 0,     0, 0}},
    };
    // clang-format on
    ExpectEachHiding(PathOf, cases);
}

// The racking hand goes from its charging point to the handle, pulls it, lets it
// go and is put back at its charging point, in that order.
TEST(RifleSequencePoses, TheRackingHandWorksTheHandleInItsRowsOrder) {
    // clang-format off
    const InOrderRow<List> cases[] = {
        {BotType::MK17, List::Ready,    PathPart::HandB, {{0.62f, -0.31f}, {0.59f, -0.16f}, {0.04f, -0.13f}, {0.01f, -0.13f},
                                                          {0.62f, -0.31f}}},
        {BotType::VSS,  List::Recharge, PathPart::HandA, {{-0.13f, -0.35f}, {0.23f, -0.22f}, {-0.13f, -0.19f}, {-0.15f, -0.19f},
                                                          {-0.13f, -0.35f}}},
    };
    // clang-format on
    ExpectEachReachedInOrder(PathOf, cases);
}
