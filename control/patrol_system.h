#pragma once
// The patrol settings service on the object tagged "Patrol System": the
// settings that units read (units::PatrolSettings), their start values written
// at creation, before any unit or panel reads them, and the custom points set
// by a map tap and cleared by the panel.
#include <glm/glm.hpp>

#include "units/patrol_settings.h"

namespace engine {
class Scene;
}

namespace control {

namespace PatrolSlot = units::PatrolSlot;

class PatrolSystem : public units::PatrolSettings {
public:
    void OnCreate() override;
    void Dump(nlohmann::json& out) const override;

    bool SetCustomPoint(const glm::vec3& ThePosition);
    void CancelSetPoint();
    // Clears flag TheIndex1 (10 + p) and point TheIndex2 (p); indices that name no slot change nothing.
    void ClearCustomPoint(int TheIndex1, int TheIndex2);
};

// The service as found by its tag now, or nullptr.
PatrolSystem* FindPatrolSystem(engine::Scene& scene);

}  // namespace control
