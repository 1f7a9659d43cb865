#pragma once
// A unit's idle patrol walking; its loop is filled by later work.
#include "engine/component.h"
#include "engine/ref.h"

namespace units {

class BotBase;

class BotPatrol : public engine::Component {
public:
    engine::Ref<BotBase> TheBotCore;
};

}  // namespace units
