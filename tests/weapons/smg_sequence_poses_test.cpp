// The poses the submachine guns and the GL40 pass through in their step lists,
// followed frame by frame on live units: the weapon picture's poses with their
// angles, each hand's points in the order the rows set them, and how long each
// hand is hidden.
#include <optional>

#include <gtest/gtest.h>

#include "combat/combat_test_world.h"
#include "support/pose_path.h"

using namespace combat_tests;
using combat::BotFight;
using namespace pose_checks;

namespace {

enum class List { Ready, TacticalReload, Recharge, RechargeByHandB, JamClearing, EmptyJamClearing };

engine::Sequence Started(BotFight& f, BotType kind, List list) {
    const bool reload = list == List::TacticalReload;
    const bool fix = list == List::JamClearing || list == List::EmptyJamClearing;
    switch (kind) {
        case BotType::MP5: return reload ? f.MP5Reload(1, 0.5f) : fix ? f.MP5FixMalfunction() : f.MP5Recharge();
        case BotType::MP7A1: return reload ? f.MP7A1Reload(1, 0.5f) : fix ? f.MP7A1FixMalfunction() : f.MP7A1Recharge();
        case BotType::MP7A2: return reload ? f.MP7A2Reload(1, 0.5f) : fix ? f.MP7A2FixMalfunction() : f.MP7A2Recharge();
        case BotType::P90: return reload ? f.P90Reload(1, 0.5f) : fix ? f.P90FixMalfunction() : f.P90Recharge();
        case BotType::PP1901:
            return reload                              ? f.PP1901Reload(1, 0.5f)
                   : fix                               ? f.PP1901FixMalfunction()
                   : list == List::RechargeByHandB ? f.PP1901RechargeType2()
                                                       : f.PP1901RechargeType1();
        case BotType::SR2M: return reload ? f.SR2MReload(1, 0.5f) : fix ? f.SR2MFixMalfunction() : f.SR2MRecharge();
        default: return f.GL40Reload(0);
    }
}

// The Ready from the unit's placing; the others on a readied unit, the empty jam
// clearing on one with no round left.
Path PathOf(BotType kind, List list) {
    if (list == List::Ready) return PlacingPath(kind);
    const auto rounds = list == List::EmptyJamClearing ? std::optional(0) : std::nullopt;
    return ListPath(kind, [&](BotFight& f) { return Started(f, kind, list); }, 360, rounds);
}

}  // namespace

