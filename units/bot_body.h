#pragma once
// The tap target of a unit, on a child object off the "Bot" layer so that it
// never hides units from each other's sight. Selecting by tap is filled by later work.
#include "engine/component.h"

namespace units {

class BotBody : public engine::Component {};

}  // namespace units
