// The MP5 (12): the reference automatic weapon. Its decisions are the shared
// automatic ones over its WeaponDef row, which also names its sounds, its case
// (Spawn9x19Shell) and its settle delays; here are its poses and its five step
// lists, one line per step. HandB works the bolt and carries the magazine in
// every list; the bolt does not stay open after the last round.
#include "combat/step_lists.h"
#include "weapons/smg/smg_steps.h"

namespace {

using namespace combat;
using P = PoseId;
using R = SpriteRole;
using S = SoundSlot;  // the row's PlayMP5Bolt (0 back, 1 released) and PlayMP5Magazine (0 hand, 1 out, 2 in)

constexpr PoseSet Poses() {
    PoseSet p;
    p[P::Ready] = {0.04f, -0.18f, 0, {-0.14f, -0.3f}, {0.44f, -0.18f}};
    p[P::Charging] = {0.12f, -0.22f, 10, {-0.08f, -0.3f}, {0.62f, -0.18f}};
    p[P::Reload] = {0.08f, -0.04f, -30, {-0.03f, -0.22f}, {0.28f, -0.05f}};
    p[P::Fetch] = {0.08f, -0.24f, -5, {-0.09f, -0.37f}, {0, 0, false, 0}};
    p[P::Slung] = {-0.32f, 0, 270, {-0.5f, -0.4f}, {0.44f, -0.18f}};
    return p;
}
constexpr PoseSet kMP5Poses = Poses();

// HandB's points on the way: on the pulled bolt, back from it, pulling the old
// magazine, bringing the new one, at the well, after the magazine is in.
constexpr float kOnBolt[] = {0.4f, -0.12f}, kOffBolt[] = {0.51f, -0.3f}, kPulling[] = {0.46f, -0.22f},
                kBringing[] = {0.44f, -0.5f}, kAtWell[] = {0.62f, -0.34f}, kSeated[] = {0.48f, -0.17f};

constexpr Act HandB(const float (&at)[2]) { return HandTo(Hand::B, at[0], at[1]); }

// clang-format off
constexpr Act kMP5Ready[] = {
    Wait(0.1f),                                                                 // 1
    Pose(P::Charging), Wait(0.1f),                                              // 2
    Sound(S::BoltBack), Wait(0.1f),                                             // 3
    HandB(kOnBolt), Sprite(R::BoltBack), Wait(0.1f),                            // 4
    Sound(S::BoltForward), Wait(0.1f),                                          // 5
    Sprite(R::Normal), Wait(0.1f),                                              // 6
    Hide(Hand::B), HandB(kOffBolt), Wait(0.1f),                                 // 7
    Show(Hand::B), Wait(0.1f),                                                  // 8
    Pose(P::Ready), Wait(0.2f),                                                 // 9
    FinishReady(),                                                              // 10
};

constexpr Act kMP5AutoRecharge[] = {
    WaitHalfTime(),                                                             // 1
    Sprite(R::BoltBack), Casing(), WaitHalfTime(),                              // 2
    Sprite(R::Normal),                                                          // 3
};

// The case thrown is the jammed one: the rounds stay as they are.
constexpr Act kMP5FixMalfunction[] = {
    Wait(1.0f),                                                                 // 1
    Pose(P::Charging), Wait(0.3f),                                              // 2
    Sound(S::BoltBack), Wait(0.1f),                                             // 3
    HandB(kOnBolt), Sprite(R::BoltBack), ClearJam(), Casing(), Wait(0.1f),      // 4
    Sound(S::BoltForward), Wait(0.1f),                                          // 5
    Sprite(R::Normal), Wait(0.1f),                                              // 6
    Hide(Hand::B), HandB(kOffBolt), Wait(0.1f),                                 // 7
    Show(Hand::B), Wait(0.1f),                                                  // 8
    Pose(P::Ready), Wait(0.1f),                                                 // 9
    Start(Slot::Reload, 0, 0.5f).When(RoundsZero()), Settle(),                  // 10
};

// Type 0 empty, 1 tactical (the chambered round stays): 30 or 31 rounds.
constexpr Act kMP5Reload[] = {
    WaitDelayTime(),                                                            // 1
    Pose(P::Reload), Sound(S::MagazineHand), Wait(0.1f),                        // 2
    Sound(S::MagazineOut), HandB(kPulling), Sprite(R::MagazineOut), MagazineOut(), Wait(0.3f),  // 3
    Pose(P::Fetch), Wait(0.8f),                                                 // 4
    Pose(P::Reload, kPoseWeapon | kPoseHandA), Show(Hand::B), HandB(kBringing), Wait(0.2f),  // 5
    Sound(S::MagazineIn), HandB(kAtWell), Wait(0.15f),                          // 6
    HandB(kSeated), Sprite(R::Normal), MagazineIn(), Wait(0.4f),                // 7
    Start(Slot::Recharge).When(TypeIs(0)),                                      // 8, Type 0
    Pose(P::Ready), Hide(Hand::B), Wait(0.1f),                                  // 8, Type 1
    Show(Hand::B), Wait(0.1f),                                                  // 9
    Settle(),                                                                   // 10
};

// No leading wait: the first pose comes in the frame the empty reload ends.
constexpr Act kMP5Recharge[] = {
    Pose(P::Charging), Wait(0.1f),                                              // 1
    Sound(S::BoltBack), Wait(0.1f),                                             // 2
    HandB(kOnBolt), Sprite(R::BoltBack), Wait(0.1f),                            // 3
    Sound(S::BoltForward), Wait(0.1f),                                          // 4
    Sprite(R::Normal), Wait(0.1f),                                              // 5
    Hide(Hand::B), HandB(kOffBolt), Wait(0.1f),                                 // 6
    Show(Hand::B), Wait(0.1f),                                                  // 7
    Pose(P::Ready), Wait(0.1f),                                                 // 8
    Settle(),                                                                   // 9
};
// clang-format on

}  // namespace

combat::KindSteps smg::MP5Steps() {
    return {.lists = {.ready = kMP5Ready, .autoRecharge = kMP5AutoRecharge, .reload = kMP5Reload,
                      .recharge = kMP5Recharge, .fixMalfunction = kMP5FixMalfunction},
            .poses = &kMP5Poses};
}
