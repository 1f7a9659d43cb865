// The named entry points of the battle and sniper rifles, one line each: every one plays the shared
// handler logic with the unit's row, and does nothing for a kind it does not serve.
#include "combat/bot_fight.h"

namespace combat {

using engine::Sequence;
using units::BotType;

// --- MK17 (35)
void BotFight::MK17FireControl() { FireControl(Handles("MK17")); }
// Attack and ForceAttack select the unit with the same key and differ just in the shared routine
// that receives the result, so the choice between them rests with the caller.
void BotFight::MK17Attack() { Attack(Handles("MK17")); }
void BotFight::MK17ForceAttack() { ForceAttack(Handles("MK17")); }
void BotFight::MK17WeaponSystem() { WeaponSystem(Handles("MK17")); }
void BotFight::MK17ChangeMelee() { ChangeMelee(Handles("MK17")); }
void BotFight::MK17ChangeRange() { ChangeRange(Handles("MK17")); }
// From here the unit is selected by BotType instead of by name, and the method returns a Sequence
// to its caller. The Slot says which of the unit's sequences is wanted; empty braces leave the
// arguments at their defaults.
Sequence BotFight::MK17Ready() { return Steps(Runs(BotType::MK17), Slot::Ready, {}); }
// TheTime goes into the time field, while the DelayTime of Reload goes into delay. Both are
// floats, so the compiler would accept a mix-up; the field name is what keeps them apart.
Sequence BotFight::MK17AutoRecharge(float TheTime) { return Steps(Runs(BotType::MK17), Slot::AutoRecharge, {.time = TheTime}); }
// Both parameters are passed on as given. MK17Reload(1, 0.5f) asks for the Reload slot with type 1
// and delay 0.5, other fields at their defaults. C++ wants designators in the order the fields are
// declared, so type must stay ahead of delay.
Sequence BotFight::MK17Reload(int Type, float DelayTime) {
    return Steps(Runs(BotType::MK17), Slot::Reload, {.type = Type, .delay = DelayTime});
}
// Type is stored in hand here, whereas the parameter of the same name in Reload is stored in type.
// Both are ints, so copying one line over the other would compile and fill the wrong field.
Sequence BotFight::MK17Recharge(int Type) { return Steps(Runs(BotType::MK17), Slot::Recharge, {.hand = Type}); }
Sequence BotFight::MK17FixMalfunction() { return Steps(Runs(BotType::MK17), Slot::FixMalfunction, {}); }

// --- M14 (36)
void BotFight::M14FireControl() { FireControl(Handles("M14")); }
// M14 and MK14 are separate sets of entry points with near-identical names. Keep the string and
// the BotType in step when copying lines between them.
void BotFight::M14Attack() { Attack(Handles("M14")); }
void BotFight::M14ForceAttack() { ForceAttack(Handles("M14")); }
void BotFight::M14WeaponSystem() { WeaponSystem(Handles("M14")); }
void BotFight::M14ChangeMelee() { ChangeMelee(Handles("M14")); }
void BotFight::M14ChangeRange() { ChangeRange(Handles("M14")); }
Sequence BotFight::M14Ready() { return Steps(Runs(BotType::M14), Slot::Ready, {}); }
Sequence BotFight::M14AutoRecharge(float TheTime) { return Steps(Runs(BotType::M14), Slot::AutoRecharge, {.time = TheTime}); }
Sequence BotFight::M14Reload(int Type, float DelayTime) {
    return Steps(Runs(BotType::M14), Slot::Reload, {.type = Type, .delay = DelayTime});
}
// Takes no number, unlike MK17Recharge, so hand stays at its default and a caller cannot choose
// one.
Sequence BotFight::M14Recharge() { return Steps(Runs(BotType::M14), Slot::Recharge, {}); }
Sequence BotFight::M14FixMalfunction() { return Steps(Runs(BotType::M14), Slot::FixMalfunction, {}); }

// --- MK14 (37)
void BotFight::MK14FireControl() { FireControl(Handles("MK14")); }
void BotFight::MK14Attack() { Attack(Handles("MK14")); }
void BotFight::MK14ForceAttack() { ForceAttack(Handles("MK14")); }
void BotFight::MK14WeaponSystem() { WeaponSystem(Handles("MK14")); }
void BotFight::MK14ChangeMelee() { ChangeMelee(Handles("MK14")); }
void BotFight::MK14ChangeRange() { ChangeRange(Handles("MK14")); }
// The MK14 methods have the same signatures as those of the M14; what differs is the key and the
// BotType, and through them the row that is used.
Sequence BotFight::MK14Ready() { return Steps(Runs(BotType::MK14), Slot::Ready, {}); }
Sequence BotFight::MK14AutoRecharge(float TheTime) { return Steps(Runs(BotType::MK14), Slot::AutoRecharge, {.time = TheTime}); }
Sequence BotFight::MK14Reload(int Type, float DelayTime) {
    return Steps(Runs(BotType::MK14), Slot::Reload, {.type = Type, .delay = DelayTime});
}
Sequence BotFight::MK14Recharge() { return Steps(Runs(BotType::MK14), Slot::Recharge, {}); }
Sequence BotFight::MK14FixMalfunction() { return Steps(Runs(BotType::MK14), Slot::FixMalfunction, {}); }

// --- M17 (38)
void BotFight::M17FireControl() { FireControl(Handles("M17")); }
// The key is M17, not MK17: the two units have matching signatures, so a call to the wrong one
// still compiles.
void BotFight::M17Attack() { Attack(Handles("M17")); }
void BotFight::M17ForceAttack() { ForceAttack(Handles("M17")); }
void BotFight::M17WeaponSystem() { WeaponSystem(Handles("M17")); }
void BotFight::M17ChangeMelee() { ChangeMelee(Handles("M17")); }
void BotFight::M17ChangeRange() { ChangeRange(Handles("M17")); }
Sequence BotFight::M17Ready() { return Steps(Runs(BotType::M17), Slot::Ready, {}); }
Sequence BotFight::M17AutoRecharge(float TheTime) { return Steps(Runs(BotType::M17), Slot::AutoRecharge, {.time = TheTime}); }
Sequence BotFight::M17Reload(int Type, float DelayTime) {
    return Steps(Runs(BotType::M17), Slot::Reload, {.type = Type, .delay = DelayTime});
}
// Carries a hand, as MK17Recharge does and the M14 and MK14 versions do not. M17Recharge(1) sets
// hand to 1 and leaves type alone.
Sequence BotFight::M17Recharge(int Type) { return Steps(Runs(BotType::M17), Slot::Recharge, {.hand = Type}); }
Sequence BotFight::M17FixMalfunction() { return Steps(Runs(BotType::M17), Slot::FixMalfunction, {}); }

// --- M24 (39)
void BotFight::M24FireControl() { FireControl(Handles("M24")); }
void BotFight::M24Attack() { Attack(Handles("M24")); }
void BotFight::M24ForceAttack() { ForceAttack(Handles("M24")); }
void BotFight::M24WeaponSystem() { WeaponSystem(Handles("M24")); }
void BotFight::M24ChangeMelee() { ChangeMelee(Handles("M24")); }
void BotFight::M24ChangeRange() { ChangeRange(Handles("M24")); }
// The step methods of the M24, M24PSA and SV98 select with Is, where the rifles above use Runs.
// These three units also have no AutoRecharge or FixMalfunction entry, so callers must not expect
// the full set.
Sequence BotFight::M24Ready() { return Steps(Is(BotType::M24), Slot::Ready, {}); }
// Adds the bolt state to the usual pair. M24Reload(0, 0.3f, true) gives type 0, delay 0.3 and
// boltOpen true; the flag is passed along here and not acted on.
Sequence BotFight::M24Reload(int Type, float DelayTime, bool BoltOpen) {
    return Steps(Is(BotType::M24), Slot::Reload, {.type = Type, .delay = DelayTime, .boltOpen = BoltOpen});
}
// The number goes into type, not into hand as in MK17Recharge, and a delay travels with it. The
// same word in two method names therefore does not mean the same arguments.
Sequence BotFight::M24Recharge(int TheType, float DelayTime) {
    return Steps(Is(BotType::M24), Slot::Recharge, {.type = TheType, .delay = DelayTime});
}

// --- M24PSA (40)
void BotFight::M24PSAFireControl() { FireControl(Handles("M24PSA")); }
// The M24PSA has its own key and its own complete set of methods, so a change to an M24 line has
// to be repeated here if it should hold for both.
void BotFight::M24PSAAttack() { Attack(Handles("M24PSA")); }
void BotFight::M24PSAForceAttack() { ForceAttack(Handles("M24PSA")); }
void BotFight::M24PSAWeaponSystem() { WeaponSystem(Handles("M24PSA")); }
void BotFight::M24PSAChangeMelee() { ChangeMelee(Handles("M24PSA")); }
void BotFight::M24PSAChangeRange() { ChangeRange(Handles("M24PSA")); }
Sequence BotFight::M24PSAReady() { return Steps(Is(BotType::M24PSA), Slot::Ready, {}); }
// Same argument order as M24Reload, with the bolt flag last. Since bool and float convert to each
// other silently, swapped arguments would not be caught by the compiler.
Sequence BotFight::M24PSAReload(int Type, float DelayTime, bool BoltOpen) {
    return Steps(Is(BotType::M24PSA), Slot::Reload, {.type = Type, .delay = DelayTime, .boltOpen = BoltOpen});
}
Sequence BotFight::M24PSARecharge(int TheType, float DelayTime) {
    return Steps(Is(BotType::M24PSA), Slot::Recharge, {.type = TheType, .delay = DelayTime});
}

// --- SV98 (41)
void BotFight::SV98FireControl() { FireControl(Handles("SV98")); }
void BotFight::SV98Attack() { Attack(Handles("SV98")); }
void BotFight::SV98ForceAttack() { ForceAttack(Handles("SV98")); }
void BotFight::SV98WeaponSystem() { WeaponSystem(Handles("SV98")); }
void BotFight::SV98ChangeMelee() { ChangeMelee(Handles("SV98")); }
void BotFight::SV98ChangeRange() { ChangeRange(Handles("SV98")); }
Sequence BotFight::SV98Ready() { return Steps(Is(BotType::SV98), Slot::Ready, {}); }
Sequence BotFight::SV98Reload(int Type, float DelayTime, bool BoltOpen) {
    return Steps(Is(BotType::SV98), Slot::Reload, {.type = Type, .delay = DelayTime, .boltOpen = BoltOpen});
}
// Follows M24Recharge: type and delay are filled, hand is left at its default.
Sequence BotFight::SV98Recharge(int TheType, float DelayTime) {
    return Steps(Is(BotType::SV98), Slot::Recharge, {.type = TheType, .delay = DelayTime});
}

// --- SVD (42)
void BotFight::SVDFireControl() { FireControl(Handles("SVD")); }
void BotFight::SVDAttack() { Attack(Handles("SVD")); }
void BotFight::SVDForceAttack() { ForceAttack(Handles("SVD")); }
void BotFight::SVDWeaponSystem() { WeaponSystem(Handles("SVD")); }
void BotFight::SVDChangeMelee() { ChangeMelee(Handles("SVD")); }
void BotFight::SVDChangeRange() { ChangeRange(Handles("SVD")); }
// Selection goes back to Runs here, and AutoRecharge and FixMalfunction return to the set, as for
// the M14.
Sequence BotFight::SVDReady() { return Steps(Runs(BotType::SVD), Slot::Ready, {}); }
Sequence BotFight::SVDAutoRecharge(float TheTime) { return Steps(Runs(BotType::SVD), Slot::AutoRecharge, {.time = TheTime}); }
Sequence BotFight::SVDReload(int Type, float DelayTime) {
    return Steps(Runs(BotType::SVD), Slot::Reload, {.type = Type, .delay = DelayTime});
}
// No hand and no delay, so the bolt rifles' two-argument Recharge call does not fit this one.
Sequence BotFight::SVDRecharge() { return Steps(Runs(BotType::SVD), Slot::Recharge, {}); }
Sequence BotFight::SVDFixMalfunction() { return Steps(Runs(BotType::SVD), Slot::FixMalfunction, {}); }

// --- VSS (43)
void BotFight::VSSFireControl() { FireControl(Handles("VSS")); }
void BotFight::VSSAttack() { Attack(Handles("VSS")); }
void BotFight::VSSForceAttack() { ForceAttack(Handles("VSS")); }
void BotFight::VSSWeaponSystem() { WeaponSystem(Handles("VSS")); }
void BotFight::VSSChangeMelee() { ChangeMelee(Handles("VSS")); }
void BotFight::VSSChangeRange() { ChangeRange(Handles("VSS")); }
Sequence BotFight::VSSReady() { return Steps(Runs(BotType::VSS), Slot::Ready, {}); }
// The time is forwarded without a range check, so zero or negative values reach the shared step
// logic as they are.
Sequence BotFight::VSSAutoRecharge(float TheTime) { return Steps(Runs(BotType::VSS), Slot::AutoRecharge, {.time = TheTime}); }
Sequence BotFight::VSSReload(int Type, float DelayTime) {
    return Steps(Runs(BotType::VSS), Slot::Reload, {.type = Type, .delay = DelayTime});
}
// Uses all defaults; the SVD and VSS agree in this with the M14 and MK14.
Sequence BotFight::VSSRecharge() { return Steps(Runs(BotType::VSS), Slot::Recharge, {}); }
Sequence BotFight::VSSFixMalfunction() { return Steps(Runs(BotType::VSS), Slot::FixMalfunction, {}); }

}  // namespace combat
