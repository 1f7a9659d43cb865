// The M12K handler (11): a self-loading shotgun with a five-shell box magazine.
// It racks with one of two hands: the Type1 lists (HandChoice 0) with HandB, the
// Type2 lists with HandA; clearing a jam uses the Type2 motion.
#include "combat/bot_fight.h"
#include "combat/shotguns/shotgun_steps.h"
#include "combat/step_blocks.h"

namespace combat {
namespace {

using units::BotType;
using P = PoseId;
using R = SpriteRole;
using S = SoundSlot;

// The charging poses: Charging for ReadyType1, Charging2 for ReadyType2, RechargeType2
// and the jam clearing, kRechargeType1Charging for RechargeType1.
constexpr P kRechargeType1Charging = P::Extra1;

// Each row gives the weapon's place and angle, then the spots of HandA and HandB. The racking
// steps below repeat some of these numbers, so a changed pose may need its Rack or HandTo rows
// changed as well.
constexpr PoseSet Poses() {
    PoseSet p;
    p[P::Ready] = {0.05f, -0.2f, 0, {-0.3f, -0.28f}, {0.45f, -0.14f}};
    p[P::Slung] = {-0.38f, 0.1f, 90, {-0.5f, -0.4f}, {0.45f, -0.14f, false}};
    p[P::Charging] = {-0.05f, 0.3f, -90, {0.03f, -0.05f}, {-0.11f, 0.68f}};
    p[P::Charging2] = {0.16f, -0.24f, 20, {-0.19f, -0.2f}, {0.5f, -0.3f}};
    // HandB's spot here is also kRackWithB.home; keep the two equal, or the hand comes back to a
    // different place than it left.
    p[kRechargeType1Charging] = {0.14f, -0.34f, 10, {-0.22f, -0.36f}, {0.53f, -0.35f}};
    p[P::Reload] = {0.08f, -0.04f, -20, {-0.22f, -0.23f}, {0.43f, 0.14f}};
    p[P::Fetch] = {0.08f, -0.28f, -2, {-0.26f, -0.38f}, {0, 0, false, 0}};  // HandB put away at the unit's origin
    return p;
}
// KindSteps carries a pointer to this set, so it has to be a namespace-scope constant and not a
// local.
constexpr PoseSet kPoses = Poses();

// One hand racking the bolt: where it takes hold, pulls back, lets go and returns.
struct Rack {
    Hand hand;
    PoseId pose;
    // The hand travels to hold and home while hidden, and to back and released in plain view.
    Spot hold, back, released, home;
};
// In both racks released lies 0.05 behind back at the same height: here x goes from -0.13 to
// -0.18.
constexpr Rack kRackWithB{Hand::B, kRechargeType1Charging, {0.34f, -0.23f}, {-0.13f, -0.13f}, {-0.18f, -0.13f}, {0.53f, -0.35f}};
// The home spot equals HandA's place in the Charging2 pose.
constexpr Rack kRackWithA{Hand::A, P::Charging2, {0.18f, -0.11f}, {-0.09f, -0.01f}, {-0.14f, -0.01f}, {-0.19f, -0.2f}};

// clang-format off

// The bolt released and the hand back on the weapon: the closing rows of every racking.
constexpr auto Release(const Rack& r, float releasedWait, float readyWait) {
    // The sound leads the closed-bolt picture by 0.1 s. The fixed waits add up to 0.4 s, and both
    // pairs of arguments in use add 0.3 s, so every release lasts 0.7 s. It neither settles nor
    // finishes: the caller adds Settle or FinishReady, depending on the slot.
    return Rows(
        Sound(S::BoltForward), Wait(0.1f),
        HandTo(r.hand, r.released), Sprite(R::Normal), Wait(releasedWait),
        Hide(r.hand), HandTo(r.hand, r.home), Wait(0.1f),
        Show(r.hand), Wait(0.2f),
        Pose(P::Ready), Wait(readyWait));
}

// RechargeType1 (kRackWithB) and RechargeType2 (kRackWithA).
constexpr auto Recharge(const Rack& r) {
    // The hand is hidden before it jumps to the bolt and shown once it is there, so it is not seen
    // crossing the weapon. Opening takes 0.5 s and the release 0.7 s, 1.2 s in all before Settle.
    return Join(
        Rows(
            Pose(r.pose), Wait(0.1f),                                                 // 1
            Hide(r.hand), HandTo(r.hand, r.hold), Wait(0.1f),                         // 2
            Show(r.hand), Wait(0.1f),                                                 // 3
            Sound(S::BoltBack), Wait(0.1f),                                           // 4
            HandTo(r.hand, r.back), Sprite(R::BoltBack), Wait(0.1f)),                 // 5
        Release(r, 0.2f, 0.1f),                                                       // 6-10
        Rows(Settle()));                                                              // 11
}

constexpr auto kReadyType1 = Rows(
    Wait(0.1f),                                                                       // 1
    Pose(P::Charging), Wait(0.2f),                                                    // 2
    HandTo(Hand::B, -0.14f, 0.55f), Sound(S::BoltBack), Wait(0.1f),                   // 3
    Weapon(-0.05f, 0.2f, -90), Sprite(R::BoltBack),
        HandTo(Hand::A, 0.03f, -0.15f), HandTo(Hand::B, -0.16f, -0.11f), Wait(0.1f),  // 4
    Sound(S::BoltForward), Wait(0.1f),                                                // 5
    Weapon(-0.05f, 0.25f, -90), Sprite(R::Normal),
        HandTo(Hand::A, 0.03f, -0.1f), HandTo(Hand::B, -0.16f, -0.16f), Wait(0.1f),   // 6
    Hide(Hand::B), HandTo(Hand::B, -0.11f, 0.63f), Wait(0.1f),                        // 7
    Show(Hand::B), Wait(0.2f),                                                        // 8
    Pose(P::Ready), Wait(0.2f),                                                       // 9
    FinishReady());                                                                   // 10

// Written out instead of calling Recharge because it waits before taking the pose, shows the hand
// and sounds the bolt in one step, and ends in FinishReady. It lasts 1.2 s, the same as
// kReadyType1.
constexpr auto kReadyType2 = Join(
    Rows(
        Wait(0.1f),                                                                   // 1
        Pose(kRackWithA.pose), Wait(0.1f),                                            // 2
        Hide(Hand::A), HandTo(Hand::A, kRackWithA.hold), Wait(0.1f),                  // 3
        Show(Hand::A), Sound(S::BoltBack), Wait(0.1f),                                // 4
        HandTo(Hand::A, kRackWithA.back), Sprite(R::BoltBack), Wait(0.1f)),           // 5
    Release(kRackWithA, 0.1f, 0.2f),                                                  // 6-10
    Rows(FinishReady()));                                                             // 11

// The first wait is a fixed 1.0 s, not the caller's delay. ClearJam sits in row 6, so the weapon
// stays jammed for the first 1.7 s. With no rounds left, row 12 starts a Type 0 reload delayed by
// 0.5 s, which racks the bolt again at its end.
constexpr auto kFixMalfunction = Join(
    Rows(
        Wait(1.0f),                                                                   // 1
        Pose(kRackWithA.pose), Wait(0.1f),                                            // 2
        Hide(Hand::A), HandTo(Hand::A, kRackWithA.hold), Wait(0.1f),                  // 3
        Show(Hand::A), Wait(0.4f),                                                    // 4
        Sound(S::BoltBack), Wait(0.1f),                                               // 5
        HandTo(Hand::A, kRackWithA.back), Sprite(R::BoltBack), ClearJam(), Casing(), Wait(0.1f)),  // 6
    Release(kRackWithA, 0.2f, 0.1f),                                                  // 7-11
    Rows(Start(Slot::Reload, 0, 0.5f).When(RoundsZero()), Settle()));                 // 12

// Unlike the shared action cycle, the last row has no condition: the bolt is shown closed even
// after the last round.
constexpr auto kAutoRecharge = Rows(
    WaitHalfTime(),                                                                   // 1
    Sprite(R::BoltBack), Casing(), WaitHalfTime(),                                    // 2
    Sprite(R::Normal));                                                               // 3

// Type 1 keeps the chambered shell (6 after), Type 0 empties (5 after, then racks).
constexpr auto kReload = Rows(
    WaitDelayTime(),                                                                  // 1
    Pose(P::Reload), Wait(0.1f),                                                      // 2
    Sound(S::MagazineHand), HandTo(Hand::B, 0.13f, -0.1f), Wait(0.1f),                // 3
    Sound(S::MagazineOut), HandTo(Hand::B, 0.22f, -0.15f), Sprite(R::MagazineOut), MagazineOut(), Wait(0.1f),  // 4
    HandTo(Hand::B, 0.36f, -0.26f), Wait(0.3f),                                       // 5
    Pose(P::Fetch), Wait(0.8f),                                                       // 6
    Pose(P::Reload, kPoseWeapon | kPoseHandA), HandTo(Hand::B, 0.34f, -0.06f), Show(Hand::B), Wait(0.1f),  // 7
    Sound(S::MagazineIn), Wait(0.1f),                                                 // 8
    HandTo(Hand::B, 0.32f, -0.26f), Sprite(R::Normal), MagazineIn(), Wait(0.3f),      // 9
    Hide(Hand::B), HandTo(Hand::B, 0.43f, 0.14f), Wait(0.1f),                         // 10
    Show(Hand::B), Wait(0.2f),                                                        // 11
    Start(Slot::Recharge).WithHandChoice().When(TypeIs(0)), Pose(P::Ready), Wait(0.1f),  // 12
    Settle());                                                                        // 13

// The Type 0 reload starts Recharge with a hand choice, which decides between this list and the
// next.
constexpr auto kRechargeType1 = Recharge(kRackWithB);
constexpr auto kRechargeType2 = Recharge(kRackWithA);

// clang-format on

}  // namespace

// The pump and shell-loading slots are left empty because this kind loads by magazine.
KindSteps shotguns::M12KSteps() {
    return {.lists = {.ready = kReadyType1, .readyType2 = kReadyType2, .autoRecharge = kAutoRecharge,
                      .reload = kReload, .recharge = kRechargeType1, .rechargeType2 = kRechargeType2,
                      .fixMalfunction = kFixMalfunction},
            .poses = &kPoses};
}

using engine::Sequence;

// The entry points only forward. The decisions pass the handler's name, while the sequences below
// pass the kind together with a slot.
void BotFight::M12KFireControl() { FireControl(Handles("M12K")); }
void BotFight::M12KAttack() { Attack(Handles("M12K")); }
void BotFight::M12KForceAttack() { ForceAttack(Handles("M12K")); }
void BotFight::M12KWeaponSystem() { WeaponSystem(Handles("M12K")); }
void BotFight::M12KChangeMelee() { ChangeMelee(Handles("M12K")); }
void BotFight::M12KChangeRange() { ChangeRange(Handles("M12K")); }
void BotFight::M12KReady(int Type) { StartTyped(Runs(BotType::M12K), Slot::Ready, Type); }
// Slot and hand belong together: hand 0 goes with the first list and hand 1 with the Type2 list.
// These lists do not test the hand, but a first list played in place of a missing Type2 one would
// depend on it.
Sequence BotFight::M12KReadyType1() { return Steps(Runs(BotType::M12K), Slot::Ready, {.hand = 0}); }
Sequence BotFight::M12KReadyType2() { return Steps(Runs(BotType::M12K), Slot::ReadyType2, {.hand = 1}); }
// TheTime is the length of the whole cycle; the list waits half of it twice, so 0.2 gives 0.1 s
// before the bolt opens and 0.1 s with it open.
Sequence BotFight::M12KAutoRecharge(float TheTime) { return Steps(Runs(BotType::M12K), Slot::AutoRecharge, {.time = TheTime}); }
Sequence BotFight::M12KReload(int Type, float DelayTime) {
    // The delay is spent in the first row, before anything moves; the type is not read until row
    // 12.
    return Steps(Runs(BotType::M12K), Slot::Reload, {.type = Type, .delay = DelayTime});
}
void BotFight::M12KRecharge(int Type) { StartTyped(Runs(BotType::M12K), Slot::Recharge, Type); }
Sequence BotFight::M12KRechargeType1() { return Steps(Runs(BotType::M12K), Slot::Recharge, {.hand = 0}); }
Sequence BotFight::M12KRechargeType2() { return Steps(Runs(BotType::M12K), Slot::RechargeType2, {.hand = 1}); }
// No options are needed: the list has its own opening wait, and it sets the type and delay of the
// reload it may start.
Sequence BotFight::M12KFixMalfunction() { return Steps(Runs(BotType::M12K), Slot::FixMalfunction, {}); }

}  // namespace combat
