// The M24PSA: the suppressed M24 with a ten-round magazine, on the M24's lists
// with its own points (only the magazine-out point is the M24's).
#include "weapons/precision/bolt_action.h"
#include "weapons/precision/precision_steps.h"

namespace bolt_action {
namespace {

// clang-format off
//                                        W               angle  A                 B
constexpr PoseSet kM24PSAPoses = BoltPoses({0.32f, -0.29f,    0, {-0.38f, -0.36f}, {0.54f, -0.25f}},          // ready
                                           {0.32f, -0.24f,   -5, {-0.37f, -0.36f}, {0.54f, -0.19f}},          // charging
                                           {0.44f, 0.12f,   -20, {-0.2f, -0.19f},  {0.64f, 0.23f}},           // reload
                                           {0.34f, -0.24f,   -5, {-0.35f, -0.37f}, {0.3f, -0.39f, false}},    // fetch
                                           {0.37f, -0.37f,   10, {-0.47f, -0.01f}, {0.59f, -0.37f}},          // bolt closing
                                           {-0.18f, 0.36f,  270, {-0.5f, -0.4f},   {}});                      // slung

constexpr M24Points kM24PSAPoints{
    .handle = {-0.34f, -0.19f}, .lifted = {-0.37f, -0.08f}, .drawn = {-0.59f, -0.1f}, .grip = {-0.37f, -0.36f},
    .magazine = {0.14f, -0.08f}, .magazineOut = {0.26f, -0.38f}, .magazineIn = {0.16f, -0.13f}, .handBack = {0.64f, 0.23f},
    .closeLift = {-0.25f, -0.06f}, .closeDown = {-0.26f, -0.15f}, .closeGrip = {-0.33f, -0.32f},
};
// clang-format on

constexpr auto kM24PSAReady = M24ShapeReady(kM24PSAPoints);
constexpr auto kM24PSARecharge = M24ShapeRecharge(kM24PSAPoints);
constexpr auto kM24PSAReload = M24ShapeReload(kM24PSAPoints);

}  // namespace
}  // namespace bolt_action

combat::KindSteps precision::M24PSASteps() {
    using namespace bolt_action;
    return {.lists = {.ready = kM24PSAReady, .reload = kM24PSAReload, .recharge = kM24PSARecharge},
            .poses = &kM24PSAPoses};
}
