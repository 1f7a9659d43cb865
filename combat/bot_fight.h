/*
 * Drives one unit's fighting from two sides: a decision made each frame and a reload watcher that
 * runs beside it as a sequence. OnStart readies the weapon and starts the watcher; OnFrame then
 * picks a method from a table indexed by the unit's kind. Both sides meet in the flags of the
 * unit's BotBase record: WeaponBusy keeps either from starting an action over a running one, and
 * ShotSinceReloadCheck wakes the watcher. TheBotCore has to be set before OnStart runs, and may go
 * empty later, which OnFrame and the watcher both test for.
 */
#pragma once
// A unit's attack logic: readies the weapon once, decides each frame whether
// and how to attack, watches for quiet moments to top up the magazine, and
// hosts every weapon action. The weapon methods are named weapon first,
// operation second (MP5FireControl, SVDFixMalfunction); all of them are served
// by the shared handler logic, driven by each kind's WeaponDef row and step
// lists. A named method called on a unit whose kind it does not serve does
// nothing (its sequence is empty).
#include <array>

#include "combat/step_lists.h"
#include "combat/weapon_def.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "units/attack_logic.h"
#include "units/bot_base.h"

namespace units {
class DataSystem;
}

namespace combat {

struct BlowRow;
class FirearmTable;

class BotFight : public units::AttackLogic {
public:
    // The unit's record, holding its kind, flags, counters and target. It can go empty while this
    // object still lives, so code that resumes after a wait has to test it again before use.
    engine::Ref<units::BotBase> TheBotCore;
    // Every firearm kind's step lists and poses; set with TheBotCore by the unit
    // template. Without it the weapon plays no list.
    const FirearmTable* TheFirearms = nullptr;

    void OnStart() override;
    // Makes at most one decision per call and ignores dt. It tests ThinkDelay but does not count
    // it down.
    void OnFrame(float dt) override;
    // Writes the shot and jam totals and, per slot, how many lists were started, into the caller's
    // object.
    void Dump(nlohmann::json& out) const override;
    // Returns the reload without starting it or raising WeaponBusy, so both are left to the
    // caller. The sequence is empty for a unit with no weapon row, for a launcher, and for a pump
    // above its threshold.
    engine::Sequence OrderedReload() override;

    // Dispatches by kind with no test of its own for a dead, frozen or busy unit. OnFrame makes
    // those tests first, and another caller would have to do the same.
    void AttackTarget();
    // Loops until the record is gone. One running copy per unit is enough: two would wait on the
    // same ShotSinceReloadCheck flag and clear it for each other.
    engine::Sequence CheckIsNeedReload();
    // True only when the target is a unit and no friend of the shooter stands within
    // TheGrenadeDistance of it. The distance is measured around the target, not around the
    // shooter.
    bool CheckGrenadeEnvironment(float TheGrenadeDistance);

    // --- close combat
    void MeleeAttack();
    // The close combat methods take no weapon row. OnFrame's forced branch demands one, so a kind
    // without a row reaches them only through AttackTarget.
    void ShieldAttack();
    // Serves two kinds in the dispatch table, 2 ZOMBIENORMAL and 4 ZOMBIEBOOMER, so a change here
    // alters both.
    void ZombieAttack();
    void ZombieSpeedinessAttack();
    // Shared by 5 ZOMBIESHIELD and 16 ZOMBIEBOOMERSHIELD.
    void ZombieShieldAttack();
    // Shared by 6 ZOMBIECOFFIN and 17 ZOMBIEBOOMERCOFFIN.
    void ZombieCoffinAttack();

    // --- the shared handler logic, for the weapon of `def` (nullptr: nothing)
    void FireControl(const WeaponDef* def);
    void Attack(const WeaponDef* def);
    // A held fire order and an ordinary target go through the same table entry, so the choice
    // between Attack and ForceAttack falls after the dispatch, not in OnFrame.
    void ForceAttack(const WeaponDef* def);
    // The forced case is a flag here, while plain shots have two separate methods.
    void GrenadeAttack(const WeaponDef* def, bool forced);
    void WeaponSystem(const WeaponDef* def);
    void ChangeMelee(const WeaponDef* def);
    void ChangeRange(const WeaponDef* def);
    // The list of `slot` as a timed sequence of this unit's weapon.
    engine::Sequence Steps(const WeaponDef* def, Slot slot, StepArgs args);
    // Plays `list` as one timed sequence of this unit's weapon.
    engine::Sequence RunSteps(const WeaponDef* def, Slot slot, StepList list, StepArgs args);

