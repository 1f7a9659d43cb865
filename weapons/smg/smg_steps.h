#pragma once
// The step lists and poses of the submachine gun kinds and the GL40, one function
// per kind, for the firearm table.
#include "combat/step_lists.h"

namespace smg {

combat::KindSteps MP5Steps();
combat::KindSteps MP7A1Steps();
combat::KindSteps MP7A2Steps();
combat::KindSteps P90Steps();
combat::KindSteps PP1901Steps();
combat::KindSteps SR2MSteps();
// The GL40 and the GL40PSA play the same lists in the same poses.
combat::KindSteps GL40Steps();

}  // namespace smg
