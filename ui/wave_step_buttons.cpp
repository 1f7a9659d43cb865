/*
 * Moves one wave setting by one step per press. The faction and type choose a slot in the auto
 * spawn system's arrays, and StepValue returns the new value, which is written back in place. The
 * MultAdd flag is read at each press to choose the plain or the large step. Data slots are a base
 * plus the faction index, while weights need a table because their indexes follow no such pattern.
 */
#include "ui/wave_step_buttons.h"

#include <array>

#include "engine/scene.h"
#include "ui/panel_sounds.h"
#include "ui/step_rule.h"

namespace ui {
namespace {

namespace S = control::AutoSpawnSlot;

// By SetType, the TheInts index of GUR, APR, PSA and Zombie. APR's launcher
// rifles are edited by its GrenadeLauncher buttons (it has no launcher group);
// its BattleRifle weight is read by no wave.
constexpr std::array<std::array<int, 4>, 17> kWeightSlots = {{
    {4, 6, 8, -1},      // Melee
    {5, 7, 9, -1},      // Shield
    {15, 16, 17, -1},   // Shotgun
    {-1, 18, -1, -1},   // AutoShotgun
    {-1, -1, -1, 10},   // ZombieNormal
    {-1, -1, -1, 11},   // ZombieSpeediness
    {-1, -1, -1, 12},   // ZombieBoomer
    {-1, -1, -1, 13},   // ZombieShield
    {-1, -1, -1, 14},   // ZombieCoffin
    {19, 20, 21, -1},   // SubMachineGun
    {-1, -1, -1, 22},   // ZombieBoomerShield
    {-1, -1, -1, 23},   // ZombieBoomerCoffin
    {24, 29, 25, -1},   // GrenadeLauncher
    {26, 27, 28, -1},   // AssaultRifle
    {30, -1, 31, -1},   // RifleGrenade
    {34, 35, 36, -1},   // BattleRifle
    {37, 38, 39, -1},   // SniperRifle
}};

// The cap applies to each weight alone; nothing here makes a faction's weights add up to 100.
constexpr int kWeightTop = 100;

}  // namespace

void AutoSpawnDataSetButton::OnStart() { TheAutoSpawnSystem = control::FindAutoSpawnSystem(GetScene()); }

void AutoSpawnDataSetButton::OnPointerDown(const engine::PointerEvent&) {
    // The sound comes first, so it also plays when the value is already at its limit or the button
    // has no slot.
    PlaySet(GetScene());
    SetData(static_cast<int>(Faction));
}

void AutoSpawnDataSetButton::SetData(int f) {
    if (!TheAutoSpawnSystem || f < 0 || f > 3) return;
    control::AutoSpawnSystem& w = *TheAutoSpawnSystem;
    const bool large = w.TheBoolean[S::MultAdd];
    const bool raise = TheChangeType == ChangeType::Add;
    switch (TheSetType) {
        case SetType::SpawnCount: {
            int& v = w.TheInts[S::SpawnCount + f];
            // With the large step, 98 raised gives 100 rather than 103, and 3 lowered gives 1
            // rather than -2.
            v = StepValue(raise, v, 1, 100, 1, 5, large);
            break;
        }
        case SetType::SpawnInterval: {
            float& v = w.TheFloats[S::SpawnInterval + f];
            // The large step is 2 here, not 5. From values on the 0.5 grid, plain steps land
            // exactly on both limits.
            v = StepValue(raise, v, 0.5f, 120.0f, 0.5f, 2.0f, large);
            break;
        }
        case SetType::CountLimit: {
            int& v = w.TheInts[S::CountLimit + f];
            v = StepValue(raise, v, 1, 1000, 1, 5, large);
            break;
        }
    }
}

int AutoSpawnWeightButton::WeightSlot(SetType type, int faction) {
    const int t = static_cast<int>(type);
    // Bad arguments and table gaps both give -1, so the caller has one value to test. AutoShotgun
    // gives 18 for faction 1 and -1 for the others.
    if (t < 0 || t >= static_cast<int>(kWeightSlots.size()) || faction < 0 || faction > 3) return -1;
    return kWeightSlots[t][faction];
}

void AutoSpawnWeightButton::OnStart() { TheAutoSpawnSystem = control::FindAutoSpawnSystem(GetScene()); }

void AutoSpawnWeightButton::OnPointerDown(const engine::PointerEvent&) {
    PlaySet(GetScene());
    SetWeight(static_cast<int>(Faction));
}

void AutoSpawnWeightButton::SetWeight(int f) {
    const int slot = WeightSlot(TheSetType, f);
    // A slot of -1 must stop here, since it would index before the start of TheInts.
    if (!TheAutoSpawnSystem || slot < 0) return;
    int& v = TheAutoSpawnSystem->TheInts[slot];
    v = StepValue(TheChangeType == ChangeType::Add, v, 0, kWeightTop, 1, 5,
                  bool(TheAutoSpawnSystem->TheBoolean[S::MultAdd]));
}

}  // namespace ui
