/*
 * Checks the slot's range before reading it, then switches the object only if the reference
 * resolves.
 */
#include "units/ui_objects.h"

#include "engine/game_object.h"

namespace units {

void SetShown(DataSystem& data, int uiSlot, bool shown) {
    if (uiSlot < 0 || uiSlot >= static_cast<int>(data.TheUIObjects.size())) return;
    if (engine::GameObject* o = data.TheUIObjects[uiSlot].get()) o->SetActive(shown);
}

}  // namespace units
