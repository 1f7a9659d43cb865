// GL40 and GL40PSA: the stand-alone single-shot launcher. It is readied in one
// step and reloaded after every launch; the reload's picture pair follows the
// row it is played with (GL40Reload's Type picks the GL40 or the GL40PSA row).
#include "combat/step_lists.h"
#include "weapons/smg/smg_steps.h"

namespace {

using namespace combat;
using P = PoseId;
using R = SpriteRole;

// clang-format off
// In PoseId order: Ready, Charging, Charging2, Reload, Fetch, Slung.
constexpr PoseSet kGL40Poses{{
    {0.09f, -0.21f, 0,   {-0.04f, -0.3f}, {0.53f, -0.28f}},  // Ready
    {}, {},
    {0.2f,  -0.06f, -15, {0.11f, -0.18f}, {0.64f, -0.02f}},  // Reload
    {},
    {-0.32f, 0,     270, {-0.5f, -0.4f},  {0.53f, -0.28f}},  // Slung
}};

constexpr Act kGL40Ready[] = {
    Sound("PlayGL40Reload", 1), Pose(P::Ready), Wait(0.2f),                       // 1
    FinishReady(0.5f, 1.0f),                                                      // 2
};

// The launch has already locked the weapon.
constexpr Act kGL40Reload[] = {
    Wait(0.5f),                                                                   // 1
    Pose(P::Reload), Wait(0.1f),                                                  // 2
    Sound("PlayGL40Reload", 0), Wait(0.1f),                                       // 3
    Sprite(R::LauncherOpen), HandTo(Hand::B, 0.86f, 0.05f), Casing(), Wait(0.4f), // 4
    HandTo(Hand::B, 0.44f, -0.55f), Wait(0.4f),                                   // 5
    HandTo(Hand::B, 0.55f, -0.06f), Wait(0.1f),                                   // 6
    Sound("PlayGL40Reload", 2), Wait(0.1f),                                       // 7
    HandTo(Hand::B, 0.65f, -0.02f), MagazineIn(), Wait(0.4f),                     // 8
    HandTo(Hand::B, 0.86f, 0.05f), Wait(0.1f),                                    // 9
    Sound("PlayGL40Reload", 1), Wait(0.1f),                                       // 10
    Sprite(R::Normal), HandTo(Hand::B, 0.64f, -0.02f), Wait(0.4f),                // 11
    Pose(P::Ready), Wait(0.1f),                                                   // 12
    Settle(0.5f, 1.0f),                                                           // 13
};
// clang-format on

}  // namespace

combat::KindSteps smg::GL40Steps() {
    return {.lists = {.ready = kGL40Ready, .reload = kGL40Reload}, .poses = &kGL40Poses};
}
