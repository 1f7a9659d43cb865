#pragma once
// A unit's idle patrol walking: at intervals set per faction it walks to a
// random point within the faction's patrol radius, around itself or around one
// of the faction's custom points, at a slow random pace or at full speed.
#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "units/bot_base.h"

namespace units {

class PatrolSettings;

class BotPatrol : public engine::Component {
public:
    engine::Ref<BotBase> TheBotCore;
    engine::Ref<PatrolSettings> ThePatrolSystem;

    void OnCreate() override;
    void OnStart() override;

    engine::Sequence PatrolLoop();
    void CreateRandomMove(BotFaction TheFaction);
    glm::vec3 GetCustomPoint();
    void RandomPatrol(const glm::vec3& TheCenterPoint);
    float GetPatrolRange(BotFaction TheFaction) const;
    float GetPatrolSpeed(BotFaction TheFaction);
    float GetPatrolInterval(BotFaction TheFaction);
    glm::vec3 FixRandomPoint(glm::vec3 ThePoint) const;

private:
    bool MayPatrol() const;
};

}  // namespace units
