#pragma once
// The step lists and poses of the assault rifle kinds, one function per kind, for
// the firearm table. A launcher twin's gives its launcher reload and its poses;
// it plays its rifle's other lists.
#include "combat/step_lists.h"

namespace rifles {

combat::KindSteps M16Steps();
combat::KindSteps M4Steps();
combat::KindSteps M4GLSteps();
combat::KindSteps M16PSASteps();
combat::KindSteps MK18Steps();
combat::KindSteps AKMSteps();
combat::KindSteps AKMGLSteps();
combat::KindSteps AK12Steps();
combat::KindSteps AK12GLSteps();
combat::KindSteps AK105Steps();
combat::KindSteps ASVALSteps();
combat::KindSteps MK16Steps();
combat::KindSteps MK16GLSteps();

}  // namespace rifles
