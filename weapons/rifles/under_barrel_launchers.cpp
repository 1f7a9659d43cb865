// The reloads of the under-barrel launchers: the M203 of the M4GL, the GP25 of
// the AKMGL and the AK12GL, the EGLM of the MK16GL. Each runs after every launch
// and locks the weapon in its first row. The rifle's rounds are never touched,
// and the points are written out because each list serves only its own twin.
// Each twin's poses come from its rifle's handler file.
#include <array>

#include "combat/step_lists.h"
#include "weapons/rifles/ak_family.h"
#include "weapons/rifles/m16_family.h"
#include "weapons/rifles/rifle_steps.h"

namespace {

using namespace combat;
using R = SpriteRole;

// clang-format off
constexpr Act kM203Reload[] = {
    SetBusy(), Wait(0.5f),                                                                           // 0
    Weapon(0.24f, -0.04f, -15), HandTo(Hand::A, -0.1f, -0.23f), HandTo(Hand::B, 0.59f, 0), Wait(0.1f), // 1
    Sound("PlayM203Reload", 0), Wait(0.1f),                                                          // 2
    Sprite(R::LauncherOpen), HandTo(Hand::B, 0.81f, 0.06f), LauncherCasing(), Wait(0.4f),            // 3
    HandTo(Hand::B, 0.44f, -0.6f), Wait(0.4f),                                                       // 4
    HandTo(Hand::B, 0.5f, -0.06f), Wait(0.1f),                                                       // 5
    Sound("PlayGL40Reload", 2), Wait(0.1f),                                                          // 6
    HandTo(Hand::B, 0.68f, 0.02f), Wait(0.4f),                                                       // 7
    HandTo(Hand::B, 0.81f, 0.06f), Wait(0.1f),                                                       // 8
    Sound("PlayM203Reload", 1), Wait(0.1f),                                                          // 9
    Sprite(R::Normal), HandTo(Hand::B, 0.59f, 0), Wait(0.4f),                                        // 10
    Weapon(0.14f, -0.2f, 0), HandTo(Hand::A, -0.24f, -0.3f), HandTo(Hand::B, 0.48f, -0.25f), Wait(0.1f), // 11
    Settle(0.3f, 0.7f),                                                                              // 12
};

constexpr Act kMK16EGLMReload[] = {
    SetBusy(), Wait(0.5f),                                                                           // 0
    Weapon(0.24f, -0.07f, -15), HandTo(Hand::A, -0.1f, -0.27f), HandTo(Hand::B, 0.58f, -0.05f), Wait(0.1f), // 1
    Sound("PlayGL40Reload", 0), Wait(0.1f),                                                          // 2
    Sprite(R::LauncherOpen), HandTo(Hand::B, 0.83f, 0.02f), LauncherCasing(), Wait(0.4f),            // 3
    HandTo(Hand::B, 0.44f, -0.6f), Wait(0.4f),                                                       // 4
    HandTo(Hand::B, 0.5f, -0.09f), Wait(0.1f),                                                       // 5
    Sound("PlayGL40Reload", 2), Wait(0.1f),                                                          // 6
    HandTo(Hand::B, 0.64f, -0.04f), Wait(0.4f),                                                      // 7
    HandTo(Hand::B, 0.83f, 0.02f), Wait(0.1f),                                                       // 8
    Sound("PlayGL40Reload", 1), Wait(0.1f),                                                          // 9
    Sprite(R::Normal), HandTo(Hand::B, 0.58f, -0.05f), Wait(0.4f),                                   // 10
    Weapon(0.14f, -0.22f, 0), HandTo(Hand::A, -0.24f, -0.32f), HandTo(Hand::B, 0.48f, -0.29f), Wait(0.1f), // 11
    Settle(0.4f, 0.7f),                                                                              // 12
};

// The GP25 shows no picture of its own and ejects no case; the two AK twins end
// in their own ready points.
constexpr std::array<Act, 21> GP25Reload(HandPlace readyA, HandPlace readyB) {
    return {{
        SetBusy(), Wait(0.5f),                                                                       // 1
        Weapon(0.1f, -0.14f, -5), HandTo(Hand::A, -0.33f, -0.27f), HandTo(Hand::B, 0.44f, -0.6f), Wait(0.3f), // 2
        HandTo(Hand::B, 1, -0.09f), Sound("PlayGL40Reload", 2), Wait(0.1f),                          // 3
        HandTo(Hand::B, 0.78f, -0.11f), Wait(0.3f),                                                  // 4
        Hide(Hand::B), HandTo(Hand::B, 0.31f, -0.16f), Wait(0.1f),                                   // 5
        Show(Hand::B), Wait(0.1f),                                                                   // 6
        Weapon(0.14f, -0.22f, 0), HandTo(Hand::A, readyA.x, readyA.z), HandTo(Hand::B, readyB.x, readyB.z), Wait(0.1f), // 7
        Settle(0.5f, 1.0f),                                                                          // 8
    }};
}
constexpr auto kAKMGLReload = GP25Reload({-0.3f, -0.31f}, {0.34f, -0.25f});
constexpr auto kAK12GLReload = GP25Reload({-0.29f, -0.32f}, {0.34f, -0.26f});
// clang-format on

KindSteps Twin(StepList launcherReload, const PoseSet& poses) {
    return {.lists = {.launcherReload = launcherReload}, .poses = &poses};
}

}  // namespace

combat::KindSteps rifles::M4GLSteps() { return Twin(kM203Reload, m16_family::kM4GLPoses); }
combat::KindSteps rifles::AKMGLSteps() { return Twin(kAKMGLReload, ak_family::kAKMGLPoses); }
combat::KindSteps rifles::AK12GLSteps() { return Twin(kAK12GLReload, ak_family::kAK12GLPoses); }
combat::KindSteps rifles::MK16GLSteps() { return Twin(kMK16EGLMReload, m16_family::kMK16GLPoses); }
