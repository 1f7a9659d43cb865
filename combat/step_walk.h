#pragma once
// Walking a step list row by row. The walker answers the jumps, ends, waits and
// every condition the weapon and the arguments decide; what an act does is up to
// the performer: the unit's attack logic plays it, the dry run records it.
#include <cstddef>

#include "combat/timed_steps.h"

namespace combat {

struct WeaponDef;

class StepPerformer {
public:
    virtual ~StepPerformer() = default;
    // The tests the weapon's row and the arguments cannot answer: RoundsZero and
    // KeepLoading read the unit, Twin the firearm table.
    virtual bool UnitTest(Test test) = 0;
    virtual void Perform(const Act& act) = 0;
    // A Start act: begin the follow-up; the walked list then ends.
    virtual void HandOver(const Act& act) = 0;
};

struct RowEnd {
    bool last = false;  // the list has ended: no wait follows
    float wait = 0;
};

// Plays the acts from `at` up to the end of the row; `at` moves past it.
RowEnd PlayRow(const WeaponDef& def, StepList list, std::size_t& at, const StepArgs& args, StepPerformer& performer);
bool Holds(const WeaponDef& def, const Cond& cond, const StepArgs& args, StepPerformer& performer);

// RoundsLoaded after a magazine or shell act.
int RoundsAfter(const Act& act, const StepArgs& args, int rounds, int magazineSize);

// What a Sound, Casing or Settle act requests of the weapon `def`.
struct SoundRef;
struct Range;
SoundRef SoundOf(const WeaponDef& def, const Act& act);
const char* CasingOf(const WeaponDef& def, const Act& act);
Range SettleOf(const WeaponDef& def, const Act& act, Slot slot);

// Where a Start act hands over to. `freshHand` is the HandChoice drawn for a
// hand-over that takes a fresh one; HandChoice 1 plays the Type2 list of Ready
// and Recharge (which is the first list, told the hand, where a weapon has no Type2).
struct NextList {
    Slot slot;
    StepArgs args;
};
NextList HandOverOf(const Act& start, const StepArgs& from, int freshHand);
// The arguments a list of `slot` starts with: FixMalfunction's first wait is the weapon's.
StepArgs ArgsFor(const WeaponDef& def, Slot slot, StepArgs args);

// The operation whose settle delay a list of `slot` adds.
Operation OperationOf(Slot slot);

}  // namespace combat
