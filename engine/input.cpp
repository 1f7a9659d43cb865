/*
 * Converts between keys and their names through one table indexed by the Key value, so its entries
 * must stay in the enum's order, with one for each key before Count.
 */
#include "engine/input.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "W", "A", "S", "D", "E", "Q", "R", "G", "1", "2", "3",
    "LeftShift", "RightShift", "Escape", "Backspace"};

}  // namespace

Key KeyFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    return Key::Count;
}

std::string_view KeyName(Key key) {
    const auto i = static_cast<size_t>(key);
    return i < kNames.size() ? kNames[i] : std::string_view("?");
}

}  // namespace engine
