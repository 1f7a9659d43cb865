/*
 * Leaves the decal's removal to the shared scheduler as it starts.
 */
#include "units/blood.h"

#include "units/data_slots.h"
#include "units/decal_lifetime.h"

namespace units {

void Blood::OnStart() { ScheduleDecalRemoval(*this, DataInt::BloodLifetime, 6); }

}  // namespace units
