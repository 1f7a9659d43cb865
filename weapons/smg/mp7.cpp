// The MP7A1 (13) and MP7A2 (14): one automatic weapon in two picture sets. The
// decisions are the shared automatic ones over the MP7 row; the two families of
// step lists are one shape built twice from the twin values below. HandB works
// the charging handle (behind HandA) and carries the magazine. The bolt stays
// open after the last round until the Recharge releases it.
#include "combat/step_blocks.h"
#include "combat/step_lists.h"
#include "weapons/smg/smg_steps.h"

namespace {

using namespace combat;
using P = PoseId;
using R = SpriteRole;
using S = SoundSlot;  // the row's PlayMP7Bolt (0 back, 1 forward) and PlayMPXMagazine (0 hand, 1 out, 2 in)

constexpr const char* kBolt = "PlayMP7Bolt";
constexpr int kBoltReleased = 2;  // after an empty reload
constexpr P kInsert = P::Extra1;    // the new magazine going in
constexpr P kLockBack = P::Extra2;  // the bolt locked back after a jam on the last round

// What differs between the two kinds.
struct Twin {
    float readyHandBX;  // z is -0.28 for both
    float fetchWait;    // Reload step 4
    float releaseWait;  // Recharge step 1
};
constexpr Twin kMP7A1{0.52f, 0.8f, 0.4f};
constexpr Twin kMP7A2{0.5f, 0.7f, 0.3f};

constexpr float kReadyHandBZ = -0.28f;

constexpr PoseSet Poses(const Twin& t) {
    PoseSet p{};
    p[P::Ready] = {0.08f, -0.16f, 0, {0.1f, -0.27f}, {t.readyHandBX, kReadyHandBZ}};
    p[P::Slung] = {-0.3f, 0.08f, 270, {-0.5f, -0.4f}, {0.52f, kReadyHandBZ}};
    p[P::Charging] = {0.22f, -0.02f, -40, {0.31f, -0.1f}, {-0.13f, -0.08f}};
    p[P::Reload] = {0.12f, -0.02f, -25, {0.19f, -0.11f}, {0.4f, -0.34f}};
    p[P::Fetch] = {0.09f, -0.22f, -5, {0.12f, -0.32f}, {0, 0, false, 0}};
    p[kInsert] = {-0.24f, 0.08f, -80, {-0.12f, 0.08f}, {0.44f, -0.5f}};
    p[kLockBack] = {0.2f, -0.22f, 5, {0.21f, -0.32f}, {-0.32f, -0.02f}};
    return p;
}
constexpr PoseSet kMP7A1Poses = Poses(kMP7A1);
constexpr PoseSet kMP7A2Poses = Poses(kMP7A2);

constexpr Act HandB(float x, float z) { return HandTo(Hand::B, x, z); }

// clang-format off
constexpr auto Ready(const Twin&) {
    return std::to_array<Act>({
        Wait(0.1f),                                                             // 1
        Pose(P::Charging), Wait(0.1f),                                          // 2
        Sound(S::BoltBack), Wait(0.1f),                                         // 3
        HandB(-0.3f, -0.24f), Sprite(R::HandleBack), Wait(0.1f),                // 4
        Sound(S::BoltForward), Wait(0.1f),                                      // 5
        HandB(-0.34f, -0.28f), Sprite(R::Normal), Wait(0.2f),                   // 6
        Hide(Hand::B), Wait(0.1f),                                              // 7
        Pose(P::Ready), Hide(Hand::B), Wait(0.1f),                              // 8
        Show(Hand::B), Wait(0.1f),                                              // 9
        FinishReady(),                                                          // 10
    });
}

// The last round leaves the bolt open until the Recharge.
constexpr auto AutoRecharge(const Twin&) {
    return std::to_array<Act>({
        WaitHalfTime(),                                                         // 1
        Sprite(R::BoltBack), Casing(), WaitHalfTime(),                          // 2
        Sprite(R::Normal).When(RoundsLeft()),                                   // 3
    });
}

// Type 0 empty (40 rounds, the bolt still back), 1 tactical (41).
constexpr auto Reload(const Twin& t) {
    return std::to_array<Act>({
        WaitDelayTime(),                                                        // 1
        Pose(P::Reload), Sound(S::MagazineHand), Wait(0.1f),                    // 2
        Sound(S::MagazineOut), HandB(0.48f, -0.44f),
            Sprite(R::MagazineOut).When(TypeIs(1)), Sprite(R::MagazineOutBoltBack).When(TypeIsNot(1)),
            MagazineOut(), Wait(0.3f),                                          // 3
        Pose(P::Fetch), Wait(t.fetchWait),                                      // 4
        Pose(kInsert), Wait(0.2f),                                              // 5
        HandB(0.58f, 0.1f), Wait(0.1f),                                         // 6
        Sound(S::MagazineIn), Wait(0.1f),                                       // 7
        HandB(0.24f, 0.12f), Sprite(R::Normal).When(TypeIs(1)), Sprite(R::BoltBack).When(TypeIsNot(1)),
            MagazineIn(), Wait(0.4f),                                           // 8
        Start(Slot::Recharge).When(TypeIs(0)),                                  // 9, Type 0
        Pose(P::Ready), Hide(Hand::B), Wait(0.1f),                              // 9, Type 1
        Show(Hand::B), Wait(0.1f),                                              // 10
        Settle(),                                                               // 11
    });
}

// Only releases the locked-open bolt; the first row acts at once.
constexpr auto Recharge(const Twin& t) {
    return std::to_array<Act>({
        Sprite(R::Normal), Sound(kBolt, kBoltReleased), Wait(t.releaseWait),    // 1
        Pose(P::Ready), Hide(Hand::B), Wait(0.1f),                              // 2
        Show(Hand::B), Wait(0.1f),                                              // 3
        Settle(),                                                               // 4
    });
}

// The weapon keeps its pose. With no round left the bolt is not released but
// locked back, and the empty reload follows.
constexpr auto FixMalfunction(const Twin& t) {
    return std::to_array<Act>({
        Wait(0.8f),                                                             // 1
        HandB(-0.25f, -0.02f), Wait(0.3f),                                      // 2
        Sound(S::BoltBack), Wait(0.1f),                                         // 3
        HandB(-0.46f, -0.02f), Sprite(R::HandleBack), ClearJam(), Casing(), Wait(0.1f),  // 4
        Sound(S::BoltForward).When(RoundsLeft()), Wait(0.1f),                   // 5
        Sprite(R::Normal).When(RoundsLeft()), Wait(0.2f),                       // 6
        Hide(Hand::B), HandB(t.readyHandBX, kReadyHandBZ), Wait(0.1f),          // 7
        Show(Hand::B), Wait(0.1f),                                              // 8
        Settle().When(RoundsLeft()), End().When(RoundsLeft()), Wait(0.1f),      // 9
        Pose(kLockBack), Wait(0.2f),                                            // 10
        HandB(-0.14f, -0.06f), Sprite(R::BoltBack), Start(Slot::Reload, 0, 0.2f),  // 11
    });
}
// clang-format on

template <const Twin& kTwin>
struct Family {
    static constexpr auto ready = Ready(kTwin);
    static constexpr auto autoRecharge = AutoRecharge(kTwin);
    static constexpr auto reload = Reload(kTwin);
    static constexpr auto recharge = Recharge(kTwin);
    static constexpr auto fixMalfunction = FixMalfunction(kTwin);

    static KindSteps Steps(const PoseSet& poses) {
        return {.lists = {.ready = ready, .autoRecharge = autoRecharge, .reload = reload, .recharge = recharge,
                          .fixMalfunction = fixMalfunction},
                .poses = &poses};
    }
};

}  // namespace

combat::KindSteps smg::MP7A1Steps() { return Family<kMP7A1>::Steps(kMP7A1Poses); }
combat::KindSteps smg::MP7A2Steps() { return Family<kMP7A2>::Steps(kMP7A2Poses); }
