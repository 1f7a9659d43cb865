#pragma once
// A unit's target search: every 0.5 to 1 s the nearest hostile unit it can see
// within its sight range becomes its target, else the nearest hostile unit that
// fired lately or that its faction has seen lately. Every unit it sees is marked
// as seen by its faction.
#include <cstdint>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace engine {
class GameObject;
}

namespace units {

class BotBase;

class BotSearch : public engine::Component {
public:
    engine::Ref<BotBase> TheBotCore;

    void OnStart() override;
    engine::Sequence SearchLoop();
    void SearchTarget(float TheRange, bool IgnoreWall);
    void EnterFight(engine::GameObject* TheNewTarget);

private:
    void MarkSeen(const BotBase& self, BotBase& seen) const;
    // The factions, one bit each, whose sighting marks a sighting by `self` sets.
    static uint8_t MarkedFactions(const BotBase& self);
    // Whether a sighting that sets the marks of `marked` would change any of `seen`'s.
    static bool MarkWouldChange(uint8_t marked, const BotBase& seen);
};

}  // namespace units
