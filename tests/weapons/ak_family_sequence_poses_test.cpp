// The poses the AK family, the ASVAL and the GP25 launcher reloads pass through,
// followed frame by frame on live units: the weapon picture's poses with their
// angles, each hand's points in the order the rows set them, and how long each
// hand is hidden.
#include <gtest/gtest.h>

#include "combat/combat_test_world.h"
#include "support/pose_path.h"

using namespace combat_tests;
using combat::BotFight;
using namespace pose_checks;

namespace {

enum class List { TacticalReload, RechargeByHandA, RechargeByHandB, LauncherReload };

engine::Sequence Started(BotFight& f, BotType kind, List list) {
    const int hand = list == List::RechargeByHandB ? 1 : 0;
    switch (kind) {
        case BotType::AKM:
        case BotType::AKMGL:
            if (list == List::LauncherReload) return f.AKMGLReload();
            return list == List::TacticalReload ? f.AKMReload(1, 0.5f) : f.AKMRecharge(hand);
        case BotType::AK12GL: return f.AK12GLReload();
        case BotType::AK105: return list == List::TacticalReload ? f.AK105Reload(1, 0.5f) : f.AK105Recharge(hand);
        default: return list == List::TacticalReload ? f.ASVALReload(1, 0.5f) : f.ASVALRecharge(hand);
    }
}

// On a readied unit that holds its fire.
Path PathOf(BotType kind, List list) {
    return ListPath(kind, [&](BotFight& f) { return Started(f, kind, list); }, 360);
}

}  // namespace

// A magazine change takes the magazine by its points and brings HandB back to the
// reload point of its own kind or of the twin; a GP25 reload fetches the grenade
// and ends in its twin's ready pose.
TEST(AKFamilySequencePoses, EachListPassesThroughItsPointsInOrder) {
    using P = PathPart;
    using K = BotType;
    // clang-format off
    const InOrderRow<List> cases[] = {
        {K::AKM,    List::TacticalReload, P::Weapon, {{0.26f, -0.08f, -15}, {0.18f, -0.3f, 5}, {0.26f, -0.08f, -15},
                                                      {0.14f, -0.22f, 0}}},
        {K::AKM,    List::TacticalReload, P::HandB,  {{0.49f, 0.04f}, {0.21f, -0.19f}, {0.33f, -0.26f}, {0.44f, -0.34f},
                                                      {0.44f, -0.2f}, {0.4f, -0.33f}, {0.49f, 0.04f}, {0.4f, -0.16f}}},
        {K::AKMGL,  List::TacticalReload, P::HandB,  {{0.47f, -0.06f}, {0.21f, -0.19f}, {0.33f, -0.26f}, {0.44f, -0.34f},
                                                      {0.44f, -0.2f}, {0.4f, -0.33f}, {0.47f, -0.06f}, {0.34f, -0.25f}}},
        {K::AK105,  List::TacticalReload, P::Weapon, {{0.22f, 0.02f, -20}, {0.21f, -0.28f, 5}, {0.22f, 0.02f, -20},
                                                      {0.22f, -0.22f, 0}}},
        {K::AK105,  List::TacticalReload, P::HandB,  {{0.53f, 0.04f}, {0.19f, -0.11f}, {0.3f, -0.18f}, {0.44f, -0.22f},
                                                      {0.43f, -0.08f}, {0.36f, -0.26f}, {0.53f, 0.04f}}},
        {K::AKM,    List::RechargeByHandA, P::HandA, {{-0.25f, -0.29f}, {0.13f, -0.11f}, {-0.18f, -0.07f}, {-0.21f, -0.07f},
                                                      {-0.25f, -0.29f}, {-0.3f, -0.31f}}},
        {K::AKM,    List::RechargeByHandB, P::HandB, {{0.45f, -0.26f}, {0.35f, -0.14f}, {-0.17f, -0.05f}, {-0.2f, -0.05f},
                                                      {0.45f, -0.26f}, {0.4f, -0.16f}}},
        {K::ASVAL,  List::TacticalReload, P::HandB,  {{0.22f, -0.09f}, {0.32f, -0.27f}, {0.5f, -0.37f}, {0.32f, -0.22f},
                                                      {0.59f, 0.07f}}},
        {K::AKMGL,  List::LauncherReload, P::Weapon, {{0.1f, -0.14f, -5}, {0.14f, -0.22f, 0}}},
        {K::AKMGL,  List::LauncherReload, P::HandA,  {{-0.33f, -0.27f}, {-0.3f, -0.31f}}},
        {K::AKMGL,  List::LauncherReload, P::HandB,  {{0.44f, -0.6f}, {1, -0.09f}, {0.78f, -0.11f}, {0.31f, -0.16f},
                                                      {0.34f, -0.25f}}},
        {K::AK12GL, List::LauncherReload, P::HandA,  {{-0.33f, -0.27f}, {-0.29f, -0.32f}}},
        {K::AK12GL, List::LauncherReload, P::HandB,  {{0.44f, -0.6f}, {1, -0.09f}, {0.78f, -0.11f}, {0.31f, -0.16f},
                                                      {0.34f, -0.26f}}},
    };
    // clang-format on
    ExpectEachReachedInOrder(PathOf, cases);
}

// The racking hand is hidden for one step on its way back to the charging point,
// HandB while it fetches a magazine and on its way back to the reload point, and
// the GP25's HandB while it reaches for the grenade.
TEST(AKFamilySequencePoses, EachListHidesEachHandAsLongAsItsRowsSay) {
    // clang-format off
    const HidingRow<List> cases[] = {
        //  kind             list                    A: hides, seconds  B: hides, seconds
        {BotType::AKM,    List::RechargeByHandA,  {1, 0.1f,  0, 0}},
        {BotType::AKM,    List::RechargeByHandB,  {0, 0,     1, 0.1f}},
        {BotType::AK105,  List::RechargeByHandA,  {1, 0.1f,  0, 0}},
        {BotType::AKM,    List::TacticalReload,   {0, 0,     2, 0.9f}},
        {BotType::AK105,  List::TacticalReload,   {0, 0,     2, 0.9f}},
        {BotType::ASVAL,  List::TacticalReload,   {0, 0,     2, 1.0f}},
        {BotType::AKMGL,  List::LauncherReload,   {0, 0,     1, 0.1f}},
    };
    // clang-format on
    ExpectEachHiding(PathOf, cases);
}
