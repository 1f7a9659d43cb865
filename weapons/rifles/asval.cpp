// The ASVAL (32): a suppressed rifle with a 20-round magazine. Its row makes the
// shot quiet (no shot cue for the search, the small muzzle effect, a fire sound
// of two distance classes) and names its sounds: PlayASVALBolt 0 and 1,
// PlayAKMMagazine 0 for the hand on the magazine, PlayASVALMagazine 0 out and 1
// in; the case is 9x39. HandA works the bolt in every list, whatever HandChoice a
// Recharge is given; the bolt is pulled back faster than an AK's. The magazine
// change is its own: a longer fetch, the new magazine brought from below.
#include "weapons/rifles/ak_family.h"
#include "weapons/rifles/rifle_steps.h"

namespace ak_family {
namespace {


// clang-format off
//                                        W                 angle  A                  B
constexpr PoseSet kASVALPoses = RiflePoses({0.16f, -0.2f,       0, {-0.18f, -0.26f},  {0.56f, -0.26f}},         // ready
                                           {0.24f, -0.32f,     15, {-0.11f, -0.28f},  {0.61f, -0.48f}},         // charging
                                           {0.18f, 0,         -20, {-0.13f, -0.17f},  {0.59f, 0.07f}},          // reload
                                           {0.17f, -0.3f,       5, {-0.17f, -0.33f},  {0.32f, -0.27f, false}},  // fetch
                                           {-0.3f, 0.18f,     270, {-0.5f, -0.4f},    {}});                     // slung

// HandA only: the B points are never used.
constexpr RackPoints kASVALRack{.handleA = {0.23f, -0.21f}, .pulledA = {-0.08f, -0.15f}, .releasedA = {-0.1f, -0.15f}};
constexpr float kPullWait = 0.1f;

// HandB's points: on the old magazine, drawing it out (where the fetch hides it),
// bringing the new one, the new one pressed home.
constexpr Spot kOnMagazine{0.22f, -0.09f}, kDrawn{0.32f, -0.27f}, kBringing{0.5f, -0.37f}, kSeated{0.32f, -0.22f};

// Type 1 keeps the chambered round (21); Type 0 loads 20 and hands over to the
// charging, which ignores the hand.
constexpr Act kASVALReload[] = {
    WaitDelayTime(),                                                                                  // 1
    Pose(PoseId::Reload), Wait(0.1f),                                                                 // 2
    Sound(SoundSlot::MagazineHand), HandTo(Hand::B, kOnMagazine), Wait(0.1f),                         // 3
    Sound(SoundSlot::MagazineOut), HandTo(Hand::B, kDrawn), Sprite(SpriteRole::MagazineOut),
        MagazineOut(), Wait(0.4f),                                                                    // 4
    Pose(PoseId::Fetch), Wait(0.9f),                                                                  // 5
    Pose(PoseId::Reload, kPoseWeapon | kPoseHandA), HandTo(Hand::B, kBringing), Show(Hand::B), Wait(0.1f),  // 6
    Sound(SoundSlot::MagazineIn), Wait(0.15f),                                                        // 7
    HandTo(Hand::B, kSeated), Sprite(SpriteRole::Normal), MagazineIn(), Wait(0.35f),                  // 8
    Pose(PoseId::Reload, kPoseHandB), Hide(Hand::B), Wait(0.1f),                                      // 9
    Show(Hand::B), Wait(0.1f),                                                                        // 10
    Start(Slot::Recharge).When(TypeIs(0)),                                                            // 11, Type 0
    Pose(PoseId::Ready), Wait(0.1f),                                                                  // 11, Type 1
    Settle(),                                                                                         // 12
};
// clang-format on

constexpr auto kASVALReady = ShapeReady(kASVALRack, kHandAOnly, kPullWait);
constexpr auto kASVALRecharge = ShapeRecharge(kASVALRack, kHandAOnly, kPullWait);
constexpr auto kASVALFixMalfunction = ShapeFixMalfunction(kASVALRack);

}  // namespace
}  // namespace ak_family

// Its action cycle is the shared one.
combat::KindSteps rifles::ASVALSteps() {
    using namespace ak_family;
    return {.lists = {.ready = kASVALReady, .autoRecharge = combat::kSharedActionCycle, .reload = kASVALReload,
                      .recharge = kASVALRecharge, .fixMalfunction = kASVALFixMalfunction},
            .poses = &kASVALPoses};
}
