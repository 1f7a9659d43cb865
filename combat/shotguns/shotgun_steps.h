#pragma once
// The step lists and poses of the shotgun kinds, one function per kind, for the
// firearm table.
#include "combat/step_lists.h"

namespace combat::shotguns {

KindSteps M590Steps();
KindSteps M590PSASteps();
KindSteps M870Steps();
KindSteps MR133Steps();
KindSteps M12KSteps();

}  // namespace combat::shotguns
