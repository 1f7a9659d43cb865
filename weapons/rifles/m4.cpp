// The M4 (23) with its launcher twin the M4GL (24), and the MK18 (26) on the same
// lists with its own kind and pictures. HandB readies and charges the rifle and
// carries the magazine; HandA clears a jam. A list takes the M4's points when the
// kind is the M4 and the twin's for any other kind, so the MK18 names itself as
// the own kind; only the M4GL announces its launcher's breech while readying.
#include "weapons/rifles/m16_family.h"
#include "weapons/rifles/rifle_steps.h"

namespace m16_family {
namespace {

using units::BotType;

// HandA clears the jam; on an empty rifle it locks the bolt back before the reload.
struct ClearPoints {
    RackPoints rack;  // the handle points, now HandA's
    Spot grip;        // HandA back on the grip
    Spot lockReach;   // HandA at the handle to lock the bolt
};

// clang-format off
constexpr auto HandAFix(const ClearPoints& p) {
    constexpr int kEmpty = 1;
    return std::to_array<Act>({
        Wait(1.0f),                                                              // 0
        Pose(P::Charging), Wait(0.1f),                                           // 1
        MoveA(p.rack.reach), Wait(0.4f),                                         // 2
        Sound(S::BoltBack), Wait(0.1f),                                          // 3
        MoveA(p.rack.pulled), Sprite(R::HandleBack), ClearJam(), Casing(), Wait(0.15f),  // 4
        Sound(S::BoltForward).When(RoundsLeft()), Wait(0.1f),                    // 5
        MoveA(p.rack.released), Sprite(R::Normal).When(RoundsLeft()), Wait(0.2f),  // 6
        Hide(Hand::A), MoveA(p.grip), Wait(0.1f),                                // 7
        Show(Hand::A), Wait(0.2f),                                               // 8
        Pose(P::Ready), Wait(0.1f),                                              // 9
        Jump(kEmpty).When(RoundsZero()), Settle(), End(),                        // 10, rounds left
        Label(kEmpty), Wait(0.3f),                                               // 10, empty
        Pose(P::Charging), Wait(0.1f),                                           // 11
        MoveA(p.lockReach), Wait(0.2f),                                          // 12
        MoveA(p.rack.reach), Sprite(R::BoltBack), Wait(0.2f),                    // 13
        Hide(Hand::A), MoveA(p.grip), Wait(0.1f),                                // 14
        Show(Hand::A), Start(Slot::Reload, 0, 0.2f),                             // 15
    });
}

//                                         W              angle  A                 B
constexpr PoseSet kM4Poses = RiflePoses({0.14f, -0.2f,     0, {-0.24f, -0.3f},  {0.43f, -0.2f}},         // ready
                                        {0.28f, -0.28f,   10, {-0.11f, -0.31f}, {0.57f, -0.33f}},        // charging
                                        {0.24f, -0.04f,  -15, {-0.11f, -0.23f}, {0.52f, 0.03f}},         // reload
                                        {0.21f, -0.25f,    5, {-0.18f, -0.31f}, {0.32f, -0.44f, false}}, // fetch: B hidden where it is
                                        {-0.26f, 0.2f,   270, {-0.5f, -0.4f},   {}});                    // slung

constexpr RackPoints kM4Rack{.reach = {-0.21f, -0.02f}, .pulled = {-0.42f, 0.02f}, .released = {-0.44f, 0.02f},
                             .back = {{0.57f, -0.33f}, {0.61f, -0.39f}}};
constexpr MagazinePoints kM4Magazine{.hand = {0.25f, -0.22f}, .out = {0.32f, -0.44f}, .fetch = 0.8f,
                                     .bring = {0.38f, -0.48f}, .seat = {0.29f, -0.32f},
                                     .back = {{0.52f, 0.03f}, {0.59f, 0}}};
constexpr ChargePoints kM4Charge{.weapon = {0.24f, -0.28f}, .angle = 10, .grip = {-0.15f, -0.31f}, .away = {0.02f, 0.26f},
                                 .handle = {0.18f, -0.32f}, .bolt = "PlayM4Bolt",
                                 .back = {{0.52f, -0.34f}, {0.57f, -0.39f}}};
constexpr ClearPoints kM4Clear{.rack = kM4Rack, .grip = {-0.11f, -0.31f}, .lockReach = {-0.41f, 0.01f}};
// clang-format on

constexpr Twin kM4OrTwin{KindIs(BotType::M4), KindIs(BotType::M4GL)};
constexpr auto kM4Ready = RackReady(kM4Rack, kM4OrTwin);
constexpr auto kM4Reload = MagazineReload(kM4Magazine, kM4OrTwin);
constexpr auto kM4Recharge = ChargeRecharge(kM4Charge, kM4OrTwin, !HandIs(0));
constexpr auto kM4FixMalfunction = HandAFix(kM4Clear);

// The MK18 is its own kind, with no launcher: it always takes the M4's points.
constexpr Twin kMK18Only{KindIs(BotType::MK18), kNever};
constexpr auto kMK18Ready = RackReady(kM4Rack, kMK18Only);
constexpr auto kMK18Reload = MagazineReload(kM4Magazine, kMK18Only);
constexpr auto kMK18Recharge = ChargeRecharge(kM4Charge, kMK18Only, !HandIs(0));

}  // namespace

// The launcher twin's, given with its launcher reload.
//                                                       ready B          charging B        reload B
constinit const PoseSet kM4GLPoses = TwinPoses(kM4Poses, {0.48f, -0.25f}, {0.61f, -0.39f}, {0.59f, 0});

}  // namespace m16_family

combat::KindSteps rifles::M4Steps() {
    using namespace m16_family;
    return {.lists = {.ready = kM4Ready, .autoRecharge = kAutoRecharge, .reload = kM4Reload,
                      .recharge = kM4Recharge, .fixMalfunction = kM4FixMalfunction},
            .poses = &kM4Poses};
}

// The M4's jam clearing and poses serve the MK18 as they are.
combat::KindSteps rifles::MK18Steps() {
    using namespace m16_family;
    return {.lists = {.ready = kMK18Ready, .autoRecharge = kAutoRecharge, .reload = kMK18Reload,
                      .recharge = kMK18Recharge, .fixMalfunction = kM4FixMalfunction},
            .poses = &kM4Poses};
}
