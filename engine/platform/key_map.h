#pragma once
// The keyboard keys the game reads, by physical position on the keyboard.
#include <SDL_scancode.h>

#include "engine/input.h"

namespace engine {

// Key::Count for a key the game does not read.
Key KeyFromScancode(SDL_Scancode code);

}  // namespace engine
