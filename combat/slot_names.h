#pragma once
// The unit record's slot names as the attack logic writes them, and the one
// 50/50 draw its weapons share.
#include "engine/random.h"
#include "units/bot_slots.h"

namespace combat {

namespace BotBool = units::BotBool;
namespace BotFloat = units::BotFloat;
namespace BotInt = units::BotInt;
namespace BotObject = units::BotObject;
namespace BotPoint = units::BotPoint;

// 1 when a uniform draw from [0, 1] is at most 0.5, else 0.
inline int HandChoice(engine::Random& rng) { return rng.Value() <= 0.5f ? 1 : 0; }

}  // namespace combat
