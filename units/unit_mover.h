#pragma once
// The parts that carry a unit over the map: its navigation agent, its collider
// and its rigid body. BotBase reaches them only through this, so the record runs
// on the real navigation in the battle scene and on a scripted mover in tests.
#include <glm/glm.hpp>

#include "engine/component.h"

namespace units {

class UnitMover : public engine::Component {
public:
    virtual void SetSpeed(float speed) = 0;
    virtual void SetAcceleration(float acceleration) = 0;
    virtual void SetDestination(const glm::vec3& point) = 0;
    // 0 once the unit stands at its destination, also right after it is set again.
    virtual float RemainingDistance() const = 0;
    virtual void ResetPath() = 0;
    virtual void SetMass(float mass) = 0;
    // Removes the agent, the collider, the rigid body and this mover.
    virtual void RemoveParts() = 0;
};

}  // namespace units
