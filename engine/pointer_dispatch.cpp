/*
 * Calls a chosen pointer handler on an object's components, one stage for SendPointer and three in
 * turn for SendTap.
 */
#include "engine/pointer_dispatch.h"

#include "engine/game_object.h"

namespace engine {

void SendPointer(GameObject& o, PointerHandler handler, const PointerEvent& event) {
    for (size_t i = 0; i < o.Components().size(); ++i) {
        // Fetched by index each time, as a handler that adds components may move the list's
        // storage.
        Component& c = *o.Components()[i];
        if (c.IsAlive() && c.HandlesPointer()) (c.*handler)(event);
        if (!o.IsAlive()) return;
    }
}

void SendTap(GameObject& o, const PointerEvent& event) {
    for (PointerHandler h : {&Component::OnPointerDown, &Component::OnPointerUp, &Component::OnPointerClick}) {
        if (!o.IsAlive()) return;
        SendPointer(o, h, event);
    }
}

}  // namespace engine