// Each list sets the points of its rows in their order: the charging pose, the
// handle pulled, the hand back; the old magazine out, the fetch (HandB put away
// at the origin, the P90's at its own height), the insertion and the magazine
// seated; the MP7's lock-back on an empty magazine; the GL40's breech worked.
TEST(SmgSequencePoses, EachListPassesThroughItsPointsInOrder) {
    using P = PathPart;
    using K = BotType;
    // clang-format off
    const InOrderRow<List> cases[] = {
        {K::MP5,    List::Ready,          P::Weapon, {{0.12f, -0.22f, 10}, {0.04f, -0.18f, 0}}},
        {K::MP5,    List::Ready,          P::HandB,  {{0.62f, -0.18f}, {0.4f, -0.12f}, {0.51f, -0.3f}, {0.44f, -0.18f}}},
        {K::MP5,    List::TacticalReload, P::Weapon, {{0.08f, -0.04f, -30}, {0.08f, -0.24f, -5}, {0.08f, -0.04f, -30},
                                                      {0.04f, -0.18f, 0}}},
        {K::MP5,    List::TacticalReload, P::HandA,  {{-0.03f, -0.22f}, {-0.09f, -0.37f}, {-0.03f, -0.22f}, {-0.14f, -0.3f}}},
        {K::MP5,    List::TacticalReload, P::HandB,  {{0.28f, -0.05f}, {0.46f, -0.22f}, {0, 0}, {0.44f, -0.5f},
                                                      {0.62f, -0.34f}, {0.48f, -0.17f}, {0.44f, -0.18f}}},
        {K::MP7A1,  List::Ready,          P::Weapon, {{0.22f, -0.02f, -40}, {0.08f, -0.16f, 0}}},
        {K::MP7A1,  List::Ready,          P::HandB,  {{-0.13f, -0.08f}, {-0.3f, -0.24f}, {-0.34f, -0.28f}, {0.52f, -0.28f}}},
        {K::MP7A2,  List::Ready,          P::HandB,  {{-0.13f, -0.08f}, {-0.3f, -0.24f}, {-0.34f, -0.28f}, {0.5f, -0.28f}}},
        {K::MP7A1,  List::TacticalReload, P::Weapon, {{0.12f, -0.02f, -25}, {0.09f, -0.22f, -5}, {-0.24f, 0.08f, -80},
                                                      {0.08f, -0.16f, 0}}},
        {K::MP7A1,  List::TacticalReload, P::HandA,  {{0.19f, -0.11f}, {0.12f, -0.32f}, {-0.12f, 0.08f}, {0.1f, -0.27f}}},
        {K::MP7A1,  List::TacticalReload, P::HandB,  {{0.4f, -0.34f}, {0.48f, -0.44f}, {0, 0}, {0.44f, -0.5f},
                                                      {0.58f, 0.1f}, {0.24f, 0.12f}, {0.52f, -0.28f}}},
        {K::MP7A2,  List::TacticalReload, P::HandB,  {{0.4f, -0.34f}, {0.48f, -0.44f}, {0, 0}, {0.44f, -0.5f},
                                                      {0.58f, 0.1f}, {0.24f, 0.12f}, {0.5f, -0.28f}}},
        {K::MP7A1,  List::JamClearing,    P::HandB,  {{-0.25f, -0.02f}, {-0.46f, -0.02f}, {0.52f, -0.28f}}},
        {K::MP7A1,  List::EmptyJamClearing, P::Weapon, {{0.2f, -0.22f, 5}, {0.12f, -0.02f, -25}}},
        {K::MP7A1,  List::EmptyJamClearing, P::HandA,  {{0.21f, -0.32f}, {0.19f, -0.11f}}},
        {K::MP7A1,  List::EmptyJamClearing, P::HandB,  {{-0.25f, -0.02f}, {-0.46f, -0.02f}, {0.52f, -0.28f},
                                                        {-0.32f, -0.02f}, {-0.14f, -0.06f}, {0.4f, -0.34f}}},
        {K::P90,    List::Ready,          P::Weapon, {{0.26f, -0.12f, -17}, {0.22f, -0.19f, 0}}},
        {K::P90,    List::Ready,          P::HandB,  {{0.53f, -0.01f}, {0.11f, -0.13f}, {0.38f, -0.3f}}},
        {K::P90,    List::Recharge,       P::HandB,  {{0.53f, -0.01f}, {0.11f, -0.13f}, {0.38f, -0.3f}}},
        {K::P90,    List::TacticalReload, P::Weapon, {{0.32f, -0.32f, 20}, {0.24f, -0.2f, -5}, {0.32f, -0.32f, 20},
                                                      {0.22f, -0.19f, 0}}},
        {K::P90,    List::TacticalReload, P::HandB,  {{0.07f, -0.06f}, {-0.04f, 0.16f}, {0.44f, -0.6f}, {-0.09f, 0.16f},
                                                      {0.12f, -0.06f}, {0.38f, -0.3f}}},
        {K::PP1901, List::TacticalReload, P::Weapon, {{0.2f, -0.02f, -20}, {0.18f, -0.26f, -5}, {0.2f, -0.02f, -20},
                                                      {0.14f, -0.2f, 0}}},
        {K::PP1901, List::TacticalReload, P::HandB,  {{0.28f, -0.1f}, {0.38f, -0.32f}, {0, 0}, {0.54f, -0.42f},
                                                      {0.46f, -0.32f}, {0.44f, -0.19f}}},
        {K::SR2M,   List::Ready,          P::Weapon, {{0.14f, -0.14f, -30}, {0.08f, -0.2f, 0}}},
        {K::SR2M,   List::Ready,          P::HandB,  {{0.06f, 0.09f}, {-0.17f, -0.04f}, {0.52f, -0.24f}}},
        {K::SR2M,   List::TacticalReload, P::Weapon, {{0, -0.05f, -28}, {0.04f, -0.26f, -5}, {-0.26f, -0.01f, -80},
                                                      {0.08f, -0.2f, 0}}},
        {K::SR2M,   List::TacticalReload, P::HandA,  {{0.03f, -0.07f}, {0.07f, -0.31f}, {-0.21f, 0.01f}, {0.1f, -0.24f}}},
        {K::SR2M,   List::TacticalReload, P::HandB,  {{0.23f, -0.28f}, {0.3f, -0.46f}, {0, 0}, {0.44f, -0.6f},
                                                      {0.49f, -0.07f}, {0.15f, -0.02f}, {0.52f, -0.24f}}},
        {K::GL40,   List::TacticalReload, P::Weapon, {{0.2f, -0.06f, -15}, {0.09f, -0.21f, 0}}},
        {K::GL40,   List::TacticalReload, P::HandA,  {{0.11f, -0.18f}, {-0.04f, -0.3f}}},
        {K::GL40,   List::TacticalReload, P::HandB,  {{0.64f, -0.02f}, {0.86f, 0.05f}, {0.44f, -0.55f}, {0.55f, -0.06f},
                                                      {0.65f, -0.02f}, {0.86f, 0.05f}, {0.64f, -0.02f}, {0.53f, -0.28f}}},
    };
    // clang-format on
    ExpectEachReachedInOrder(PathOf, cases);
}

