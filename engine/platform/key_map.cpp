/*
 * A fixed switch from SDL scancodes to the engine's keys; a code without a case gives Key::Count,
 * which a caller must test for before using the result.
 */
#include "engine/platform/key_map.h"

namespace engine {

Key KeyFromScancode(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_E: return Key::E;
        case SDL_SCANCODE_Q: return Key::Q;
        case SDL_SCANCODE_R: return Key::R;
        case SDL_SCANCODE_G: return Key::G;
        case SDL_SCANCODE_1: return Key::Num1;
        case SDL_SCANCODE_2: return Key::Num2;
        case SDL_SCANCODE_3: return Key::Num3;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        // ApplyEvent drops the event on this value, so a new key needs its own case above before
        // its presses reach Input.
        default: return Key::Count;
    }
}

}  // namespace engine
