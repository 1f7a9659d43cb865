#pragma once
// The tags of the scene-wide services of placement, selection, waves, patrols
// and interface sounds; each service lives on one object carrying its tag.
namespace control {

inline constexpr const char* kSpawnSystemTag = "Spawn System";
inline constexpr const char* kControlSystemTag = "Control System";
inline constexpr const char* kPatrolSystemTag = "Patrol System";
inline constexpr const char* kAutoSpawnSystemTag = "Auto Spawn System";
inline constexpr const char* kUIAudioSystemTag = "UI Audio System";
inline constexpr const char* kLockIconTag = "Lock Icon";

}  // namespace control
