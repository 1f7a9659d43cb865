#pragma once
// The record of one unit and the script that owns its life: five fixed-index
// slot arrays (names in bot_slots.h), the per-kind start values, the faction's
// health and armour, the countdown timers, force moves, the drop of lost
// targets, the reload order, damage, shields and death.
#include <initializer_list>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "units/bot_slots.h"
#include "units/unit_mover.h"

namespace engine {
class GameObject;
}

namespace units {

class DataSystem;

class BotBase : public engine::Component {
public:
    enum class BotFaction { GUR, APR, PSA, ZOMBIE };

    enum class BotType {
        MELEE, SHIELD, ZOMBIENORMAL, ZOMBIESPEEDINESS, ZOMBIEBOOMER, ZOMBIESHIELD, ZOMBIECOFFIN,
        M590, M590PSA, M870, MR133, M12K, MP5, MP7A1, MP7A2, P90,
        ZOMBIEBOOMERSHIELD, ZOMBIEBOOMERCOFFIN, PP1901, SR2M, GL40, GL40PSA,
        M16, M4, M4GL, M16PSA, MK18, AKM, AKMGL, AK12, AK12GL, AK105, ASVAL, MK16, MK16GL,
        MK17, M14, MK14, M17, M24, M24PSA, SV98, SVD, VSS,
    };
    static constexpr int kTypeCount = 44;

    // The display kind: BotType without M590PSA, so from M870 on one lower.
    enum class BotName {
        MELEE, SHIELD, ZOMBIENORMAL, ZOMBIESPEEDINESS, ZOMBIEBOOMER, ZOMBIESHIELD, ZOMBIECOFFIN,
        M590, M870, MR133, M12K, MP5, MP7A1, MP7A2, P90,
        ZOMBIEBOOMERSHIELD, ZOMBIEBOOMERCOFFIN, PP1901, SR2M, GL40, GL40PSA,
        M16, M4, M4GL, M16PSA, MK18, AKM, AKMGL, AK12, AK12GL, AK105, ASVAL, MK16, MK16GL,
        MK17, M14, MK14, M17, M24, M24PSA, SV98, SVD, VSS,
    };
    static constexpr int kNameCount = 43;

    BotFaction Faction = BotFaction::GUR;
    BotType Type = BotType::MELEE;
    BotName Name = BotName::MELEE;
    // Lengths come from the template; code never resizes them.
    std::vector<float> Floats;
    std::vector<int> Ints;
    std::vector<bool> Boolean;
    std::vector<engine::Ref<engine::GameObject>> Objects;
    engine::Ref<UnitMover> Agent;  // absent for a unit built without physics
    engine::Ref<DataSystem> TheData;
    std::vector<glm::vec3> ForcePosition;

    // --- life cycle
    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;
    void PrefetchStep() const override;
    void Dump(nlohmann::json& out) const override;

    // --- start values
    void GetShieldToughness();
    void GetCoffinToughness();
    void GetGURHealth();
    void GetAPRHealth();
    void GetPSAHealth();
    void GetZOMBIEHealth();

    // --- targets, orders, pause
    engine::Sequence CheckTargetLoop();
    void ResetAttackTarget();
    void InstantSearch();
    void BotReload();
    void EnterFrozen();

    // --- movement
    engine::Sequence FightMoveLoop();
    void FightMove();
    void MeleeMove(float TheSpeed);
    void ShieldMove();
    void ZombieMove();
    void ZombieSpeedinessMove();
    void RangeMove(float EscapeDistance);
    void EnterForceMove(const glm::vec3& TheTargetPosition);
    void ResetPath();
    bool CheckIsBeBlockedWall();
    bool CheckIsBeBlockedBot();

    // --- damage, shields and death
    void Damage(int TheDamage, BotFaction TheDamageSource);
    void ArmorDamage(int TheDamage, BotFaction TheDamageSource);
    void ShieldDamage(int TheDamage, BotFaction TheDamageSource);
    void CalculateDamageOutput(int ThatDamage, BotFaction ThatDamageSource);
    void ZombieShieldBroken();
    void ZombieCoffinBroken();
    void ZombieBoomerShieldBroken();
    void ZombieBoomerCoffinBroken();
    void DefaultShieldBroken();
    void EnterDeath(BotFaction TheDamageSource);
    void ZombieBoomerExplosion(BotFaction TheDamageSource);
    void ForceRemove();
    void ForceExplosion();

    // --- voices
    engine::Sequence GURChatterLoop();
    engine::Sequence PSAActiveLoop();
    engine::Sequence ZombieIdleLoop();
    void SendDamageAudio();
    void SendDeathAudio();
    void SendActiveAudio();
    void SendMoveAudio();

private:
    // The alive count holds a unit from its start step on: only a unit counted in
    // is counted out, so one removed before its first frame leaves the count alone.
    void CountAliveIn();
    void CountAliveOut();
    void TakeFactionHealth(BotFaction f);
    void CloseIn(float scatter, float speed);
    // The first hit of a ray from this unit to its target over exactly their distance.
    const engine::GameObject* FirstOnLineToTarget(uint32_t mask) const;
    void CountDownTimers(float dt);
    void SettleAimDrift(float dt);
    void ClearLapsedFlags();
    void DriveForceMove();
    void CheckTarget();
    void Nudge(float reach);
    void BreakShield(BotType newType, BotName newName, bool newSpeedAndSight, std::initializer_list<int> parts);
    void LayCorpse();
    void RemoveCompanions();
    void RemovePart(int objectSlot);

    bool countedAlive_ = false;
};

using BotFaction = BotBase::BotFaction;
using BotType = BotBase::BotType;
using BotName = BotBase::BotName;

inline int Index(BotFaction f) { return static_cast<int>(f); }
inline int Index(BotType t) { return static_cast<int>(t); }
inline int Index(BotName n) { return static_cast<int>(n); }

std::string_view FactionName(BotFaction f);
std::string_view KindName(BotType t);
std::string_view DisplayName(BotName n);

}  // namespace units
