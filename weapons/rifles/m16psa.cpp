// The M16PSA (25): the M16's lists with its own pictures and points; on a jam with
// the magazine empty its HandB stays put while HandA locks the bolt back.
#include "weapons/rifles/m16_family.h"
#include "weapons/rifles/rifle_steps.h"

namespace m16_family {
namespace {

using units::BotType;

// clang-format off
//                                             W              angle  A                 B
constexpr PoseSet kM16PSAPoses = RiflePoses({0.24f, -0.2f,     0, {-0.25f, -0.3f},  {0.54f, -0.21f}},        // ready
                                            {0.3f, -0.32f,    10, {-0.2f, -0.33f},  {0.59f, -0.38f}},        // charging
                                            {0.32f, 0.08f,   -15, {-0.13f, -0.14f}, {0.62f, 0.14f}},         // reload
                                            {0.3f, -0.28f,     5, {-0.2f, -0.33f},  {0.41f, -0.47f, false}}, // fetch
                                            {-0.26f, 0.3f,   270, {-0.5f, -0.4f},   {}});                    // slung

// The pairs below are built with Same, so the kind test chooses between equal points; kNever keeps
// the launcher's breech sound out of Ready.
constexpr Twin kM16PSAOnly{KindIs(BotType::M16PSA), kNever};
constexpr RackPoints kM16PSARack{.reach = {-0.3f, -0.04f}, .pulled = {-0.53f, 0}, .released = {-0.55f, 0},
                                 .back = Same({0.59f, -0.38f})};
constexpr MagazinePoints kM16PSAMagazine{.hand = {0.21f, -0.15f}, .out = {0.34f, -0.4f}, .fetch = 0.9f,
                                         .bring = {0.41f, -0.47f}, .seat = {0.28f, -0.25f}, .back = Same({0.62f, 0.14f})};
// The recharge places the weapon itself, at angle 5 instead of the charging pose's 10, so back
// differs from that pose's HandB: {0.65, -0.31} against {0.59, -0.38}.
constexpr ChargePoints kM16PSACharge{.weapon = {0.36f, -0.27f}, .angle = 5, .grip = {-0.14f, -0.33f},
                                     .away = {0.03f, 0.36f}, .handle = {0.19f, -0.31f}, .bolt = "PlayM16Bolt",
                                     .back = Same({0.65f, -0.31f})};
// With movesHandB false the jump to kLockBack has no condition, so the step using tailB is passed
// over and the point can stay empty.
constexpr LockBackPoints kM16PSALockBack{.movesHandB = false, .tailB = {}, .reach = {-0.53f, -0.01f},
                                         .locked = {-0.3f, -0.04f}, .grip = {-0.2f, -0.33f}};
// clang-format on

constexpr auto kM16PSAReady = RackReady(kM16PSARack, kM16PSAOnly);
constexpr auto kM16PSAReload = MagazineReload(kM16PSAMagazine, kM16PSAOnly);
constexpr auto kM16PSARecharge = ChargeRecharge(kM16PSACharge, kM16PSAOnly, !HandIs(0));
// With rounds left the list settles and ends after the ready pose. At zero it skips the forward
// sound and the Normal picture, so the handle still shows pulled back when HandA comes to lock the
// bolt, and then it starts the reload.
constexpr auto kM16PSAFixMalfunction = RackFix(kM16PSARack, kM16PSALockBack);

}  // namespace
}  // namespace m16_family

combat::KindSteps rifles::M16PSASteps() {
    using namespace m16_family;
    // The poses are handed over by address, which stays valid because kM16PSAPoses is a namespace
    // constant that lives as long as the program.
    return {.lists = {.ready = kM16PSAReady, .autoRecharge = kAutoRecharge, .reload = kM16PSAReload,
                      .recharge = kM16PSARecharge, .fixMalfunction = kM16PSAFixMalfunction},
            .poses = &kM16PSAPoses};
}
