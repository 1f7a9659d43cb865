#pragma once
// The step lists of each firearm kind. A handler file under weapons/ writes its
// kind's lists and registers them once, at program start:
//
//   constexpr combat::Act kMP5Reload[] = { ... one line per row ... };
//   const bool kMP5Registered = combat::RegisterSteps(BotType::MP5, {.lists = {.reload = kMP5Reload}, .poses = &kMP5Poses});
//
// A slot left empty plays the shared stand-in list of the weapon's variant.
// A launcher twin (M4GL of M4, ...) plays the lists of its partner's kind; the
// partner may give the twin's poses (`twinPoses`), or the twin registers its own.
#include "combat/timed_steps.h"

namespace combat {

struct StepLists {
    StepList ready{};          // Ready; M12K and PP1901: ReadyType1
    StepList readyType2{};     // M12K and PP1901: ReadyType2
    StepList autoRecharge{};   // the action cycle of one shot (TheTime)
    StepList reload{};         // magazine change (Type, DelayTime[, BoltOpen]); GL40: GL40Reload
    StepList recharge{};       // charging after an empty reload; bolt actions: the bolt cycle (TheType, DelayTime)
    StepList rechargeType2{};  // M12K and PP1901: RechargeType2
    StepList fixMalfunction{};
    StepList pump{};
    StepList emptyLoad{};      // a pump's reload from empty (M870: Type is the load order)
    StepList startLoad{};      // a pump's top-up
    StepList loadAmmoLoop{};
    StepList launcherReload{};  // under-barrel launcher

    StepList Of(Slot s) const;
};

// The named poses of one kind, indexed by PoseId.
struct PoseSet {
    WeaponPose poses[static_cast<int>(PoseId::Count)]{};
    const WeaponPose& operator[](PoseId id) const { return poses[static_cast<int>(id)]; }
    WeaponPose& operator[](PoseId id) { return poses[static_cast<int>(id)]; }
};

// The named poses most rifles take. The knife stance keeps HandB at its ready point
// (its picture is switched off).
constexpr PoseSet RiflePoses(WeaponPose ready, WeaponPose charging, WeaponPose reload, WeaponPose fetch,
                             WeaponPose slung) {
    PoseSet set{};
    auto at = [&set](PoseId id) -> WeaponPose& { return set.poses[static_cast<int>(id)]; };
    at(PoseId::Ready) = ready;
    at(PoseId::Charging) = charging;
    at(PoseId::Reload) = reload;
    at(PoseId::Fetch) = fetch;
    at(PoseId::Slung) = slung;
    at(PoseId::Slung).handB = ready.handB;
    return set;
}

struct KindSteps {
    StepLists lists{};
    const PoseSet* poses = nullptr;      // nullptr: the stand-in poses
    const PoseSet* twinPoses = nullptr;  // the launcher twin's, where its hands sit apart
};

// Registers the lists and poses of `kind`; a second registration of a kind fails
// (returns false) and changes nothing.
bool RegisterSteps(units::BotType kind, const KindSteps& steps);
// What `kind` registered, or nullptr.
const KindSteps* RegisteredSteps(units::BotType kind);

}  // namespace combat
