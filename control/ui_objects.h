#pragma once
// The input layer's switch: whether its image catches taps. Showing and hiding
// the registry's interface objects is the units layer's SetShown.
#include "units/data_system.h"
#include "units/ui_objects.h"

namespace control {

using units::SetShown;
void SetInputLayerCatching(units::DataSystem& data, bool catching);
bool InputLayerCatching(const units::DataSystem& data);

}  // namespace control
