#pragma once
// Each firearm's run of registry slots: ballistics and timing in TheFloats,
// damage in TheInts. Runs lie back to back in table order; twin kinds share one.
#include <span>

namespace units {

struct WeaponRun {
    const char* name;
    int floatFirst, floatCount;  // 4, or 6 with ActionCycleTime and JamChance
    int intFirst, intCount;      // 7, or 8 with PelletCount
    float speed, lifetime, spread, cycleTime, jamChance;  // spread is both SpreadLeft and SpreadRight
    int healthMin, healthMax, armorMin, armorMax, shieldMin, shieldMax, divisor, pellets;
};

// Offsets inside a run.
namespace RunFloat {
inline constexpr int ProjectileSpeed = 0;
inline constexpr int ProjectileLifetime = 1;
inline constexpr int SpreadLeft = 2;
inline constexpr int SpreadRight = 3;
inline constexpr int ActionCycleTime = 4;
inline constexpr int JamChance = 5;
}  // namespace RunFloat
namespace RunInt {
inline constexpr int HealthDamageMin = 0;
inline constexpr int HealthDamageMax = 1;
inline constexpr int ArmorDamageMin = 2;
inline constexpr int ArmorDamageMax = 3;
inline constexpr int ShieldDamageMin = 4;
inline constexpr int ShieldDamageMax = 5;
inline constexpr int ThroughArmorDivisor = 6;
inline constexpr int PelletCount = 7;
}  // namespace RunInt

// The copied part of a run (BulletBlock): four floats and seven ints.
inline constexpr int kBulletBlockFloats = 4;
inline constexpr int kBulletBlockInts = 7;

std::span<const WeaponRun> WeaponRuns();
// The run of that name ("M590", "MP7", "M4", ...), or nullptr.
const WeaponRun* FindWeaponRun(const char* name);

// The launchers' GrenadeBlock: speed, lifetime, spreads, three blast radii; three damage ranges.
struct GrenadeBlockDefaults {
    static constexpr int floatFirst = 68, floatCount = 7;
    static constexpr int intFirst = 139, intCount = 6;
    static constexpr float floats[7] = {100, 1.01f, 0.5f, 0.5f, 3, 9, 11};
    static constexpr int ints[6] = {450, 501, 150, 201, 50, 61};
};

}  // namespace units
