// The named entry points of the submachine guns and the grenade launcher, one line each: every one plays the shared
// handler logic with the unit's row, and does nothing for a kind it does not serve.
#include "combat/bot_fight.h"

namespace combat {

using engine::Sequence;
using units::BotType;

// --- MP5 (12)
void BotFight::MP5FireControl() { FireControl(Handles("MP5")); }
// The plain and forced shots use the same key; the shared routine they call makes the difference.
void BotFight::MP5Attack() { Attack(Handles("MP5")); }
void BotFight::MP5ForceAttack() { ForceAttack(Handles("MP5")); }
void BotFight::MP5WeaponSystem() { WeaponSystem(Handles("MP5")); }
void BotFight::MP5ChangeMelee() { ChangeMelee(Handles("MP5")); }
void BotFight::MP5ChangeRange() { ChangeRange(Handles("MP5")); }
// Returns the Sequence to the caller and does not start it here. Selection is by BotType from this
// line to the end of the group.
Sequence BotFight::MP5Ready() { return Steps(Runs(BotType::MP5), Slot::Ready, {}); }
// Fills time; the delay field belongs to Reload.
Sequence BotFight::MP5AutoRecharge(float TheTime) { return Steps(Runs(BotType::MP5), Slot::AutoRecharge, {.time = TheTime}); }
// MP5Reload(1, 0.2f) requests the Reload slot with type 1 and delay 0.2. Neither value is checked
// or altered on the way.
Sequence BotFight::MP5Reload(int Type, float DelayTime) {
    return Steps(Runs(BotType::MP5), Slot::Reload, {.type = Type, .delay = DelayTime});
}
// No hand can be given, so the field stays at its default. The PP1901 is the gun in this group
// that has hand variants.
Sequence BotFight::MP5Recharge() { return Steps(Runs(BotType::MP5), Slot::Recharge, {}); }
Sequence BotFight::MP5FixMalfunction() { return Steps(Runs(BotType::MP5), Slot::FixMalfunction, {}); }

// --- MP7 (13 MP7A1, 14 MP7A2)
void BotFight::MP7FireControl() { FireControl(Handles("MP7")); }
// One key, MP7, stands for the group in the six control methods, while the step methods below
// exist once per kind. A control change therefore has one place, a step change two.
void BotFight::MP7Attack() { Attack(Handles("MP7")); }
void BotFight::MP7ForceAttack() { ForceAttack(Handles("MP7")); }
void BotFight::MP7WeaponSystem() { WeaponSystem(Handles("MP7")); }
void BotFight::MP7ChangeMelee() { ChangeMelee(Handles("MP7")); }
void BotFight::MP7ChangeRange() { ChangeRange(Handles("MP7")); }
// The BotType must be MP7A1 here: there is no plain MP7 enumerator in use, only the string key of
// that name.
Sequence BotFight::MP7A1Ready() { return Steps(Runs(BotType::MP7A1), Slot::Ready, {}); }
Sequence BotFight::MP7A1AutoRecharge(float TheTime) { return Steps(Runs(BotType::MP7A1), Slot::AutoRecharge, {.time = TheTime}); }
Sequence BotFight::MP7A1Reload(int Type, float DelayTime) {
    return Steps(Runs(BotType::MP7A1), Slot::Reload, {.type = Type, .delay = DelayTime});
}
Sequence BotFight::MP7A1Recharge() { return Steps(Runs(BotType::MP7A1), Slot::Recharge, {}); }
Sequence BotFight::MP7A1FixMalfunction() { return Steps(Runs(BotType::MP7A1), Slot::FixMalfunction, {}); }
// From here the same five step methods repeat for the MP7A2, with the same slots and parameters.
// Keep the two groups parallel when adding or changing one.
Sequence BotFight::MP7A2Ready() { return Steps(Runs(BotType::MP7A2), Slot::Ready, {}); }
Sequence BotFight::MP7A2AutoRecharge(float TheTime) { return Steps(Runs(BotType::MP7A2), Slot::AutoRecharge, {.time = TheTime}); }
// Arguments map as in MP7A1Reload; the enumerator is the sole difference.
Sequence BotFight::MP7A2Reload(int Type, float DelayTime) {
    return Steps(Runs(BotType::MP7A2), Slot::Reload, {.type = Type, .delay = DelayTime});
}
Sequence BotFight::MP7A2Recharge() { return Steps(Runs(BotType::MP7A2), Slot::Recharge, {}); }
Sequence BotFight::MP7A2FixMalfunction() { return Steps(Runs(BotType::MP7A2), Slot::FixMalfunction, {}); }

// --- P90 (15)
void BotFight::P90FireControl() { FireControl(Handles("P90")); }
void BotFight::P90Attack() { Attack(Handles("P90")); }
void BotFight::P90ForceAttack() { ForceAttack(Handles("P90")); }
void BotFight::P90WeaponSystem() { WeaponSystem(Handles("P90")); }
void BotFight::P90ChangeMelee() { ChangeMelee(Handles("P90")); }
void BotFight::P90ChangeRange() { ChangeRange(Handles("P90")); }
// The P90 has the same set of methods and the same parameters as the MP5, so a caller can treat
// both in one way.
Sequence BotFight::P90Ready() { return Steps(Runs(BotType::P90), Slot::Ready, {}); }
Sequence BotFight::P90AutoRecharge(float TheTime) { return Steps(Runs(BotType::P90), Slot::AutoRecharge, {.time = TheTime}); }
Sequence BotFight::P90Reload(int Type, float DelayTime) {
    return Steps(Runs(BotType::P90), Slot::Reload, {.type = Type, .delay = DelayTime});
}
// Takes defaults throughout; a number passed by habit from the rifles would not compile.
Sequence BotFight::P90Recharge() { return Steps(Runs(BotType::P90), Slot::Recharge, {}); }
Sequence BotFight::P90FixMalfunction() { return Steps(Runs(BotType::P90), Slot::FixMalfunction, {}); }

// --- PP1901 (18)
void BotFight::PP1901FireControl() { FireControl(Handles("PP1901")); }
void BotFight::PP1901Attack() { Attack(Handles("PP1901")); }
void BotFight::PP1901ForceAttack() { ForceAttack(Handles("PP1901")); }
void BotFight::PP1901WeaponSystem() { WeaponSystem(Handles("PP1901")); }
void BotFight::PP1901ChangeMelee() { ChangeMelee(Handles("PP1901")); }
void BotFight::PP1901ChangeRange() { ChangeRange(Handles("PP1901")); }
// Returns void, in contrast to the other Ready methods here: StartTyped receives the base slot and
// the number, and the caller gets no Sequence back.
void BotFight::PP1901Ready(int Type) { StartTyped(Runs(BotType::PP1901), Slot::Ready, Type); }
// Hand is fixed at 0 and the slot is the plain Ready; there is no slot named ReadyType1.
Sequence BotFight::PP1901ReadyType1() { return Steps(Runs(BotType::PP1901), Slot::Ready, {.hand = 0}); }
// Slot and hand must change together: ReadyType2 goes with hand 1.
Sequence BotFight::PP1901ReadyType2() { return Steps(Runs(BotType::PP1901), Slot::ReadyType2, {.hand = 1}); }
Sequence BotFight::PP1901AutoRecharge(float TheTime) { return Steps(Runs(BotType::PP1901), Slot::AutoRecharge, {.time = TheTime}); }
Sequence BotFight::PP1901Reload(int Type, float DelayTime) {
    return Steps(Runs(BotType::PP1901), Slot::Reload, {.type = Type, .delay = DelayTime});
}
// Passes Type on as it stands, without testing it for 0 or 1 here.
void BotFight::PP1901Recharge(int Type) { StartTyped(Runs(BotType::PP1901), Slot::Recharge, Type); }
Sequence BotFight::PP1901RechargeType1() { return Steps(Runs(BotType::PP1901), Slot::Recharge, {.hand = 0}); }
// Mirrors PP1901ReadyType2, with hand 1 and the second slot. Calling it directly fixes the
// variant, whereas PP1901Recharge takes it as an argument.
Sequence BotFight::PP1901RechargeType2() { return Steps(Runs(BotType::PP1901), Slot::RechargeType2, {.hand = 1}); }
Sequence BotFight::PP1901FixMalfunction() { return Steps(Runs(BotType::PP1901), Slot::FixMalfunction, {}); }

// --- SR2M (19)
void BotFight::SR2MFireControl() { FireControl(Handles("SR2M")); }
void BotFight::SR2MAttack() { Attack(Handles("SR2M")); }
void BotFight::SR2MForceAttack() { ForceAttack(Handles("SR2M")); }
void BotFight::SR2MWeaponSystem() { WeaponSystem(Handles("SR2M")); }
void BotFight::SR2MChangeMelee() { ChangeMelee(Handles("SR2M")); }
void BotFight::SR2MChangeRange() { ChangeRange(Handles("SR2M")); }
// Back to a single Ready without variants, returned as a Sequence.
Sequence BotFight::SR2MReady() { return Steps(Runs(BotType::SR2M), Slot::Ready, {}); }
Sequence BotFight::SR2MAutoRecharge(float TheTime) { return Steps(Runs(BotType::SR2M), Slot::AutoRecharge, {.time = TheTime}); }
// Type and delay are both required, since the definition reads them unconditionally.
Sequence BotFight::SR2MReload(int Type, float DelayTime) {
    return Steps(Runs(BotType::SR2M), Slot::Reload, {.type = Type, .delay = DelayTime});
}
Sequence BotFight::SR2MRecharge() { return Steps(Runs(BotType::SR2M), Slot::Recharge, {}); }
Sequence BotFight::SR2MFixMalfunction() { return Steps(Runs(BotType::SR2M), Slot::FixMalfunction, {}); }

// --- GL40 (20 GL40, 21 GL40PSA)
void BotFight::GL40FireControl() { FireControl(Handles("GL40")); }
// One set of control methods serves the group under the GL40 name. There are no AutoRecharge,
// Recharge or FixMalfunction entries for this weapon.
void BotFight::GL40Attack() { Attack(Handles("GL40")); }
void BotFight::GL40ForceAttack() { ForceAttack(Handles("GL40")); }
void BotFight::GL40WeaponSystem() { WeaponSystem(Handles("GL40")); }
void BotFight::GL40ChangeMelee() { ChangeMelee(Handles("GL40")); }
void BotFight::GL40ChangeRange() { ChangeRange(Handles("GL40")); }
// Selects by name where the other step methods in this group use Runs, so one Ready covers the
// group instead of one per kind.
Sequence BotFight::GL40Ready() { return Steps(Handles("GL40"), Slot::Ready, {}); }
// Type 0 shows the GL40 pictures, any other the GL40PSA pictures.
Sequence BotFight::GL40Reload(int Type) {
    // The row picked below depends on Type alone and not on this unit, so this test is what keeps
    // the method idle for other kinds. They get an empty Sequence.
    if (!Handles("GL40")) return {};
    // Type 0 leads to the GL40 row; 1, 2 or -1 all lead to the GL40PSA row. The caller's number
    // decides, even if the unit is of the other kind. Type serves just for this choice and is not
    // passed on to the steps.
    return Steps(FindWeapon(Type == 0 ? BotType::GL40 : BotType::GL40PSA), Slot::Reload, {});
}

}  // namespace combat
