#pragma once
// A number read from text whole: all of it, in decimal, with no sign where the
// type has none, finite if it is a floating type.
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    if (ec != std::errc() || p != end) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

}  // namespace engine
