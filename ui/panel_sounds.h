#pragma once
// The interface sounds of the settings panels (the player is looked up at every
// tap or press, and a scene without one stays silent) and their flag switch.
#include <vector>

#include "control/ui_audio_play.h"

namespace ui {

using control::PlayClick;
using control::PlaySelect;
using control::PlaySet;
using control::PlaySure;

inline void Toggle(std::vector<bool>& flags, int slot) { flags[slot] = !flags[slot]; }

}  // namespace ui
