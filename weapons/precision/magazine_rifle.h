#pragma once
// What the battle rifles and the semi-automatic rifles share: a charging handle
// worked once (the core of every Ready and jam clearing), the magazine change in
// its two forms, and the two ways of closing the bolt after an empty reload.
// Each is written once as a constexpr function of a rifle's points and waits;
// the row comments number the rows of a Ready, Reload or Recharge.
#include "combat/step_blocks.h"
#include "combat/shared_lists.h"
#include "combat/step_lists.h"

namespace magazine_rifle {

using namespace combat;

// The poses a rifle may name besides the shared ones.
inline constexpr PoseId kRechargePose = PoseId::Extra1;  // charging for the bolt release after an empty reload
inline constexpr PoseId kClearingPose = PoseId::Extra2;  // charging for a jam clearing, where it is not Ready's
inline constexpr PoseId kInsertPose = PoseId::Extra3;    // the new magazine going in, where it is not Reload's

// A pose set from the ready and knife stances and the further poses a rifle
// names; the knife stance keeps HandB at its ready point (its picture is off).
struct NamedPose {
    PoseId id;
    WeaponPose pose;
};
template <std::size_t N>
constexpr PoseSet RiflePoses(WeaponPose ready, WeaponPose slung, const NamedPose (&more)[N]) {
    PoseSet set{};
    set.poses[static_cast<int>(PoseId::Ready)] = ready;
    set.poses[static_cast<int>(PoseId::Slung)] = slung;
    set.poses[static_cast<int>(PoseId::Slung)].handB = ready.handB;
    for (const NamedPose& p : more) set.poses[static_cast<int>(p.id)] = p.pose;
    return set;
}

// --- the charging handle

// From the charging pose the bolt hand goes to the handle, pulls it back, lets
// it go, is hidden, put back to its charging point and shown again.
struct Rack {
    PoseId pose;
    Hand hand;
    SpriteRole pulledPicture;  // shown while the handle is back
    Spot handle, pulled, letGo, rest;
};
// The waits of rows 1 to 9.
struct RackWaits {
    float w[9];
};

// An empty rifle that holds its bolt open keeps it back after a jam clearing.
inline constexpr Cond kBoltCloses = !(HoldsOpen() && RoundsZero());

// clang-format off
constexpr auto Grab(const Rack& k, const RackWaits& t) {
    return Rows(
        Pose(k.pose), Wait(t.w[0]),                                              // 1
        HandTo(k.hand, k.handle), Wait(t.w[1]),                                  // 2
        Sound(SoundSlot::BoltBack), Wait(t.w[2]));                               // 3
}

constexpr auto Pull(const Rack& k, const RackWaits& t) {
    return Rows(HandTo(k.hand, k.pulled), Sprite(k.pulledPicture), Wait(t.w[3]));  // 4
}

// The pull that frees a jam throws the stuck case; the rounds stay as they are.
constexpr auto PullFreeing(const Rack& k, const RackWaits& t) {
    return Rows(HandTo(k.hand, k.pulled), Sprite(k.pulledPicture), ClearJam(), Casing(), Wait(t.w[3]));  // 4
}

constexpr auto Release(const Rack& k, const RackWaits& t, Cond closes) {
    return Rows(
        Sound(SoundSlot::BoltForward).When(closes), Wait(t.w[4]),               // 5
        HandTo(k.hand, k.letGo), Sprite(SpriteRole::Normal).When(closes), Wait(t.w[5]),  // 6
        Hide(k.hand), HandTo(k.hand, k.rest), Wait(t.w[6]),                      // 7
        Show(k.hand), Wait(t.w[7]),                                              // 8
        Pose(PoseId::Ready), Wait(t.w[8]));                                      // 9
}

constexpr auto RackReady(const Rack& k, const RackWaits& t) {
    return Join(Rows(Wait(0.1f)), Grab(k, t), Pull(k, t), Release(k, t, {}), Rows(FinishReady()));  // 0-10
}

// The full cycle as a list of its own (the VSS's charging after an empty reload).
constexpr auto RackRecharge(const Rack& k, const RackWaits& t) {
    return Join(Grab(k, t), Pull(k, t), Release(k, t, {}), Rows(Settle()));
}

// Rows 0 to 9 of a jam clearing; the rifle's own ending follows.
constexpr auto RackClearing(const Rack& k, const RackWaits& t) {
    return Join(Rows(Wait(1.0f)), Grab(k, t), PullFreeing(k, t), Release(k, t, kBoltCloses));
}

// With no round left the clearing hands over to the empty reload.
constexpr auto RackFix(const Rack& k, const RackWaits& t) {
    return Join(RackClearing(k, t), Rows(Start(Slot::Reload, 0, 0.5f).When(RoundsZero()), Settle()));  // 10
}

// --- the magazine change

// HandB's points: on the magazine, out with it, the new one in, and back to its
// reload point once more before the end. `insertPose` moves the weapon and HandA
// as the new magazine comes.
struct MagazineChange {
    Spot magazine, out, in, back;
    PoseId insertPose;
    float w[11];  // the waits of rows 1 to 11
};

// The empty reload of a rifle that holds its bolt open keeps the bolt back.
inline constexpr Cond kBoltStaysBack = TypeIsNot(1) && HoldsOpen();

// Rows 0 to 8: both reloads, apart from the pictures and the rounds.
constexpr auto SwapMagazine(const MagazineChange& k) {
    return Rows(
        WaitDelayTime(),                                                         // 0
        Pose(PoseId::Reload), Wait(k.w[0]),                                      // 1
        HandTo(Hand::B, k.magazine), Sound(SoundSlot::MagazineHand), Wait(k.w[1]),  // 2
        Sound(SoundSlot::MagazineOut), Wait(k.w[2]),                             // 3
        HandTo(Hand::B, k.out), MagazineOut(), Sprite(SpriteRole::MagazineOutBoltBack).When(kBoltStaysBack),
            Sprite(SpriteRole::MagazineOut).When(!kBoltStaysBack), Wait(k.w[3]),  // 4
        Pose(PoseId::Fetch), Wait(k.w[4]),                                       // 5
        Pose(k.insertPose, kPoseWeapon | kPoseHandA), Wait(k.w[5]),              // 6
        Show(Hand::B), Sound(SoundSlot::MagazineIn), Wait(k.w[6]),               // 7
        HandTo(Hand::B, k.in), MagazineIn(), Sprite(SpriteRole::BoltBack).When(kBoltStaysBack),
            Sprite(SpriteRole::Normal).When(!kBoltStaysBack), Wait(k.w[7]));     // 8
}

// The empty reload hands over as soon as the magazine is in, with a fresh
// HandChoice for the bolt release.
constexpr auto ReloadHandingOverAtOnce(const MagazineChange& k) {
    return Join(SwapMagazine(k), Rows(
        Start(Slot::Recharge).WithHandChoice().When(TypeIs(0)),                  // 9, Type 0
        Hide(Hand::B), HandTo(Hand::B, k.back), Wait(k.w[8]),                    // 9, Type 1
        Show(Hand::B), Wait(k.w[9]),                                             // 10
        Pose(PoseId::Ready), Wait(k.w[10]),                                      // 11
        Settle()));                                                              // 12
}

// The empty reload hands over after HandB is back at its reload point.
constexpr auto ReloadHandingOverLast(const MagazineChange& k) {
    return Join(SwapMagazine(k), Rows(
        Hide(Hand::B), HandTo(Hand::B, k.back), Wait(k.w[8]),                    // 9
        Show(Hand::B), Wait(k.w[9]),                                             // 10
        Start(Slot::Recharge).When(TypeIs(0)),                                   // 11, Type 0
        Pose(PoseId::Ready), Wait(k.w[10]),                                      // 11, Type 1
        Settle()));                                                              // 12
}

// --- closing the bolt after an empty reload

// HandA takes the handle and lets the held-open bolt go.
struct BoltRelease {
    Spot handle, rest;  // rest: HandA's point in the recharge pose
    float w[7];         // the waits of rows 0 to 6
};

constexpr auto ReleaseHeldBolt(const BoltRelease& k) {
    return Rows(
        Pose(kRechargePose), Wait(k.w[0]),                                       // 0
        HandTo(Hand::A, k.handle), Wait(k.w[1]),                                 // 1
        Sound(SoundSlot::BoltForward), Wait(k.w[2]),                             // 2
        Sprite(SpriteRole::Normal), Wait(k.w[3]),                                // 3
        Hide(Hand::A), HandTo(Hand::A, k.rest), Wait(k.w[4]),                    // 4
        Show(Hand::A), Wait(k.w[5]),                                             // 5
        Pose(PoseId::Ready), Wait(k.w[6]),                                       // 6
        Settle());                                                               // 7
}

// HandB lets the bolt go from the release point, where the recharge pose puts
// it; with HandChoice 0 it starts at `start` and moves there first.
struct HandChoiceRelease {
    Spot start, release, away;
    Act sound;
    float w[5];  // the waits of rows 0 to 4
};

constexpr auto ReleaseByHandChoice(const HandChoiceRelease& k) {
    return Rows(
        Pose(kRechargePose), HandTo(Hand::B, k.start).When(HandIs(0)), Wait(k.w[0]),  // 0
        HandTo(Hand::B, k.release), Sprite(SpriteRole::Normal), k.sound, Wait(k.w[1]),  // 1
        Hide(Hand::B), HandTo(Hand::B, k.away), Wait(k.w[2]),                    // 2
        Show(Hand::B), Wait(k.w[3]),                                             // 3
        Pose(PoseId::Ready), Wait(k.w[4]),                                       // 4
        Settle());                                                               // 5
}
// clang-format on

}  // namespace magazine_rifle
