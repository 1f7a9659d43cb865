/*
 * Fills the slot arrays inherited from units::PatrolSettings with start values and passes taps and
 * clears on to StorePendingPoint and ClearPoint. Both calls build the same layout, so storing and
 * clearing agree on where the flags and points lie.
 */
#include "control/patrol_system.h"

#include <nlohmann/json.hpp>

#include "control/custom_point_setter.h"
#include "engine/scene.h"

namespace control {

void PatrolSystem::OnCreate() {
    for (int i = 0; i <= PatrolSlot::MultAdd; ++i) TheBoolean[i] = false;
    // Four parallel groups, each with its own flag, interval and range at base slot plus f: f = 2
    // writes PatrolInterval + 2 and PatrolRange + 2.
    for (int f = 0; f < 4; ++f) {
        TheBoolean[PatrolSlot::UseNearestPoint + f] = false;
        TheFloats[PatrolSlot::PatrolInterval + f] = 7.0f;
        TheFloats[PatrolSlot::PatrolRange + f] = 10.0f;
    }
}

bool PatrolSystem::SetCustomPoint(const glm::vec3& ThePosition) {
    constexpr PendingPoint layout{PatrolSlot::WaitingForPoint, PatrolSlot::PointSet, PatrolSlot::CustomPointCount};
    return StorePendingPoint(layout, TheBoolean, TheCustomPoints, TheInts[PatrolSlot::PendingPointIndex],
                             TheInts[PatrolSlot::PendingFlagIndex], ThePosition);
}

// Stops the wait and rewinds both pending indices; points already stored keep their values and
// flags.
void PatrolSystem::CancelSetPoint() {
    TheBoolean[PatrolSlot::WaitingForPoint] = false;
    TheInts[PatrolSlot::PendingPointIndex] = 0;
    TheInts[PatrolSlot::PendingFlagIndex] = 0;
}

void PatrolSystem::ClearCustomPoint(int TheIndex1, int TheIndex2) {
    constexpr PendingPoint layout{PatrolSlot::WaitingForPoint, PatrolSlot::PointSet, PatrolSlot::CustomPointCount};
    ClearPoint(layout, TheBoolean, TheCustomPoints, TheIndex1, TheIndex2);
}

void PatrolSystem::Dump(nlohmann::json& out) const {
    out["TheFloats"] = TheFloats;
    out["TheBoolean"] = TheBoolean;
    out["TheInts"] = TheInts;
}

PatrolSystem* FindPatrolSystem(engine::Scene& scene) {
    return scene.FindComponentWithTag<PatrolSystem>(units::kPatrolSystemTag);
}

}  // namespace control
