#pragma once
// The racking shape several submachine guns share: the charging pose, the handle
// pulled and released, the racking hand hidden while the weapon goes back to its
// ready pose, then shown. A kind plays it with its own waits, its racking hand
// and pull point, acts joined to the pull (a jam clearing throws the case there)
// and a closing row.
#include <array>
#include <cstddef>

#include "combat/step_blocks.h"

namespace smg {

using namespace combat;

// The hand that racks, its charging pose and the point it pulls the handle to.
struct RackHand {
    Hand hand;
    PoseId charging;
    Spot pull;
};

// The waits of rows 1 to 9.
using RackWaits = std::array<float, 9>;

// clang-format off
template <std::size_t A, std::size_t C>
constexpr auto Racking(const RackWaits& w, const RackHand& h, const std::array<Act, A>& atPull,
                       const std::array<Act, C>& closing) {
    return Join(
        Rows(Wait(w[0]),                                                        // 1
             Pose(h.charging), Wait(w[1]),                                      // 2
             Sound(SoundSlot::BoltBack), Wait(w[2]),                            // 3
             HandTo(h.hand, h.pull), Sprite(SpriteRole::BoltBack)),             // 4
        atPull,
        Rows(Wait(w[3]),
             Sound(SoundSlot::BoltForward), Wait(w[4]),                         // 5
             Sprite(SpriteRole::Normal), Wait(w[5]),                            // 6
             Hide(h.hand), Wait(w[6]),                                          // 7
             Pose(PoseId::Ready), Hide(h.hand), Wait(w[7]),                     // 8
             Show(h.hand), Wait(w[8])),                                         // 9
        closing);                                                               // 10
}
// clang-format on

// What a jam clearing joins to the pull (the case thrown is the jammed one, the
// rounds stay as they are) and its closing: on an empty magazine the empty reload.
inline constexpr auto kClearAtPull = Rows(ClearJam(), Casing());
constexpr auto FixClosing(float reloadDelay) {
    return Rows(Start(Slot::Reload, 0, reloadDelay).When(RoundsZero()), Settle());
}

}  // namespace smg
