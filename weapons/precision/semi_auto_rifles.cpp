// The semi-automatic rifles SVD (42), VSS (43) and M17 (38). Their decisions are
// the shared semi-automatic ones over their WeaponDef rows (the SVD and M17 set
// the think delay by distance after a shot, the VSS adds to its action cycle, no
// burst is counted); here are their poses and lists. The action cycle is the
// shared one. The SVD and M17 hold the bolt open after the last round; the VSS
// does not, so it charges with a full cycle after an empty reload. HandA works the
// SVD's and VSS's handle, HandB the M17's.
#include "weapons/precision/magazine_rifle.h"
#include "weapons/precision/precision_steps.h"

namespace magazine_rifle {
namespace {

using P = PoseId;
using R = SpriteRole;
using S = SoundSlot;

// clang-format off
// --- SVD: PlaySVDBolt (0 pulled, 1 let go), PlaySVDMagazine (0 hand, 1 out, 2 in)

//                                               W               angle  A                  B
constexpr PoseSet kSVDPoses = RiflePoses({0.28f, -0.26f,    0, {-0.36f, -0.36f}, {0.54f, -0.24f}},    // ready
                                         {-0.19f, 0.4f,   270, {-0.5f, -0.4f},   {}}, {                // slung
    {P::Charging,    {0.32f, -0.12f,  -10, {-0.29f, -0.33f}, {0.57f, -0.06f}}},
    {kClearingPose,  {0.35f, -0.34f,    5, {-0.3f, -0.39f},  {0.61f, -0.34f}}},
    {kRechargePose,  {0.32f, -0.36f,   10, {-0.33f, -0.35f}, {0.58f, -0.39f}}},
    {P::Reload,      {0.31f, 0.11f,   -20, {-0.26f, -0.21f}, {0.55f, 0.21f}}},
    {P::Fetch,       {0.3f, -0.25f,    -5, {-0.33f, -0.41f}, {0.39f, -0.02f, false}}},
});

constexpr auto kSVDReady = RackReady({P::Charging, Hand::A, R::BoltBack, {0.17f, -0.04f}, {-0.22f, -0.1f}, {-0.25f, -0.1f}, {-0.29f, -0.33f}},
                                     {{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.2f, 0.1f, 0.2f, 0.1f}});
constexpr auto kSVDFixMalfunction = RackFix({kClearingPose, Hand::A, R::BoltBack, {0.24f, -0.22f}, {-0.17f, -0.19f}, {-0.2f, -0.19f}, {-0.3f, -0.39f}},
                                            {{0.1f, 0.4f, 0.1f, 0.3f, 0.1f, 0.2f, 0.1f, 0.1f, 0.1f}});
constexpr auto kSVDRecharge = ReleaseHeldBolt({.handle = {-0.18f, -0.16f}, .rest = {-0.33f, -0.35f},
                                               .w = {0.1f, 0.1f, 0.1f, 0.2f, 0.1f, 0.1f, 0.1f}});

// The magazine comes out in the row of its sound, and HandB takes it away after.
constexpr Cond kSVDBoltBack = TypeIsNot(1);
constexpr Act kSVDReload[] = {
    WaitDelayTime(),                                                                          // 0
    Pose(P::Reload), Wait(0.1f),                                                              // 1
    HandTo(Hand::B, 0.15f, -0.06f), Sound(S::MagazineHand), Wait(0.2f),                       // 2
    HandTo(Hand::B, 0.23f, -0.12f), Sound(S::MagazineOut), MagazineOut(),
        Sprite(R::MagazineOutBoltBack).When(kSVDBoltBack), Sprite(R::MagazineOut).When(!kSVDBoltBack), Wait(0.1f),  // 3
    HandTo(Hand::B, 0.45f, -0.18f), Wait(0.3f),                                               // 4
    Pose(P::Fetch), Wait(0.9f),                                                               // 5
    Pose(P::Reload, kPoseWeapon | kPoseHandA), Wait(0.1f),                                    // 6
    Show(Hand::B), Sound(S::MagazineIn), Wait(0.4f),                                          // 7
    HandTo(Hand::B, 0.2f, -0.12f), MagazineIn(),
        Sprite(R::BoltBack).When(kSVDBoltBack), Sprite(R::Normal).When(!kSVDBoltBack), Wait(0.4f),  // 8
    Hide(Hand::B), HandTo(Hand::B, 0.55f, 0.21f), Wait(0.1f),                                 // 9
    Show(Hand::B), Wait(0.2f),                                                                // 10
    Start(Slot::Recharge).When(TypeIs(0)),                                                    // 11, Type 0
    Pose(P::Ready), Wait(0.1f),                                                               // 11, Type 1
    Settle(),                                                                                 // 12
};

// --- VSS: PlayASVALBolt (0 pulled, 1 let go), PlayAKMMagazine 0, PlayASVALMagazine (0 out, 1 in)

constexpr PoseSet kVSSPoses = RiflePoses({0.18f, -0.25f,    0, {-0.16f, -0.32f}, {0.57f, -0.25f}},    // ready
                                         {-0.27f, 0.12f,  270, {-0.5f, -0.4f},   {}}, {                // slung
    {P::Charging,    {0.22f, -0.16f,  -10, {-0.11f, -0.29f}, {0.6f, -0.1f}}},
    {kRechargePose,  {0.21f, -0.31f,    5, {-0.13f, -0.35f}, {0.59f, -0.34f}}},
    {P::Reload,      {0.18f, 0.01f,   -20, {-0.11f, -0.18f}, {0.54f, 0.13f}}},
    {P::Fetch,       {0.1f, -0.32f,     5, {-0.25f, -0.36f}, {0.5f, -0.39f, false}}},
});

// The charging after an empty reload and the jam clearing work the same handle.
constexpr Rack kVSSRecharging{kRechargePose, Hand::A, R::BoltBack, {0.23f, -0.22f}, {-0.13f, -0.19f}, {-0.15f, -0.19f}, {-0.13f, -0.35f}};
constexpr auto kVSSReady = RackReady({P::Charging, Hand::A, R::BoltBack, {0.22f, -0.07f}, {-0.14f, -0.14f}, {-0.16f, -0.14f}, {-0.11f, -0.29f}},
                                     {{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.2f, 0.1f, 0.1f, 0.1f}});
constexpr auto kVSSRecharge = RackRecharge(kVSSRecharging, {{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.2f, 0.1f, 0.1f, 0.1f}});
constexpr auto kVSSFixMalfunction = RackFix(kVSSRecharging, {{0.1f, 0.4f, 0.1f, 0.3f, 0.1f, 0.2f, 0.1f, 0.1f, 0.1f}});
constexpr auto kVSSReload = ReloadHandingOverLast({
    .magazine = {0.23f, -0.13f}, .out = {0.35f, -0.36f}, .in = {0.32f, -0.2f}, .back = {0.54f, 0.13f},
    .insertPose = P::Reload, .w = {0.1f, 0.1f, 0.1f, 0.3f, 0.8f, 0.1f, 0.1f, 0.3f, 0.1f, 0.2f, 0.1f}});

// --- M17: PlayM17Bolt (0 pulled, 1 let go), PlayM17Magazine (0 hand, 1 out, 2 in)

constexpr PoseSet kM17Poses = RiflePoses({0.2f, -0.22f,     0, {-0.29f, -0.32f}, {0.53f, -0.22f}},    // ready
                                         {-0.24f, 0.3f,   270, {-0.5f, -0.4f},   {}}, {                // slung
    {P::Charging,    {0.25f, -0.28f,    6, {-0.25f, -0.32f}, {0.58f, -0.31f}}},
    {kRechargePose,  {0.33f, -0.32f,    8, {-0.16f, -0.35f}, {0.14f, -0.34f}}},
    {P::Reload,      {0.29f, 0.04f,   -15, {-0.16f, -0.18f}, {0.62f, 0.12f}}},
    {P::Fetch,       {0.19f, -0.24f,   -5, {-0.28f, -0.39f}, {0.29f, -0.52f, false}}},
});

constexpr Rack kM17Rack{P::Charging, Hand::B, R::HandleBack, {-0.39f, -0.05f}, {-0.63f, -0.01f}, {-0.66f, -0.01f}, {0.58f, -0.31f}};
constexpr auto kM17Ready = RackReady(kM17Rack, {{0.1f, 0.2f, 0.1f, 0.2f, 0.1f, 0.2f, 0.1f, 0.2f, 0.1f}});
constexpr auto kM17Reload = ReloadHandingOverAtOnce({
    .magazine = {0.18f, -0.17f}, .out = {0.25f, -0.45f}, .in = {0.2f, -0.22f}, .back = {0.62f, 0.12f},
    .insertPose = P::Reload, .w = {0.1f, 0.1f, 0.1f, 0.3f, 0.9f, 0.1f, 0.1f, 0.4f, 0.1f, 0.2f, 0.1f}});
constexpr auto kM17Recharge = ReleaseByHandChoice({
    .start = {0.16f, 0.29f}, .release = {0.14f, -0.34f}, .away = {0.66f, -0.37f},
    .sound = Sound(S::BoltForward), .w = {0.1f, 0.3f, 0.1f, 0.2f, 0.1f}});

// With no round left HandA locks the bolt back before the empty reload.
constexpr int kLockBack = 1;
constexpr auto kM17FixMalfunction = Join(
    RackClearing(kM17Rack, {{0.1f, 0.4f, 0.1f, 0.35f, 0.1f, 0.2f, 0.1f, 0.2f, 0.1f}}),     // 0-9
    Rows(
        Jump(kLockBack).When(RoundsZero()),
        Settle(), End(),                                                                      // 10, rounds left
        Label(kLockBack),
        Wait(0.4f),                                                                           // 10, none
        Pose(P::Charging), Wait(0.1f),                                                        // 11
        Hide(Hand::A), HandTo(Hand::A, -0.62f, 0.01f), Wait(0.1f),                            // 12
        Show(Hand::A), Wait(0.2f),                                                            // 13
        HandTo(Hand::A, -0.38f, -0.04f), Sprite(R::BoltBack), Wait(0.2f),                     // 14
        Hide(Hand::A), HandTo(Hand::A, -0.25f, -0.32f), Wait(0.1f),                           // 15
        Show(Hand::A), Start(Slot::Reload, 0, 0.2f)));                                        // 16
// clang-format on

}  // namespace
}  // namespace magazine_rifle

combat::KindSteps precision::SVDSteps() {
    using namespace magazine_rifle;
    return {.lists = {.ready = kSVDReady, .autoRecharge = kSharedActionCycle, .reload = kSVDReload,
                      .recharge = kSVDRecharge, .fixMalfunction = kSVDFixMalfunction},
            .poses = &kSVDPoses};
}
combat::KindSteps precision::VSSSteps() {
    using namespace magazine_rifle;
    return {.lists = {.ready = kVSSReady, .autoRecharge = kSharedActionCycle, .reload = kVSSReload,
                      .recharge = kVSSRecharge, .fixMalfunction = kVSSFixMalfunction},
            .poses = &kVSSPoses};
}
combat::KindSteps precision::M17Steps() {
    using namespace magazine_rifle;
    return {.lists = {.ready = kM17Ready, .autoRecharge = kSharedActionCycle, .reload = kM17Reload,
                      .recharge = kM17Recharge, .fixMalfunction = kM17FixMalfunction},
            .poses = &kM17Poses};
}
