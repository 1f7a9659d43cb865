/*
 * Keeps one compile-time row of start values per unit kind and hands out references to the rows. A
 * kind's numeric value is its row's index, so TypeStartStats reads the array directly and never
 * searches. That makes the order of the rows part of the data, and the check below the table
 * proves it while compiling, at no cost when the program runs.
 */
#include "units/type_start_stats.h"

#include <array>

namespace units {
namespace {

using T = BotType;
using X = KindExtra;
// The marker is negative, so test for it before using a column as a distance: the MELEE row has it
// in all three distance columns, the M590 row only in fullAutoDistance.
constexpr float N = kNotWritten;

// In BotType order; a row's index is its kind.
constexpr std::array<TypeStartRow, BotBase::kTypeCount> kRows = {{
    {T::MELEE, 10, 10, 100, N, N, N, -1, X::KnifeReady},
    {T::SHIELD, 6, 6, 80, N, N, N, -1, X::ShieldBearer},
    {T::ZOMBIENORMAL, 10, 12, 100, N, N, N, -1, X::Zombie},
    {T::ZOMBIESPEEDINESS, 28, 30, 100, N, N, N, -1, X::Zombie},
    {T::ZOMBIEBOOMER, 10, 12, 100, N, N, N, -1, X::Zombie},
    {T::ZOMBIESHIELD, 10, 12, 100, N, N, N, -1, X::ZombieShield},
    {T::ZOMBIECOFFIN, 4, 6, 40, N, N, N, -1, X::ZombieCoffin},
    {T::M590, 8, 8, 100, 40, 30, N, 8, X::None},
    {T::M590PSA, 8, 8, 100, 40, 30, N, 8, X::None},
    {T::M870, 9, 9, 100, 30, 11, N, 4, X::None},
    {T::MR133, 9, 9, 100, 30, 11, N, 6, X::None},
    {T::M12K, 8, 8, 100, 28, 11, N, 5, X::None},
    {T::MP5, 10, 10, 100, 40, 40, 20, 30, X::None},
    {T::MP7A1, 10, 10, 100, 50, 50, 20, 40, X::None},
    {T::MP7A2, 10, 10, 100, 50, 50, 20, 40, X::None},
    {T::P90, 9, 9, 100, 60, 60, 20, 50, X::None},
    {T::ZOMBIEBOOMERSHIELD, 10, 12, 100, N, N, N, -1, X::ZombieShield},
    {T::ZOMBIEBOOMERCOFFIN, 4, 6, 40, N, N, N, -1, X::ZombieCoffin},
    {T::PP1901, 10, 10, 100, 45, 45, 20, 30, X::None},
    {T::SR2M, 10, 10, 100, 40, 11, 20, 30, X::None},
    {T::GL40, 8, 8, 100, 100, 100, N, 1, X::Launcher},
    {T::GL40PSA, 8, 8, 100, 100, 100, N, 1, X::Launcher},
    {T::M16, 8, 8, 100, 80, 80, 15, 30, X::None},
    {T::M4, 9, 9, 100, 60, 60, 15, 30, X::None},
    {T::M4GL, 9, 9, 100, 60, 100, 15, 30, X::RifleLauncher},
    {T::M16PSA, 9, 9, 100, 80, 80, 15, 30, X::None},
    {T::MK18, 9, 9, 100, 55, 55, 15, 30, X::None},
    {T::AKM, 9, 9, 100, 65, 65, 20, 30, X::None},
    {T::AKMGL, 9, 9, 100, 65, 85, 20, 30, X::RifleLauncher},
    {T::AK12, 9, 9, 100, 75, 75, 25, 30, X::None},
    {T::AK12GL, 9, 9, 100, 75, 95, 25, 30, X::RifleLauncher},
    {T::AK105, 10, 10, 100, 60, 60, 20, 30, X::None},
    {T::ASVAL, 9, 9, 100, 50, 50, 15, 20, X::None},
    {T::MK16, 9, 9, 100, 78, 78, 15, 30, X::None},
    {T::MK16GL, 9, 9, 100, 78, 98, 15, 30, X::RifleLauncher},
    {T::MK17, 8, 8, 140, 110, 110, 15, 20, X::None},
    {T::M14, 7, 7, 120, 120, 120, 15, 20, X::None},
    {T::MK14, 7, 7, 140, 120, 120, 15, 20, X::None},
    {T::M17, 8, 8, 120, 110, 110, N, 20, X::None},
    {T::M24, 7, 7, 140, 130, 130, N, 5, X::None},
    {T::M24PSA, 7, 7, 140, 120, 120, N, 10, X::None},
    {T::SV98, 7, 7, 140, 140, 140, N, 10, X::None},
    {T::SVD, 7, 7, 140, 130, 130, N, 10, X::None},
    {T::VSS, 8, 8, 140, 50, 50, 15, 20, X::None},
}};

// Catches a forgotten row as well as a swapped one: the array's length is fixed at kTypeCount, so
// missing rows are zero-filled at the end, and their kind 0 differs from their index.
constexpr bool RowsInTypeOrder() {
    for (size_t i = 0; i < kRows.size(); ++i)
        if (static_cast<size_t>(kRows[i].type) != i) return false;
    return true;
}
static_assert(RowsInTypeOrder(), "TypeStartStats rows must follow BotType order");

}  // namespace

// The index is used unchecked, so t must be a kind below kTypeCount. The reference points into
// static storage and stays valid.
const TypeStartRow& TypeStartStats(BotType t) { return kRows[static_cast<size_t>(t)]; }

}  // namespace units