// A hand is hidden on its way back from the handle and HandB while it fetches a
// magazine and on its way back to the grip; the P90's charging hides HandB before
// the handle too; the GL40 hides neither hand.
TEST(SmgSequencePoses, EachListHidesEachHandAsLongAsItsRowsSay) {
    // clang-format off
    const HidingRow<List> cases[] = {
        //  kind             list                    A: hides, seconds  B: hides, seconds
        {BotType::MP5,    List::Ready,            {0, 0,     1, 0.1f}},
        {BotType::MP5,    List::TacticalReload,   {0, 0,     2, 0.9f}},
        {BotType::MP5,    List::JamClearing,      {0, 0,     1, 0.1f}},
        {BotType::MP7A1,  List::Ready,            {0, 0,     1, 0.2f}},
        {BotType::MP7A1,  List::TacticalReload,   {0, 0,     2, 0.9f}},
        {BotType::MP7A2,  List::TacticalReload,   {0, 0,     2, 0.8f}},
        {BotType::MP7A1,  List::Recharge,         {0, 0,     1, 0.1f}},
        {BotType::MP7A1,  List::JamClearing,      {0, 0,     1, 0.1f}},
        {BotType::P90,    List::Ready,            {0, 0,     1, 0.2f}},
        {BotType::P90,    List::TacticalReload,   {0, 0,     2, 0.9f}},
        {BotType::P90,    List::Recharge,         {0, 0,     2, 0.3f}},
        {BotType::PP1901, List::TacticalReload,   {0, 0,     2, 1.0f}},
        {BotType::PP1901, List::Recharge,         {1, 0.2f,  0, 0}},
        {BotType::PP1901, List::RechargeByHandB,  {0, 0,     1, 0.2f}},
        {BotType::PP1901, List::JamClearing,      {1, 0.2f,  0, 0}},
        {BotType::SR2M,   List::Ready,            {0, 0,     1, 0.2f}},
        {BotType::SR2M,   List::TacticalReload,   {0, 0,     2, 0.9f}},
        {BotType::SR2M,   List::Recharge,         {0, 0,     1, 0.2f}},
        {BotType::GL40,   List::TacticalReload,   {0, 0,     0, 0}},
    };
    // clang-format on
    ExpectEachHiding(PathOf, cases);
}
