#pragma once
// Slots handed out by index, freed ones reused first: the handles that
// components keep into the physics and navigation backends.
#include <vector>

namespace engine {

// The index of a fresh (value-initialised) slot.
template <class Slot>
int TakeSlot(std::vector<Slot>& slots, std::vector<int>& freed) {
    int i;
    if (!freed.empty()) {
        i = freed.back();
        freed.pop_back();
    } else {
        i = static_cast<int>(slots.size());
        slots.emplace_back();
    }
    slots[i] = Slot{};
    return i;
}

}  // namespace engine
