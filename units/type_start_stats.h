#pragma once
// The per-kind start values a unit writes when it is created.
#include "units/bot_base.h"

namespace units {

// What a kind does beyond the numbers of its row.
enum class KindExtra {
    None,
    KnifeReady,    // knife fighter: knife ready sound
    ShieldBearer,  // shield toughness, shield ready sound
    Zombie,        // zombie impact sound
    ZombieShield,  // shield toughness, shield impact sound
    ZombieCoffin,  // coffin toughness, shield impact sound
    Launcher,      // stand-alone launcher: GrenadeMode and HasLauncher true
    RifleLauncher, // rifle with an under-barrel launcher: GrenadeMode false, HasLauncher true
};

inline constexpr float kNotWritten = -1.0f;

struct TypeStartRow {
    BotType type;
    float speedMin, speedMax;  // equal ends: a fixed speed, no draw
    float sightRange;
    float attackRange, engageDistance, fullAutoDistance;  // kNotWritten: left as the template has it
    int roundsLoaded;                                      // < 0: left as the template has it
    KindExtra extra;
};

const TypeStartRow& TypeStartStats(BotType t);

}  // namespace units
