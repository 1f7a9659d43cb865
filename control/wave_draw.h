#pragma once
// The two-stage weighted draw of a wave unit's template slot. The first stage
// picks one of the faction's groups by its weight; the second picks a slot
// inside the group, by a share between two weights, an integer range or a
// list. Every draw of a group is made before its branch is taken, so the
// sequence of random draws is fixed by the group alone.
#include <vector>

#include "units/bot_base.h"

namespace engine {
class Random;
}

namespace control {

// A slot of the wave template list, or -1 when every group weight of the
// faction is 0 (the wave ends there).
int DrawWaveSlot(units::BotFaction faction, const std::vector<int>& weights, engine::Random& rng);

}  // namespace control
