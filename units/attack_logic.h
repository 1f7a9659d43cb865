#pragma once
// The unit's attack logic as the record sees it. The combat layer fills it (its
// BotFight); the record reaches the weapon only through it, so units/ needs no
// weapon code.
#include "engine/component.h"
#include "engine/sequence.h"

namespace units {

class AttackLogic : public engine::Component {
public:
    // The weapon's own reload for the player's reload order, not yet started (the
    // record runs it); empty where there is nothing to load.
    virtual engine::Sequence OrderedReload() = 0;
};

}  // namespace units
