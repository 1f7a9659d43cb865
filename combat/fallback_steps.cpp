// The shared stand-in lists: the shape every weapon of a variant plays until its
// handler registers its own. One line per row: the acts, then the wait.
#include "combat/step_walk.h"
#include "combat/weapon_def.h"

namespace combat {
namespace {

using P = PoseId;
using R = SpriteRole;
using S = SoundSlot;

// clang-format off
constexpr Act kReady[] = {
    // The M4 and MK16 announce their launcher twins' breech in the bare first step.
    Sound(S::LauncherClose).When(KindIs(units::BotType::M4GL)),
        Sound(S::LauncherClose).When(KindIs(units::BotType::MK16GL)), Wait(0.1f),
    Pose(P::Charging).When(HandIs(0)), Pose(P::Charging2).When(HandIs(1)), Wait(0.2f),
    Sprite(R::BoltBack), Sound(S::BoltBack), Wait(0.2f),
    Sprite(R::Normal), Sound(S::BoltForward), Hide(Hand::Bolt), Wait(0.1f),
    Show(Hand::Bolt), Wait(0.1f),
    Pose(P::Ready), FinishReady(),
};
// The cycle splits into two half waits around the open bolt. The P90 leaves at End right after its
// case, so it sits through the first half only. With HoldsOpen true and no rounds left, the last
// row sets no picture and BoltBack stays; with one round left it goes back to Normal.
constexpr Act kAutoRecharge[] = {
    WaitHalfTime(),
    Casing(), End().When(KindIs(units::BotType::P90)),  // the P90 swaps no picture as it cycles
    Sprite(R::BoltBack), WaitHalfTime(),
    Sprite(R::Normal).When(!(HoldsOpen() && RoundsZero())),
};
// Each pair of picture rows tests a condition and its exact negation, so one of the two always
// applies. Type 0 ends by starting Recharge, since the fresh magazine still has to be chambered;
// other types go straight to Ready.
constexpr Act kMagazineReload[] = {
    WaitDelayTime(),
    Pose(P::Reload), Sound(S::MagazineHand), Wait(0.2f),
    MagazineOut(), Sprite(R::MagazineOutBoltBack).When(TypeIs(0) && HoldsOpen()),
        Sprite(R::MagazineOut).When(!(TypeIs(0) && HoldsOpen())), Sound(S::MagazineOut), Wait(0.3f),
    Pose(P::Fetch), Wait(0.6f),
    Pose(P::Reload), Wait(0.3f),
    MagazineIn(), Sprite(R::BoltBack).When(TypeIs(0) && HoldsOpen()),
        Sprite(R::Normal).When(!(TypeIs(0) && HoldsOpen())), Sound(S::MagazineIn), Wait(0.3f),
    Start(Slot::Recharge).WithHandChoice().When(TypeIs(0)),
    Pose(P::Ready), Settle(),
};
// The HandIs rows matter because a RechargeType2 slot without its own list also ends up here: the
// hand alone then tells the two motions apart.
constexpr Act kRecharge[] = {
    Pose(P::Charging).When(HandIs(0)), Pose(P::Charging2).When(HandIs(1)), Wait(0.2f),
    Sprite(R::BoltBack), Sound(S::BoltBack), Wait(0.2f),
    Sprite(R::Normal), Sound(S::BoltForward), Wait(0.2f),
    Pose(P::Ready), Settle(),
};
// The jam is cleared in the row that opens the bolt, 0.3 s after the delay, not at the start. With
// no rounds left the closing row starts a Type 0 Reload delayed by 0.5 s, and that reload in turn
// starts Recharge.
constexpr Act kFix[] = {
    WaitDelayTime(),
    Pose(P::Charging), Wait(0.3f),
    Sprite(R::BoltBack), ClearJam(), Casing(), Sound(S::BoltBack), Wait(0.3f),
    Sprite(R::Normal), Sound(S::BoltForward), Wait(0.2f),
    Pose(P::Ready), Start(Slot::Reload, 0, 0.5f).When(RoundsZero()), Settle(),
};
// Held-open weapons lock the bolt back before the empty reload that follows.
constexpr Act kFixLockingBack[] = {
    WaitDelayTime(),
    Pose(P::Charging), Wait(0.3f),
    Sprite(R::BoltBack), ClearJam(), Casing(), Sound(S::BoltBack), Wait(0.3f),
    Jump(1).When(RoundsZero()),
    Sprite(R::Normal), Sound(S::BoltForward), Wait(0.2f),
    Pose(P::Ready), Settle(), End(),
    Label(1),
    Pose(P::Charging), Wait(0.2f),
    Sprite(R::BoltBack), Sound(S::BoltBack), Wait(0.2f),
    Pose(P::Ready), Start(Slot::Reload, 0, 0.2f),
};
// Type 1 starts the reload while the picture still shows the bolt back. That reload is Type 0, and
// the Recharge which kBoltReload may start is Type 0 too, so the two lists cannot keep starting
// each other.
constexpr Act kBoltRecharge[] = {
    SetBusy(), WaitDelayTime(),
    Pose(P::Charging), Sprite(R::HandleUp), Sound(S::BoltBack), Wait(0.3f),
    Sprite(R::BoltBack), Casing(), Wait(0.2f),
    Start(Slot::Reload, 0, 0.1f, true).When(TypeIs(1)), Wait(0.2f),
    Sprite(R::HandleUp), Sound(S::BoltForward), Wait(0.1f),
    Sprite(R::Normal), Pose(P::Ready), Settle(),
};
// Only Type 0 looks at the bolt. Found open, it stays open in the pictures until the handle rows
// close it; found closed, a Recharge delayed by 0.1 s is started to chamber a round. Other types
// skip the handle picture and the bolt sound.
constexpr Act kBoltReload[] = {
    SetBusy(), WaitDelayTime(),
    Pose(P::Reload), Wait(0.2f),
    MagazineOut(), Sprite(R::MagazineOutBoltBack).When(TypeIs(0) && BoltOpen()),
        Sprite(R::MagazineOut).When(!(TypeIs(0) && BoltOpen())), Sound(S::MagazineOut), Wait(0.3f),
    Pose(P::Fetch), Wait(0.6f),
    Pose(P::Reload), Wait(0.3f),
    MagazineIn(), Sprite(R::BoltBack).When(TypeIs(0) && BoltOpen()),
        Sprite(R::Normal).When(!(TypeIs(0) && BoltOpen())), Sound(S::MagazineIn), Wait(0.3f),
    Start(Slot::Recharge, 0, 0.1f).When(TypeIs(0) && BoltClosed()),
    Sprite(R::HandleUp).When(TypeIs(0)), Sound(S::BoltForward).When(TypeIs(0)), Wait(0.2f),
    Sprite(R::Normal), Pose(P::Ready), Settle(),
};
// It never tests the hand, so ReadyType2, which falls back to Ready, shows the same motion here.
constexpr Act kPumpReady[] = {
    Wait(0.1f),
    Pose(P::Charging), Wait(0.2f),
    Sprite(R::PumpBack), Sound(S::BoltBack), Wait(0.2f),
    Sprite(R::Normal), Sound(S::BoltForward), Wait(0.2f),
    Pose(P::Ready), FinishReady(),
};
// No wait precedes the first pose: the pump starts moving at once and the two strokes take 0.4 s
// together.
constexpr Act kPump[] = {
    SetBusy(), Pose(P::Charging), Sprite(R::PumpBack), Sound(S::BoltBack), Wait(0.2f),
    Casing(), Sprite(R::Normal), Sound(S::BoltForward), Wait(0.2f),
    Pose(P::Ready), Settle(),
};
// The first shell goes in while the action is still open, and closing it comes after. Further
// shells are left to kLoadAmmoLoop, which never touches the pump.
constexpr Act kEmptyLoad[] = {
    SetBusy(), Pose(P::Reload), Wait(0.3f),
    Sprite(R::PumpBack), Sound(S::BoltBack), Casing(), Wait(0.2f),
    LoadShell(), Sound(S::ShellIn), Wait(0.4f),
    Sprite(R::Normal), Sound(S::BoltForward), Wait(0.2f),
    Start(Slot::LoadAmmoLoop).When(KeepLoading()), Wait(0.1f),
    Pose(P::Ready), Settle(),
};
// The same opening as kEmptyLoad without the pump rows: the action stays closed and no case is
// thrown.
constexpr Act kStartLoad[] = {
    SetBusy(), Pose(P::Reload), Wait(0.3f),
    LoadShell(), Sound(S::ShellIn), Wait(0.4f),
    Start(Slot::LoadAmmoLoop).When(KeepLoading()), Wait(0.1f),
    Pose(P::Ready), Settle(),
};
// One pass loads one shell, then the list starts itself again while KeepLoading holds. The test
// comes after LoadShell, so it sees the shell just added. If it holds twice and then fails,
// kStartLoad and two passes load three shells.
constexpr Act kLoadAmmoLoop[] = {
    Pose(P::Fetch), Wait(0.3f),
    Pose(P::Reload), LoadShell(), Sound(S::ShellIn), Wait(0.4f),
    Start(Slot::LoadAmmoLoop).When(KeepLoading()), Wait(0.1f),
    Pose(P::Ready), Settle(),
};
// clang-format on

constexpr StepLists kMagazineLists{.ready = kReady, .autoRecharge = kAutoRecharge, .reload = kMagazineReload,
                                   .recharge = kRecharge, .fixMalfunction = kFix};
// Differs from kMagazineLists in the jam list alone. There an empty weapon jumps past the closing
// rows, so the bolt stays back for a reload delayed by 0.2 s instead of 0.5 s; the End before the
// label keeps a loaded weapon out of that branch.
constexpr StepLists kLockingBackLists{.ready = kReady, .autoRecharge = kAutoRecharge, .reload = kMagazineReload,
                                      .recharge = kRecharge, .fixMalfunction = kFixLockingBack};
// The slots left out, autoRecharge and fixMalfunction among them, give an empty list.
constexpr StepLists kBoltLists{.ready = kReady, .reload = kBoltReload, .recharge = kBoltRecharge};
// Loading runs through emptyLoad, startLoad and loadAmmoLoop; the reload and recharge slots stay
// empty.
constexpr StepLists kPumpLists{.ready = kPumpReady, .pump = kPump, .emptyLoad = kEmptyLoad, .startLoad = kStartLoad,
                               .loadAmmoLoop = kLoadAmmoLoop};
// The launchers register every list they play.
constexpr StepLists kLauncherLists{};

// The lists are constants with static storage, so the returned reference stays valid for the whole
// run.
const StepLists& StandInLists(const WeaponDef& def) {
    switch (def.variant) {
        case Variant::Pump: return kPumpLists;
        case Variant::BoltAction: return kBoltLists;
        case Variant::Launcher: return kLauncherLists;
        // Only this branch reads fixLocksBack; the flag changes nothing for pump, bolt-action and
        // launcher variants.
        default: return def.fixLocksBack ? kLockingBackLists : kMagazineLists;
    }
}

}  // namespace

StepList ListFor(const WeaponDef& def, Slot slot) {
    for (units::BotType kind : {def.type, SequenceKind(def)})
        if (const KindSteps* own = RegisteredSteps(kind))
            if (StepList list = own->lists.Of(slot); !list.empty()) return list;
    // A Type2 slot without a list of its own plays the first, told the hand.
    if (slot == Slot::ReadyType2) return ListFor(def, Slot::Ready);
    if (slot == Slot::RechargeType2) return ListFor(def, Slot::Recharge);
    return StandInLists(def).Of(slot);
}

}  // namespace combat
