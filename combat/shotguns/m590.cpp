// The M590 handler: the pump shotguns M590 (7) and M590PSA (8). Both share the
// fire decision, the shots, the knife switches, the poses and the sounds; each
// kind has its own lists, which differ in a few waits (and, through the kind's
// row, in their pictures and settle delays).
#include "combat/bot_fight.h"
#include "combat/shotguns/pump_rows.h"
#include "combat/shotguns/shotgun_steps.h"

namespace combat {
namespace {

using namespace shotguns;
using units::BotType;

constexpr PoseSet Poses() {
    PoseSet p;
    p[P::Ready] = {0.16f, -0.24f, -5, {-0.37f, -0.3f}, {0.6f, -0.12f}};
    p[P::Charging] = {0.16f, -0.1f, -20, {-0.33f, -0.29f}, {0.55f, 0.12f}};
    p[P::Reload] = {0.32f, -0.08f, -15, {-0.2f, -0.23f}, {0.73f, 0.12f}};
    p[P::Slung] = {-0.1f, -0.12f, 60, {-0.5f, -0.4f}, {0.6f, -0.12f, false}};
    return p;
}
constexpr PoseSet kPoses = Poses();

constexpr PumpSpots kSpots{
    .chargingBack = {0.36f, 0.05f},
    .reloadBack = {0.55f, 0.06f},
    .pouch = {0.44f, -0.5f},
    .openAction = {0.16f, 0.01f},
    .port = {0.17f, -0.13f},
    .pushed = {0.28f, 0.0f},
    .home = {0.73f, 0.13f},
};

//                                            first  reloadPose  toPouch  shellIn  startLoadShown  loopShown
constexpr PumpKind kM590{kSpots, PumpWaits{0.5f, 0.2f, 0.4f, 0.4f, 0.3f, 0.2f}};
constexpr PumpKind kM590PSA{kSpots, PumpWaits{0.5f, 0.1f, 0.3f, 0.3f, 0.1f, 0.1f}};

constexpr auto kM590Ready = FourBeatReady(kM590);
constexpr auto kM590Pump = FourBeatPump(kM590);
constexpr auto kM590Reload = ActionFirstReload(kM590);
constexpr auto kM590StartLoad = StartLoad(kM590);
constexpr auto kM590LoadAmmoLoop = LoadAmmoLoop(kM590);

constexpr auto kM590PSAReady = FourBeatReady(kM590PSA);
constexpr auto kM590PSAPump = FourBeatPump(kM590PSA);
constexpr auto kM590PSAReload = ActionFirstReload(kM590PSA);
constexpr auto kM590PSAStartLoad = StartLoad(kM590PSA);
constexpr auto kM590PSALoadAmmoLoop = LoadAmmoLoop(kM590PSA);

}  // namespace

KindSteps shotguns::M590Steps() {
    return {.lists = {.ready = kM590Ready, .pump = kM590Pump, .emptyLoad = kM590Reload, .startLoad = kM590StartLoad,
                      .loadAmmoLoop = kM590LoadAmmoLoop},
            .poses = &kPoses};
}

KindSteps shotguns::M590PSASteps() {
    return {.lists = {.ready = kM590PSAReady, .pump = kM590PSAPump, .emptyLoad = kM590PSAReload,
                      .startLoad = kM590PSAStartLoad, .loadAmmoLoop = kM590PSALoadAmmoLoop},
            .poses = &kPoses};
}

// The named entry points: the M590's decisions serve both kinds; each kind has its own sequences.
using engine::Sequence;

void BotFight::M590FireControl() { FireControl(Handles("M590")); }
void BotFight::M590Attack() { Attack(Handles("M590")); }
void BotFight::M590ForceAttack() { ForceAttack(Handles("M590")); }
void BotFight::M590WeaponSystem() { WeaponSystem(Is(BotType::M590)); }
void BotFight::M590ChangeMelee() { ChangeMelee(Handles("M590")); }
void BotFight::M590ChangeRange() { ChangeRange(Handles("M590")); }
void BotFight::M590PSAWeaponSystem() { WeaponSystem(Is(BotType::M590PSA)); }
Sequence BotFight::M590Ready() { return Steps(Is(BotType::M590), Slot::Ready, {}); }
Sequence BotFight::M590Pump() { return Steps(Is(BotType::M590), Slot::Pump, {}); }
Sequence BotFight::M590Reload() { return Steps(Is(BotType::M590), Slot::EmptyLoad, {}); }
Sequence BotFight::M590StartLoad() { return Steps(Is(BotType::M590), Slot::StartLoad, {}); }
Sequence BotFight::M590LoadAmmoLoop() { return Steps(Is(BotType::M590), Slot::LoadAmmoLoop, {}); }
Sequence BotFight::M590PSAReady() { return Steps(Is(BotType::M590PSA), Slot::Ready, {}); }
Sequence BotFight::M590PSAPump() { return Steps(Is(BotType::M590PSA), Slot::Pump, {}); }
Sequence BotFight::M590PSAReload() { return Steps(Is(BotType::M590PSA), Slot::EmptyLoad, {}); }
Sequence BotFight::M590PSAStartLoad() { return Steps(Is(BotType::M590PSA), Slot::StartLoad, {}); }
Sequence BotFight::M590PSALoadAmmoLoop() { return Steps(Is(BotType::M590PSA), Slot::LoadAmmoLoop, {}); }

}  // namespace combat
