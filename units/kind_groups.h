#pragma once
// The kind groups that behaviour switches on.
#include "units/bot_base.h"

namespace units {

// MELEE, SHIELD and the seven zombie kinds.
bool IsGunless(BotType t);
inline bool IsGunKind(BotType t) { return !IsGunless(t); }
bool IsZombieKind(BotType t);
bool IsBoomer(BotType t);
// GL40, GL40PSA and the rifles with an under-barrel launcher.
bool IsLauncherKind(BotType t);
// M4GL, AKMGL, AK12GL and MK16GL: the rifles whose grenade mode the player switches.
bool IsLauncherRifle(BotType t);
// The display kind that goes with a kind.
BotName NameOf(BotType t);

}  // namespace units