    // --- named entry points, by handler
    // M590 (7 M590, 8 M590PSA)
    void M590FireControl();
    void M590Attack();
    void M590ForceAttack();
    void M590WeaponSystem();
    // Both M590 kinds share one FireControl entry, but this step and the sequences below are split
    // by kind.
    void M590PSAWeaponSystem();
    void M590ChangeMelee();
    void M590ChangeRange();
    engine::Sequence M590Ready();
    engine::Sequence M590Pump();
    engine::Sequence M590Reload();
    // TopUp begins a pump's reload from the StartLoad slot with default arguments, which is why
    // the StartLoad methods take neither a type nor a delay.
    engine::Sequence M590StartLoad();
    engine::Sequence M590LoadAmmoLoop();
    engine::Sequence M590PSAReady();
    engine::Sequence M590PSAPump();
    engine::Sequence M590PSAReload();
    engine::Sequence M590PSAStartLoad();
    engine::Sequence M590PSALoadAmmoLoop();
    // M870 (9)
    void M870FireControl();
    void M870Attack();
    void M870ForceAttack();
    void M870WeaponSystem();
    void M870ChangeMelee();
    void M870ChangeRange();
    engine::Sequence M870Ready();
    engine::Sequence M870Pump();
    // The only pump reload here that takes a Type; the M590, M590PSA and MR133 ones take nothing.
    engine::Sequence M870Reload(int Type);
    engine::Sequence M870StartLoad();
    engine::Sequence M870LoadAmmoLoop();
    // MR133 (10)
    void MR133FireControl();
    void MR133Attack();
    void MR133ForceAttack();
    void MR133WeaponSystem();
    void MR133ChangeMelee();
    void MR133ChangeRange();
    engine::Sequence MR133Ready();
    engine::Sequence MR133Pump();
    engine::Sequence MR133Reload();
    engine::Sequence MR133StartLoad();
    engine::Sequence MR133LoadAmmoLoop();
    // M12K (11)
    void M12KFireControl();
    void M12KAttack();
    void M12KForceAttack();
    void M12KWeaponSystem();
    void M12KChangeMelee();
    void M12KChangeRange();
    // Returns nothing because it starts one of the two sequences below itself. StartReady
    // therefore calls it directly with a fresh HandChoice instead of passing a result to
    // StartSequence.
    void M12KReady(int Type);
    engine::Sequence M12KReadyType1();
    engine::Sequence M12KReadyType2();
    engine::Sequence M12KAutoRecharge(float TheTime);
    // The watcher and the player's order both ask for Type 1 on magazine weapons; they differ in
    // the delay, 0.5 for the watcher and 0.1 for the order.
    engine::Sequence M12KReload(int Type, float DelayTime);
    // Like M12KReady, it gives the caller no sequence to start or wait on.
    void M12KRecharge(int Type);
    engine::Sequence M12KRechargeType1();
    engine::Sequence M12KRechargeType2();
    engine::Sequence M12KFixMalfunction();
    // MP5 (12)
    void MP5FireControl();
    void MP5Attack();
    void MP5ForceAttack();
    void MP5WeaponSystem();
    void MP5ChangeMelee();
    void MP5ChangeRange();
    engine::Sequence MP5Ready();
    engine::Sequence MP5AutoRecharge(float TheTime);
    engine::Sequence MP5Reload(int Type, float DelayTime);
    engine::Sequence MP5Recharge();
    engine::Sequence MP5FixMalfunction();
    // MP7 (13 MP7A1, 14 MP7A2)
    void MP7FireControl();
    void MP7Attack();
    void MP7ForceAttack();
    void MP7WeaponSystem();
    void MP7ChangeMelee();
    void MP7ChangeRange();
    // The attack and switch methods above serve both MP7 kinds, but the sequences come in two
    // sets, so a caller has to pick the set that fits the unit's kind.
    engine::Sequence MP7A1Ready();
    engine::Sequence MP7A1AutoRecharge(float TheTime);
    engine::Sequence MP7A1Reload(int Type, float DelayTime);
    engine::Sequence MP7A1Recharge();
    engine::Sequence MP7A1FixMalfunction();
    engine::Sequence MP7A2Ready();
    engine::Sequence MP7A2AutoRecharge(float TheTime);
    engine::Sequence MP7A2Reload(int Type, float DelayTime);
    engine::Sequence MP7A2Recharge();
    engine::Sequence MP7A2FixMalfunction();
    // P90 (15)
    void P90FireControl();
    void P90Attack();
    void P90ForceAttack();
    void P90WeaponSystem();
    void P90ChangeMelee();
    void P90ChangeRange();
    engine::Sequence P90Ready();
    engine::Sequence P90AutoRecharge(float TheTime);
    engine::Sequence P90Reload(int Type, float DelayTime);
    engine::Sequence P90Recharge();
    engine::Sequence P90FixMalfunction();
    // PP1901 (18)
    void PP1901FireControl();
    void PP1901Attack();
    void PP1901ForceAttack();
    void PP1901WeaponSystem();
    void PP1901ChangeMelee();
    void PP1901ChangeRange();
    // Works as M12KReady does: StartReady passes the hand choice straight in and has nothing to
    // start afterwards.
    void PP1901Ready(int Type);
    engine::Sequence PP1901ReadyType1();
    engine::Sequence PP1901ReadyType2();
    engine::Sequence PP1901AutoRecharge(float TheTime);
    engine::Sequence PP1901Reload(int Type, float DelayTime);
    void PP1901Recharge(int Type);
    engine::Sequence PP1901RechargeType1();
    engine::Sequence PP1901RechargeType2();
    engine::Sequence PP1901FixMalfunction();
    // SR2M (19)
    void SR2MFireControl();
    void SR2MAttack();
    void SR2MForceAttack();
    void SR2MWeaponSystem();
    void SR2MChangeMelee();
    void SR2MChangeRange();
    engine::Sequence SR2MReady();
    engine::Sequence SR2MAutoRecharge(float TheTime);
    engine::Sequence SR2MReload(int Type, float DelayTime);
    engine::Sequence SR2MRecharge();
    engine::Sequence SR2MFixMalfunction();
    // GL40 (20 GL40, 21 GL40PSA)
    void GL40FireControl();
    void GL40Attack();
    void GL40ForceAttack();
    void GL40WeaponSystem();
    void GL40ChangeMelee();
    void GL40ChangeRange();
    // GL40 and GL40PSA share one set of sequences, unlike the two M590 kinds.
    engine::Sequence GL40Ready();
    // OrderedReload stops at launchers before it reaches TopUp, so a player's order does not lead
    // here for a weapon of that variant.
    engine::Sequence GL40Reload(int Type);
    // M16 (22)
    void M16FireControl();
    void M16Attack();
    void M16ForceAttack();
    void M16WeaponSystem();
    void M16ChangeMelee();
    void M16ChangeRange();
    engine::Sequence M16Ready();
    engine::Sequence M16AutoRecharge(float TheTime);
    engine::Sequence M16Reload(int Type, float DelayTime);
    // Takes a Type yet returns the sequence, unlike M12KRecharge, so the caller must start it.
    engine::Sequence M16Recharge(int Type);
    engine::Sequence M16FixMalfunction();
    // M4 (23 M4, 24 M4GL with the M203)
    void M4FireControl();
    // Kind 24 has its own dispatch entry while kind 23 uses M4FireControl. The other M4 methods
    // cover both kinds.
    void M4GLFireControl();
    void M4Attack();
    void M4ForceAttack();
    void M4GrenadeAttack();
    void M4ForceGrenadeAttack();
    void M4WeaponSystem();
    void M4ChangeMelee();
    void M4ChangeRange();
    engine::Sequence M4Ready();
    engine::Sequence M4AutoRecharge(float TheTime);
    engine::Sequence M4Reload(int Type, float DelayTime);
    engine::Sequence M4Recharge(int Type);
    engine::Sequence M4FixMalfunction();
    // The grenade launcher's own reload, apart from M4Reload and without a type or delay.
    engine::Sequence M203Reload();
    // M16PSA (25)
    void M16PSAFireControl();
    void M16PSAAttack();
    void M16PSAForceAttack();
    void M16PSAWeaponSystem();
    void M16PSAChangeMelee();
    void M16PSAChangeRange();
    engine::Sequence M16PSAReady();
    engine::Sequence M16PSAAutoRecharge(float TheTime);
    engine::Sequence M16PSAReload(int Type, float DelayTime);
    engine::Sequence M16PSARecharge(int Type);
    engine::Sequence M16PSAFixMalfunction();
    // MK18 (26)
    void MK18FireControl();
    void MK18Attack();
    void MK18ForceAttack();
    void MK18WeaponSystem();
    void MK18ChangeMelee();
    void MK18ChangeRange();
    engine::Sequence MK18Ready();
    engine::Sequence MK18AutoRecharge(float TheTime);
    engine::Sequence MK18Reload(int Type, float DelayTime);
    engine::Sequence MK18Recharge(int Type);
    engine::Sequence MK18FixMalfunction();
    // AKM (27 AKM, 28 AKMGL with the GP25)
    void AKMFireControl();
    void AKMGLFireControl();
    void AKMAttack();
    void AKMForceAttack();
    void AKMGrenadeAttack();
    void AKMForceGrenadeAttack();
    void AKMWeaponSystem();
    void AKMChangeMelee();
    void AKMChangeRange();
    // TheType is a hand choice here, not a reload type. StartReady draws a new one for AKM, AKMGL,
    // AK12, AK12GL and AK105 and passes it as the hand argument of the Ready list.
    engine::Sequence AKMReady(int TheType);
    engine::Sequence AKMAutoRecharge(float TheTime);
    engine::Sequence AKMReload(int Type, float DelayTime);
    engine::Sequence AKMRecharge(int TheType);
    engine::Sequence AKMFixMalfunction();
    // Reloads the launcher, not the rifle, whose magazine goes through AKMReload.
    engine::Sequence AKMGLReload();
    // AK12 (29 AK12, 30 AK12GL with the GP25)
    void AK12FireControl();
    // The dispatch entry of kind 30; kind 29 enters through AK12FireControl.
    void AK12GLFireControl();
    void AK12Attack();
    void AK12ForceAttack();
    void AK12GrenadeAttack();
    void AK12ForceGrenadeAttack();
    void AK12WeaponSystem();
    void AK12ChangeMelee();
    void AK12ChangeRange();
    engine::Sequence AK12Ready(int TheType);
    engine::Sequence AK12AutoRecharge(float TheTime);
    engine::Sequence AK12Reload(int Type, float DelayTime);
    engine::Sequence AK12Recharge(int TheType);
    engine::Sequence AK12FixMalfunction();
    engine::Sequence AK12GLReload();
    // AK105 (31)
    void AK105FireControl();
    void AK105Attack();
    void AK105ForceAttack();
    void AK105WeaponSystem();
    void AK105ChangeMelee();
    void AK105ChangeRange();
    // Takes a hand choice like the other AK rifles, though this kind has no launcher version in
    // the dispatch table.
    engine::Sequence AK105Ready(int TheType);
    engine::Sequence AK105AutoRecharge(float TheTime);
    engine::Sequence AK105Reload(int Type, float DelayTime);
    engine::Sequence AK105Recharge(int TheType);
    engine::Sequence AK105FixMalfunction();
    // ASVAL (32)
    void ASVALFireControl();
    void ASVALAttack();
    void ASVALForceAttack();
    void ASVALWeaponSystem();
    void ASVALChangeMelee();
    void ASVALChangeRange();
    // Takes no hand choice: StartReady sends this kind through its default branch, with empty
    // arguments.
    engine::Sequence ASVALReady();
    engine::Sequence ASVALAutoRecharge(float TheTime);
    engine::Sequence ASVALReload(int Type, float DelayTime);
    engine::Sequence ASVALRecharge(int Type);
    engine::Sequence ASVALFixMalfunction();
    // MK16 (33 MK16, 34 MK16GL with the EGLM)
    void MK16FireControl();
    // The dispatch entry of kind 34; kind 33 enters through MK16FireControl.
    void MK16GLFireControl();
    void MK16Attack();
    void MK16ForceAttack();
    void MK16GrenadeAttack();
    void MK16ForceGrenadeAttack();
    void MK16WeaponSystem();
    void MK16ChangeMelee();
    void MK16ChangeRange();
    engine::Sequence MK16Ready();
    engine::Sequence MK16AutoRecharge(float TheTime);
    engine::Sequence MK16Reload(int Type, float DelayTime);
    engine::Sequence MK16Recharge(int Type);
    engine::Sequence MK16FixMalfunction();
    // The launcher's reload, separate from the rifle's MK16Reload.
    engine::Sequence MK16EGLMReload();
    // MK17 (35)
    void MK17FireControl();
    void MK17Attack();
    void MK17ForceAttack();
    void MK17WeaponSystem();
    void MK17ChangeMelee();
    void MK17ChangeRange();
    engine::Sequence MK17Ready();
    engine::Sequence MK17AutoRecharge(float TheTime);
    engine::Sequence MK17Reload(int Type, float DelayTime);
    engine::Sequence MK17Recharge(int Type);
    engine::Sequence MK17FixMalfunction();
    // M14 (36)
    void M14FireControl();
    void M14Attack();
    void M14ForceAttack();
    void M14WeaponSystem();
    void M14ChangeMelee();
    void M14ChangeRange();
    engine::Sequence M14Ready();
    engine::Sequence M14AutoRecharge(float TheTime);
    engine::Sequence M14Reload(int Type, float DelayTime);
    // Has no Type, unlike the M17 and MK17 versions, so there is a single way to recharge.
    engine::Sequence M14Recharge();
    engine::Sequence M14FixMalfunction();
    // MK14 (37)
    void MK14FireControl();
    void MK14Attack();
    void MK14ForceAttack();
    void MK14WeaponSystem();
    void MK14ChangeMelee();
    void MK14ChangeRange();
    engine::Sequence MK14Ready();
    engine::Sequence MK14AutoRecharge(float TheTime);
    engine::Sequence MK14Reload(int Type, float DelayTime);
    engine::Sequence MK14Recharge();
    engine::Sequence MK14FixMalfunction();
    // M17 (38)
    void M17FireControl();
    void M17Attack();
    void M17ForceAttack();
    void M17WeaponSystem();
    void M17ChangeMelee();
    void M17ChangeRange();
    engine::Sequence M17Ready();
    engine::Sequence M17AutoRecharge(float TheTime);
    engine::Sequence M17Reload(int Type, float DelayTime);
    engine::Sequence M17Recharge(int Type);
    engine::Sequence M17FixMalfunction();
    // M24 (39)
    void M24FireControl();
    void M24Attack();
    void M24ForceAttack();
    void M24WeaponSystem();
    void M24ChangeMelee();
    void M24ChangeRange();
    engine::Sequence M24Ready();
    // M24, M24PSA and SV98 add BoltOpen to the reload and have no AutoRecharge or FixMalfunction
    // methods. TopUp passes only a type and a delay, so a watched or ordered reload leaves any
    // other argument at its default.
    engine::Sequence M24Reload(int Type, float DelayTime, bool BoltOpen);
    // Takes a delay as well as a type, which the recharge methods of the self-loading weapons do
    // not.
    engine::Sequence M24Recharge(int TheType, float DelayTime);
    // M24PSA (40)
    void M24PSAFireControl();
    void M24PSAAttack();
    void M24PSAForceAttack();
    void M24PSAWeaponSystem();
    void M24PSAChangeMelee();
    void M24PSAChangeRange();
    engine::Sequence M24PSAReady();
    engine::Sequence M24PSAReload(int Type, float DelayTime, bool BoltOpen);
    engine::Sequence M24PSARecharge(int TheType, float DelayTime);
    // SV98 (41)
    void SV98FireControl();
    void SV98Attack();
    void SV98ForceAttack();
    void SV98WeaponSystem();
    void SV98ChangeMelee();
    void SV98ChangeRange();
    engine::Sequence SV98Ready();
    engine::Sequence SV98Reload(int Type, float DelayTime, bool BoltOpen);
    engine::Sequence SV98Recharge(int TheType, float DelayTime);
    // SVD (42)
    void SVDFireControl();
    void SVDAttack();
    void SVDForceAttack();
    void SVDWeaponSystem();
    void SVDChangeMelee();
    void SVDChangeRange();
    engine::Sequence SVDReady();
    // AutoRecharge and FixMalfunction return here and for VSS, after the three bolt kinds that
    // lack them.
    engine::Sequence SVDAutoRecharge(float TheTime);
    engine::Sequence SVDReload(int Type, float DelayTime);
    engine::Sequence SVDRecharge();
    engine::Sequence SVDFixMalfunction();
    // VSS (43)
    void VSSFireControl();
    void VSSAttack();
    void VSSForceAttack();
    void VSSWeaponSystem();
    void VSSChangeMelee();
    void VSSChangeRange();
    engine::Sequence VSSReady();
    engine::Sequence VSSAutoRecharge(float TheTime);
    engine::Sequence VSSReload(int Type, float DelayTime);
    engine::Sequence VSSRecharge();
    engine::Sequence VSSFixMalfunction();

private:
    // Being nested, it may use the private members below, so changes to them can reach into it.
    class StepActs;

