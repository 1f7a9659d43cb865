/*
 * Runs timed unit waves for four factions out of flat slot arrays, where a faction's value sits at
 * its group's first index plus the faction number. OnStart fills the arrays; OnFrame then lowers
 * the countdowns in one pass and fires the waves that stand at zero in a second. SpawnWave takes a
 * position and a drawn template slot for each unit and hands both to SpawnUnit. The custom point
 * methods change the flags and positions that GetRandomPosition consults before it falls back to
 * the areas.
 */
#include "control/auto_spawn_system.h"

#include <array>

#include <nlohmann/json.hpp>

#include "control/custom_point_setter.h"
#include "control/service_tags.h"
#include "control/walkable_point.h"
#include "control/wave_draw.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "units/data_system.h"

namespace control {
namespace {

namespace S = AutoSpawnSlot;
constexpr int kFactions = 4;
constexpr PendingPoint kPointLayout{S::WaitingForPoint, S::PointSet, S::CustomPointCount};

// Start weights by TheInts index; 32 and 33 (the pending point) are not written.
constexpr std::array<std::pair<int, int>, 34> kStartWeights = {{
    {4, 10}, {5, 5},  {6, 10}, {7, 5},  {8, 10}, {9, 5},  {10, 11}, {11, 7}, {12, 3},
    {13, 9}, {14, 4}, {15, 10}, {16, 10}, {17, 10}, {18, 4}, {19, 10}, {20, 10}, {21, 10},
    {22, 2}, {23, 1}, {24, 3}, {25, 3}, {26, 11}, {27, 12}, {28, 11}, {29, 4}, {30, 3},
    {31, 3}, {34, 7}, {35, 9}, {36, 7}, {37, 4}, {38, 5}, {39, 4},
}};
constexpr std::array<int, kFactions> kStartCounts = {4, 8, 2, 4};

}  // namespace

void AutoSpawnSystem::OnStart() {
    TheDataSystem = GetScene().FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
    WriteDefaults();
}

// AutoSpawnOn is cleared with the other flags, so no timed wave runs after start until something
// sets it. Clearing the PointSet flags is enough to retire old custom points, because a position
// is read only where its flag is set.
void AutoSpawnSystem::WriteDefaults() {
    for (int i = 0; i < S::BooleanCount; ++i) TheBoolean[i] = false;
    for (int f = 0; f < kFactions; ++f) {
        TheBoolean[S::FactionAllowed + f] = true;
        TheFloats[S::WaveCountdown + f] = 10.0f;
        TheFloats[S::SpawnInterval + f] = 10.0f;
        TheInts[S::SpawnCount + f] = kStartCounts[f];
        TheInts[S::CountLimit + f] = 20;
    }
    TheBoolean[S::LeftAreaOn] = true;
    TheBoolean[S::RightAreaOn] = true;
    TheFloats[S::AreaMinX] = 1786.0f;
    TheFloats[S::AreaMaxX] = 2220.0f;
    TheFloats[S::AreaMinZ] = 880.0f;
    TheFloats[S::AreaMaxZ] = 1124.0f;
    TheFloats[S::AreaBorderX] = 2005.0f;
    for (const auto& [slot, weight] : kStartWeights) TheInts[slot] = weight;
}

// The limit itself is excluded: with a limit of 20, 19 alive passes and 20 does not. Without a
// data system the alive count is taken as 0.
bool AutoSpawnSystem::MayCountDown(int f) const {
    if (!TheBoolean[S::FactionAllowed + f]) return false;
    const int alive = TheDataSystem ? TheDataSystem->TheInts[units::DataInt::AliveCount + f] : 0;
    return alive < TheInts[S::CountLimit + f];
}

void AutoSpawnSystem::OnFrame(float dt) {
    if (!TheBoolean[S::AutoSpawnOn] || TheBoolean[S::WavesFrozen]) return;
    for (int f = 0; f < kFactions; ++f) {
        float& countdown = TheFloats[S::WaveCountdown + f];
        if (!MayCountDown(f) || countdown <= 0.0f) continue;
        // Stops at exactly zero, the mark of a due wave: 0.05 left with a dt of 0.1 gives 0, not
        // -0.05.
        countdown = countdown - dt > 0.0f ? countdown - dt : 0.0f;
    }
    // Waves need an area switched on even when their units come from custom points.
    if (!TheBoolean[S::LeftAreaOn] && !TheBoolean[S::RightAreaOn]) return;
    // A due wave that is held back, by the limit or by both areas being off, keeps its countdown
    // at zero and fires in the first frame that lets it through.
    for (int f = 0; f < kFactions; ++f) {
        if (!MayCountDown(f) || TheFloats[S::WaveCountdown + f] > 0.0f) continue;
        SpawnWave(static_cast<units::BotFaction>(f));
        TheFloats[S::WaveCountdown + f] = TheFloats[S::SpawnInterval + f];
    }
}

// The whole count is created even past the limit: units count themselves only when they start.
void AutoSpawnSystem::SpawnWave(units::BotFaction faction) {
    const int f = units::Index(faction);
    for (int i = 0; i < TheInts[S::SpawnCount + f]; ++i) {
        const glm::vec3 at = GetRandomPosition(f);
        const int slot = DrawWaveSlot(faction, TheInts, Rng());
        // A negative slot ends the whole wave. Units already created stay, and OnFrame still
        // restarts the countdown.
        if (slot < 0) return;
        SpawnUnit(slot, at);
    }
}

void AutoSpawnSystem::SpawnUnit(int slot, const glm::vec3& at) {
    // A slot past the list or without a template costs the wave this one unit; the loop in
    // SpawnWave goes on.
    if (slot >= static_cast<int>(TheBots.size()) || !TheBots[slot]) return;
    engine::Scene& scene = GetScene();
    engine::GameObject& unit = scene.Instantiate(*TheBots[slot], WalkablePoint(scene, at));
    units::BotBase* bot = unit.GetComponent<units::BotBase>();
    if (!bot) return;
    // Between the unit's creation step and its start step: what it starts with.
    bot->Boolean[units::BotBool::MoveAllowed] = true;
    bot->Boolean[units::BotBool::PatrolAllowed] = true;
    if (bot->Boolean[units::BotBool::HasGun]) bot->Boolean[units::BotBool::FireAtWill] = true;
}

// Packs the indices of the faction's set points to the front, then draws among those only. Faction
// 2 owns points 8 to 11; with 9 and 11 set, the list starts 9, 11 and count is 2. With none set,
// out is left untouched.
bool AutoSpawnSystem::PickCustomPoint(int f, glm::vec3& out) {
    std::array<int, S::PointsPerFaction> set{};
    int count = 0;
    for (int k = 0; k < S::PointsPerFaction; ++k) {
        const int p = S::PointsPerFaction * f + k;
        if (TheBoolean[S::PointSet + p]) set[count++] = p;
    }
    if (count == 0) return false;
    out = TheCustomPositions[set[Rng().Range(0, count)]];
    return true;
}

glm::vec3 AutoSpawnSystem::GetRandomPosition(int TheType) {
    glm::vec3 point(0.0f);
    if (TheBoolean[S::CustomPointMode] && PickCustomPoint(TheType, point)) return point;
    const std::vector<float>& a = TheFloats;
    const bool left = TheBoolean[S::LeftAreaOn];
    const bool right = TheBoolean[S::RightAreaOn];
    float minX = a[S::AreaMinX], maxX = a[S::AreaMaxX], minZ = a[S::AreaMinZ];
    // With the start values, the left area alone gives x 1786 to 2005 and z 890 to 1124, the right
    // alone x 2005 to 2220 and z 880 to 1124. Both on, or both off, give the full span; both off
    // can happen only when a wave is called directly, not through OnFrame.
    if (left && !right) {
        maxX = a[S::AreaBorderX];
        minZ = a[S::AreaMinZ] + 10.0f;  // the left area alone starts 10 in
    } else if (right && !left) {
        minX = a[S::AreaBorderX];
    }
    const float x = Rng().Range(minX, maxX);
    const float z = Rng().Range(minZ, a[S::AreaMaxZ]);
    return {x, 0.0f, z};
}

bool AutoSpawnSystem::SetCustomPosition(const glm::vec3& ThePosition) {
    return StorePendingPoint(kPointLayout, TheBoolean, TheCustomPositions, TheInts[S::PendingPointIndex],
                             TheInts[S::PendingFlagIndex], ThePosition);
}

void AutoSpawnSystem::ClearCustomPosition(int TheIndex1, int TheIndex2) {
    ClearPoint(kPointLayout, TheBoolean, TheCustomPositions, TheIndex1, TheIndex2);
}

// Index 0 is itself a valid point, so the zeros do not mean "none"; the flag tells whether a point
// is awaited.
void AutoSpawnSystem::CancelSetPosition() {
    TheBoolean[S::WaitingForPoint] = false;
    TheInts[S::PendingPointIndex] = 0;
    TheInts[S::PendingFlagIndex] = 0;
}

void AutoSpawnSystem::Dump(nlohmann::json& out) const {
    out["TheBoolean"] = TheBoolean;
    out["TheFloats"] = TheFloats;
    out["TheInts"] = TheInts;
}

AutoSpawnSystem* FindAutoSpawnSystem(engine::Scene& scene) {
    return scene.FindComponentWithTag<AutoSpawnSystem>(kAutoSpawnSystemTag);
}

}  // namespace control
