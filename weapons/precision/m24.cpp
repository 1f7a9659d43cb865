// The M24: the bolt-action rifle of the M24 shape with a five-round magazine.
#include "weapons/precision/bolt_action.h"
#include "weapons/precision/precision_steps.h"

namespace bolt_action {
namespace {

// clang-format off
//                                     W               angle  A                 B
constexpr PoseSet kM24Poses = BoltPoses({0.22f, -0.29f,    0, {-0.37f, -0.25f}, {0.52f, -0.2f}},           // ready
                                        {0.23f, -0.24f,   -5, {-0.35f, -0.25f}, {0.53f, -0.12f}},          // charging
                                        {0.36f, -0.02f,  -20, {-0.21f, -0.19f}, {0.64f, 0.18f}},           // reload
                                        {0.29f, -0.28f,   -5, {-0.3f, -0.32f},  {0.31f, -0.43f, false}},   // fetch
                                        {0.32f, -0.38f,   10, {-0.42f, -0.04f}, {0.45f, -0.31f}},          // bolt closing
                                        {-0.18f, 0.32f,  270, {-0.5f, -0.4f},   {}});                      // slung

// Two points repeat pose values by hand: .grip is HandA's charging point (-0.35, -0.25) and
// .handBack is HandB's reload point (0.64, 0.18). Nothing ties the copies together, so a change to
// either pose needs the same change here.
constexpr M24Points kM24Points{
    .handle = {-0.33f, -0.19f}, .lifted = {-0.35f, -0.08f}, .drawn = {-0.55f, -0.13f}, .grip = {-0.35f, -0.25f},
    .magazine = {0.15f, -0.13f}, .magazineOut = {0.26f, -0.38f}, .magazineIn = {0.15f, -0.17f}, .handBack = {0.64f, 0.18f},
    .closeLift = {-0.19f, -0.11f}, .closeDown = {-0.2f, -0.2f}, .closeGrip = {-0.26f, -0.25f},
};
// clang-format on

constexpr auto kM24Ready = M24ShapeReady(kM24Points);
// Built at compile time from the same points as the Ready and Reload lists, so changing a shared
// point moves the hand in every list that uses it.
constexpr auto kM24Recharge = M24ShapeRecharge(kM24Points);
constexpr auto kM24Reload = M24ShapeReload(kM24Points);

}  // namespace
}  // namespace bolt_action

combat::KindSteps precision::M24Steps() {
    using namespace bolt_action;
    // The poses go out by address, which stays valid after the return because kM24Poses has static
    // storage. Designated initializers must keep the member order of the struct.
    return {.lists = {.ready = kM24Ready, .reload = kM24Reload, .recharge = kM24Recharge}, .poses = &kM24Poses};
}