    // What the weapon has done, for the dump only: nothing reads it back.
    struct WeaponLog {
        int shots = 0;
        int jams = 0;
        int jamsCleared = 0;
        // Indexed by the slot's number and sized by Slot::Count, so Count has to stay the last
        // enumerator or a later slot would write past the end.
        std::array<int, static_cast<int>(Slot::Count)> lists{};  // step lists started, by slot
    };
    WeaponLog log_;

    // Dereferences without a test. Call it only where TheBotCore is known to be set, as OnFrame
    // does after its first line; Own is the accessor that allows for an empty record.
    units::BotBase& Bot() const { return *TheBotCore; }
    // Reached through the unit's record, so it needs TheBotCore and its TheData to be set.
    units::DataSystem& Data() const;
    // Looks the row up on each call instead of storing it, so a change of the unit's Type takes
    // effect at once. The result is nullptr when the record is gone or the kind has no row.
    const WeaponDef* Own() const { return TheBotCore ? FindWeapon(TheBotCore->Type) : nullptr; }
    // The unit's row when `handler` (a method prefix: "MP7") serves its kind.
    const WeaponDef* Handles(const char* handler) const;
    // The unit's row when its kind is `k`, or k's launcher twin.
    const WeaponDef* Runs(units::BotType k) const;
    // The unit's row when its kind is exactly `k`.
    const WeaponDef* Is(units::BotType k) const;

