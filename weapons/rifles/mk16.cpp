// The MK16 (33) with its launcher twin the MK16GL (34): HandB works the side
// charging handle in every list, without a hide on the way to it, and the rifle
// shows its bolt-back picture while the handle is back. A jam on an empty rifle
// hands straight over to the empty reload.
#include "weapons/rifles/m16_family.h"
#include "weapons/rifles/rifle_steps.h"

namespace m16_family {
namespace {

using units::BotType;

// clang-format off
//                                           W              angle  A                 B
constexpr PoseSet kMK16Poses = RiflePoses({0.14f, -0.22f,    0, {-0.24f, -0.32f}, {0.44f, -0.21f}},        // ready
                                          {0.22f, -0.28f,    5, {-0.17f, -0.34f}, {0.52f, -0.29f}},        // charging
                                          {0.24f, -0.08f,  -10, {-0.12f, -0.25f}, {0.54f, -0.03f}},        // reload
                                          {0.14f, -0.33f,    5, {-0.24f, -0.4f},  {0.33f, -0.48f, false}}, // fetch
                                          {-0.32f, 0.16f,   90, {-0.5f, -0.4f},   {}});                    // slung, mirrored

constexpr Twin kMK16OrTwin{KindIs(BotType::MK16), KindIs(BotType::MK16GL)};
constexpr Spot kReach{0.51f, -0.15f}, kPulled{-0.02f, -0.1f}, kReleased{-0.04f, -0.1f};
constexpr Pair kBack{{0.52f, -0.29f}, {0.56f, -0.38f}};

constexpr Act kMK16Ready[] = {
    Sound(S::LauncherClose).When(kMK16OrTwin.launcher), Wait(0.1f),              // 0
    Pose(P::Charging), Wait(0.1f),                                               // 1
    MoveB(kReach), Wait(0.1f),                                                   // 2
    Sound(S::BoltBack), Wait(0.1f),                                              // 3
    MoveB(kPulled), Sprite(R::BoltBack), Wait(0.1f),                             // 4
    Sound(S::BoltForward), Wait(0.1f),                                           // 5
    MoveB(kReleased), Sprite(R::Normal), Wait(0.2f),                             // 6
    Hide(Hand::B), MoveB(kBack.own).When(kMK16OrTwin.own), MoveB(kBack.twin).When(!kMK16OrTwin.own), Wait(0.1f),  // 7
    Show(Hand::B), Wait(0.15f),                                                  // 8
    Pose(P::Ready), Wait(0.1f),                                                  // 9
    FinishReady(),                                                               // 10
};

constexpr Act kMK16FixMalfunction[] = {
    Wait(1.0f),                                                                  // 0
    Pose(P::Charging), Wait(0.1f),                                               // 1
    MoveB(kReach), Wait(0.4f),                                                   // 2
    Sound(S::BoltBack), Wait(0.1f),                                              // 3
    MoveB(kPulled), Sprite(R::BoltBack), ClearJam(), Casing(), Wait(0.2f),       // 4
    Sound(S::BoltForward).When(RoundsLeft()), Wait(0.1f),                        // 5
    MoveB(kReleased), Sprite(R::Normal).When(RoundsLeft()), Wait(0.2f),          // 6
    Hide(Hand::B), MoveB(kBack.own).When(kMK16OrTwin.own), MoveB(kBack.twin).When(!kMK16OrTwin.own), Wait(0.1f),  // 7
    Show(Hand::B), Wait(0.15f),                                                  // 8
    Pose(P::Ready), Wait(0.1f),                                                  // 9
    Start(Slot::Reload, 0, 0.5f).When(RoundsZero()), Settle(),                   // 10
};

// The hand on the magazine plays the SCAR sound, the magazine out and in the M16's.
constexpr MagazinePoints kMK16Magazine{.hand = {0.23f, -0.26f}, .out = {0.31f, -0.45f}, .fetch = 0.8f,
                                       .bring = {0.33f, -0.48f}, .seat = {0.26f, -0.34f},
                                       .back = {{0.54f, -0.03f}, {0.59f, -0.09f}}};
constexpr ChargePoints kMK16Charge{.weapon = {0.24f, -0.32f}, .angle = 5, .grip = {-0.14f, -0.39f},
                                   .away = {0.13f, 0.27f}, .handle = {0.18f, -0.35f}, .bolt = "PlaySCARBolt",
                                   .back = {{0.54f, -0.33f}, {0.57f, -0.42f}}};
// clang-format on

constexpr auto kMK16Reload = MagazineReload(kMK16Magazine, kMK16OrTwin);
// Only an MK16 told HandChoice 1 starts on the handle; the MK16GL's HandB always
// comes in from further off.
constexpr auto kMK16Recharge = ChargeRecharge(kMK16Charge, kMK16OrTwin, KindIs(BotType::MK16) && !HandIs(0));

}  // namespace

// The launcher twin's, given with its launcher reload.
//                                                           ready B          charging B        reload B
constinit const PoseSet kMK16GLPoses = TwinPoses(kMK16Poses, {0.48f, -0.29f}, {0.56f, -0.38f}, {0.59f, -0.09f});

}  // namespace m16_family

combat::KindSteps rifles::MK16Steps() {
    using namespace m16_family;
    return {.lists = {.ready = kMK16Ready, .autoRecharge = kAutoRecharge, .reload = kMK16Reload,
                      .recharge = kMK16Recharge, .fixMalfunction = kMK16FixMalfunction},
            .poses = &kMK16Poses};
}
