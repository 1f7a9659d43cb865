#pragma once
// Which unit each placement button and each wave slot holds: a faction with a
// kind. Where one weapon has twin kinds, the roster picks the twin.
#include <array>
#include <span>

#include "units/bot_base.h"

namespace scene {

struct RosterEntry {
    const char* buttonName;  // the unit button's object name
    units::BotFaction faction;
    units::BotType type;
};

inline constexpr int kSpawnButtonCount = 50;
inline constexpr int kWaveSlotCount = 50;

// Button k (1..50) is element k - 1; every (faction, kind) appears once.
std::span<const RosterEntry> SpawnButtons();
// Wave slot s (0..49) holds the template of this button number (1..50).
const std::array<int, kWaveSlotCount>& WaveSlotButtons();

}  // namespace scene