    // Dereferences Own without a test; OnStart calls it only after finding a row.
    void StartReady();
    // Starts the first or the Type2 list of `first` for Type 0 or 1; other values start nothing.
    void StartTyped(const WeaponDef* def, Slot first, int Type);
    // A minimum range test: true when the target is at least Distance away. With Distance 10, a
    // target at 12 passes and one at 8 fails. Having no target also passes.
    bool CheckDistance(float Distance) const;
    bool CalculateIsMalfunction(float TheProbability);
    // Needs a target, since it dereferences it without a test; CheckDistance rules out the empty
    // case first.
    float DistanceToTarget() const;
    // Static, so it works from the reference it is given and not from TheBotCore. The watcher
    // passes its own local copy, which outlives the wait.
    static engine::WaitUntil FreezeHold(const engine::Ref<units::BotBase>& bot);
    // True only when a reload was started; a refusal changes nothing on the unit.
    bool TryReloadOnWatch();
    engine::Sequence TopUp(const WeaponDef& def, float DelayTime);

    void Strike(const BlowRow& row);
    // TryReloadOnWatch refuses while KnifeInHand is set or GunMode is clear, so those flags have
    // to match what the unit holds after a switch.
    void SwitchHands(const WeaponDef& def, bool knife);

    // Shot and after-shot parts.
    void FireShot(const WeaponDef& def, const glm::vec3& aimPoint, bool forced);
    void ApplyFireCadence(const WeaponDef& def);
    void ApplySemiAutoPacing(const WeaponDef& def);
    void StartEmptyOrJamChain(const WeaponDef& def);
    bool LauncherChosen(const WeaponDef& def);
    engine::GameObject* LaunchProjectile(const WeaponDef& def, float heading, const glm::vec3& aimPoint);
    void LaunchGrenade(float heading, const glm::vec3& aimPoint);
    float CycleTime(const WeaponDef& def) const;
    float JamChance(const WeaponDef& def) const;
    bool KeepLoading(const WeaponDef& def);

    // Step acts.
    void SetPose(const WeaponDef& def, PoseId id, uint8_t parts = kPoseAll);
    void ShowSprite(const WeaponDef& def, SpriteRole role);
    void Settle(const WeaponDef& def, Range range);
    void StartCasing(const char* service);
};

}  // namespace combat
