#pragma once
// What the bolt-action rifles share: their named poses, the fixed settle delay,
// and the M24's step lists as one shape that the M24 and the M24PSA fill with
// their own points. HandA works the bolt in every list, HandB carries the magazine.
#include <array>

#include "combat/step_lists.h"

namespace bolt_action {

using namespace combat;

inline constexpr float kBoltSettle = 0.9f;
// The pose in which the bolt is pushed home after a reload with the bolt open.
inline constexpr PoseId kBoltClosing = PoseId::Extra1;

struct Spot {
    float x, z;
};

constexpr Act MoveA(Spot s) { return HandTo(Hand::A, s.x, s.z); }
constexpr Act MoveB(Spot s) { return HandTo(Hand::B, s.x, s.z); }

// A rifle's poses and the one that closes the bolt.
constexpr PoseSet BoltPoses(WeaponPose ready, WeaponPose charging, WeaponPose reload, WeaponPose fetch,
                            WeaponPose closing, WeaponPose slung) {
    PoseSet set = RiflePoses(ready, charging, reload, fetch, slung);
    set.poses[static_cast<int>(kBoltClosing)] = closing;
    return set;
}

// The points of an M24-shaped rifle that are not a pose's.
struct M24Points {
    Spot handle;       // HandA on the bolt handle
    Spot lifted;       // the handle lifted
    Spot drawn;        // the bolt drawn back
    Spot grip;         // HandA back on the grip (the charging pose's)
    Spot magazine;     // HandB on the magazine
    Spot magazineOut;  // HandB with the old magazine
    Spot magazineIn;   // HandB pressing the new one home
    Spot handBack;     // HandB back at the reload pose's point
    Spot closeLift;    // closing the open bolt: the handle up,
    Spot closeDown;    // down,
    Spot closeGrip;    // and HandA back on the grip
};

inline constexpr const char* kM24Bolt = "PlayM24Bolt";  // 0 hand on, 1 lifted, 2 forward, 3 down
inline constexpr const char* kM24Magazine = "PlayM24Magazine";  // 0 out, 1 in

// clang-format off
constexpr auto M24ShapeReady(const M24Points& p) {
    return std::to_array<Act>({
        Wait(0.1f),                                                                 // 0
        Pose(PoseId::Charging), Sound(kM24Bolt, 0), Wait(0.05f),                    // 1
        MoveA(p.handle), Wait(0.05f),                                               // 2
        MoveA(p.lifted), Sprite(SpriteRole::HandleUp), Sound(kM24Bolt, 1), Wait(0.1f),  // 3
        MoveA(p.drawn), Sprite(SpriteRole::BoltBack), Wait(0.15f),                  // 4
        Sound(kM24Bolt, 2), Wait(0.1f),                                             // 5
        MoveA(p.lifted), Sprite(SpriteRole::HandleUp), Wait(0.05f),                 // 6
        Sound(kM24Bolt, 3), Wait(0.1f),                                             // 7
        MoveA(p.handle), Sprite(SpriteRole::Normal), Wait(0.1f),                    // 8
        MoveA(p.grip), Wait(0.1f),                                                  // 9
        Pose(PoseId::Ready), Wait(0.1f),                                            // 10
        FinishReady(kBoltSettle, kBoltSettle),                                      // 11
    });
}

// TheType 1 opens the bolt for a reload and leaves it open; any other works it.
constexpr auto M24ShapeRecharge(const M24Points& p) {
    constexpr int kOpenBolt = 1;
    return std::to_array<Act>({
        SetBusy(), WaitDelayTime(),                                                 // 0
        Pose(PoseId::Charging), Sound(kM24Bolt, 0), Wait(0.05f),                    // 1
        MoveA(p.handle), Wait(0.05f),                                               // 2
        MoveA(p.lifted), Sprite(SpriteRole::HandleUp), Sound(kM24Bolt, 1), Wait(0.1f),  // 3
        MoveA(p.drawn), Sprite(SpriteRole::BoltBack), Casing(), Wait(0.15f),        // 4
        Jump(kOpenBolt).When(TypeIs(1)),
        Sound(kM24Bolt, 2), Wait(0.1f),                                             // 5, TheType 0
        MoveA(p.lifted), Sprite(SpriteRole::HandleUp), Wait(0.05f),                 // 6
        Sound(kM24Bolt, 3), Wait(0.1f),                                             // 7
        MoveA(p.handle), Sprite(SpriteRole::Normal), Wait(0.1f),                    // 8
        MoveA(p.grip), Wait(0.1f),                                                  // 9
        Pose(PoseId::Ready), Wait(0.1f),                                            // 10
        Settle(kBoltSettle, kBoltSettle), End(),                                    // 11
        Label(kOpenBolt),
        Wait(0.05f),                                                                // 5, TheType 1
        Hide(Hand::A), MoveA(p.grip), Wait(0.1f),                                   // 6
        Show(Hand::A), Wait(0.1f),                                                  // 7
        Start(Slot::Reload, 0, 0.1f, true),                                         // 8
    });
}

// Type 1 keeps the chambered round; Type 0 on an open bolt closes it at the end,
// on a closed one hands over to the bolt cycle that throws the spent case.
constexpr auto M24ShapeReload(const M24Points& p) {
    constexpr int kCloseBolt = 1;
    constexpr Cond open = TypeIs(0) && BoltOpen();
    return std::to_array<Act>({
        SetBusy(), WaitDelayTime(),                                                 // 0
        Pose(PoseId::Reload), Wait(0.1f),                                           // 1
        MoveB(p.magazine), Sound(kM24Magazine, 0), Wait(0.2f),                      // 2
        MoveB(p.magazineOut), MagazineOut(), Sprite(SpriteRole::MagazineOutBoltBack).When(open),
            Sprite(SpriteRole::MagazineOut).When(!open), Wait(0.4f),                // 3
        Pose(PoseId::Fetch), Wait(1.0f),                                            // 4
        Pose(PoseId::Reload, kPoseWeapon | kPoseHandA), Wait(0.1f),                 // 5
        Show(Hand::B), Sound(kM24Magazine, 1), Wait(0.2f),                          // 6
        MoveB(p.magazineIn), MagazineIn(), Sprite(SpriteRole::BoltBack).When(open),
            Sprite(SpriteRole::Normal).When(!open), Wait(0.4f),                     // 7
        Hide(Hand::B), MoveB(p.handBack), Wait(0.1f),                               // 8
        Show(Hand::B), Wait(0.1f),                                                  // 9
        Jump(kCloseBolt).When(open),
        Start(Slot::Recharge, 0, 0.1f).When(TypeIs(0)),                             // 10, Type 0, bolt closed
        Pose(PoseId::Ready), Wait(0.1f),                                            // 10, Type 1
        Settle(kBoltSettle, kBoltSettle), End(),                                    // 11
        Label(kCloseBolt),
        Pose(kBoltClosing), Sound(kM24Bolt, 2), Wait(0.1f),                         // 10, Type 0, bolt open
        MoveA(p.closeLift), Sprite(SpriteRole::HandleUp), Sound(kM24Bolt, 3), Wait(0.1f),  // 11
        MoveA(p.closeDown), Sprite(SpriteRole::Normal), Wait(0.15f),                // 12
        MoveA(p.closeGrip), Wait(0.2f),                                             // 13
        Pose(PoseId::Ready), Wait(0.1f),                                            // 14
        Settle(kBoltSettle, kBoltSettle),                                           // 15
    });
}
// clang-format on

}  // namespace bolt_action
