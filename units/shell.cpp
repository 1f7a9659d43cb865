/*
 * Starting a casing hands it to the shared timed decal removal.
 */
#include "units/shell.h"

#include "units/data_slots.h"
#include "units/decal_lifetime.h"

namespace units {

void Shell::OnStart() { ScheduleDecalRemoval(*this, DataInt::ShellLifetime, 4); }

}  // namespace units
