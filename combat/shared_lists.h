#pragma once
// Step lists that several firearm kinds play alike, named as what they are; each
// kind that plays one names it among its own lists.
#include "combat/timed_steps.h"

namespace combat {

// clang-format off
// The action cycle of one shot that the AK family, the ASVAL, the battle rifles and
// the semi-automatic rifles play: half the cycle, the case with the bolt back,
// half, then the bolt closed again unless it holds open after the last round.
inline constexpr Act kSharedActionCycle[] = {
    WaitHalfTime(),                                                             // 1
    Casing(), Sprite(SpriteRole::BoltBack), WaitHalfTime(),                     // 2
    Sprite(SpriteRole::Normal).When(!(HoldsOpen() && RoundsZero())),            // 3
};
// clang-format on

}  // namespace combat
