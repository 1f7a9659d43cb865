#pragma once
// Hands one pointer event to every live component of an object that handles
// pointers. Handlers may add components or destroy the object: the walk goes
// by index over the list as it grows and stops once the object is gone.
#include "engine/component.h"

namespace engine {

class GameObject;

using PointerHandler = void (Component::*)(const PointerEvent&);

void SendPointer(GameObject& o, PointerHandler handler, const PointerEvent& event);

// A press, a release and a click on one object, as a tap that never moved;
// each stage only while the object lives.
void SendTap(GameObject& o, const PointerEvent& event);

}  // namespace engine
