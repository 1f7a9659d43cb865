// The automatic battle rifles MK17 (35), M14 (36) and MK14 (37). Their decisions
// are the shared automatic ones over their WeaponDef rows (one or two single-shot
// classes, bursts of one or two, the MK17's flipped knife stance); here are their
// poses and lists. All three hold the bolt open after the last round; the action
// cycle is the shared one. The MK17's HandB works the handle, the M14's and
// MK14's HandA; the MK14 plays the M14's rows with its own points and one wait.
#include "weapons/precision/magazine_rifle.h"
#include "weapons/precision/precision_steps.h"

namespace magazine_rifle {
namespace {

using P = PoseId;
using R = SpriteRole;

// clang-format off
// --- MK17: PlaySCARBolt (0 pulled, 1 let go, 2 released after an empty reload), PlaySCARMagazine

//                                               W               angle  A                  B
constexpr PoseSet kMK17Poses = RiflePoses({0.13f, -0.22f,    0, {-0.25f, -0.32f}, {0.47f, -0.21f}},   // ready
                                          {-0.32f, 0.18f,   90, {-0.5f, -0.4f},   {}}, {               // slung
    {P::Charging,    {0.28f, -0.3f,     5, {-0.11f, -0.37f}, {0.62f, -0.31f}}},
    {kRechargePose,  {0.25f, -0.35f,    5, {-0.13f, -0.42f}, {0.22f, -0.35f}}},
    {P::Reload,      {0.26f, -0.08f,  -15, {-0.08f, -0.28f}, {0.59f, 0.02f}}},
    {P::Fetch,       {0.15f, -0.27f,   -5, {-0.21f, -0.41f}, {0.33f, -0.61f, false}}},
    {kInsertPose,    {0.26f, -0.1f,   -10, {-0.09f, -0.27f}, {}}},
});

constexpr Rack kMK17Rack{P::Charging, Hand::B, R::BoltBack, {0.59f, -0.16f}, {0.04f, -0.13f}, {0.01f, -0.13f}, {0.62f, -0.31f}};
constexpr auto kMK17Ready = RackReady(kMK17Rack, {{0.1f, 0.2f, 0.1f, 0.15f, 0.1f, 0.2f, 0.15f, 0.15f, 0.1f}});
constexpr auto kMK17FixMalfunction = RackFix(kMK17Rack, {{0.1f, 0.4f, 0.1f, 0.2f, 0.1f, 0.2f, 0.15f, 0.15f, 0.1f}});
constexpr auto kMK17Reload = ReloadHandingOverAtOnce({
    .magazine = {0.28f, -0.26f}, .out = {0.37f, -0.46f}, .in = {0.27f, -0.35f}, .back = {0.6f, -0.04f},
    .insertPose = kInsertPose, .w = {0.15f, 0.1f, 0.1f, 0.35f, 0.85f, 0.1f, 0.15f, 0.35f, 0.1f, 0.15f, 0.1f}});
constexpr auto kMK17Recharge = ReleaseByHandChoice({
    .start = {0.21f, 0.28f}, .release = {0.22f, -0.35f}, .away = {0.59f, -0.36f},
    .sound = Sound("PlaySCARBolt", 2), .w = {0.1f, 0.3f, 0.1f, 0.15f, 0.1f}});

// --- M14 and MK14: PlayM14Bolt (0 pulled, 1 let go), PlayM14Magazine

// The points of an M14-shaped rifle.
struct M14Points {
    Rack rack;
    MagazineChange reload;
    BoltRelease recharge;
};

constexpr RackWaits kM14ReadyWaits{{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.2f, 0.1f, 0.15f, 0.1f}};
constexpr RackWaits kM14FixWaits{{0.1f, 0.45f, 0.1f, 0.3f, 0.1f, 0.2f, 0.1f, 0.15f, 0.1f}};

constexpr PoseSet kM14Poses = RiflePoses({0.28f, -0.24f,    0, {-0.34f, -0.21f}, {0.66f, -0.12f}},    // ready
                                         {-0.2f, 0.44f,   270, {-0.5f, -0.4f},   {}}, {                // slung
    {P::Charging,    {0.38f, -0.32f,   10, {-0.22f, -0.18f}, {0.56f, -0.24f}}},
    {kRechargePose,  {0.38f, -0.3f,     5, {-0.23f, -0.21f}, {0.56f, -0.2f}}},
    {P::Reload,      {0.24f, 0.34f,   -50, {-0.19f, -0.1f},  {0.38f, 0.68f}}},
    {P::Fetch,       {0.23f, -0.22f,   -5, {-0.38f, -0.25f}, {0.48f, -0.07f, false}}},
});
constexpr M14Points kM14{
    .rack = {P::Charging, Hand::A, R::BoltBack, {0.22f, -0.14f}, {-0.1f, -0.09f}, {-0.12f, -0.09f}, {-0.22f, -0.18f}},
    .reload = {.magazine = {0.18f, 0.12f}, .out = {0.4f, -0.08f}, .in = {0.23f, 0.08f}, .back = {0.38f, 0.68f},
               .insertPose = P::Reload, .w = {0.15f, 0.1f, 0.1f, 0.35f, 0.9f, 0.1f, 0.1f, 0.35f, 0.1f, 0.15f, 0.1f}},
    .recharge = {.handle = {-0.09f, -0.11f}, .rest = {-0.23f, -0.21f},
                 .w = {0.1f, 0.1f, 0.1f, 0.2f, 0.1f, 0.15f, 0.1f}},
};

constexpr PoseSet kMK14Poses = RiflePoses({0.29f, -0.28f,   0, {-0.32f, -0.36f}, {0.43f, -0.18f}},    // ready
                                          {-0.2f, 0.44f,  270, {-0.5f, -0.4f},   {}}, {                // slung
    {P::Charging,    {0.35f, -0.34f,    6, {-0.27f, -0.35f}, {0.5f, -0.26f}}},
    {kRechargePose,  {0.34f, -0.34f,    5, {-0.28f, -0.35f}, {0.48f, -0.25f}}},
    {P::Reload,      {0.4f, 0.14f,    -40, {-0.03f, -0.31f}, {0.46f, 0.32f}}},
    {P::Fetch,       {0.29f, -0.27f,   -5, {-0.32f, -0.39f}, {0.54f, -0.31f, false}}},
});
// The fetch waits 0.85 s, the M14's 0.9 s.
constexpr M14Points kMK14{
    .rack = {P::Charging, Hand::A, R::BoltBack, {0.17f, -0.18f}, {-0.14f, -0.15f}, {-0.17f, -0.15f}, {-0.27f, -0.35f}},
    .reload = {.magazine = {0.3f, -0.06f}, .out = {0.51f, -0.31f}, .in = {0.34f, -0.1f}, .back = {0.46f, 0.32f},
               .insertPose = P::Reload, .w = {0.15f, 0.1f, 0.1f, 0.35f, 0.85f, 0.1f, 0.1f, 0.35f, 0.1f, 0.15f, 0.1f}},
    .recharge = {.handle = {-0.15f, -0.16f}, .rest = {-0.28f, -0.35f},
                 .w = {0.1f, 0.1f, 0.1f, 0.2f, 0.1f, 0.15f, 0.1f}},
};
// clang-format on

struct M14Lists {
    decltype(RackReady(kM14.rack, kM14ReadyWaits)) ready;
    decltype(RackFix(kM14.rack, kM14FixWaits)) fix;
    decltype(ReloadHandingOverLast(kM14.reload)) reload;
    decltype(ReleaseHeldBolt(kM14.recharge)) recharge;
};
constexpr M14Lists M14Shape(const M14Points& p) {
    return {RackReady(p.rack, kM14ReadyWaits), RackFix(p.rack, kM14FixWaits), ReloadHandingOverLast(p.reload),
            ReleaseHeldBolt(p.recharge)};
}
constexpr M14Lists kM14Lists = M14Shape(kM14);
constexpr M14Lists kMK14Lists = M14Shape(kMK14);

KindSteps M14ShapeSteps(const M14Lists& l, const PoseSet& poses) {
    return {.lists = {.ready = l.ready, .autoRecharge = kSharedActionCycle, .reload = l.reload, .recharge = l.recharge,
                      .fixMalfunction = l.fix},
            .poses = &poses};
}

}  // namespace
}  // namespace magazine_rifle

combat::KindSteps precision::MK17Steps() {
    using namespace magazine_rifle;
    return {.lists = {.ready = kMK17Ready, .autoRecharge = kSharedActionCycle, .reload = kMK17Reload,
                      .recharge = kMK17Recharge, .fixMalfunction = kMK17FixMalfunction},
            .poses = &kMK17Poses};
}
combat::KindSteps precision::M14Steps() {
    using namespace magazine_rifle;
    return M14ShapeSteps(kM14Lists, kM14Poses);
}
combat::KindSteps precision::MK14Steps() {
    using namespace magazine_rifle;
    return M14ShapeSteps(kMK14Lists, kMK14Poses);
}
