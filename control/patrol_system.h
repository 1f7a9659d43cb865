#pragma once
// The patrol settings on the object tagged "Patrol System". Here: the custom
// points and their setting by a map tap; the settings pages come with the
// patrol panel.
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"

namespace control {

namespace PatrolSlot {
inline constexpr int WaitingForPoint = 9;   // TheBoolean
inline constexpr int PointSet = 10;         // TheBoolean 10..25, + point index
inline constexpr int PendingPointIndex = 0; // TheInts
inline constexpr int PendingFlagIndex = 1;  // TheInts
inline constexpr int BooleanCount = 30;
inline constexpr int CustomPointCount = 16;
}  // namespace PatrolSlot

class PatrolSystem : public engine::Component {
public:
    std::vector<float> TheFloats = std::vector<float>(8, 0.0f);
    std::vector<int> TheInts = std::vector<int>(2, 0);
    std::vector<bool> TheBoolean = std::vector<bool>(PatrolSlot::BooleanCount, false);
    std::vector<glm::vec3> TheCustomPoints = std::vector<glm::vec3>(PatrolSlot::CustomPointCount, glm::vec3(0.0f));

    void Dump(nlohmann::json& out) const override;

    bool SetCustomPoint(const glm::vec3& ThePosition);
    void CancelSetPoint();
};

}  // namespace control
