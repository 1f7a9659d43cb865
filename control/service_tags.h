#pragma once
// The tags of the scene-wide services of placement, selection, waves, patrols
// and interface sounds; each service lives on one object carrying its tag.
#include "units/lock_icon.h"
#include "units/patrol_settings.h"
#include "units/selection_state.h"

namespace control {

inline constexpr const char* kSpawnSystemTag = "Spawn System";
inline constexpr const char* kControlSystemTag = units::kControlSystemTag;
inline constexpr const char* kPatrolSystemTag = units::kPatrolSystemTag;
inline constexpr const char* kAutoSpawnSystemTag = "Auto Spawn System";
inline constexpr const char* kUIAudioSystemTag = "UI Audio System";
inline constexpr const char* kLockIconTag = units::kLockIconTag;
inline constexpr const char* kMoveSystemTag = "Move System";

}  // namespace control
