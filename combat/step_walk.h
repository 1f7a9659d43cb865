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
    // The tests that read the unit: RoundsZero and KeepLoading.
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

// The list a kind plays in `slot`: its own where it registered one (a launcher
// twin: its partner's), else the shared stand-in of its variant.
StepList ListFor(const WeaponDef& def, Slot slot);
// The operation whose settle delay a list of `slot` adds.
Operation OperationOf(Slot slot);
// The kind whose sequences a kind plays: a launcher twin plays its partner's.
units::BotType SequenceKind(const WeaponDef& def);

}  // namespace combat
