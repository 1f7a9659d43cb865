/*
 * Plays a chain of step lists on a plain record instead of a unit, so that its timing and requests
 * can be checked without a scene. DryRunChain fetches each list from the firearm table and lets
 * PlayRow walk it, while DryActs writes the results into the shared DryRun. A handover is only
 * stored by DryActs; the outer loop picks it up once the list has ended. Requests that cannot be
 * served become entries in problems and mostly do not stop the run.
 */
#include "combat/step_dry_run.h"

#include <fmt/format.h>

#include "combat/firearm_table.h"
#include "combat/step_walk.h"
#include "combat/weapon_def.h"
#include "combat/weapon_services.h"

namespace combat {
namespace {

// Long enough for a pump loading shell by shell from empty.
constexpr int kMostLists = 40;

// Holds references to the table, the definition and the DryRun, so all three must outlive it. One
// object serves the whole chain, with Begin called before each list.
class DryActs final : public StepPerformer {
public:
    DryActs(const FirearmTable& firearms, const WeaponDef& def, DryRun& run, DryUnit unit)
        : firearms_(firearms), def_(def), run_(run), unit_(unit) {}

    void Begin(Slot slot, const StepArgs& args) {
        slot_ = slot;
        args_ = args;
        // Without this reset a handover from the previous list would still count, and the chain
        // would not end at a list that settles.
        next_ = false;
    }
    bool HandedOver() const { return next_; }
    const NextList& Next() const { return nextList_; }

    // Answers from the round count alone where the runner also looks at orders, walls and
    // distance. With a reloadThreshold of 5, loading goes on at 5 rounds and stops at 6.
    bool UnitTest(Test test) override {
        // Nothing in sight and no fire order: a pump loads until its tube is full.
        if (test == Test::KeepLoading) return run_.rounds <= def_.reloadThreshold;
        if (test == Test::Twin) return firearms_.IsLauncherTwin(def_.type);
        return run_.rounds == 0;
    }

    void Perform(const Act& act) override {
        switch (act.op) {
            case Op::SetBusy: run_.busy = true; break;
            case Op::Sprite: Picture(act.role); break;
            case Op::Sound: Sound(SoundOf(def_, act)); break;
            case Op::Casing: Casing(CasingOf(def_, act)); break;
            case Op::MagazineOut:
            case Op::MagazineIn:
            case Op::LoadShell:
                run_.rounds = RoundsAfter(act, args_, run_.rounds, def_.magazineSize);
                Note(DryWhat::Rounds, {}, run_.rounds);
                break;
            case Op::Settle: Settle(act); break;
            case Op::FinishReady:
                Settle(act);
                run_.readied = true;
                break;
            default: break;  // poses and the jam flag: nothing to hold a list against
        }
    }

    void HandOver(const Act& act) override {
        // The runner draws a random hand here. The fixed freshHand makes the run repeatable, so
        // covering both hands takes one run with 0 and one with 1.
        nextList_ = HandOverOf(act, args_, def_.rechargeHand ? unit_.freshHand : 0);
        next_ = true;
    }

private:
    void Picture(SpriteRole role) {
        const int index = def_.pictures.Of(role);
        // A missing picture is reported and left out of both records. Otherwise pictures gets the
        // sprite index, while the timeline gets the role.
        if (index < 0) return Problem(fmt::format("picture role {} that the kind lacks", static_cast<int>(role)));
        run_.pictures.push_back(index);
        Note(DryWhat::Picture, {}, static_cast<int>(role));
    }

    void Sound(const SoundRef& ref) {
        if (!ref.service) return Problem("a sound slot the weapon leaves empty");
        // Variants count from 0, so a service with 3 of them is refused variant 3.
        if (ref.variant >= ServiceVariants(ref.service))
            return Problem(fmt::format("sound {}({}) that the registry does not offer", ref.service, ref.variant));
        run_.sounds.push_back({ref.service, ref.variant});
        Note(DryWhat::Sound, ref.service, ref.variant);
    }

    void Casing(const char* service) {
        // fmt rejects a null C string, hence the "(none)".
        if (!CasingExists(service)) return Problem(fmt::format("casing {}", service ? service : "(none)"));
        run_.casings.emplace_back(service);
        Note(DryWhat::Casing, service);
    }

    void Settle(const Act& act) {
        const Range r = SettleOf(def_, act, slot_);
        // A range of 0 to 0 is reported, 0 to 0.5 is not. Either way the range is recorded and the
        // weapon unlocked, so the walk continues. The settle delay is not part of seconds.
        if (r.hi < r.lo || r.hi <= 0) Problem("an empty settle range");
        run_.settles.push_back(r);
        run_.busy = false;
        Note(DryWhat::Settle);
    }

    void Note(DryWhat what, std::string name = {}, int value = 0) {
        run_.timeline.push_back({run_.seconds, what, std::move(name), value});
    }

    void Problem(std::string what) { run_.problems.push_back(fmt::format("{}: {}", def_.seqPrefix, what)); }

    const FirearmTable& firearms_;
    const WeaponDef& def_;
    DryRun& run_;
    DryUnit unit_;
    Slot slot_ = Slot::Ready;
    StepArgs args_;
    bool next_ = false;
    NextList nextList_{};
};

}  // namespace

DryRun DryRunChain(const FirearmTable& firearms, const WeaponDef& def, Slot slot, StepArgs args, DryUnit unit) {
    DryRun run;
    run.rounds = unit.rounds;
    run.busy = unit.busy;
    DryActs acts{firearms, def, run, unit};
    NextList list{slot, ArgsFor(def, slot, args)};
    // The cap ends a chain whose rounds never pass the threshold, which would otherwise load for
    // ever.
    for (int played = 0; played < kMostLists; ++played) {
        const StepList rows = firearms.ListFor(def.type, list.slot);
        if (rows.empty()) {
            run.problems.push_back(fmt::format("{}: no {} list", def.seqPrefix, SlotName(list.slot)));
            return run;
        }
        run.lists.push_back(list.slot);
        run.timeline.push_back({run.seconds, DryWhat::ListStart, {}, static_cast<int>(list.slot)});
        acts.Begin(list.slot, list.args);
        for (size_t at = 0;;) {
            // PlayRow moves `at` on, so the loop has no step of its own. The last row leaves
            // before its wait is added, just as the runner returns without waiting. An MR133 that
            // reloads from empty and loads one further shell gives 1.9 + 0.7 + 0.4 = 3.0 s.
            const RowEnd row = PlayRow(def, rows, at, list.args, acts);
            if (row.last) break;
            run.seconds += row.wait;
            run.waits.push_back(row.wait);
        }
        if (!acts.HandedOver()) return run;
        // The arguments go through ArgsFor again for the new slot, as BotFight::Steps does for
        // every list it starts.
        list = {acts.Next().slot, ArgsFor(def, acts.Next().slot, acts.Next().args)};
    }
    run.problems.push_back(fmt::format("{}: the chain hands over more than {} times", def.seqPrefix, kMostLists));
    return run;
}

}  // namespace combat
