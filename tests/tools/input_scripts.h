#pragma once
// Input scripts for the battle scene, made from a seed.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace scripts {

// The soak clears the battle at this beat, in the frame of a placement.
inline constexpr double kClearBeat = 25.0;

// Every unit button, four units per tap, the factions facing each other.
nlohmann::json BattleScript(uint64_t seed);

// `count` random clicks, taps, drags and keys over `seconds`, placements among
// them, and a clear at every beat. No press lands on an element that leaves the
// battle (exit, scene change) or clears it off the beat, wherever the camera is.
nlohmann::json SoakScript(uint64_t seed, int count, double seconds);

// One line: how many events of each kind a script holds.
std::string Tally(const nlohmann::json& events);

}  // namespace scripts
