/*
 * Plays a step list one row at a time and works out what its acts mean for a given weapon. PlayRow
 * tests each act's condition, deals with waits, ends and jumps itself, and passes the rest to the
 * performer, which also answers the tests that need the unit. The position belongs to the caller,
 * so a list goes on when PlayRow is called again with the same `at`. The other functions turn an
 * act into a round count, sound, settle range or follow-up list.
 */
#include "combat/step_walk.h"

#include "combat/weapon_def.h"

namespace combat {
namespace {

bool TermHolds(const WeaponDef& def, const Term& t, const StepArgs& args, StepPerformer& performer) {
    bool holds = true;
    switch (t.test) {
        case Test::Always: break;
        case Test::Type: holds = args.type == t.value; break;
        case Test::BoltOpen: holds = args.boltOpen == (t.value != 0); break;
        case Test::Hand: holds = args.hand == t.value; break;
        case Test::Kind: holds = units::Index(def.type) == t.value; break;
        case Test::HoldsOpen: holds = def.boltHoldOpen; break;
        case Test::HasPicture: holds = def.pictures.Of(static_cast<SpriteRole>(t.value)) >= 0; break;
        case Test::RoundsZero:
        case Test::KeepLoading:
        case Test::Twin: holds = performer.UnitTest(t.test); break;
    }
    return holds != t.negate;
}

float WaitOf(const Act& act, const StepArgs& args) {
    switch (act.from) {
        case WaitFrom::DelayTime: return args.delay;
        case WaitFrom::HalfTime: return args.time * 0.5f;
        case WaitFrom::Fixed: break;
    }
    return act.x;
}

std::size_t AfterLabel(StepList list, int label) {
    // The search starts at the top, so a jump can go backwards as well as forwards; with duplicate
    // labels the first one wins.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].op == Op::Label && list[i].n == label) return i + 1;
    return list.size();  // a jump to a missing label ends the list
}

}  // namespace

bool Holds(const WeaponDef& def, const Cond& cond, const StepArgs& args, StepPerformer& performer) {
    // An unused term is Always, so a single test passes through `b` unchanged. When `a` fails, the
    // performer is not asked about `b`.
    const bool both = TermHolds(def, cond.a, args, performer) && TermHolds(def, cond.b, args, performer);
    return both != cond.negate;
}

RowEnd PlayRow(const WeaponDef& def, StepList list, std::size_t& at, const StepArgs& args, StepPerformer& performer) {
    while (at < list.size()) {
        // `at` moves on before the act is tested, so skipped acts are passed and the next call
        // resumes behind the wait. A Wait whose condition fails does not end the row: the acts
        // after it run in the same call.
        const Act& act = list[at++];
        if (!Holds(def, act.when, args, performer)) continue;
        switch (act.op) {
            case Op::Wait: return {false, WaitOf(act, args)};
            case Op::End: return {true};
            case Op::Label: break;
            case Op::Jump: at = AfterLabel(list, act.n); break;
            case Op::Start: performer.HandOver(act); return {true};
            default: performer.Perform(act); break;
        }
    }
    return {true};
}

int RoundsAfter(const Act& act, const StepArgs& args, int rounds, int magazineSize) {
    constexpr int kTactical = 1;
    switch (act.op) {
        case Op::MagazineOut: return args.type == kTactical ? 1 : 0;
        // With a magazine of 30, type 1 goes from 1 chambered round to 31, while type 0 ends at 30
        // whatever was left.
        case Op::MagazineIn: return args.type == kTactical ? rounds + magazineSize : magazineSize;
        case Op::LoadShell: return rounds + 1;
        default: return rounds;
    }
}

SoundRef SoundOf(const WeaponDef& def, const Act& act) {
    return act.name ? SoundRef{act.name, act.n} : def.Sound(act.sound);
}

const char* CasingOf(const WeaponDef& def, const Act& act) {
    if (act.name) return act.name;
    return act.n == 1 ? def.launcherCasing : def.casing;
}

Range SettleOf(const WeaponDef& def, const Act& act, Slot slot) {
    // One non-zero bound is enough to override the weapon: (0, 0.5) is used as given.
    if (act.x != 0 || act.z != 0) return {act.x, act.z};
    return def.SettleOf(OperationOf(slot));
}

NextList HandOverOf(const Act& start, const StepArgs& from, int freshHand) {
    NextList next{start.slot, {.type = start.n, .delay = start.x, .boltOpen = start.flag, .hand = from.hand}};
    if (start.handOver == HandOver::Fresh) next.args.hand = freshHand;
    // Only these two slots have a list for hand 1; other slots keep theirs and just receive the
    // hand in the arguments.
    if (next.args.hand == 1 && next.slot == Slot::Recharge) next.slot = Slot::RechargeType2;
    if (next.args.hand == 1 && next.slot == Slot::Ready) next.slot = Slot::ReadyType2;
    return next;
}

StepArgs ArgsFor(const WeaponDef& def, Slot slot, StepArgs args) {
    if (slot == Slot::FixMalfunction) args.delay = def.fixFirstWait;
    return args;
}

Operation OperationOf(Slot slot) {
    switch (slot) {
        case Slot::Ready:
        case Slot::ReadyType2: return Operation::Ready;
        case Slot::Recharge:
        case Slot::RechargeType2: return Operation::Recharge;
        case Slot::FixMalfunction: return Operation::Fix;
        case Slot::Pump: return Operation::Pump;
        case Slot::StartLoad: return Operation::StartLoad;
        case Slot::LoadAmmoLoop: return Operation::LoadAmmoLoop;
        case Slot::LauncherReload: return Operation::LauncherReload;
        // Reload, AutoRecharge and EmptyLoad all land here and share the reload's settle range.
        default: return Operation::Reload;
    }
}

}  // namespace combat
