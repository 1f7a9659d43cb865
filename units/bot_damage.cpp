// Damage to a unit's three pools and the breaking of shields and coffins.
#include <algorithm>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "units/bot_base.h"
#include "units/data_system.h"
#include "units/kind_groups.h"

namespace units {
namespace {

inline constexpr const char* kDeadTag = "Bot Death";
inline constexpr int kLargeBloodDamage = 50;

// Stops at 0: a pool of 30 hit for 50 becomes 0, not -20.
int Lowered(int pool, int damage) { return std::max(0, pool - damage); }

}  // namespace

void BotBase::CalculateDamageOutput(int ThatDamage, BotFaction ThatDamageSource) {
    // Counts the full damage of the hit, including what exceeds the pool: 50 dealt to a unit with
    // 30 health adds 50.
    TheData->TheInts[DataInt::DamageDealt + Index(ThatDamageSource)] += ThatDamage;
}

// Shifts the unit by up to reach along x and z separately, keeping its height. It sets the
// position directly and asks the mover for nothing.
void BotBase::Nudge(float reach) {
    const float dx = Rng().Range(-reach, reach);
    const float dz = Rng().Range(-reach, reach);
    GetTransform().SetPosition(GetTransform().Position() + glm::vec3(dx, 0.0f, dz));
}

// Works on health alone. Armour and shield have methods of their own, so the caller must choose
// the pool before it calls.
void BotBase::Damage(int TheDamage, BotFaction TheDamageSource) {
    Ints[BotInt::Health] = Lowered(Ints[BotInt::Health], TheDamage);
    CalculateDamageOutput(TheDamage, TheDamageSource);
    // Taken before the nudge, so blood and number appear where the unit was hit; the death effects
    // below read the position anew.
    const glm::vec3 at = GetTransform().Position();
    TheData->SpawnSmallBlood(at);
    TheData->SpawnDamageReport(at, TheDamage);
    if (TheDamage >= kLargeBloodDamage) TheData->SpawnLargeBlood(at);
    Nudge(0.5f);
    // Setting IsDead at once makes death happen a single time: a further lethal hit skips this
    // block and cannot count or explode the unit again.
    if (Ints[BotInt::Health] <= 0 && !Boolean[BotBool::IsDead]) {
        Boolean[BotBool::IsDead] = true;
        Object().SetTag(kDeadTag);
        TheData->SpawnLargeBlood(GetTransform().Position());
        TheData->SpawnDeathReport(GetTransform().Position());
        // Both ends destroy this record; nothing may touch it after them.
        if (IsBoomer(Type)) ZombieBoomerExplosion(TheDamageSource);
        else EnterDeath(TheDamageSource);
        return;
    }
    SendDamageAudio();
}

// Damage beyond the armour is not passed on: armour 10 hit for 40 ends at 0 and health stays as it
// was. Running out of armour triggers nothing here.
void BotBase::ArmorDamage(int TheDamage, BotFaction TheDamageSource) {
    Ints[BotInt::Armor] = Lowered(Ints[BotInt::Armor], TheDamage);
    CalculateDamageOutput(TheDamage, TheDamageSource);
    TheData->SpawnArmorDamageReport(GetTransform().Position(), TheDamage);
    Nudge(0.2f);
    SendDamageAudio();
}

// As with armour, the excess is lost. Once the pool is empty the kind decides what the unit turns
// into, and the unit lives on with its health unchanged.
void BotBase::ShieldDamage(int TheDamage, BotFaction TheDamageSource) {
    Ints[BotInt::ShieldToughness] = Lowered(Ints[BotInt::ShieldToughness], TheDamage);
    CalculateDamageOutput(TheDamage, TheDamageSource);
    TheData->SpawnShieldDamageReport(GetTransform().Position(), TheDamage);
    Nudge(0.1f);
    if (Ints[BotInt::ShieldToughness] > 0) return;
    switch (Type) {
        case BotType::ZOMBIESHIELD: ZombieShieldBroken(); break;
        case BotType::ZOMBIECOFFIN: ZombieCoffinBroken(); break;
        case BotType::ZOMBIEBOOMERSHIELD: ZombieBoomerShieldBroken(); break;
        case BotType::ZOMBIEBOOMERCOFFIN: ZombieBoomerCoffinBroken(); break;
        default: DefaultShieldBroken(); break;
    }
}

// ---------------------------------------------------------------- shield breaks

void BotBase::ZombieShieldBroken() {
    // Keeps the present speed and sight, unlike the coffin, whose loss also brings new values for
    // both.
    BreakShield(BotType::ZOMBIENORMAL, BotName::ZOMBIENORMAL, false,
                {BotObject::WeaponSprite, BotObject::KnifeSprite, BotObject::HandA});
}

void BotBase::ZombieCoffinBroken() {
    BreakShield(BotType::ZOMBIENORMAL, BotName::ZOMBIENORMAL, true, {BotObject::WeaponSprite});
}

void BotBase::ZombieBoomerShieldBroken() {
    BreakShield(BotType::ZOMBIEBOOMER, BotName::ZOMBIEBOOMER, false,
                {BotObject::WeaponSprite, BotObject::KnifeSprite, BotObject::HandA});
}

void BotBase::ZombieBoomerCoffinBroken() {
    BreakShield(BotType::ZOMBIEBOOMER, BotName::ZOMBIEBOOMER, true, {BotObject::WeaponSprite});
}

void BotBase::DefaultShieldBroken() {
    // The shield bearer goes on as a knife fighter.
    BreakShield(BotType::MELEE, BotName::MELEE, true, {BotObject::WeaponSprite});
}

// Kind, speed and sight (coffins and the shield bearer), pain voice, sound,
// removal of the shield's pictures, acceleration, path reset (with the new
// speed only), mass: in this order.
void BotBase::BreakShield(BotType newType, BotName newName, bool newSpeedAndSight, std::initializer_list<int> parts) {
    // The kind changes first, so that later steps and the next FightMove treat the unit as its new
    // kind: a broken ZOMBIECOFFIN goes from ShieldMove to ZombieMove.
    Type = newType;
    Name = newName;
    if (newSpeedAndSight) {
        // The former shield bearer gets a fixed 10, while zombies freed of a coffin draw between
        // 10 and 12.
        Floats[BotFloat::MoveSpeed] = newType == BotType::MELEE ? 10.0f : Rng().Range(10.0f, 12.0f);
        Floats[BotFloat::SightRange] = 100.0f;
    }
    SendDamageAudio();
    TheData->PlayShieldBrokenAudio(GetTransform().Position());
    for (int slot : parts) RemovePart(slot);
    UnitMover* mover = Agent.get();
    // The mover may be absent, so both its settings are guarded separately around the path reset,
    // which does its own check.
    if (mover) mover->SetAcceleration(50.0f);
    if (newSpeedAndSight) ResetPath();
    if (mover) mover->SetMass(1.0f);
}

void BotBase::RemovePart(int objectSlot) {
    // Array lengths come from the template, so a slot past the end is skipped rather than read.
    if (objectSlot < static_cast<int>(Objects.size())) GetScene().Destroy(Objects[objectSlot].get());
}

}  // namespace units
