#pragma once
// Step lists built from blocks. Where several lists (or several kinds) share a
// run of rows that differ only in their points and waits, the run is written
// once as a constexpr function of those values and the lists join it:
//
//   constexpr auto kLoop = Join(Rows(Wait(0.1f)), PushShell(kSpots, 0.2f), NextShellOrClose(kSpots));
//
// The result is a plain array of acts, given to a slot like any other list.
#include <array>
#include <cstddef>

#include "combat/timed_steps.h"

namespace combat {

// A hand or picture point: local x and z at the pose height.
struct Spot {
    float x = 0, z = 0;
};

constexpr Act HandTo(Hand h, Spot s) { return HandTo(h, s.x, s.z); }

template <class... A>
constexpr std::array<Act, sizeof...(A)> Rows(const A&... acts) {
    return {acts...};
}

template <std::size_t... N>
constexpr std::array<Act, (N + ...)> Join(const std::array<Act, N>&... blocks) {
    std::array<Act, (N + ...)> out{};
    std::size_t at = 0;
    auto append = [&](const auto& block) {
        for (const Act& act : block) out[at++] = act;
    };
    (append(blocks), ...);
    return out;
}

}  // namespace combat
