// The registry's creation step: the tuning defaults, written unconditionally.
#include <initializer_list>

#include "units/data_system.h"
#include "units/weapon_runs.h"

namespace units {
namespace {

// Fills consecutive slots without a bounds check or resizing, so the table must already reach
// first plus the number of values. First is a local copy: starting at 4 with two values writes
// slots 4 and 5.
void Write(std::vector<float>& table, int first, std::initializer_list<float> values) {
    for (float v : values) table[first++] = v;
}

void Write(std::vector<int>& table, int first, std::initializer_list<int> values) {
    for (int v : values) table[first++] = v;
}

// The order of the lists is the layout of a run. The single spread value goes in twice, once for
// the left limit and once for the right.
void WriteRun(DataSystem& d, const WeaponRun& r) {
    Write(d.TheFloats, r.floatFirst, {r.speed, r.lifetime, r.spread, r.spread});
    // Only six-float runs have slots for the cycle time and jam chance; writing them for a shorter
    // run would land outside it.
    if (r.floatCount == 6) Write(d.TheFloats, r.floatFirst + RunFloat::ActionCycleTime, {r.cycleTime, r.jamChance});
    Write(d.TheInts, r.intFirst,
          {r.healthMin, r.healthMax, r.armorMin, r.armorMax, r.shieldMin, r.shieldMax, r.divisor});
    if (r.intCount == 8) d.TheInts[r.intFirst + RunInt::PelletCount] = r.pellets;
}

void WriteFloatDefaults(std::vector<float>& f) {
    Write(f, DataFloat::MeleeAttackInterval, {0.5f, 1});
    Write(f, DataFloat::MeleeReach, {3});
    Write(f, DataFloat::ShieldAttackInterval, {1.5f, 2});
    Write(f, DataFloat::ZombieAttackInterval, {0.5f, 1});
    Write(f, DataFloat::ZombieSpeedinessAttackInterval, {0.2f, 0.5f});
    Write(f, DataFloat::BlastRadii, {4, 10, 14});
    Write(f, DataFloat::ZombieShieldAttackInterval, {1, 1.5f});
    Write(f, DataFloat::ZombieCoffinAttackInterval, {2, 2.5f});
}

void WriteIntDefaults(std::vector<int>& i) {
    // One value per faction in index order, so APR and ZOMBIE get 200 health; in the next list PSA
    // gets 200 armor.
    Write(i, DataInt::BaseHealth, {100, 200, 100, 200});
    Write(i, DataInt::BaseArmor, {100, 100, 200, 100});
    Write(i, DataInt::CorpseLifetime, {60, 66, 3});
    Write(i, DataInt::MeleeAttackDamage, {20, 26, 10, 16, 0, 6});
    // Fills two named slots at once: shield toughness 400 and, right after it, coffin toughness
    // 1100.
    Write(i, DataInt::BaseShieldToughness, {400, 1100});
    Write(i, DataInt::ZombieAttackDamage, {15, 21, 5, 11, 0, 6});
    Write(i, DataInt::BlastDamage, {1000, 1101, 500, 601, 50, 61});
    Write(i, DataInt::ZombieShieldAttackDamage, {50, 66, 25, 31, 5, 11});
    Write(i, DataInt::ZombieCoffinAttackDamage, {70, 76, 35, 41, 40, 46});
    i[DataInt::FactionFilter] = 0;
}

void WriteSwitchDefaults(std::vector<bool>& b) {
    // GUR and PSA leave each other alone; both fight APR, which fights both.
    const bool defaults[13] = {true, false, true, true, false, true,  // hostility
                               true,                                  // AllowGuns
                               false, false, false,                   // ZombieArmorLevel
                               true, true, true};                     // NewBotPatrol, Move, Attack
    for (int s = 0; s < 13; ++s) b[s] = defaults[s];
}

void WriteGrenadeBlock(DataSystem& d) {
    using G = GrenadeBlockDefaults;
    // Positions come from GrenadeBlockDefaults, not from the slot names, so its first index must
    // agree with DataFloat::GrenadeBlock for OuterBlastRadius to hit the right slot.
    for (int k = 0; k < G::floatCount; ++k) d.TheFloats[G::floatFirst + k] = G::floats[k];
    for (int k = 0; k < G::intCount; ++k) d.TheInts[G::intFirst + k] = G::ints[k];
}

}  // namespace

// Weapon runs and the grenade block are written after the named defaults, so they would win if the
// ranges ever overlapped. Components that want other values must set them after this step.
void DataSystem::OnCreate() {
    WriteFloatDefaults(TheFloats);
    WriteIntDefaults(TheInts);
    for (const WeaponRun& r : WeaponRuns()) WriteRun(*this, r);
    WriteGrenadeBlock(*this);
    WriteSwitchDefaults(TheBoolean);
}

}  // namespace units
