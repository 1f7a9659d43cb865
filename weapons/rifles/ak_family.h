#pragma once
// The shape of the AK family's step lists (AKM, AKMGL, AK12, AK12GL, AK105), written
// once and filled with each rifle's points. The racking hand is the sequence's
// HandChoice in Ready and Recharge (0 HandA, 1 HandB, any other value moves
// neither hand); HandA always clears a jam, HandB carries the magazine. Sounds,
// pictures, the case and the settle delays are the rifle's row; a launcher twin's
// pictures and HandB points come from its own row and poses. The ASVAL racks
// and clears its jams in the same shape, with HandA only.
#include <array>

#include "combat/step_blocks.h"
#include "combat/shared_lists.h"
#include "combat/step_lists.h"

namespace ak_family {

using namespace combat;

// HandA's and HandB's points as they work the charging handle.
struct RackPoints {
    Spot handleA{}, handleB{};      // on the handle
    Spot pulledA{}, pulledB{};      // the handle pulled back
    Spot releasedA{}, releasedB{};  // after letting it go
};

// HandB's points in a magazine change that are not a pose's.
struct MagazinePoints {
    Spot hand;  // on the old magazine
    Spot out;   // drawing it out
    Spot away;  // putting it away
    Spot seated;  // the new magazine pressed home
};

// Which hand racks: by the HandChoice, or HandA whatever it is.
struct RackingHand {
    Cond byA, byB;
};
inline constexpr RackingHand kByHandChoice{HandIs(0), HandIs(1)};
inline constexpr RackingHand kHandAOnly{{}, !Cond{}};

// The launcher twins' poses, given with their launcher reloads.
extern const PoseSet kAKMGLPoses;
extern const PoseSet kAK12GLPoses;

// The twin differs only in HandB's ready, charging and reload points.
struct TwinHandB {
    HandPlace ready, charging, reload;
};

constexpr PoseSet TwinPoses(PoseSet set, TwinHandB b) {
    auto at = [&set](PoseId id) -> WeaponPose& { return set.poses[static_cast<int>(id)]; };
    at(PoseId::Ready).handB = b.ready;
    at(PoseId::Slung).handB = b.ready;
    at(PoseId::Charging).handB = b.charging;
    at(PoseId::Reload).handB = b.reload;
    return set;
}

// clang-format off

// From the charging pose to the ready pose: Ready's rows 2-10, Recharge's 1-9.
constexpr auto Racking(const RackPoints& p, const RackingHand& h, float pullWait) {
    return Rows(
        Pose(PoseId::Charging), Wait(0.1f),                                                           // 2
        HandTo(Hand::A, p.handleA).When(h.byA), HandTo(Hand::B, p.handleB).When(h.byB), Wait(0.2f),    // 3
        Sound(SoundSlot::BoltBack), Wait(0.1f),                                                       // 4
        HandTo(Hand::A, p.pulledA).When(h.byA), HandTo(Hand::B, p.pulledB).When(h.byB),
            Sprite(SpriteRole::BoltBack), Wait(pullWait),                                             // 5
        Sound(SoundSlot::BoltForward), Wait(0.1f),                                                    // 6
        HandTo(Hand::A, p.releasedA).When(h.byA), HandTo(Hand::B, p.releasedB).When(h.byB),
            Sprite(SpriteRole::Normal), Wait(0.3f),                                                   // 7
        Pose(PoseId::Charging, kPoseHandA).When(h.byA), Hide(Hand::A).When(h.byA),
            Pose(PoseId::Charging, kPoseHandB).When(h.byB), Hide(Hand::B).When(h.byB), Wait(0.1f),    // 8
        Show(Hand::A), Show(Hand::B), Wait(0.1f),                                                     // 9
        Pose(PoseId::Ready), Wait(0.1f));                                                             // 10
}

constexpr auto ShapeReady(const RackPoints& p, const RackingHand& h = kByHandChoice, float pullWait = 0.2f) {
    return Join(Rows(Wait(0.1f)), Racking(p, h, pullWait), Rows(FinishReady()));
}

// The charging after an empty reload: the racking without Ready's bare first wait.
constexpr auto ShapeRecharge(const RackPoints& p, const RackingHand& h = kByHandChoice, float pullWait = 0.2f) {
    return Join(Racking(p, h, pullWait), Rows(Settle()));
}

// HandA racks; the case thrown is the jammed one, so the rounds stay as they are.
// With none left the empty reload follows under the same lock.
constexpr auto ShapeFixMalfunction(const RackPoints& p) {
    return std::to_array<Act>({
        Wait(1.0f),                                                                                   // 1
        Pose(PoseId::Charging), Wait(0.1f),                                                           // 2
        HandTo(Hand::A, p.handleA), Wait(0.4f),                                                       // 3
        Sound(SoundSlot::BoltBack), Wait(0.1f),                                                       // 4
        HandTo(Hand::A, p.pulledA), Sprite(SpriteRole::BoltBack), ClearJam(), Casing(), Wait(0.3f),   // 5
        Sound(SoundSlot::BoltForward), Wait(0.1f),                                                    // 6
        HandTo(Hand::A, p.releasedA), Sprite(SpriteRole::Normal), Wait(0.3f),                         // 7
        Pose(PoseId::Charging, kPoseHandA), Hide(Hand::A), Wait(0.1f),                                // 8
        Show(Hand::A), Wait(0.1f),                                                                    // 9
        Pose(PoseId::Ready), Wait(0.1f),                                                              // 10
        Start(Slot::Reload, 0, 0.5f).When(RoundsZero()), Settle(),                                    // 11
    });
}

// Type 1 keeps the chambered round (31), Type 0 loads 30 and hands over to the
// charging with a fresh HandChoice.
constexpr auto ShapeReload(const MagazinePoints& p) {
    return std::to_array<Act>({
        WaitDelayTime(),                                                                              // 1
        Pose(PoseId::Reload), Wait(0.1f),                                                             // 2
        Sound(SoundSlot::MagazineHand), HandTo(Hand::B, p.hand), Wait(0.1f),                          // 3
        Sound(SoundSlot::MagazineOut), HandTo(Hand::B, p.out), Sprite(SpriteRole::MagazineOut),
            MagazineOut(), Wait(0.1f),                                                                // 4
        HandTo(Hand::B, p.away), Wait(0.3f),                                                          // 5
        Pose(PoseId::Fetch), Wait(0.8f),                                                              // 6
        Pose(PoseId::Reload, kPoseWeapon | kPoseHandA), Pose(PoseId::Fetch, kPoseHandB), Show(Hand::B),
            Wait(0.1f),                                                                               // 7
        Sound(SoundSlot::MagazineIn), Wait(0.1f),                                                     // 8
        HandTo(Hand::B, p.seated), Sprite(SpriteRole::Normal), MagazineIn(), Wait(0.4f),              // 9
        Pose(PoseId::Reload, kPoseHandB), Hide(Hand::B), Wait(0.1f),                                  // 10
        Show(Hand::B), Wait(0.1f),                                                                    // 11
        Start(Slot::Recharge).WithHandChoice().When(TypeIs(0)),                                       // 12, Type 0
        Pose(PoseId::Ready), Wait(0.1f),                                                              // 12, Type 1
        Settle(),                                                                                     // 13
    });
}
// clang-format on

// The lists of one rifle; its action cycle is the shared one.
template <class Ready, class Recharge, class Fix, class Reload>
struct RifleLists {
    Ready ready;
    Recharge recharge;
    Fix fix;
    Reload reload;

    constexpr StepLists Lists() const {
        return {.ready = ready, .autoRecharge = kSharedActionCycle, .reload = reload, .recharge = recharge,
                .fixMalfunction = fix};
    }
};

constexpr auto AkLists(const RackPoints& rack, const MagazinePoints& magazine) {
    return RifleLists{ShapeReady(rack), ShapeRecharge(rack), ShapeFixMalfunction(rack), ShapeReload(magazine)};
}

}  // namespace ak_family
