#pragma once
// The step lists and poses of the battle, bolt-action and semi-automatic rifle
// kinds, one function per kind, for the firearm table.
#include "combat/step_lists.h"

namespace precision {

combat::KindSteps MK17Steps();
combat::KindSteps M14Steps();
combat::KindSteps MK14Steps();
combat::KindSteps M17Steps();
combat::KindSteps M24Steps();
combat::KindSteps M24PSASteps();
combat::KindSteps SV98Steps();
combat::KindSteps SVDSteps();
combat::KindSteps VSSSteps();

}  // namespace precision
