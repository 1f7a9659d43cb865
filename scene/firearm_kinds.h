#pragma once
// The game's firearm table: every firearm kind with the step lists and poses its
// handler file gives and, for a launcher twin, the rifle whose lists it plays.
// The unit templates hand it to every unit's attack logic; the scene checks it
// when it is built.
#include "combat/firearm_table.h"
#include "combat/step_dry_run.h"

namespace scene {

// Made at its first call.
const combat::FirearmTable& GameFirearms();

// Plays list `slot` of `def` and every list it hands over to, as the game's table gives them.
combat::DryRun DryRunChain(const combat::WeaponDef& def, combat::Slot slot, combat::StepArgs args,
                           combat::DryUnit unit);

}  // namespace scene
