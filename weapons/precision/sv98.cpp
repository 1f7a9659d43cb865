// The SV98: a ten-round bolt-action rifle with rows of its own. The hand takes
// the handle one row after the charging pose, and lifting or lowering the handle
// makes no sound.
#include "weapons/precision/bolt_action.h"
#include "weapons/precision/precision_steps.h"

namespace bolt_action {
namespace {

using P = PoseId;
using R = SpriteRole;

// All three lists use this name. Sound 1 comes before the hand moves: in the Ready and Recharge it
// starts 0.1 s ahead of the push forward, while the bolt is still drawn back.
constexpr const char* kBolt = "PlaySV98Bolt";          // 0 the hand takes the handle, 1 the bolt closes
// Both sounds lead their action. Sound 0 starts with the reload pose, 0.1 + 0.2 = 0.3 s before
// MagazineOut(); sound 1 starts in row 5, again 0.3 s before MagazineIn() in row 7. Changing a
// wait between them shifts the sound against the picture.
constexpr const char* kMagazine = "PlaySV98Magazine";  // 0 out, 1 in

// clang-format off
//                                      W               angle  A                 B
constexpr PoseSet kSV98Poses = BoltPoses({0.29f, -0.28f,    0, {-0.34f, -0.32f}, {0.46f, -0.22f}},          // ready
                                         {0.33f, -0.21f,   -8, {-0.29f, -0.34f}, {0.55f, -0.11f}},          // charging
                                         {0.33f, 0.05f,   -20, {-0.25f, -0.21f}, {0.47f, 0.15f}},           // reload
                                         {0.31f, -0.25f,   -5, {-0.31f, -0.35f}, {0.34f, -0.49f, false}},   // fetch
                                         {0.33f, -0.41f,   10, {-0.5f, -0.08f},  {0.41f, -0.38f}},          // bolt closing
                                         {-0.18f, 0.39f,  270, {-0.5f, -0.4f},   {}});                      // slung

// A full bolt cycle without Casing(), so nothing is thrown. The way forward passes the same two
// points as the way back, in reverse, and row 8 puts HandA on its charging point before the ready
// pose takes over. The waits add up to 1.0 s before FinishReady.
constexpr Act kSV98Ready[] = {
    Wait(0.1f),                                                                     // 0
    Pose(P::Charging), Wait(0.1f),                                                  // 1
    HandTo(Hand::A, -0.28f, -0.22f), Sound(kBolt, 0), Wait(0.05f),                  // 2
    HandTo(Hand::A, -0.3f, -0.11f), Sprite(R::HandleUp), Wait(0.1f),                // 3
    HandTo(Hand::A, -0.56f, -0.15f), Sprite(R::BoltBack), Wait(0.15f),              // 4
    Sound(kBolt, 1), Wait(0.1f),                                                    // 5
    HandTo(Hand::A, -0.3f, -0.11f), Sprite(R::HandleUp), Wait(0.1f),                // 6
    HandTo(Hand::A, -0.28f, -0.22f), Sprite(R::Normal), Wait(0.1f),                 // 7
    HandTo(Hand::A, -0.29f, -0.34f), Wait(0.1f),                                    // 8
    Pose(P::Ready), Wait(0.1f),                                                     // 9
    FinishReady(kBoltSettle, kBoltSettle),                                          // 10
};

// Jump target inside the Recharge list. The Reload list uses the same number for its own label, so
// a number has to be distinct only within one list.
constexpr int kOpenBolt = 1;
// Opens the bolt and throws the case, then splits on the type. Casing() stands before the jump, so
// both branches throw exactly one case. Type 1 leaves the BoltBack picture up, returns HandA while
// hidden and starts the Reload with the bolt still back, after 0.65 s of waits; other types close
// the bolt and settle after 0.9 s. The End() before the label keeps the closing branch from
// running on into the Type 1 rows.
constexpr Act kSV98Recharge[] = {
    SetBusy(), WaitDelayTime(),                                                     // 0
    Pose(P::Charging), Wait(0.1f),                                                  // 1
    HandTo(Hand::A, -0.28f, -0.22f), Sound(kBolt, 0), Wait(0.05f),                  // 2
    HandTo(Hand::A, -0.3f, -0.11f), Sprite(R::HandleUp), Wait(0.1f),                // 3
    HandTo(Hand::A, -0.56f, -0.15f), Sprite(R::BoltBack), Casing(), Wait(0.15f),    // 4
    Jump(kOpenBolt).When(TypeIs(1)),
    Sound(kBolt, 1), Wait(0.1f),                                                    // 5, other TheType
    HandTo(Hand::A, -0.3f, -0.11f), Sprite(R::HandleUp), Wait(0.1f),                // 9
    HandTo(Hand::A, -0.28f, -0.22f), Sprite(R::Normal), Wait(0.1f),                 // 10
    HandTo(Hand::A, -0.29f, -0.34f), Wait(0.1f),                                    // 11
    Pose(P::Ready), Wait(0.1f),                                                     // 12
    Settle(kBoltSettle, kBoltSettle), End(),                                        // 13
    Label(kOpenBolt),
    Wait(0.05f),                                                                    // 5, TheType 1
    Hide(Hand::A), HandTo(Hand::A, -0.29f, -0.34f), Wait(0.1f),                     // 6
    Show(Hand::A), Wait(0.1f),                                                      // 7
    Start(Slot::Reload, 0, 0.1f, true),                                             // 8
};

constexpr int kCloseBolt = 1;
// Decides the pictures in rows 3 and 7 as well as the jump after row 9, and these must agree: only
// the rows behind the jump turn BoltBack into HandleUp and then Normal. A Type 1 reload counts as
// not open whatever BoltOpen() says.
constexpr Cond kOpen = TypeIs(0) && BoltOpen();
// Changes the magazine, then ends in one of three ways. The jump for an open bolt must come before
// the Recharge start: that start tests only TypeIs(0), so it would otherwise catch the open bolt
// too. Row 5 poses just the weapon and HandA, leaving HandB where the fetch pose put it until row
// 7 moves it to the magazine. The waits up to the jump total 2.6 s, 1.0 s of it the fetch, and
// closing the bolt adds 0.6 s.
constexpr Act kSV98Reload[] = {
    SetBusy(), WaitDelayTime(),                                                     // 0
    Pose(P::Reload), Sound(kMagazine, 0), Wait(0.1f),                               // 1
    HandTo(Hand::B, 0.09f, -0.1f), Wait(0.2f),                                      // 2
    HandTo(Hand::B, 0.27f, -0.48f), MagazineOut(), Sprite(R::MagazineOutBoltBack).When(kOpen),
        Sprite(R::MagazineOut).When(!kOpen), Wait(0.4f),                            // 3
    Pose(P::Fetch), Wait(1.0f),                                                     // 4
    Pose(P::Reload, kPoseWeapon | kPoseHandA), Sound(kMagazine, 1), Wait(0.1f),     // 5
    Show(Hand::B), Wait(0.2f),                                                      // 6
    HandTo(Hand::B, 0.09f, -0.1f), MagazineIn(), Sprite(R::BoltBack).When(kOpen),
        Sprite(R::Normal).When(!kOpen), Wait(0.4f),                                 // 7
    Hide(Hand::B), HandTo(Hand::B, 0.47f, 0.15f), Wait(0.1f),                       // 8
    Show(Hand::B), Wait(0.1f),                                                      // 9
    Jump(kCloseBolt).When(kOpen),
    Start(Slot::Recharge, 0, 0.1f).When(TypeIs(0)),                                 // 10, Type 0, bolt closed
    Pose(P::Ready), Wait(0.1f),                                                     // 10, Type 1
    Settle(kBoltSettle, kBoltSettle), End(),                                        // 15
    Label(kCloseBolt),
    Pose(kBoltClosing), Sound(kBolt, 1), Wait(0.1f),                                // 10, Type 0, bolt open
    HandTo(Hand::A, -0.24f, -0.13f), Sprite(R::HandleUp), Wait(0.1f),               // 11
    HandTo(Hand::A, -0.26f, -0.23f), Sprite(R::Normal), Wait(0.1f),                 // 12
    HandTo(Hand::A, -0.3f, -0.34f), Wait(0.2f),                                     // 13
    Pose(P::Ready), Wait(0.1f),                                                     // 14
    Settle(kBoltSettle, kBoltSettle),                                               // 15
};
// clang-format on

}  // namespace
}  // namespace bolt_action

combat::KindSteps precision::SV98Steps() {
    using namespace bolt_action;
    // The Reload and Recharge lists start each other by slot, so they have to be supplied as a
    // pair.
    return {.lists = {.ready = kSV98Ready, .reload = kSV98Reload, .recharge = kSV98Recharge}, .poses = &kSV98Poses};
}
