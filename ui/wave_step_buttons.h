#pragma once
// The raise and lower buttons of the wave panel, acting once when the pointer
// goes down, with the set sound: a faction's wave size, interval and count
// limit, and the kind weights of the draw (0 to 100).
#include "control/auto_spawn_system.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace ui {

class AutoSpawnDataSetButton : public engine::Component {
public:
    enum class SetFaction { GUR, APR, PSA, Zombie };
    enum class SetType { SpawnCount, SpawnInterval, CountLimit };
    enum class ChangeType { Add, Reduce };
    SetFaction Faction = SetFaction::GUR;
    SetType TheSetType = SetType::SpawnCount;
    ChangeType TheChangeType = ChangeType::Add;
    engine::Ref<control::AutoSpawnSystem> TheAutoSpawnSystem;

    void OnStart() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override;

    void SetGURData() { SetData(0); }
    void SetAPRData() { SetData(1); }
    void SetPSAData() { SetData(2); }
    void SetZombieData() { SetData(3); }

private:
    void SetData(int f);
};

class AutoSpawnWeightButton : public engine::Component {
public:
    enum class SetFaction { GUR, APR, PSA, Zombie };
    enum class SetType {
        Melee, Shield, Shotgun, AutoShotgun, ZombieNormal, ZombieSpeediness, ZombieBoomer, ZombieShield,
        ZombieCoffin, SubMachineGun, ZombieBoomerShield, ZombieBoomerCoffin, GrenadeLauncher, AssaultRifle,
        RifleGrenade, BattleRifle, SniperRifle,
    };
    enum class ChangeType { Add, Reduce };
    SetFaction Faction = SetFaction::GUR;
    SetType TheSetType = SetType::Melee;
    ChangeType TheChangeType = ChangeType::Add;
    engine::Ref<control::AutoSpawnSystem> TheAutoSpawnSystem;

    void OnStart() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override;

    void SetGURWeight() { SetWeight(0); }
    void SetAPRWeight() { SetWeight(1); }
    void SetPSAWeight() { SetWeight(2); }
    void SetZombieWeight() { SetWeight(3); }

    // The TheInts index a faction's button of this type edits, or -1 for none.
    static int WeightSlot(SetType type, int faction);

private:
    void SetWeight(int f);
};

}  // namespace ui
