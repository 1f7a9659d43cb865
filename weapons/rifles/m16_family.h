#pragma once
// What the M16 family shares: its poses builder, one action cycle, and the lists
// the M16, M16PSA, M4 (with the M4GL), MK18 and MK16 (with the MK16GL) write once as
// shapes and fill with their own points. A twin rifle's points come in pairs: the
// rifle's own for its own kind, the twin's for any other kind that plays the list.
#include <array>

#include "combat/step_blocks.h"
#include "combat/step_lists.h"

namespace m16_family {

using namespace combat;

// A point of the rifle and the point of its launcher twin.
struct Pair {
    Spot own, twin;
};
constexpr Pair Same(Spot s) { return {s, s}; }

// How a list tells its kinds apart: `own` picks the first point of each pair;
// `launcher` is the one kind that announces its launcher's breech while readying.
struct Twin {
    Cond own;
    Cond launcher;
};
inline constexpr Cond kNever = !Cond{};

constexpr Act MoveA(Spot s) { return HandTo(Hand::A, s); }
constexpr Act MoveB(Spot s) { return HandTo(Hand::B, s); }

// The launcher twins' poses, given with their launcher reloads.
extern const PoseSet kM4GLPoses;
extern const PoseSet kMK16GLPoses;

// A launcher twin's poses: the rifle's, with HandB where the launcher puts it.
constexpr PoseSet TwinPoses(PoseSet set, Spot readyB, Spot chargingB, Spot reloadB) {
    auto b = [&set](PoseId id) -> HandPlace& { return set.poses[static_cast<int>(id)].handB; };
    b(PoseId::Ready) = {readyB.x, readyB.z};
    b(PoseId::Slung) = {readyB.x, readyB.z};
    b(PoseId::Charging) = {chargingB.x, chargingB.z};
    b(PoseId::Reload) = {reloadB.x, reloadB.z};
    return set;
}

using P = PoseId;
using R = SpriteRole;
using S = SoundSlot;  // the row's bolt (0 pulled, 1 released) and magazine (0 hand, 1 out, 2 in) sounds

// clang-format off
// The bolt stays back after the last round until the magazine change.
constexpr Act kAutoRecharge[] = {
    WaitHalfTime(),                                                              // 0
    Sprite(R::BoltBack), Casing(), WaitHalfTime(),                               // 1
    Sprite(R::Normal).When(RoundsLeft()),                                        // 2
};

// The charging handle worked by HandB, which is hidden on its way to it and back.
struct RackPoints {
    Spot reach;     // HandB at the handle
    Spot pulled;    // the handle pulled back
    Spot released;  // the handle let go
    Pair back;      // HandB back at the charging pose's point
};

constexpr auto RackReady(const RackPoints& p, Twin t) {
    return std::to_array<Act>({
        Sound(S::LauncherClose).When(t.launcher), Wait(0.1f),                    // 0
        Pose(P::Charging), Wait(0.1f),                                           // 1
        Hide(Hand::B), MoveB(p.reach), Wait(0.1f),                               // 2
        Show(Hand::B), Wait(0.1f),                                               // 3
        Sound(S::BoltBack), Wait(0.1f),                                          // 4
        MoveB(p.pulled), Sprite(R::HandleBack), Wait(0.15f),                     // 5
        Sound(S::BoltForward), Wait(0.1f),                                       // 6
        MoveB(p.released), Sprite(R::Normal), Wait(0.2f),                        // 7
        Hide(Hand::B), MoveB(p.back.own).When(t.own), MoveB(p.back.twin).When(!t.own), Wait(0.1f),  // 8
        Show(Hand::B), Wait(0.15f),                                              // 9
        Pose(P::Ready), Wait(0.1f),                                              // 10
        FinishReady(),                                                           // 11
    });
}

// Type 1 keeps the chambered round (31 rounds); Type 0 locks the bolt back and
// hands over to the charging with a fresh HandChoice.
struct MagazinePoints {
    Spot hand;      // HandB on the magazine
    Spot out;       // HandB with the old magazine
    float fetch;    // seconds the fetch pose holds
    Spot bring;     // HandB shown again with the new magazine
    Spot seat;      // the magazine in
    Pair back;      // HandB back at the reload pose's point
};

constexpr auto MagazineReload(const MagazinePoints& p, Twin t) {
    return std::to_array<Act>({
        WaitDelayTime(),                                                         // 0
        Pose(P::Reload), Wait(0.1f),                                             // 1
        MoveB(p.hand), Sound(S::MagazineHand), Wait(0.1f),                       // 2
        Sound(S::MagazineOut), Wait(0.1f),                                       // 3
        MoveB(p.out), Sprite(R::MagazineOut).When(TypeIs(1)),
            Sprite(R::MagazineOutBoltBack).When(TypeIsNot(1)), MagazineOut(), Wait(0.3f),  // 4
        Pose(P::Fetch), Wait(p.fetch),                                           // 5
        Pose(P::Reload, kPoseWeapon | kPoseHandA), Wait(0.1f),                   // 6
        MoveB(p.bring), Show(Hand::B), Sound(S::MagazineIn), Wait(0.1f),         // 7
        MoveB(p.seat), Sprite(R::Normal).When(TypeIs(1)),
            Sprite(R::BoltBack).When(TypeIsNot(1)), MagazineIn(), Wait(0.3f),    // 8
        Start(Slot::Recharge).WithHandChoice().When(TypeIs(0)),                  // 9, Type 0
        Hide(Hand::B), MoveB(p.back.own).When(t.own), MoveB(p.back.twin).When(!t.own), Wait(0.1f),  // 9, Type 1
        Show(Hand::B), Wait(0.15f),                                              // 10
        Pose(P::Ready), Wait(0.1f),                                              // 11
        Settle(),                                                                // 12
    });
}

// The bolt released after an empty reload. The HandChoice only says where HandB
// comes from: `onHandle` already on the handle, else from further off.
struct ChargePoints {
    Spot weapon;
    float angle;
    Spot grip;      // HandA
    Spot away;      // HandB coming in
    Spot handle;    // HandB on the handle
    const char* bolt;  // the bolt service; variant 2 is the release after a reload
    Pair back;      // HandB hidden on its way back
};

constexpr auto ChargeRecharge(const ChargePoints& p, Twin t, Cond onHandle) {
    return std::to_array<Act>({
        Weapon(p.weapon.x, p.weapon.z, p.angle), MoveA(p.grip),
            MoveB(p.away).When(!onHandle), MoveB(p.handle).When(onHandle), Wait(0.1f),  // 0
        MoveB(p.handle), Sprite(R::Normal), Sound(p.bolt, 2), Wait(0.2f),        // 1
        Hide(Hand::B), MoveB(p.back.own).When(t.own), MoveB(p.back.twin).When(!t.own), Wait(0.1f),  // 2
        Show(Hand::B), Wait(0.15f),                                              // 3
        Pose(P::Ready), Wait(0.1f),                                              // 4
        Settle(),                                                                // 5
    });
}

// The M16 and M16PSA jam clearing: HandB pulls the handle; on an empty rifle the
// handle stays back and HandA locks the bolt before the empty reload. The M16's
// HandB goes to `tailB` on that path, the M16PSA's stays where the pose put it.
struct LockBackPoints {
    bool movesHandB;
    Spot tailB;
    Spot reach;    // HandA at the bolt
    Spot locked;   // HandA with the bolt locked back
    Spot grip;     // HandA back on the grip
};

constexpr auto RackFix(const RackPoints& p, const LockBackPoints& l) {
    constexpr int kEmpty = 1, kLockBack = 2;
    return std::to_array<Act>({
        Wait(1.0f),                                                              // 0
        Pose(P::Charging), Wait(0.1f),                                           // 1
        Hide(Hand::B), MoveB(p.reach), Wait(0.1f),                               // 2
        Show(Hand::B), Wait(0.4f),                                               // 3
        Sound(S::BoltBack), Wait(0.1f),                                          // 4
        MoveB(p.pulled), Sprite(R::HandleBack), ClearJam(), Casing(), Wait(0.15f),  // 5
        Sound(S::BoltForward).When(RoundsLeft()), Wait(0.1f),                    // 6
        MoveB(p.released), Sprite(R::Normal).When(RoundsLeft()), Wait(0.2f),     // 7
        Hide(Hand::B), MoveB(p.back.own), Wait(0.1f),                            // 8
        Show(Hand::B), Wait(0.15f),                                              // 9
        Pose(P::Ready), Wait(0.1f),                                              // 10
        Jump(kEmpty).When(RoundsZero()), Settle(), End(),                        // 11, rounds left
        Label(kEmpty), Wait(0.4f),                                               // 11, empty
        Pose(P::Charging), Wait(0.1f),                                           // 12
        Jump(kLockBack).When(l.movesHandB ? kNever : Cond{}),
        Hide(Hand::B), MoveB(l.tailB), Wait(0.1f),                               // 13, M16
        Show(Hand::B), Wait(0.1f),                                               // 14, M16
        Label(kLockBack),
        Hide(Hand::A), MoveA(l.reach), Wait(0.1f),                               // 15 (M16PSA 13)
        Show(Hand::A), Wait(0.2f),                                               // 16
        MoveA(l.locked), Sprite(R::BoltBack), Wait(0.2f),                        // 17
        Hide(Hand::A), MoveA(l.grip), Wait(0.1f),                                // 18
        Show(Hand::A), Start(Slot::Reload, 0, 0.2f),                             // 19
    });
}
// clang-format on

}  // namespace m16_family
