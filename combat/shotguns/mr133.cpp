// The MR133 handler (10): a pump shotgun worked in three beats (the pump goes
// forward in the step that shows it back) whose reload from empty is always
// tube-first.
#include "combat/bot_fight.h"
#include "combat/shotguns/pump_rows.h"
#include "combat/shotguns/shotgun_steps.h"

namespace combat {
namespace {

using namespace shotguns;
using units::BotType;

// A pose gives the weapon's x, z and angle, then the HandA and HandB points. Fetch stays at its
// default, as none of the lists below take it. Slung repeats Ready's HandB point, 0.72, -0.13.
constexpr PoseSet Poses() {
    PoseSet p;
    p[P::Ready] = {0.32f, -0.26f, -5, {-0.27f, -0.26f}, {0.72f, -0.13f}};
    p[P::Charging] = {0.32f, 0.0f, -20, {-0.25f, -0.15f}, {0.68f, 0.23f}};
    p[P::Reload] = {0.36f, -0.12f, -10, {-0.24f, -0.17f}, {0.74f, 0.05f}};
    p[P::Slung] = {-0.14f, -0.18f, 130, {-0.5f, -0.4f}, {0.72f, -0.13f, false}};
    return p;
}
constexpr PoseSet kPoses = Poses();

// These points must fit the HandB points in Poses(). home equals the Reload pose's 0.74, 0.05, so
// after loading the hand returns to where that pose put it. chargingBack lies 0.23 in x behind the
// Charging pose's 0.68, and that gap is the stroke the player sees.
constexpr PumpSpots kSpots{
    .chargingBack = {0.45f, 0.14f},
    .reloadBack = {0.52f, 0.01f},
    .pouch = {0.44f, -0.5f},
    .openAction = {},  // always tube-first
    .port = {0.2f, -0.14f},
    .pushed = {0.33f, -0.02f},
    .home = {0.74f, 0.05f},
};

//                                      first  reloadPose  toPouch  shellIn  startLoadShown  loopShown
constexpr PumpKind kMR133{kSpots, PumpWaits{0.4f, 0.1f, 0, 0, 0.1f, 0.1f}};

// clang-format off
constexpr auto kReady = Rows(
    Wait(0.1f),                                                                             // 1
    Pose(P::Charging), Wait(0.1f),                                                          // 2
    Sound(S::BoltBack), Wait(0.1f),                                                         // 3
    Sprite(R::PumpBack), HandTo(Hand::B, kSpots.chargingBack), Sound(S::BoltForward), Wait(0.2f),  // 4
    Sprite(R::Normal), Pose(P::Charging, kPoseHandB), Wait(0.2f),                           // 5
    Pose(P::Ready), Wait(0.1f),                                                             // 6
    FinishReady());                                                                         // 7

// Unlike kReady, this locks the weapon in row 1 and relies on Settle to unlock it, so the list
// must run to its end. Row 5 passes kPoseHandB to move the hand alone and leave the weapon at its
// Charging angle. The waits before Settle add up to 0.4 + 0.1 + 0.1 + 0.2 + 0.2 + 0.1 = 1.1 s.
constexpr auto kPump = Rows(
    SetBusy(), Wait(kMR133.wait.first),                                                     // 1
    Pose(P::Charging), Wait(0.1f),                                                          // 2
    Sound(S::BoltBack), Wait(0.1f),                                                         // 3
    Sprite(R::PumpBack), HandTo(Hand::B, kSpots.chargingBack), Casing(), Sound(S::BoltForward), Wait(0.2f),  // 4
    Sprite(R::Normal), Pose(P::Charging, kPoseHandB), Wait(0.2f),                           // 5
    Pose(P::Ready), Wait(0.1f),                                                             // 6
    Settle());                                                                              // 7

// Row 3 must leave HandB hidden at the pouch, because TubeFirstShell begins by showing it there.
// That block ends on the BoltBack sound without a picture, so row 11 has to follow with PumpBack.
// The shell counts as loaded after 1.0 s of waits and the casing flies at 1.5 s. Rows 13-14 either
// hand over at 1.9 s or settle at 2.0 s.
constexpr auto kReload = Join(
    Rows(
        SetBusy(), Wait(kMR133.wait.first),                                                 // 1
        Pose(P::Reload), Wait(kMR133.wait.reloadPose),                                      // 2
        Hide(Hand::B), HandTo(Hand::B, kSpots.pouch), Wait(0.1f)),                          // 3
    TubeFirstShell(kSpots),                                                                 // 4-10
    Rows(
        Sprite(R::PumpBack), HandTo(Hand::B, kSpots.reloadBack), Casing(), Sound(S::BoltForward),
            Wait(0.2f),                                                                     // 11
        Sprite(R::Normal), HandTo(Hand::B, kSpots.home), Wait(0.2f)),                       // 12
    CloseReload());                                                                         // 13-14
// clang-format on

constexpr auto kStartLoad = StartLoad(kMR133);
// It hands over to its own slot while KeepLoading holds, at 0.7 s of waits a shell. The shell
// after which loading stops takes 0.4 s more to bring the hand home and take the Ready pose.
constexpr auto kLoadAmmoLoop = LoadAmmoLoop(kMR133);

}  // namespace

// emptyLoad and startLoad both hand over to loadAmmoLoop, so these three belong together. Slots
// not named here stay empty lists. poses is a plain pointer, which is why kPoses sits at namespace
// scope.
KindSteps shotguns::MR133Steps() {
    return {.lists = {.ready = kReady, .pump = kPump, .emptyLoad = kReload, .startLoad = kStartLoad,
                      .loadAmmoLoop = kLoadAmmoLoop},
            .poses = &kPoses};
}

using engine::Sequence;

// The kind is given as text in these six, so a misspelt name still compiles; the enumerator used
// by the sequences below would not.
void BotFight::MR133FireControl() { FireControl(Handles("MR133")); }
void BotFight::MR133Attack() { Attack(Handles("MR133")); }
void BotFight::MR133ForceAttack() { ForceAttack(Handles("MR133")); }
void BotFight::MR133WeaponSystem() { WeaponSystem(Handles("MR133")); }
void BotFight::MR133ChangeMelee() { ChangeMelee(Handles("MR133")); }
void BotFight::MR133ChangeRange() { ChangeRange(Handles("MR133")); }
// Steps gives back an empty Sequence when it gets no definition or the unit has no TheFirearms.
Sequence BotFight::MR133Ready() { return Steps(Is(BotType::MR133), Slot::Ready, {}); }
Sequence BotFight::MR133Pump() { return Steps(Is(BotType::MR133), Slot::Pump, {}); }
// Plays EmptyLoad, not Slot::Reload, which is the magazine change and has no list for this kind.
Sequence BotFight::MR133Reload() { return Steps(Is(BotType::MR133), Slot::EmptyLoad, {}); }
Sequence BotFight::MR133StartLoad() { return Steps(Is(BotType::MR133), Slot::StartLoad, {}); }
Sequence BotFight::MR133LoadAmmoLoop() { return Steps(Is(BotType::MR133), Slot::LoadAmmoLoop, {}); }

}  // namespace combat
