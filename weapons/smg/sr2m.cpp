// The SR2M (19): the MP5's shape with its own poses and waits. HandB works the
// charging handle and carries the magazine; it goes back to the ready point
// while hidden (hide, pose, show). The bolt does not stay open after the last
// round, and the charging after an empty reload has its own pose.
#include "combat/step_lists.h"
#include "weapons/smg/smg_steps.h"
#include "weapons/smg/racking.h"

namespace {

using namespace combat;
using P = PoseId;
using R = SpriteRole;
using S = SoundSlot;  // PlayAKMBolt (0 back, 1 released); PlayMPXMagazine 0 hand; PlaySR2MMagazine (0 out, 1 in)

constexpr P kRecharging = P::Extra1;  // the charging after an empty reload
constexpr P kInsert = P::Extra2;      // the new magazine going in

constexpr PoseSet Poses() {
    PoseSet p;
    p[P::Ready] = {0.08f, -0.2f, 0, {0.1f, -0.24f}, {0.52f, -0.24f}};
    p[P::Slung] = {-0.28f, 0.06f, 270, {-0.5f, -0.4f}, {0.52f, -0.24f}};
    p[P::Charging] = {0.14f, -0.14f, -30, {0.17f, -0.16f}, {0.06f, 0.09f}};
    p[kRecharging] = {0.02f, -0.08f, -60, {0.07f, -0.08f}, {-0.17f, 0.1f}};
    p[P::Reload] = {0, -0.05f, -28, {0.03f, -0.07f}, {0.23f, -0.28f}};
    p[P::Fetch] = {0.04f, -0.26f, -5, {0.07f, -0.31f}, {0, 0, false, 0}};
    p[kInsert] = {-0.26f, -0.01f, -80, {-0.21f, 0.01f}, {0.44f, -0.6f}};
    return p;
}
constexpr PoseSet kSR2MPoses = Poses();

// HandB on the pulled handle at the ready and in the jam clearing, and in the
// charging; then pulling the old magazine, at the well, after the magazine is in.
constexpr smg::RackHand kRacking{Hand::B, P::Charging, {-0.17f, -0.04f}};
constexpr smg::RackHand kCharging{Hand::B, kRecharging, {-0.3f, -0.14f}};
constexpr Spot kPulling{0.3f, -0.46f}, kAtWell{0.49f, -0.07f}, kSeated{0.15f, -0.02f};

constexpr smg::RackWaits kReadyWaits{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.2f};
constexpr smg::RackWaits kFixWaits{1.0f, 0.4f, 0.1f, 0.1f, 0.1f, 0.2f, 0.1f, 0.1f, 0.2f};
constexpr smg::RackWaits kRechargeWaits{0.2f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.2f};

constexpr auto kSR2MReady = smg::Racking(kReadyWaits, kRacking, Rows(), Rows(FinishReady()));
constexpr auto kSR2MFixMalfunction = smg::Racking(kFixWaits, kRacking, smg::kClearAtPull, smg::FixClosing(0.5f));
// Throws no case and leaves the rounds.
constexpr auto kSR2MRecharge = smg::Racking(kRechargeWaits, kCharging, Rows(), Rows(Settle()));

// clang-format off
// Ends on the normal picture after the last round too.
constexpr Act kSR2MAutoRecharge[] = {
    WaitHalfTime(),                                                             // 1
    Sprite(R::BoltBack), Casing(), WaitHalfTime(),                              // 2
    Sprite(R::Normal),                                                          // 3
};

// Type 0 empty, 1 tactical (the chambered round stays): 30 or 31 rounds. The
// empty reload hands over with no wait of its own.
constexpr Act kSR2MReload[] = {
    WaitDelayTime(),                                                            // 1
    Pose(P::Reload), Sound(S::MagazineHand), Wait(0.1f),                        // 2
    Sound(S::MagazineOut), Wait(0.1f),                                          // 3
    HandTo(Hand::B, kPulling), Sprite(R::MagazineOut), MagazineOut(), Wait(0.2f),  // 4
    Pose(P::Fetch), Wait(0.7f),                                                 // 5
    Pose(kInsert), Wait(0.2f),                                                  // 6
    HandTo(Hand::B, kAtWell), Sound(S::MagazineIn), Wait(0.1f),                 // 7
    HandTo(Hand::B, kSeated), Sprite(R::Normal), MagazineIn(), Wait(0.2f),      // 8
    Start(Slot::Recharge).When(TypeIs(0)), Wait(0.1f),                          // 9
    Hide(Hand::B), Wait(0.1f),                                                  // 10
    Pose(P::Ready), Hide(Hand::B), Wait(0.1f),                                  // 11
    Show(Hand::B), Wait(0.2f),                                                  // 12
    Settle(),                                                                   // 13
};
// clang-format on

}  // namespace

combat::KindSteps smg::SR2MSteps() {
    return {.lists = {.ready = kSR2MReady, .autoRecharge = kSR2MAutoRecharge, .reload = kSR2MReload,
                      .recharge = kSR2MRecharge, .fixMalfunction = kSR2MFixMalfunction},
            .poses = &kSR2MPoses};
}
