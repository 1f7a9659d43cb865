// The player's tactical reload order: starts the weapon's own reload routine
// on the unit record. Callers order it only for a live unit with a gun, no
// weapon action running and no knife in hand.
#include "engine/game_object.h"
#include "units/attack_logic.h"
#include "units/bot_base.h"

namespace units {

void BotBase::BotReload() {
    Boolean[BotBool::WeaponBusy] = true;
    AttackLogic* weapon = GetComponent<AttackLogic>();
    engine::Sequence reload = weapon ? weapon->OrderedReload() : engine::Sequence{};
    if (!reload.Valid()) {
        Boolean[BotBool::WeaponBusy] = false;
        return;
    }
    StartSequence(std::move(reload));
    // The magazine weapons (from the MP5 on) start each reload with a new burst.
    if (Index(Type) >= Index(BotType::MP5)) Ints[BotInt::BurstCount] = 0;
}

}  // namespace units
