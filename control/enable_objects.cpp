/*
 * Passes one active state to every listed object, skipping empty references.
 */
#include "control/enable_objects.h"

#include "engine/game_object.h"

namespace control {

void EnableObjects::SetAll(bool active) {
    for (const auto& o : ObjectList)
        if (o) o->SetActive(active);
}

}  // namespace control
