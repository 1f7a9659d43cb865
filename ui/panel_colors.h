#pragma once
// The label colours of the settings panels' switches.
#include "engine/render/sprite.h"

namespace ui {

inline constexpr engine::Color kSwitchOnColor{0.0f, 1.0f, 1.0f, 1.0f};   // opaque cyan
inline constexpr engine::Color kSwitchOffColor{0.0f, 0.0f, 0.0f, 1.0f};  // opaque black
inline constexpr engine::Color kStepBy5Color{1.0f, 0.0f, 0.0f, 1.0f};    // opaque red

}  // namespace ui
