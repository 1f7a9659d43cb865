/*
 * Fetches the tagged DataSystem from the scene once, when created.
 */
#include "units/weapon_m590.h"

#include "engine/scene.h"
#include "units/data_system.h"

namespace units {

void WeaponM590::OnCreate() { TheDataSystem = GetScene().FindComponentWithTag<DataSystem>(kDataSystemTag); }

}  // namespace units
