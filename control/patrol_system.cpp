#include "control/patrol_system.h"

#include <nlohmann/json.hpp>

#include "control/custom_point_setter.h"

namespace control {

bool PatrolSystem::SetCustomPoint(const glm::vec3& ThePosition) {
    constexpr PendingPoint layout{PatrolSlot::WaitingForPoint, PatrolSlot::PointSet, PatrolSlot::CustomPointCount};
    return StorePendingPoint(layout, TheBoolean, TheCustomPoints, TheInts[PatrolSlot::PendingPointIndex],
                             TheInts[PatrolSlot::PendingFlagIndex], ThePosition);
}

void PatrolSystem::CancelSetPoint() {
    TheBoolean[PatrolSlot::WaitingForPoint] = false;
    TheInts[PatrolSlot::PendingPointIndex] = 0;
    TheInts[PatrolSlot::PendingFlagIndex] = 0;
}

void PatrolSystem::Dump(nlohmann::json& out) const {
    out["TheBoolean"] = TheBoolean;
    out["TheInts"] = TheInts;
}

}  // namespace control
