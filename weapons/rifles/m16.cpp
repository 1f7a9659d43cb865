// The M16 (22): HandB works the charging handle and carries the magazine; on a
// jam with the magazine empty HandA locks the bolt back before the reload.
#include "weapons/rifles/m16_family.h"
#include "weapons/rifles/rifle_steps.h"

namespace m16_family {
namespace {

using units::BotType;

// clang-format off
//                                          W              angle  A                 B
constexpr PoseSet kM16Poses = RiflePoses({0.16f, -0.2f,     0, {-0.27f, -0.3f},  {0.6f, -0.11f}},         // ready
                                         {0.28f, -0.32f,   10, {-0.17f, -0.34f}, {0.74f, -0.32f}},        // charging
                                         {0.22f, -0.02f,  -15, {-0.17f, -0.23f}, {0.67f, 0.18f}},         // reload
                                         {0.18f, -0.3f,     5, {-0.26f, -0.36f}, {0.31f, -0.46f, false}}, // fetch
                                         {-0.26f, 0.2f,   270, {-0.5f, -0.4f},   {}});                    // slung

constexpr Twin kM16Only{KindIs(BotType::M16), kNever};
// back repeats the charging pose's HandB, {0.74, -0.32}: the hidden hand is moved there before it
// is shown, so a change to that pose needs the same change here.
constexpr RackPoints kM16Rack{.reach = {-0.27f, -0.07f}, .pulled = {-0.49f, -0.01f}, .released = {-0.53f, -0.01f},
                              .back = Same({0.74f, -0.32f})};
// bring is the fetch pose's HandB point, so the hand reappears where that pose hid it; back is the
// reload pose's.
constexpr MagazinePoints kM16Magazine{.hand = {0.16f, -0.19f}, .out = {0.3f, -0.42f}, .fetch = 0.9f,
                                      .bring = {0.31f, -0.46f}, .seat = {0.23f, -0.34f}, .back = Same({0.67f, 0.18f})};
constexpr ChargePoints kM16Charge{.weapon = {0.28f, -0.3f}, .angle = 5, .grip = {-0.16f, -0.37f}, .away = {0.02f, 0.26f},
                                  .handle = {0.15f, -0.32f}, .bolt = "PlayM16Bolt", .back = Same({0.75f, -0.26f})};
// HandA appears at the rack's pulled point and moves to locked as the picture turns to bolt back;
// grip is the charging pose's HandA.
constexpr LockBackPoints kM16LockBack{.movesHandB = true, .tailB = {0.39f, -0.28f}, .reach = {-0.49f, -0.01f},
                                      .locked = {-0.26f, -0.07f}, .grip = {-0.17f, -0.34f}};
// clang-format on

constexpr auto kM16Ready = RackReady(kM16Rack, kM16Only);
constexpr auto kM16Reload = MagazineReload(kM16Magazine, kM16Only);
// With HandChoice 0 HandB starts at away and moves to the handle 0.1 s later; any other choice
// puts it on the handle at once.
constexpr auto kM16Recharge = ChargeRecharge(kM16Charge, kM16Only, !HandIs(0));
constexpr auto kM16FixMalfunction = RackFix(kM16Rack, kM16LockBack);

}  // namespace
}  // namespace m16_family

combat::KindSteps rifles::M16Steps() {
    using namespace m16_family;
    // An empty magazine ties these lists together: the cycle leaves the bolt-back picture after
    // the last round, a Type 0 reload keeps it, and the recharge returns it to Normal.
    return {.lists = {.ready = kM16Ready, .autoRecharge = kAutoRecharge, .reload = kM16Reload,
                      .recharge = kM16Recharge, .fixMalfunction = kM16FixMalfunction},
            .poses = &kM16Poses};
}
