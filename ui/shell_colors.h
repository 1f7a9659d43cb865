#pragma once
// The two label colours of the shell's switches.
#include "engine/render/sprite.h"

namespace ui {

inline constexpr engine::Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace ui
