#pragma once
// Keyboard and pointer state of one frame, filled by the window or the headless
// input script before the frame's steps run.
#include <array>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

enum class Key {
    W, A, S, D, E, Q, R, G,
    Num1, Num2, Num3,
    LeftShift, RightShift, Escape, Backspace,
    Count
};

// Parses names such as "W", "1", "LeftShift", "Escape"; returns Key::Count if unknown.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

struct PointerEvent {
    glm::vec2 screen{0.0f};  // pixels, origin top left
};

class Input {
public:
    bool KeyHeld(Key k) const { return held_[Index(k)]; }
    bool KeyPressed(Key k) const { return pressed_[Index(k)]; }

    void SetKey(Key k, bool down) {
        if (down && !held_[Index(k)]) pressed_[Index(k)] = true;
        held_[Index(k)] = down;
    }
    // Called once the frame's steps have seen this frame's presses.
    void EndFrame() { pressed_.fill(false); }

    glm::vec2 PointerPosition() const { return pointer_; }
    bool PointerHeld() const { return pointerHeld_; }
    void SetPointer(glm::vec2 p, bool held) { pointer_ = p; pointerHeld_ = held; }

private:
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    std::array<bool, static_cast<size_t>(Key::Count)> held_{};
    std::array<bool, static_cast<size_t>(Key::Count)> pressed_{};
    glm::vec2 pointer_{0.0f};
    bool pointerHeld_ = false;
};

}  // namespace engine
