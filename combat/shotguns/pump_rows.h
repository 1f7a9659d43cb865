#pragma once
// The rows the pump shotguns share. The M590 (and M590PSA), M870 and MR133 work
// their pumps and load their tubes with the same motions; they differ in where
// HandB goes and in a few waits, which each kind gives in its PumpKind.
#include "combat/step_blocks.h"

namespace combat::shotguns {

using P = PoseId;
using R = SpriteRole;
using S = SoundSlot;

// The HandB points of a kind's steps.
struct PumpSpots {
    Spot chargingBack;  // pump pulled back, from ChargingPose
    Spot reloadBack;    // pump pulled back, from ReloadPose
    Spot pouch;         // at the shell pouch
    Spot openAction;    // shell in the open action (action-first reload)
    Spot port;          // at the loading port
    Spot pushed;        // shell pushed into the tube
    Spot home;          // back at the fore-end after loading
};

// The waits in which the kinds differ.
struct PumpWaits {
    float first;           // Pump and Reload: the wait before the first action
    float reloadPose;      // action-first Reload: ReloadPose taken
    float toPouch;         // action-first Reload: HandB at the pouch
    float shellIn;         // action-first Reload: the shell in the open action
    float startLoadShown;  // StartLoad: HandB shown again with the shell
    float loopShown;       // LoadAmmoLoop: HandB shown again with the shell
};

struct PumpKind {
    PumpSpots at;
    PumpWaits wait;
};

// clang-format off

// Ready of the four-beat pumps (M590, M870): back, picture, forward, picture.
constexpr auto FourBeatReady(const PumpKind& k) {
    return Rows(
        Wait(0.1f),                                                              // 1
        Pose(P::Charging), Wait(0.1f),                                           // 2
        Sound(S::BoltBack), Wait(0.1f),                                          // 3
        Sprite(R::PumpBack), HandTo(Hand::B, k.at.chargingBack), Wait(0.1f),     // 4
        Sound(S::BoltForward), Wait(0.1f),                                       // 5
        Sprite(R::Normal), Pose(P::Charging, kPoseHandB), Wait(0.2f),            // 6 HandB to its ChargingPose point
        Pose(P::Ready), Wait(0.1f),                                              // 7
        FinishReady());                                                          // 8
}

// Pump of the four-beat pumps: as their Ready, locked first, the spent case thrown out.
constexpr auto FourBeatPump(const PumpKind& k) {
    return Rows(
        SetBusy(), Wait(k.wait.first),                                           // 1
        Pose(P::Charging), Wait(0.1f),                                           // 2
        Sound(S::BoltBack), Wait(0.1f),                                          // 3
        Sprite(R::PumpBack), HandTo(Hand::B, k.at.chargingBack), Casing(), Wait(0.1f),  // 4
        Sound(S::BoltForward), Wait(0.1f),                                       // 5
        Sprite(R::Normal), Pose(P::Charging, kPoseHandB), Wait(0.2f),            // 6
        Pose(P::Ready), Wait(0.1f),                                              // 7
        Settle());                                                               // 8
}

// Action-first reload from empty, after ReloadPose: the pump pulled back throws the
// last case out, one shell goes in through the open action, the pump closes.
constexpr auto ActionFirstShell(const PumpKind& k) {
    return Rows(
        Sound(S::BoltBack), Wait(0.1f),                                          // pump back
        Sprite(R::PumpBack), HandTo(Hand::B, k.at.reloadBack), Casing(), Wait(0.2f),
        HandTo(Hand::B, k.at.pouch), Wait(k.wait.toPouch),
        Sound(S::ShellIn), Wait(0.1f),
        HandTo(Hand::B, k.at.openAction), LoadShell(), Wait(k.wait.shellIn),
        Hide(Hand::B), HandTo(Hand::B, k.at.reloadBack), Wait(0.1f),
        Show(Hand::B), Sound(S::BoltForward), Wait(0.1f),                        // pump forward
        Sprite(R::Normal), Pose(P::Reload, kPoseHandB), Wait(0.2f));             // HandB to its ReloadPose point
}

// HandB comes back from the pouch with a shell and pushes it into the tube.
constexpr auto PushShell(const PumpSpots& at, float shownWait) {
    return Rows(
        Show(Hand::B), Wait(shownWait),
        Sound(S::ShellIn), Wait(0.1f),
        HandTo(Hand::B, at.port), Wait(0.1f),
        HandTo(Hand::B, at.pushed), LoadShell(), Wait(0.2f));
}

// Tube-first reload from empty, HandB hidden at the pouch: one shell into the
// tube, HandB back at the fore-end, the pump pulled back (to chamber it).
constexpr auto TubeFirstShell(const PumpSpots& at) {
    return Join(
        PushShell(at, 0.2f),
        Rows(
            Hide(Hand::B), HandTo(Hand::B, at.home), Wait(0.1f),
            Show(Hand::B), Wait(0.1f),
            Sound(S::BoltBack), Wait(0.1f)));
}

// The end of a reload from empty: load on while KeepLoading holds, else close.
constexpr auto CloseReload() {
    return Rows(
        Start(Slot::LoadAmmoLoop).When(KeepLoading()), Pose(P::Ready), Wait(0.1f),
        Settle());
}

// The end of each shell of StartLoad and LoadAmmoLoop: load on, or HandB back
// to the fore-end and close.
constexpr auto NextShellOrClose(const PumpSpots& at) {
    return Rows(
        Start(Slot::LoadAmmoLoop).When(KeepLoading()), Hide(Hand::B), HandTo(Hand::B, at.home), Wait(0.1f),
        Show(Hand::B), Wait(0.2f),
        Pose(P::Ready), Wait(0.1f),
        Settle());
}

// Reload of an action-first kind (M590, M590PSA).
constexpr auto ActionFirstReload(const PumpKind& k) {
    return Join(
        Rows(
            SetBusy(), Wait(k.wait.first),                                       // 1
            Pose(P::Reload), Wait(k.wait.reloadPose)),                           // 2
        ActionFirstShell(k),                                                     // 3-10
        CloseReload());                                                          // 11-12
}

// StartLoad: the top-up, one shell at a time.
constexpr auto StartLoad(const PumpKind& k) {
    return Join(
        Rows(
            SetBusy(), Wait(0.1f),                                               // 1
            Pose(P::Reload), Wait(0.2f),                                         // 2
            HandTo(Hand::B, k.at.pouch), Hide(Hand::B), Wait(0.1f)),             // 3
        PushShell(k.at, k.wait.startLoadShown),                                  // 4-7
        NextShellOrClose(k.at));                                                 // 8-11
}

// LoadAmmoLoop: one more shell, started with the weapon already locked.
constexpr auto LoadAmmoLoop(const PumpKind& k) {
    return Join(
        Rows(
            Wait(0.1f),                                                          // 1
            HandTo(Hand::B, k.at.pouch), Hide(Hand::B), Wait(0.1f)),             // 2
        PushShell(k.at, k.wait.loopShown),                                       // 3-6
        NextShellOrClose(k.at));                                                 // 7-10
}

// clang-format on

}  // namespace combat::shotguns
