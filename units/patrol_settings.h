#pragma once
// The patrol settings of the four factions as a unit's patrol walking reads
// them. They live on the service tagged "Patrol System", whose operations and
// panel belong to the control layer (control::PatrolSystem); a unit only reads.
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"

namespace units {

inline constexpr const char* kPatrolSystemTag = "Patrol System";

// Per-faction groups are the first index plus the faction.
namespace PatrolSlot {
inline constexpr int PatrolInterval = 0;   // TheFloats 0..3
inline constexpr int PatrolRange = 4;      // TheFloats 4..7
inline constexpr int FullSpeedSwitch = 0;  // TheBoolean 0..3
inline constexpr int FixedPointPatrol = 4; // TheBoolean 4..7
inline constexpr int MultAdd = 8;          // TheBoolean
inline constexpr int WaitingForPoint = 9;  // TheBoolean
inline constexpr int PointSet = 10;        // TheBoolean 10..25, + point index
inline constexpr int UseNearestPoint = 26; // TheBoolean 26..29
inline constexpr int PendingPointIndex = 0; // TheInts
inline constexpr int PendingFlagIndex = 1;  // TheInts
inline constexpr int FloatCount = 8;
inline constexpr int IntCount = 2;
inline constexpr int BooleanCount = 30;
inline constexpr int CustomPointCount = 16;
inline constexpr int PointsPerFaction = 4;
}  // namespace PatrolSlot

class PatrolSettings : public engine::Component {
public:
    std::vector<float> TheFloats = std::vector<float>(PatrolSlot::FloatCount, 0.0f);
    std::vector<int> TheInts = std::vector<int>(PatrolSlot::IntCount, 0);
    std::vector<bool> TheBoolean = std::vector<bool>(PatrolSlot::BooleanCount, false);
    std::vector<glm::vec3> TheCustomPoints = std::vector<glm::vec3>(PatrolSlot::CustomPointCount, glm::vec3(0.0f));
};

}  // namespace units
