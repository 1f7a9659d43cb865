#pragma once
// The wave service on the object tagged "Auto Spawn System". Here: the custom
// spawn points and their setting by a map tap; the waves come with the wave
// service itself.
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/object_template.h"

namespace control {

namespace AutoSpawnSlot {
inline constexpr int AutoSpawnOn = 0;        // TheBoolean
inline constexpr int FactionAllowed = 1;     // TheBoolean 1..4, + faction
inline constexpr int WavesFrozen = 6;        // TheBoolean, written by the pause switch
inline constexpr int WaveCountdown = 0;      // TheFloats 0..3, + faction
inline constexpr int PointSet = 10;          // TheBoolean 10..25, + point index
inline constexpr int WaitingForPoint = 26;   // TheBoolean
inline constexpr int PendingPointIndex = 32; // TheInts
inline constexpr int PendingFlagIndex = 33;  // TheInts
inline constexpr int BooleanCount = 27;
inline constexpr int IntCount = 47;
inline constexpr int CustomPointCount = 16;
}  // namespace AutoSpawnSlot

class AutoSpawnSystem : public engine::Component {
public:
    std::vector<bool> TheBoolean = std::vector<bool>(AutoSpawnSlot::BooleanCount, false);
    std::vector<float> TheFloats = std::vector<float>(13, 0.0f);
    std::vector<int> TheInts = std::vector<int>(AutoSpawnSlot::IntCount, 0);
    std::vector<engine::TemplateRef> TheBots;
    std::vector<glm::vec3> TheCustomPositions =
        std::vector<glm::vec3>(AutoSpawnSlot::CustomPointCount, glm::vec3(0.0f));

    void Dump(nlohmann::json& out) const override;

    bool SetCustomPosition(const glm::vec3& ThePosition);
    void CancelSetPosition();
};

}  // namespace control
