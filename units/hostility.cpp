/*
 * Answers whether one faction attacks or spares another. Both tests settle zombies and equal
 * factions first and read the registry's switches only for two different human factions.
 */
#include "units/hostility.h"

#include "units/data_system.h"

namespace units {
namespace {

// The switch "a hostile to b" for two different human factions.
bool HumanSwitch(const DataSystem& data, BotFaction a, BotFaction b) {
    // The row is the faction that is hostile, the column the one it is hostile to. The -1 on the
    // diagonal is no valid index, so callers must rule out equal factions first.
    static constexpr int kSlot[3][3] = {
        {-1, DataBool::GURHostileToAPR, DataBool::GURHostileToPSA},
        {DataBool::APRHostileToGUR, -1, DataBool::APRHostileToPSA},
        {DataBool::PSAHostileToGUR, DataBool::PSAHostileToAPR, -1},
    };
    return data.TheBoolean[kSlot[Index(a)][Index(b)]];
}

}  // namespace

bool IsHostile(const DataSystem& data, BotFaction a, BotFaction b) {
    if (a == b) return false;
    if (a == BotFaction::ZOMBIE || b == BotFaction::ZOMBIE) return true;
    return HumanSwitch(data, a, b);
}

bool IsFriendOfShooter(const DataSystem& data, BotFaction shooter, BotFaction target) {
    // Tested before equality, so that two zombies do not count as friends although IsHostile also
    // denies that they are enemies.
    if (shooter == BotFaction::ZOMBIE || target == BotFaction::ZOMBIE) return false;
    if (shooter == target) return true;
    return !HumanSwitch(data, shooter, target);
}

}  // namespace units
