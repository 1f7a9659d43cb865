#pragma once
// The lifetime of blood decals and casings: a whole number of seconds from the
// registry's base value T up to T + span - 2, the base being the most likely.
#include "engine/component.h"

namespace units {

// Schedules the removal of the script's object and removes the script itself.
void ScheduleDecalRemoval(engine::Component& script, int lifetimeSlot, int span);

}  // namespace units
