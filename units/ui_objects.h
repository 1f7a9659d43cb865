#pragma once
// Showing and hiding the registry's interface objects (TheUIObjects). A slot the
// scene left empty, or one past the table, is skipped.
#include "units/data_system.h"

namespace units {

void SetShown(DataSystem& data, int uiSlot, bool shown);

}  // namespace units
