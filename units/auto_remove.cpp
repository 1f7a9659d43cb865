/*
 * Reads Timer once, at start, to schedule the object's destruction.
 */
#include "units/auto_remove.h"

#include "engine/scene.h"

namespace units {

void AutoRemove::OnStart() { GetScene().Destroy(&Object(), Timer); }

}  // namespace units
