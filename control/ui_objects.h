#pragma once
// Showing and hiding the registry's interface objects (TheUIObjects), and the
// input layer's switch: whether its image catches taps. A slot the scene left
// empty is skipped.
#include "units/data_system.h"

namespace control {

void SetShown(units::DataSystem& data, int uiSlot, bool shown);
void SetInputLayerCatching(units::DataSystem& data, bool catching);
bool InputLayerCatching(const units::DataSystem& data);

}  // namespace control
