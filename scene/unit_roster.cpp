/*
 * Holds two fixed tables that are tied by position: the first gives each placement button its
 * faction and kind, the second maps a wave slot to a button number. Button numbers start at 1
 * while both arrays start at 0, so a reader of the second table subtracts 1 before indexing the
 * first. MakeUnitTemplates follows this path to let slots share the buttons' templates.
 */
#include "scene/unit_roster.h"

namespace scene {
namespace {

using units::BotFaction;
using units::BotType;
constexpr BotFaction GUR = BotFaction::GUR;
constexpr BotFaction APR = BotFaction::APR;
constexpr BotFaction PSA = BotFaction::PSA;
constexpr BotFaction ZOMBIE = BotFaction::ZOMBIE;

// The position of a row is its button number less one: "GUR M590" is element 11, so button 12.
// Inserting or moving a row renumbers those after it, and the wave table must then change too. A
// kind alone does not identify a row: M16 stands at button 27 for GUR and at 32 for APR, and MELEE
// and SHIELD serve three factions each. The array's size is fixed, so a missing row would still
// compile and leave an entry with a null name at the end.
constexpr std::array<RosterEntry, kSpawnButtonCount> kButtons = {{
    {"GUR Melee", GUR, BotType::MELEE},
    {"APR Melee", APR, BotType::MELEE},
    {"PSA Melee", PSA, BotType::MELEE},
    {"GUR Shield", GUR, BotType::SHIELD},
    {"APR Shield", APR, BotType::SHIELD},
    {"PSA Shield", PSA, BotType::SHIELD},
    {"Zombie Normal", ZOMBIE, BotType::ZOMBIENORMAL},
    {"Zombie Speediness", ZOMBIE, BotType::ZOMBIESPEEDINESS},
    {"Zombie Boomer", ZOMBIE, BotType::ZOMBIEBOOMER},
    {"Zombie Shield", ZOMBIE, BotType::ZOMBIESHIELD},
    {"Zombie Coffin", ZOMBIE, BotType::ZOMBIECOFFIN},
    {"GUR M590", GUR, BotType::M590},
    {"GUR M870", GUR, BotType::M870},
    {"APR MR-133", APR, BotType::MR133},
    {"APR M12K", APR, BotType::M12K},
    {"PSA M590", PSA, BotType::M590PSA},
    {"GUR MP5", GUR, BotType::MP5},
    {"GUR MP7", GUR, BotType::MP7A1},
    {"PSA MP7", PSA, BotType::MP7A2},
    {"GUR P90", GUR, BotType::P90},
    {"Zombie Boomer Shield", ZOMBIE, BotType::ZOMBIEBOOMERSHIELD},
    {"Zombie Boomer Coffin", ZOMBIE, BotType::ZOMBIEBOOMERCOFFIN},
    {"APR PP-19-01", APR, BotType::PP1901},
    {"APR SR-2M", APR, BotType::SR2M},
    {"GUR GL-40", GUR, BotType::GL40},
    {"PSA GL-40", PSA, BotType::GL40PSA},
    {"GUR M16", GUR, BotType::M16},
    {"GUR M4", GUR, BotType::M4},
    {"GUR M4 GL", GUR, BotType::M4GL},
    {"PSA M16", PSA, BotType::M16PSA},
    {"PSA MK-18", PSA, BotType::MK18},
    {"APR M16", APR, BotType::M16},
    {"APR M4", APR, BotType::M4},
    {"APR AKM", APR, BotType::AKM},
    {"APR AKM GL", APR, BotType::AKMGL},
    {"APR AK-12", APR, BotType::AK12},
    {"APR AK-12 GL", APR, BotType::AK12GL},
    {"APR AK-105", APR, BotType::AK105},
    {"APR AS-VAL", APR, BotType::ASVAL},
    {"PSA MK-16", PSA, BotType::MK16},
    {"PSA MK-16 GL", PSA, BotType::MK16GL},
    {"PSA MK-17", PSA, BotType::MK17},
    {"GUR M14", GUR, BotType::M14},
    {"PSA MK-14", PSA, BotType::MK14},
    {"GUR M17", GUR, BotType::M17},
    {"GUR M24", GUR, BotType::M24},
    {"PSA M24", PSA, BotType::M24PSA},
    {"APR SV-98", APR, BotType::SV98},
    {"APR SVD", APR, BotType::SVD},
    {"APR VSS", APR, BotType::VSS},
}};

// The wave code draws slots by fixed numbers and category (31 and 32 never);
// within a category the order here is ours.
constexpr std::array<int, kWaveSlotCount> kWaveButtons = {
    1,  4,  2,  5,  3,  6,                   // 0..5 knife fighters and shield bearers
    7,  8,  9,  10, 11,                      // 6..10 zombies
    12, 13, 14, 15, 16,                      // 11..15 shotguns
    17, 18, 20, 19,                          // 16..19 submachine guns
    21, 22,                                  // 20, 21 boomer shield and coffin zombies
    23, 24,                                  // 22, 23 APR submachine guns
    25, 26,                                  // 24, 25 grenade launchers
    27, 28, 29,                              // 26..28 GUR rifles, rifle with launcher
    30, 31,                                  // 29, 30 PSA rifles
    32, 33,                                  // 31, 32 never drawn
    34, 36, 35, 37, 38, 39,                  // 33, 34, 37, 38 APR rifles; 35, 36 with launcher
    40, 41,                                  // 39, 40 PSA rifle, rifle with launcher
    43, 45, 42, 44,                          // 41..44 battle rifles
    46, 47, 48, 49, 50,                      // 45..49 sniper rifles
};

}  // namespace

// The span views a table that lasts for the whole run, so callers may keep it and the entries it
// refers to.
std::span<const RosterEntry> SpawnButtons() { return kButtons; }

// The values are button numbers, not indices: slot 18 holds 20, which is element 19, "GUR P90".
// Each number from 1 to 50 occurs once. A 0, as a short table would leave at its end, would make
// the template code index -1.
const std::array<int, kWaveSlotCount>& WaveSlotButtons() { return kWaveButtons; }

}  // namespace scene
