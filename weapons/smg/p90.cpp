// The P90 (15). Its action cycle only throws the case: the picture never shows
// the bolt back after a shot. HandB works the charging handle and carries the
// magazine; it is hidden on its way back to the grip, and the fetching hand
// comes back into view at the unit's own height before it brings the magazine.
// The knife stance mirrors the picture (the row's slung flip).
#include "combat/step_lists.h"
#include "weapons/smg/smg_steps.h"
#include "weapons/smg/racking.h"

namespace {

using namespace combat;
using P = PoseId;
using R = SpriteRole;
using S = SoundSlot;  // PlayP90Bolt (0 back, 1 released); PlayMPXMagazine 0 hand; PlayP90Magazine (0 out, 1 in)

constexpr PoseSet Poses() {
    PoseSet p;
    p[P::Ready] = {0.22f, -0.19f, 0, {0.05f, -0.27f}, {0.38f, -0.3f}};
    p[P::Slung] = {-0.36f, 0.1f, 90, {-0.5f, -0.4f}, {0.38f, -0.3f}};
    p[P::Charging] = {0.26f, -0.12f, -17, {0.12f, -0.25f}, {0.53f, -0.01f}};
    p[P::Reload] = {0.32f, -0.32f, 20, {0.13f, -0.34f}, {0.07f, -0.06f}};
    p[P::Fetch] = {0.24f, -0.2f, -5, {0.08f, -0.3f}, {0.44f, -0.6f, false, 0}};
    return p;
}
constexpr PoseSet kP90Poses = Poses();

// HandB's points: the handle pulled, the old magazine out, the new one at the
// well and pressed home.
constexpr Spot kPulled{0.11f, -0.13f}, kMagazineOut{-0.04f, 0.16f}, kAtWell{-0.09f, 0.16f}, kSeated{0.12f, -0.06f};

constexpr smg::RackHand kRacking{Hand::B, P::Charging, kPulled};
constexpr smg::RackWaits kReadyWaits{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.2f};
constexpr smg::RackWaits kFixWaits{1.0f, 0.1f, 0.1f, 0.1f, 0.1f, 0.3f, 0.1f, 0.1f, 0.1f};

constexpr auto kP90Ready = smg::Racking(kReadyWaits, kRacking, Rows(), Rows(FinishReady()));
// The handle is released whether or not rounds are left.
constexpr auto kP90FixMalfunction = smg::Racking(kFixWaits, kRacking, smg::kClearAtPull, smg::FixClosing(0.5f));
// HandB is hidden before it goes to the handle: a first row, then the racking.
constexpr smg::RackWaits kRechargeWaits{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.3f, 0.1f, 0.1f, 0.1f};
constexpr auto kP90Recharge =
    Join(Rows(Wait(0.1f), Hide(Hand::B)), smg::Racking(kRechargeWaits, kRacking, Rows(), Rows(Settle())));

// clang-format off
// Half a cycle, then the case; no picture swap and no second wait.
constexpr Act kP90AutoRecharge[] = {
    WaitHalfTime(),                                                             // 1
    Casing(),                                                                   // 2
};

// Type 0 empty, 1 tactical (the chambered round stays): 50 or 51 rounds, with
// the same pictures. The fetching hand is shown at height 0 for one step.
constexpr Act kP90Reload[] = {
    WaitDelayTime(),                                                            // 1
    Pose(P::Reload), Wait(0.1f),                                                // 2
    Sound(S::MagazineHand), Wait(0.1f),                                         // 3
    Sound(S::MagazineOut), HandTo(Hand::B, kMagazineOut), Sprite(R::MagazineOut), MagazineOut(),
        Wait(0.4f),                                                             // 4
    Pose(P::Fetch), Wait(0.7f),                                                 // 5
    Show(Hand::B), Wait(0.1f),                                                  // 6
    Pose(P::Reload), HandTo(Hand::B, kAtWell), Wait(0.1f),                      // 7
    Sound(S::MagazineIn), Wait(0.1f),                                           // 8
    HandTo(Hand::B, kSeated), Sprite(R::Normal), MagazineIn(), Wait(0.2f),      // 9
    Start(Slot::Recharge).When(TypeIs(0)), Wait(0.1f),                          // 10
    Hide(Hand::B), Wait(0.1f),                                                  // 11
    Pose(P::Ready), Hide(Hand::B), Wait(0.1f),                                  // 12
    Show(Hand::B), Wait(0.1f),                                                  // 13
    Settle(),                                                                   // 14
};
// clang-format on

}  // namespace

combat::KindSteps smg::P90Steps() {
    return {.lists = {.ready = kP90Ready, .autoRecharge = kP90AutoRecharge, .reload = kP90Reload,
                      .recharge = kP90Recharge, .fixMalfunction = kP90FixMalfunction},
            .poses = &kP90Poses};
}
