#pragma once
// The wave service on the object tagged "Auto Spawn System": for each faction
// a wave timer runs down while waves are on, not paused, allowed for the
// faction and its alive count is under its limit; a due wave creates its full
// count of units, each of a kind drawn by weights, at a point of the housing
// areas or of the faction's custom points. The wave panel edits the slots.
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/object_template.h"
#include "engine/ref.h"
#include "units/bot_base.h"

namespace engine {
class Scene;
}
namespace units {
class DataSystem;
}

namespace control {

// Per-faction groups are the first index plus the faction (GUR, APR, PSA, ZOMBIE).
namespace AutoSpawnSlot {
// TheBoolean
inline constexpr int AutoSpawnOn = 0;
inline constexpr int FactionAllowed = 1;  // 1..4
inline constexpr int MultAdd = 5;
inline constexpr int WavesFrozen = 6;     // written by the pause switch
inline constexpr int LeftAreaOn = 7;
inline constexpr int RightAreaOn = 8;
inline constexpr int CustomPointMode = 9;
inline constexpr int PointSet = 10;       // 10..25, + point index
inline constexpr int WaitingForPoint = 26;
inline constexpr int BooleanCount = 27;
// TheFloats
inline constexpr int WaveCountdown = 0;   // 0..3
inline constexpr int SpawnInterval = 4;   // 4..7
inline constexpr int AreaMinX = 8;
inline constexpr int AreaMaxX = 9;
inline constexpr int AreaMinZ = 10;
inline constexpr int AreaMaxZ = 11;
inline constexpr int AreaBorderX = 12;
inline constexpr int FloatCount = 13;
// TheInts: 4..31 and 34..39 are the kind weights (wave_draw.cpp, the weight buttons)
inline constexpr int SpawnCount = 0;      // 0..3
inline constexpr int PendingPointIndex = 32;
inline constexpr int PendingFlagIndex = 33;
inline constexpr int CountLimit = 43;     // 43..46
inline constexpr int IntCount = 47;
inline constexpr int CustomPointCount = 16;
inline constexpr int PointsPerFaction = 4;
inline constexpr int TemplateCount = 50;
}  // namespace AutoSpawnSlot

class AutoSpawnSystem : public engine::Component {
public:
    std::vector<bool> TheBoolean = std::vector<bool>(AutoSpawnSlot::BooleanCount, false);
    std::vector<float> TheFloats = std::vector<float>(AutoSpawnSlot::FloatCount, 0.0f);
    std::vector<int> TheInts = std::vector<int>(AutoSpawnSlot::IntCount, 0);
    std::vector<engine::TemplateRef> TheBots = std::vector<engine::TemplateRef>(AutoSpawnSlot::TemplateCount);
    std::vector<glm::vec3> TheCustomPositions =
        std::vector<glm::vec3>(AutoSpawnSlot::CustomPointCount, glm::vec3(0.0f));
    engine::Ref<units::DataSystem> TheDataSystem;

    void OnStart() override;
    void OnFrame(float dt) override;
    void Dump(nlohmann::json& out) const override;

    void SpawnGUR() { SpawnWave(units::BotFaction::GUR); }
    void SpawnAPR() { SpawnWave(units::BotFaction::APR); }
    void SpawnPSA() { SpawnWave(units::BotFaction::PSA); }
    void SpawnZombie() { SpawnWave(units::BotFaction::ZOMBIE); }
    glm::vec3 GetRandomPosition(int TheType);

    bool SetCustomPosition(const glm::vec3& ThePosition);
    void ClearCustomPosition(int TheIndex1, int TheIndex2);
    void CancelSetPosition();

private:
    void WriteDefaults();
    bool MayCountDown(int f) const;
    void SpawnWave(units::BotFaction f);
    void SpawnUnit(int slot, const glm::vec3& at);
    bool PickCustomPoint(int f, glm::vec3& out);
};

// The service as found by its tag now, or nullptr.
AutoSpawnSystem* FindAutoSpawnSystem(engine::Scene& scene);

}  // namespace control
