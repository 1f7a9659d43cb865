// The M870 handler (9): a pump shotgun whose reload from empty takes the load
// order as its Type: 0 action-first (as the M590), any other value tube-first
// (one shell into the tube, then the pump chambers it).
#include "combat/bot_fight.h"
#include "combat/shotguns/pump_rows.h"
#include "combat/shotguns/shotgun_steps.h"

namespace combat {
namespace {

using namespace shotguns;
using units::BotType;

// The Reload pose and the PumpSpots below have to agree: HandB's 0.71, 0.2 is also the home spot,
// so the hand ends the pump stroke where the pose holds it.
constexpr PoseSet Poses() {
    PoseSet p;
    p[P::Ready] = {0.09f, -0.26f, -5, {-0.43f, -0.33f}, {0.54f, -0.14f}};
    p[P::Charging] = {0.1f, -0.04f, -25, {-0.38f, -0.28f}, {0.52f, 0.24f}};
    p[P::Reload] = {0.28f, -0.05f, -20, {-0.22f, -0.24f}, {0.71f, 0.2f}};
    p[P::Slung] = {-0.16f, -0.09f, 60, {-0.5f, -0.4f}, {0.54f, -0.14f, false}};
    return p;
}
constexpr PoseSet kPoses = Poses();

// The shared builders take all their differences from this constant. It also feeds kReload
// directly, so changing a spot or the first wait moves the loading steps and the reload from empty
// together.
constexpr PumpKind kM870{
    PumpSpots{
        .chargingBack = {0.3f, 0.13f},
        .reloadBack = {0.5f, 0.09f},
        .pouch = {0.44f, -0.5f},
        .openAction = {0.14f, 0.07f},
        .port = {0.18f, -0.09f},
        .pushed = {0.26f, 0.04f},
        .home = {0.71f, 0.2f},
    },
    //        first  reloadPose  toPouch  shellIn  startLoadShown  loopShown
    PumpWaits{0.4f,  0.1f,       0.2f,    0.3f,    0.1f,           0.1f},
};

// Jump targets inside kReload. Type 0 runs on into the action-first rows, then jumps to kClosing;
// without that jump it would go through the tube-first rows too and load again. Any other Type
// jumps to kTubeFirst, pumps once to chamber the shell and runs into kClosing by itself. Both
// paths share the closing rows.
enum Place { kTubeFirst = 1, kClosing };

// clang-format off
constexpr auto kReload = Join(
    Rows(
        SetBusy(), Wait(kM870.wait.first),                                                  // 1
        Pose(P::Reload, kPoseWeapon | kPoseHandA), Pose(P::Reload, kPoseHandB).When(TypeIs(0)),
            Hide(Hand::B).When(TypeIsNot(0)), HandTo(Hand::B, kM870.at.pouch).When(TypeIsNot(0)),
            Wait(0.1f),                                                                     // 2
        Jump(kTubeFirst).When(TypeIsNot(0))),
    ActionFirstShell(kM870),                                                                // A3-A10
    Rows(
        Jump(kClosing),
        Label(kTubeFirst)),
    TubeFirstShell(kM870.at),                                                               // T3-T9
    Rows(
        Sprite(R::PumpBack), HandTo(Hand::B, kM870.at.reloadBack), Casing(), Wait(0.1f),   // T10
        Sound(S::BoltForward), Wait(0.1f),                                                  // T11
        Sprite(R::Normal), HandTo(Hand::B, kM870.at.home), Wait(0.2f),                      // T12
        Label(kClosing)),
    CloseReload());                                                                         // closing 1-2
// clang-format on

constexpr auto kReady = FourBeatReady(kM870);
// The same four-beat builder as the M590's, so a change to its rows shows on both weapons.
constexpr auto kPump = FourBeatPump(kM870);
constexpr auto kStartLoad = StartLoad(kM870);
constexpr auto kLoadAmmoLoop = LoadAmmoLoop(kM870);

}  // namespace

// The reload goes under emptyLoad, not reload: a lookup of the reload slot finds nothing here.
KindSteps shotguns::M870Steps() {
    return {.lists = {.ready = kReady, .pump = kPump, .emptyLoad = kReload, .startLoad = kStartLoad,
                      .loadAmmoLoop = kLoadAmmoLoop},
            .poses = &kPoses};
}

using engine::Sequence;

// The decisions go by the handler's name, the sequences below by the exact kind.
void BotFight::M870FireControl() { FireControl(Handles("M870")); }
void BotFight::M870Attack() { Attack(Handles("M870")); }
void BotFight::M870ForceAttack() { ForceAttack(Handles("M870")); }
void BotFight::M870WeaponSystem() { WeaponSystem(Handles("M870")); }
void BotFight::M870ChangeMelee() { ChangeMelee(Handles("M870")); }
void BotFight::M870ChangeRange() { ChangeRange(Handles("M870")); }
Sequence BotFight::M870Ready() { return Steps(Is(BotType::M870), Slot::Ready, {}); }
Sequence BotFight::M870Pump() { return Steps(Is(BotType::M870), Slot::Pump, {}); }
// Type picks the load order and is read only by the conditions in kReload: 0 opens the action
// first, while 1 or any other value hides HandB, moves it to the pouch and fills the tube first.
Sequence BotFight::M870Reload(int Type) { return Steps(Is(BotType::M870), Slot::EmptyLoad, {.type = Type}); }
// No Type is passed, because the order matters only when loading from empty.
Sequence BotFight::M870StartLoad() { return Steps(Is(BotType::M870), Slot::StartLoad, {}); }
Sequence BotFight::M870LoadAmmoLoop() { return Steps(Is(BotType::M870), Slot::LoadAmmoLoop, {}); }

}  // namespace combat
