#pragma once
// A unit's attack logic: readies the weapon once, decides each frame whether
// and how to attack, watches for quiet moments to top up the magazine, and
// hosts every weapon action. The weapon methods are named weapon first,
// operation second (MP5FireControl, SVDFixMalfunction); all of them are served
// by the shared handler logic below, driven by each kind's WeaponDef row.
#include <span>

#include "combat/timed_steps.h"
#include "combat/weapon_def.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "units/bot_base.h"

namespace units {
class DataSystem;
}

// Handlers: the prefix of their plain methods (FireControl, Attack, ...).
#define COMBAT_HANDLERS(X)                                                                                      \
    X(M590) X(M870) X(MR133) X(M12K) X(MP5) X(MP7) X(P90) X(PP1901) X(SR2M) X(GL40) X(M16) X(M4) X(M16PSA) \
        X(MK18) X(AKM) X(AK12) X(AK105) X(ASVAL) X(MK16) X(MK17) X(M14) X(MK14) X(M17) X(M24) X(M24PSA)    \
            X(SV98) X(SVD) X(VSS)
// Launcher twins with their own FireControl.
#define COMBAT_LAUNCHER_TWINS(X) X(M4GL) X(AKMGL) X(AK12GL) X(MK16GL)
// Magazine weapons: their own Ready, Reload, Recharge, FixMalfunction, AutoRecharge.
#define COMBAT_MAGAZINE_KINDS(X)                                                                             \
    X(M12K) X(MP5) X(MP7A1) X(MP7A2) X(P90) X(PP1901) X(SR2M) X(M16) X(M4) X(M16PSA) X(MK18) X(AKM) X(AK12) \
        X(AK105) X(ASVAL) X(MK16) X(MK17) X(M14) X(MK14) X(M17) X(SVD) X(VSS)
#define COMBAT_BOLT_KINDS(X) X(M24) X(M24PSA) X(SV98)
// Magazine weapons and the launcher whose Ready takes no argument.
#define COMBAT_READY_KINDS(X)                                                                              \
    X(MP5) X(MP7A1) X(MP7A2) X(P90) X(SR2M) X(GL40) X(M16) X(M4) X(M16PSA) X(MK18) X(ASVAL) X(MK16) X(MK17) \
        X(M14) X(MK14) X(M17) X(SVD) X(VSS)
#define COMBAT_PUMP_KINDS(X) X(M590) X(M590PSA) X(M870) X(MR133)

namespace combat {

struct BlowRow;

class BotFight : public engine::Component {
public:
    engine::Ref<units::BotBase> TheBotCore;

    void OnStart() override;
    void OnFrame(float dt) override;

    void AttackTarget();
    engine::Sequence CheckIsNeedReload();
    bool CheckGrenadeEnvironment(float TheGrenadeDistance);

    // --- close combat
    void MeleeAttack();
    void ShieldAttack();
    void ZombieAttack();
    void ZombieSpeedinessAttack();
    void ZombieShieldAttack();
    void ZombieCoffinAttack();

    // --- the shared handler logic, for the weapon of `def`
    void FireControl(const WeaponDef& def);
    void Attack(const WeaponDef& def);
    void ForceAttack(const WeaponDef& def);
    void GrenadeAttack(const WeaponDef& def, bool forced);
    void WeaponSystem(const WeaponDef& def);
    void ChangeMelee(const WeaponDef& def);
    void ChangeRange(const WeaponDef& def);
    engine::Sequence Ready(const WeaponDef& def, int hand = 0);
    engine::Sequence Reload(const WeaponDef& def, int Type, float DelayTime, bool BoltOpen = false);
    engine::Sequence Recharge(const WeaponDef& def, int Type = 0, float DelayTime = 0);
    engine::Sequence FixMalfunction(const WeaponDef& def);
    engine::Sequence AutoRecharge(const WeaponDef& def, float TheTime);
    engine::Sequence Pump(const WeaponDef& def);
    engine::Sequence StartLoad(const WeaponDef& def);
    engine::Sequence LoadAmmoLoop(const WeaponDef& def);
    engine::Sequence LauncherReload(const WeaponDef& def);
    // Plays `rows` as one timed sequence of this unit's weapon.
    engine::Sequence RunSteps(const WeaponDef& def, StepList rows, StepArgs args);

