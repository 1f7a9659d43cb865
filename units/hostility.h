#pragma once
// Who fights whom. Zombies and the human factions always fight each other, a
// faction never fights itself, and one human faction fights another while the
// registry's switch for that ordered pair is on.
#include "units/bot_base.h"

namespace units {

class DataSystem;

// The search's view: does a unit of faction `a` take a unit of faction `b` as a target?
bool IsHostile(const DataSystem& data, BotFaction a, BotFaction b);
// The projectiles' view: a faction is a friend of itself except ZOMBIE, ZOMBIE on
// either side is never a friend, else the target is a friend while the shooter is
// not hostile to it.
bool IsFriendOfShooter(const DataSystem& data, BotFaction shooter, BotFaction target);

}  // namespace units
