#pragma once
// A unit's target search. Only what the unit record calls exists yet; the
// search loop is filled by later work.
#include "engine/component.h"
#include "engine/ref.h"

namespace units {

class BotBase;

class BotSearch : public engine::Component {
public:
    engine::Ref<BotBase> TheBotCore;

    void SearchTarget(float /*TheRange*/, bool /*IgnoreWall*/) {}
};

}  // namespace units
