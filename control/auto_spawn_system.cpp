#include "control/auto_spawn_system.h"

#include <nlohmann/json.hpp>

#include "control/custom_point_setter.h"

namespace control {

bool AutoSpawnSystem::SetCustomPosition(const glm::vec3& ThePosition) {
    constexpr PendingPoint layout{AutoSpawnSlot::WaitingForPoint, AutoSpawnSlot::PointSet,
                                  AutoSpawnSlot::CustomPointCount};
    return StorePendingPoint(layout, TheBoolean, TheCustomPositions, TheInts[AutoSpawnSlot::PendingPointIndex],
                             TheInts[AutoSpawnSlot::PendingFlagIndex], ThePosition);
}

void AutoSpawnSystem::CancelSetPosition() {
    TheBoolean[AutoSpawnSlot::WaitingForPoint] = false;
    TheInts[AutoSpawnSlot::PendingPointIndex] = 0;
    TheInts[AutoSpawnSlot::PendingFlagIndex] = 0;
}

void AutoSpawnSystem::Dump(nlohmann::json& out) const {
    out["TheBoolean"] = TheBoolean;
}

}  // namespace control
