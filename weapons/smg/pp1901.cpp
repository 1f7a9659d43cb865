// The PP1901 (18). The handle is racked by HandA (HandChoice 0, the Type1 lists)
// or by HandB (HandChoice 1, the Type2 lists), drawn afresh at every ready and
// every charging; the jam clearing always racks with HandA. The five racking
// lists are one shape played with their own waits and hands. HandB carries the
// magazine; the action cycle always ends on the normal picture, and the knife
// stance mirrors the picture (the row's slung flip).
#include "combat/step_lists.h"
#include "weapons/smg/smg_steps.h"
#include "weapons/smg/racking.h"

namespace {

using namespace combat;
using P = PoseId;
using R = SpriteRole;
using S = SoundSlot;  // PlayAKMBolt (0 back, 1 released); PlayMPXMagazine (0 hand, 1 out, 2 in)

constexpr PoseSet Poses() {
    PoseSet p;
    p[P::Ready] = {0.14f, -0.2f, 0, {-0.19f, -0.29f}, {0.44f, -0.19f}};
    p[P::Slung] = {-0.3f, 0.22f, 90, {-0.5f, -0.4f}, {0.44f, -0.19f}};
    p[P::Charging] = {0.24f, -0.32f, 20, {0.16f, -0.18f}, {0.53f, -0.43f}};
    p[P::Charging2] = {0.24f, -0.32f, 20, {-0.1f, -0.29f}, {0.42f, -0.19f}};
    p[P::Reload] = {0.2f, -0.02f, -20, {-0.08f, -0.21f}, {0.28f, -0.1f}};
    p[P::Fetch] = {0.18f, -0.26f, -5, {-0.14f, -0.38f}, {0, 0, false, 0}};
    return p;
}
constexpr PoseSet kPP1901Poses = Poses();

using smg::RackHand;
using smg::RackWaits;
using smg::Racking;

constexpr RackHand kHandA{Hand::A, P::Charging, {-0.04f, -0.08f}};
constexpr RackHand kHandB{Hand::B, P::Charging2, {0.21f, -0.1f}};

constexpr RackWaits kReadyWaits{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.2f};
constexpr RackWaits kRechargeWaits{0.2f, 0.2f, 0.1f, 0.1f, 0.1f, 0.2f, 0.1f, 0.1f, 0.2f};
constexpr RackWaits kFixWaits{1.0f, 0.4f, 0.1f, 0.1f, 0.1f, 0.2f, 0.1f, 0.1f, 0.2f};

constexpr auto kReadyType1 = Racking(kReadyWaits, kHandA, Rows(), Rows(FinishReady()));
constexpr auto kReadyType2 = Racking(kReadyWaits, kHandB, Rows(), Rows(FinishReady()));
constexpr auto kRechargeType1 = Racking(kRechargeWaits, kHandA, Rows(), Rows(Settle()));
constexpr auto kRechargeType2 = Racking(kRechargeWaits, kHandB, Rows(), Rows(Settle()));
// The handle is released whether or not rounds are left.
constexpr auto kFixMalfunction = Racking(kFixWaits, kHandA, smg::kClearAtPull, smg::FixClosing(0.5f));

// clang-format off
constexpr Act kAutoRecharge[] = {
    WaitHalfTime(),                                                             // 1
    Sprite(R::BoltBack), Casing(), WaitHalfTime(),                              // 2
    Sprite(R::Normal),                                                          // 3
};

// HandB's points with the old magazine out, with the new one, and once it is in.
constexpr Spot kMagazineOut{0.38f, -0.32f}, kBringing{0.54f, -0.42f}, kSeated{0.46f, -0.32f};

// Type 0 empty, 1 tactical (the chambered round stays): 30 or 31 rounds, with
// the same pictures. The empty reload hands over to a charging of a fresh hand.
constexpr Act kReload[] = {
    WaitDelayTime(),                                                            // 1
    Pose(P::Reload), Sound(S::MagazineHand), Wait(0.1f),                        // 2
    Sound(S::MagazineOut), Wait(0.1f),                                          // 3
    HandTo(Hand::B, kMagazineOut), Sprite(R::MagazineOut), MagazineOut(), Wait(0.3f),  // 4
    Pose(P::Fetch), Wait(0.8f),                                                 // 5
    Pose(P::Reload), HandTo(Hand::B, kBringing), Wait(0.1f),                    // 6
    Sound(S::MagazineIn), Wait(0.1f),                                           // 7
    HandTo(Hand::B, kSeated), Sprite(R::Normal), MagazineIn(), Wait(0.2f),      // 8
    Start(Slot::Recharge).WithHandChoice().When(TypeIs(0)), Wait(0.1f),         // 9
    Hide(Hand::B), Wait(0.1f),                                                  // 10
    Pose(P::Ready), Hide(Hand::B), Wait(0.1f),                                  // 11
    Show(Hand::B), Wait(0.2f),                                                  // 12
    Settle(),                                                                   // 13
};
// clang-format on

}  // namespace

combat::KindSteps smg::PP1901Steps() {
    return {.lists = {.ready = kReadyType1, .readyType2 = kReadyType2, .autoRecharge = kAutoRecharge,
                      .reload = kReload, .recharge = kRechargeType1, .rechargeType2 = kRechargeType2,
                      .fixMalfunction = kFixMalfunction},
            .poses = &kPP1901Poses};
}
