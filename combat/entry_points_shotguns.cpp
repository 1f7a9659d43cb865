// The named entry points of the pump and automatic shotguns, one line each: every one plays the shared
// handler logic with the unit's row, and does nothing for a kind it does not serve.
#include "combat/bot_fight.h"

namespace combat {

using engine::Sequence;
using units::BotType;

// --- M590 (7) and M590PSA (8)
void BotFight::M590FireControl() { FireControl(Handles("M590")); }
// Attack, ForceAttack, FireControl and both Change methods go by the M590 name and have no M590PSA
// twin. WeaponSystem and the step methods are split between the two kinds.
void BotFight::M590Attack() { Attack(Handles("M590")); }
void BotFight::M590ForceAttack() { ForceAttack(Handles("M590")); }
// Selects the exact enumerator where its neighbours use the name, because the M590PSA has a
// WeaponSystem entry of its own further down.
void BotFight::M590WeaponSystem() { WeaponSystem(Is(BotType::M590)); }
void BotFight::M590ChangeMelee() { ChangeMelee(Handles("M590")); }
void BotFight::M590ChangeRange() { ChangeRange(Handles("M590")); }
void BotFight::M590PSAWeaponSystem() { WeaponSystem(Is(BotType::M590PSA)); }
Sequence BotFight::M590Ready() { return Steps(Is(BotType::M590), Slot::Ready, {}); }
Sequence BotFight::M590Pump() { return Steps(Is(BotType::M590), Slot::Pump, {}); }
// Named Reload but asks for the EmptyLoad slot. The tube-loading steps are the separate StartLoad
// and LoadAmmoLoop entries, so look there when changing ordinary loading.
Sequence BotFight::M590Reload() { return Steps(Is(BotType::M590), Slot::EmptyLoad, {}); }
Sequence BotFight::M590StartLoad() { return Steps(Is(BotType::M590), Slot::StartLoad, {}); }
// StartLoad and the loop are separate sequences; nothing here chains them, so whoever runs them
// decides the order.
Sequence BotFight::M590LoadAmmoLoop() { return Steps(Is(BotType::M590), Slot::LoadAmmoLoop, {}); }
// Repeats the five M590 step methods for the M590PSA. The slots match one for one, so a slot
// changed in one group needs a look at the other.
Sequence BotFight::M590PSAReady() { return Steps(Is(BotType::M590PSA), Slot::Ready, {}); }
Sequence BotFight::M590PSAPump() { return Steps(Is(BotType::M590PSA), Slot::Pump, {}); }
Sequence BotFight::M590PSAReload() { return Steps(Is(BotType::M590PSA), Slot::EmptyLoad, {}); }
Sequence BotFight::M590PSAStartLoad() { return Steps(Is(BotType::M590PSA), Slot::StartLoad, {}); }
Sequence BotFight::M590PSALoadAmmoLoop() { return Steps(Is(BotType::M590PSA), Slot::LoadAmmoLoop, {}); }

// --- M870 (9)
void BotFight::M870FireControl() { FireControl(Handles("M870")); }
void BotFight::M870Attack() { Attack(Handles("M870")); }
void BotFight::M870ForceAttack() { ForceAttack(Handles("M870")); }
// Back to selection by name, since there is one WeaponSystem entry for this gun.
void BotFight::M870WeaponSystem() { WeaponSystem(Handles("M870")); }
void BotFight::M870ChangeMelee() { ChangeMelee(Handles("M870")); }
void BotFight::M870ChangeRange() { ChangeRange(Handles("M870")); }
Sequence BotFight::M870Ready() { return Steps(Is(BotType::M870), Slot::Ready, {}); }
Sequence BotFight::M870Pump() { return Steps(Is(BotType::M870), Slot::Pump, {}); }
// The one EmptyLoad entry here that takes a number; it goes into type. The M590, M590PSA and MR133
// versions leave type at its default.
Sequence BotFight::M870Reload(int Type) { return Steps(Is(BotType::M870), Slot::EmptyLoad, {.type = Type}); }
Sequence BotFight::M870StartLoad() { return Steps(Is(BotType::M870), Slot::StartLoad, {}); }
Sequence BotFight::M870LoadAmmoLoop() { return Steps(Is(BotType::M870), Slot::LoadAmmoLoop, {}); }

// --- MR133 (10)
void BotFight::MR133FireControl() { FireControl(Handles("MR133")); }
void BotFight::MR133Attack() { Attack(Handles("MR133")); }
void BotFight::MR133ForceAttack() { ForceAttack(Handles("MR133")); }
void BotFight::MR133WeaponSystem() { WeaponSystem(Handles("MR133")); }
void BotFight::MR133ChangeMelee() { ChangeMelee(Handles("MR133")); }
void BotFight::MR133ChangeRange() { ChangeRange(Handles("MR133")); }
Sequence BotFight::MR133Ready() { return Steps(Is(BotType::MR133), Slot::Ready, {}); }
Sequence BotFight::MR133Pump() { return Steps(Is(BotType::MR133), Slot::Pump, {}); }
// Also the EmptyLoad slot, but without the Type parameter of M870Reload, so the two calls are not
// interchangeable.
Sequence BotFight::MR133Reload() { return Steps(Is(BotType::MR133), Slot::EmptyLoad, {}); }
Sequence BotFight::MR133StartLoad() { return Steps(Is(BotType::MR133), Slot::StartLoad, {}); }
Sequence BotFight::MR133LoadAmmoLoop() { return Steps(Is(BotType::MR133), Slot::LoadAmmoLoop, {}); }

// --- M12K (11)
void BotFight::M12KFireControl() { FireControl(Handles("M12K")); }
void BotFight::M12KAttack() { Attack(Handles("M12K")); }
void BotFight::M12KForceAttack() { ForceAttack(Handles("M12K")); }
void BotFight::M12KWeaponSystem() { WeaponSystem(Handles("M12K")); }
void BotFight::M12KChangeMelee() { ChangeMelee(Handles("M12K")); }
void BotFight::M12KChangeRange() { ChangeRange(Handles("M12K")); }
// Hands the base slot and the number to StartTyped and returns nothing, so the caller gets no
// Sequence to run, unlike the two typed methods below.
void BotFight::M12KReady(int Type) { StartTyped(Runs(BotType::M12K), Slot::Ready, Type); }
Sequence BotFight::M12KReadyType1() { return Steps(Runs(BotType::M12K), Slot::Ready, {.hand = 0}); }
// The second variant changes two things together: the slot becomes ReadyType2 and hand becomes 1.
// Type1 pairs the plain Ready slot with hand 0.
Sequence BotFight::M12KReadyType2() { return Steps(Runs(BotType::M12K), Slot::ReadyType2, {.hand = 1}); }
Sequence BotFight::M12KAutoRecharge(float TheTime) { return Steps(Runs(BotType::M12K), Slot::AutoRecharge, {.time = TheTime}); }
// This gun uses the Reload slot with type and delay, as the rifles do, and not EmptyLoad like the
// pump guns above.
Sequence BotFight::M12KReload(int Type, float DelayTime) {
    return Steps(Runs(BotType::M12K), Slot::Reload, {.type = Type, .delay = DelayTime});
}
// Same arrangement as M12KReady, this time over the Recharge slot.
void BotFight::M12KRecharge(int Type) { StartTyped(Runs(BotType::M12K), Slot::Recharge, Type); }
Sequence BotFight::M12KRechargeType1() { return Steps(Runs(BotType::M12K), Slot::Recharge, {.hand = 0}); }
// Numbering is offset by one: the method called Type2 sends hand 1, and Type1 sends hand 0.
Sequence BotFight::M12KRechargeType2() { return Steps(Runs(BotType::M12K), Slot::RechargeType2, {.hand = 1}); }
Sequence BotFight::M12KFixMalfunction() { return Steps(Runs(BotType::M12K), Slot::FixMalfunction, {}); }

}  // namespace combat