    // --- named entry points
#define COMBAT_HANDLER_METHODS(H)                              \
    void H##FireControl() { FireControl(Own()); }              \
    void H##Attack() { Attack(Own()); }                        \
    void H##ForceAttack() { ForceAttack(Own()); }              \
    void H##WeaponSystem() { WeaponSystem(Own()); }            \
    void H##ChangeMelee() { ChangeMelee(Own()); }              \
    void H##ChangeRange() { ChangeRange(Own()); }
    COMBAT_HANDLERS(COMBAT_HANDLER_METHODS)
    COMBAT_LAUNCHER_TWINS(COMBAT_HANDLER_METHODS)
#undef COMBAT_HANDLER_METHODS

#define COMBAT_MAGAZINE_METHODS(K)                                                                 \
    engine::Sequence K##Reload(int Type, float DelayTime) { return Reload(Serving(units::BotType::K), Type, DelayTime); } \
    engine::Sequence K##FixMalfunction() { return FixMalfunction(Serving(units::BotType::K)); }        \
    engine::Sequence K##AutoRecharge(float TheTime) { return AutoRecharge(Serving(units::BotType::K), TheTime); }
    COMBAT_MAGAZINE_KINDS(COMBAT_MAGAZINE_METHODS)
#undef COMBAT_MAGAZINE_METHODS

#define COMBAT_BOLT_METHODS(K)                                                                              \
    engine::Sequence K##Reload(int Type, float DelayTime, bool BoltOpen) {                                \
        return Reload(Serving(units::BotType::K), Type, DelayTime, BoltOpen);                                  \
    }                                                                                                     \
    engine::Sequence K##Recharge(int TheType, float DelayTime) { return Recharge(Serving(units::BotType::K), TheType, DelayTime); }
    COMBAT_BOLT_KINDS(COMBAT_BOLT_METHODS)
#undef COMBAT_BOLT_METHODS

#define COMBAT_PUMP_METHODS(K)                                                              \
    engine::Sequence K##Pump() { return Pump(Serving(units::BotType::K)); }                    \
    engine::Sequence K##StartLoad() { return StartLoad(Serving(units::BotType::K)); }          \
    engine::Sequence K##LoadAmmoLoop() { return LoadAmmoLoop(Serving(units::BotType::K)); }
    COMBAT_PUMP_KINDS(COMBAT_PUMP_METHODS)
#undef COMBAT_PUMP_METHODS

    // Ready of the kinds that take no choice of hand.
#define COMBAT_READY_METHOD(K) engine::Sequence K##Ready() { return Ready(Serving(units::BotType::K)); }
    COMBAT_PUMP_KINDS(COMBAT_READY_METHOD)
    COMBAT_BOLT_KINDS(COMBAT_READY_METHOD)
    COMBAT_READY_KINDS(COMBAT_READY_METHOD)
#undef COMBAT_READY_METHOD
    // Ready with a working hand (HandChoice), and the Type1/Type2 dispatchers.
    engine::Sequence AKMReady(int TheType) { return Ready(Serving(units::BotType::AKM), TheType); }
    engine::Sequence AK12Ready(int TheType) { return Ready(Serving(units::BotType::AK12), TheType); }
    engine::Sequence AK105Ready(int TheType) { return Ready(Of(units::BotType::AK105), TheType); }
    void M12KReady(int Type) { StartTyped(Of(units::BotType::M12K), Type); }
    void PP1901Ready(int Type) { StartTyped(Of(units::BotType::PP1901), Type); }
    // The pump tubes' empty reloads and the launchers' reloads.
    engine::Sequence M590Reload() { return StartLoad(Of(units::BotType::M590)); }
    engine::Sequence M590PSAReload() { return StartLoad(Of(units::BotType::M590PSA)); }
    engine::Sequence M870Reload(int /*Type: load order*/) { return StartLoad(Of(units::BotType::M870)); }
    engine::Sequence MR133Reload() { return StartLoad(Of(units::BotType::MR133)); }
    engine::Sequence GL40Reload(int Type);
    engine::Sequence M203Reload() { return LauncherReload(Of(units::BotType::M4GL)); }
    engine::Sequence AKMGLReload() { return LauncherReload(Of(units::BotType::AKMGL)); }
    engine::Sequence AK12GLReload() { return LauncherReload(Of(units::BotType::AK12GL)); }
    engine::Sequence MK16EGLMReload() { return LauncherReload(Of(units::BotType::MK16GL)); }
    void M4GrenadeAttack() { GrenadeAttack(Own(), false); }
    void M4ForceGrenadeAttack() { GrenadeAttack(Own(), true); }
    void AKMGrenadeAttack() { GrenadeAttack(Own(), false); }
    void AKMForceGrenadeAttack() { GrenadeAttack(Own(), true); }
    void AK12GrenadeAttack() { GrenadeAttack(Own(), false); }
    void AK12ForceGrenadeAttack() { GrenadeAttack(Own(), true); }
    void MK16GrenadeAttack() { GrenadeAttack(Own(), false); }
    void MK16ForceGrenadeAttack() { GrenadeAttack(Own(), true); }

private:
    units::BotBase& Bot() const { return *TheBotCore; }
    units::DataSystem& Data() const;
    const WeaponDef& Own() const { return *FindWeapon(TheBotCore->Type); }
    static const WeaponDef& Of(units::BotType t) { return *FindWeapon(t); }
    // The row a sequence of kind `k` plays with: the unit's own where it is k's launcher twin.
    const WeaponDef& Serving(units::BotType k) const;
    static units::BotType SequenceKind(const WeaponDef& def);
    const StepLists& StepsOf(const WeaponDef& def) const;

    void StartReady();
    void StartTyped(const WeaponDef& def, int Type);
    bool CheckDistance(float Distance) const;
    bool CalculateIsMalfunction(float TheProbability);
    float DistanceToTarget() const;
    engine::WaitUntil FreezeHold() const;
    bool TryReloadOnWatch();
    float DistanceTo(const glm::vec3& p) const;

    void Strike(const BlowRow& row);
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

    // Step actions; false ends the sequence at once.
    bool DoAct(const WeaponDef& def, const Act& act, const StepArgs& args);
    float WaitOf(const WeaponDef& def, const StepRow& row, const StepArgs& args) const;
    void SetPose(const WeaponDef& def, PoseId id);
    void ShowSprite(const WeaponDef& def, int role);
    void Settle(const WeaponDef& def);
    void StartCasing(const WeaponDef& def);
    bool KeepLoading(const WeaponDef& def);
};

}  // namespace combat
