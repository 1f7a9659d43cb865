// The named entry points of the assault rifles and their under-barrel launchers, one line each: every one plays the shared
// handler logic with the unit's row, and does nothing for a kind it does not serve.
#include "combat/bot_fight.h"

namespace combat {

using engine::Sequence;
using units::BotType;

// --- M16 (22)
void BotFight::M16FireControl() { FireControl(Handles("M16")); }
// The six control methods of a rifle select by name, and its step methods further down by BotType.
// A new rifle needs both spellings, and they must point to the same unit.
void BotFight::M16Attack() { Attack(Handles("M16")); }
void BotFight::M16ForceAttack() { ForceAttack(Handles("M16")); }
void BotFight::M16WeaponSystem() { WeaponSystem(Handles("M16")); }
void BotFight::M16ChangeMelee() { ChangeMelee(Handles("M16")); }
void BotFight::M16ChangeRange() { ChangeRange(Handles("M16")); }
Sequence BotFight::M16Ready() { return Steps(Runs(BotType::M16), Slot::Ready, {}); }
// The value ends up in the time field; delay keeps its default.
Sequence BotFight::M16AutoRecharge(float TheTime) { return Steps(Runs(BotType::M16), Slot::AutoRecharge, {.time = TheTime}); }
// The number describes the reload and goes into type. M16Reload(2, 0.1f) leads to type 2 and delay
// 0.1, while hand is untouched.
Sequence BotFight::M16Reload(int Type, float DelayTime) {
    return Steps(Runs(BotType::M16), Slot::Reload, {.type = Type, .delay = DelayTime});
}
// Here the parameter called Type fills hand. The name is shared with Reload but the field is not,
// so check the designator before reusing a line.
Sequence BotFight::M16Recharge(int Type) { return Steps(Runs(BotType::M16), Slot::Recharge, {.hand = Type}); }
Sequence BotFight::M16FixMalfunction() { return Steps(Runs(BotType::M16), Slot::FixMalfunction, {}); }

// --- M4 (23 M4, 24 M4GL with the M203)
void BotFight::M4FireControl() { FireControl(Handles("M4")); }
// There is no separate M4GL version of Attack, ForceAttack, WeaponSystem or the two Change
// methods; the M4GL adds just the launcher entries at the end of this group.
void BotFight::M4Attack() { Attack(Handles("M4")); }
void BotFight::M4ForceAttack() { ForceAttack(Handles("M4")); }
void BotFight::M4WeaponSystem() { WeaponSystem(Handles("M4")); }
void BotFight::M4ChangeMelee() { ChangeMelee(Handles("M4")); }
void BotFight::M4ChangeRange() { ChangeRange(Handles("M4")); }
// The rifle sequences are written once, under BotType::M4. No M4GLReady or M4GLReload exists, so
// the launcher variant has no entry of its own for them.
Sequence BotFight::M4Ready() { return Steps(Runs(BotType::M4), Slot::Ready, {}); }
Sequence BotFight::M4AutoRecharge(float TheTime) { return Steps(Runs(BotType::M4), Slot::AutoRecharge, {.time = TheTime}); }
Sequence BotFight::M4Reload(int Type, float DelayTime) {
    return Steps(Runs(BotType::M4), Slot::Reload, {.type = Type, .delay = DelayTime});
}
Sequence BotFight::M4Recharge(int Type) { return Steps(Runs(BotType::M4), Slot::Recharge, {.hand = Type}); }
Sequence BotFight::M4FixMalfunction() { return Steps(Runs(BotType::M4), Slot::FixMalfunction, {}); }
// Enters the same shared FireControl as M4FireControl, but selects with Is on the M4GL kind
// instead of the M4 name.
void BotFight::M4GLFireControl() { FireControl(Is(BotType::M4GL)); }
// The flag is the whole difference between the plain and the forced grenade shot: false here, true
// below. Rifle fire is arranged otherwise, with two shared routines, Attack and ForceAttack.
void BotFight::M4GrenadeAttack() { GrenadeAttack(Is(BotType::M4GL), false); }
void BotFight::M4ForceGrenadeAttack() { GrenadeAttack(Is(BotType::M4GL), true); }
// Uses LauncherReload, a slot apart from the Reload slot of the rifle, so the two reloads can be
// changed independently. It takes neither type nor delay.
Sequence BotFight::M203Reload() { return Steps(Is(BotType::M4GL), Slot::LauncherReload, {}); }

// --- M16PSA (25)
void BotFight::M16PSAFireControl() { FireControl(Handles("M16PSA")); }
// A separate key from M16, with a full set of methods of its own; edits to the M16 lines do not
// carry over.
void BotFight::M16PSAAttack() { Attack(Handles("M16PSA")); }
void BotFight::M16PSAForceAttack() { ForceAttack(Handles("M16PSA")); }
void BotFight::M16PSAWeaponSystem() { WeaponSystem(Handles("M16PSA")); }
void BotFight::M16PSAChangeMelee() { ChangeMelee(Handles("M16PSA")); }
void BotFight::M16PSAChangeRange() { ChangeRange(Handles("M16PSA")); }
Sequence BotFight::M16PSAReady() { return Steps(Runs(BotType::M16PSA), Slot::Ready, {}); }
Sequence BotFight::M16PSAAutoRecharge(float TheTime) { return Steps(Runs(BotType::M16PSA), Slot::AutoRecharge, {.time = TheTime}); }
Sequence BotFight::M16PSAReload(int Type, float DelayTime) {
    return Steps(Runs(BotType::M16PSA), Slot::Reload, {.type = Type, .delay = DelayTime});
}
// Fills hand, as M16Recharge does, so callers can treat the M16 and M16PSA alike.
Sequence BotFight::M16PSARecharge(int Type) { return Steps(Runs(BotType::M16PSA), Slot::Recharge, {.hand = Type}); }
Sequence BotFight::M16PSAFixMalfunction() { return Steps(Runs(BotType::M16PSA), Slot::FixMalfunction, {}); }

// --- MK18 (26)
void BotFight::MK18FireControl() { FireControl(Handles("MK18")); }
void BotFight::MK18Attack() { Attack(Handles("MK18")); }
void BotFight::MK18ForceAttack() { ForceAttack(Handles("MK18")); }
void BotFight::MK18WeaponSystem() { WeaponSystem(Handles("MK18")); }
void BotFight::MK18ChangeMelee() { ChangeMelee(Handles("MK18")); }
void BotFight::MK18ChangeRange() { ChangeRange(Handles("MK18")); }
// Ready takes no hand for the MK18, although its Recharge does; the AKM, AK12 and AK105 accept one
// in both.
Sequence BotFight::MK18Ready() { return Steps(Runs(BotType::MK18), Slot::Ready, {}); }
Sequence BotFight::MK18AutoRecharge(float TheTime) { return Steps(Runs(BotType::MK18), Slot::AutoRecharge, {.time = TheTime}); }
Sequence BotFight::MK18Reload(int Type, float DelayTime) {
    return Steps(Runs(BotType::MK18), Slot::Reload, {.type = Type, .delay = DelayTime});
}
// MK18Recharge(1) means hand 1. The type field, which Reload uses, keeps its default.
Sequence BotFight::MK18Recharge(int Type) { return Steps(Runs(BotType::MK18), Slot::Recharge, {.hand = Type}); }
Sequence BotFight::MK18FixMalfunction() { return Steps(Runs(BotType::MK18), Slot::FixMalfunction, {}); }

// --- AKM (27 AKM, 28 AKMGL with the GP25)
void BotFight::AKMFireControl() { FireControl(Handles("AKM")); }
void BotFight::AKMAttack() { Attack(Handles("AKM")); }
void BotFight::AKMForceAttack() { ForceAttack(Handles("AKM")); }
void BotFight::AKMWeaponSystem() { WeaponSystem(Handles("AKM")); }
void BotFight::AKMChangeMelee() { ChangeMelee(Handles("AKM")); }
void BotFight::AKMChangeRange() { ChangeRange(Handles("AKM")); }
// Unlike M16Ready, this takes a number and stores it in hand. The parameter is called TheType, yet
// it does not go into the type field.
Sequence BotFight::AKMReady(int TheType) { return Steps(Runs(BotType::AKM), Slot::Ready, {.hand = TheType}); }
Sequence BotFight::AKMAutoRecharge(float TheTime) { return Steps(Runs(BotType::AKM), Slot::AutoRecharge, {.time = TheTime}); }
// This is the one AKM step method that fills type; Ready and Recharge put their number into hand.
Sequence BotFight::AKMReload(int Type, float DelayTime) {
    return Steps(Runs(BotType::AKM), Slot::Reload, {.type = Type, .delay = DelayTime});
}
// Takes its hand separately from AKMReady. Nothing here remembers the earlier choice, so a caller
// who wants the same hand in both must pass it twice.
Sequence BotFight::AKMRecharge(int TheType) { return Steps(Runs(BotType::AKM), Slot::Recharge, {.hand = TheType}); }
Sequence BotFight::AKMFixMalfunction() { return Steps(Runs(BotType::AKM), Slot::FixMalfunction, {}); }
// Only the launcher entries test for AKMGL. The AKM entries above them select through the AKM name
// or kind.
void BotFight::AKMGLFireControl() { FireControl(Is(BotType::AKMGL)); }
void BotFight::AKMGrenadeAttack() { GrenadeAttack(Is(BotType::AKMGL), false); }
// Passing true is what makes this the forced shot; the unit selection is the same as in
// AKMGrenadeAttack.
void BotFight::AKMForceGrenadeAttack() { GrenadeAttack(Is(BotType::AKMGL), true); }
// Named after the unit, whereas the M4 counterpart is M203Reload after the launcher. Both ask for
// the same LauncherReload slot.
Sequence BotFight::AKMGLReload() { return Steps(Is(BotType::AKMGL), Slot::LauncherReload, {}); }

// --- AK12 (29 AK12, 30 AK12GL with the GP25)
void BotFight::AK12FireControl() { FireControl(Handles("AK12")); }
void BotFight::AK12Attack() { Attack(Handles("AK12")); }
void BotFight::AK12ForceAttack() { ForceAttack(Handles("AK12")); }
void BotFight::AK12WeaponSystem() { WeaponSystem(Handles("AK12")); }
void BotFight::AK12ChangeMelee() { ChangeMelee(Handles("AK12")); }
void BotFight::AK12ChangeRange() { ChangeRange(Handles("AK12")); }
// The hand is accepted here as for the AKM, so AK12Ready(0) and AK12Ready(1) request the same slot
// with different hand values.
Sequence BotFight::AK12Ready(int TheType) { return Steps(Runs(BotType::AK12), Slot::Ready, {.hand = TheType}); }
Sequence BotFight::AK12AutoRecharge(float TheTime) { return Steps(Runs(BotType::AK12), Slot::AutoRecharge, {.time = TheTime}); }
Sequence BotFight::AK12Reload(int Type, float DelayTime) {
    return Steps(Runs(BotType::AK12), Slot::Reload, {.type = Type, .delay = DelayTime});
}
Sequence BotFight::AK12Recharge(int TheType) { return Steps(Runs(BotType::AK12), Slot::Recharge, {.hand = TheType}); }
Sequence BotFight::AK12FixMalfunction() { return Steps(Runs(BotType::AK12), Slot::FixMalfunction, {}); }
// Selects on AK12GL, not on AK12, just as the two grenade methods and the launcher reload below
// do.
void BotFight::AK12GLFireControl() { FireControl(Is(BotType::AK12GL)); }
void BotFight::AK12GrenadeAttack() { GrenadeAttack(Is(BotType::AK12GL), false); }
// Keep the flag true: with false this would be the same call as AK12GrenadeAttack.
void BotFight::AK12ForceGrenadeAttack() { GrenadeAttack(Is(BotType::AK12GL), true); }
Sequence BotFight::AK12GLReload() { return Steps(Is(BotType::AK12GL), Slot::LauncherReload, {}); }

// --- AK105 (31)
void BotFight::AK105FireControl() { FireControl(Handles("AK105")); }
void BotFight::AK105Attack() { Attack(Handles("AK105")); }
void BotFight::AK105ForceAttack() { ForceAttack(Handles("AK105")); }
void BotFight::AK105WeaponSystem() { WeaponSystem(Handles("AK105")); }
void BotFight::AK105ChangeMelee() { ChangeMelee(Handles("AK105")); }
void BotFight::AK105ChangeRange() { ChangeRange(Handles("AK105")); }
// Ready and Recharge both take a hand, as for the AKM and AK12, but this rifle has no launcher
// entries.
Sequence BotFight::AK105Ready(int TheType) { return Steps(Runs(BotType::AK105), Slot::Ready, {.hand = TheType}); }
Sequence BotFight::AK105AutoRecharge(float TheTime) { return Steps(Runs(BotType::AK105), Slot::AutoRecharge, {.time = TheTime}); }
Sequence BotFight::AK105Reload(int Type, float DelayTime) {
    // The delay is handed on unchanged and no waiting is done here; any use of it is up to the
    // shared steps.
    return Steps(Runs(BotType::AK105), Slot::Reload, {.type = Type, .delay = DelayTime});
}
Sequence BotFight::AK105Recharge(int TheType) { return Steps(Runs(BotType::AK105), Slot::Recharge, {.hand = TheType}); }
Sequence BotFight::AK105FixMalfunction() { return Steps(Runs(BotType::AK105), Slot::FixMalfunction, {}); }

// --- ASVAL (32): its Recharge takes the hand and ignores it
void BotFight::ASVALFireControl() { FireControl(Handles("ASVAL")); }
void BotFight::ASVALAttack() { Attack(Handles("ASVAL")); }
void BotFight::ASVALForceAttack() { ForceAttack(Handles("ASVAL")); }
void BotFight::ASVALWeaponSystem() { WeaponSystem(Handles("ASVAL")); }
void BotFight::ASVALChangeMelee() { ChangeMelee(Handles("ASVAL")); }
void BotFight::ASVALChangeRange() { ChangeRange(Handles("ASVAL")); }
// Takes no hand, so the ASVAL follows the M16 pattern for Ready and not that of the AK rifles.
Sequence BotFight::ASVALReady() { return Steps(Runs(BotType::ASVAL), Slot::Ready, {}); }
Sequence BotFight::ASVALAutoRecharge(float TheTime) { return Steps(Runs(BotType::ASVAL), Slot::AutoRecharge, {.time = TheTime}); }
Sequence BotFight::ASVALReload(int Type, float DelayTime) {
    return Steps(Runs(BotType::ASVAL), Slot::Reload, {.type = Type, .delay = DelayTime});
}
// The number is still forwarded as hand at this level, which keeps the call shape the same as for
// the other rifles in this group.
Sequence BotFight::ASVALRecharge(int Type) { return Steps(Runs(BotType::ASVAL), Slot::Recharge, {.hand = Type}); }
Sequence BotFight::ASVALFixMalfunction() { return Steps(Runs(BotType::ASVAL), Slot::FixMalfunction, {}); }

// --- MK16 (33 MK16, 34 MK16GL with the EGLM)
void BotFight::MK16FireControl() { FireControl(Handles("MK16")); }
void BotFight::MK16Attack() { Attack(Handles("MK16")); }
void BotFight::MK16ForceAttack() { ForceAttack(Handles("MK16")); }
void BotFight::MK16WeaponSystem() { WeaponSystem(Handles("MK16")); }
void BotFight::MK16ChangeMelee() { ChangeMelee(Handles("MK16")); }
void BotFight::MK16ChangeRange() { ChangeRange(Handles("MK16")); }
// As with the M4, the rifle sequences exist once, under the plain kind, and the launcher variant
// adds its own entries after them.
Sequence BotFight::MK16Ready() { return Steps(Runs(BotType::MK16), Slot::Ready, {}); }
Sequence BotFight::MK16AutoRecharge(float TheTime) { return Steps(Runs(BotType::MK16), Slot::AutoRecharge, {.time = TheTime}); }
Sequence BotFight::MK16Reload(int Type, float DelayTime) {
    return Steps(Runs(BotType::MK16), Slot::Reload, {.type = Type, .delay = DelayTime});
}
// The hand goes in here, while MK16Ready has no parameter for it.
Sequence BotFight::MK16Recharge(int Type) { return Steps(Runs(BotType::MK16), Slot::Recharge, {.hand = Type}); }
Sequence BotFight::MK16FixMalfunction() { return Steps(Runs(BotType::MK16), Slot::FixMalfunction, {}); }
void BotFight::MK16GLFireControl() { FireControl(Is(BotType::MK16GL)); }
// Tests for MK16GL, so the plain MK16 is not the kind selected for grenade fire.
void BotFight::MK16GrenadeAttack() { GrenadeAttack(Is(BotType::MK16GL), false); }
void BotFight::MK16ForceGrenadeAttack() { GrenadeAttack(Is(BotType::MK16GL), true); }
// The fourth launcher reload, again on the LauncherReload slot; its name carries both the rifle
// and the launcher, so it cannot be derived from the pattern of the others.
Sequence BotFight::MK16EGLMReload() { return Steps(Is(BotType::MK16GL), Slot::LauncherReload, {}); }

}  // namespace combat
