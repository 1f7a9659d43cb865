#pragma once
// The step lists and poses of a firearm kind. A handler file under weapons/ (or
// combat/shotguns/) writes its kind's lists and poses and hands them out from one
// plain function:
//
//   constexpr combat::Act kMP5Reload[] = { ... one line per row ... };
//   combat::KindSteps smg::MP5Steps() { return {.lists = {.reload = kMP5Reload, ...}, .poses = &kMP5Poses}; }
//
// The firearm table (combat/firearm_table.h) holds every kind's KindSteps.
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

    constexpr StepList Of(Slot s) const;
};

// The named poses of one kind, indexed by PoseId.
struct PoseSet {
    WeaponPose poses[static_cast<int>(PoseId::Count)]{};
    constexpr const WeaponPose& operator[](PoseId id) const { return poses[static_cast<int>(id)]; }
    constexpr WeaponPose& operator[](PoseId id) { return poses[static_cast<int>(id)]; }
};

// The named poses most rifles take. The knife stance keeps HandB at its ready point
// (its picture is switched off).
constexpr PoseSet RiflePoses(WeaponPose ready, WeaponPose charging, WeaponPose reload, WeaponPose fetch,
                             WeaponPose slung) {
    PoseSet set{};
    set[PoseId::Ready] = ready;
    set[PoseId::Charging] = charging;
    set[PoseId::Reload] = reload;
    set[PoseId::Fetch] = fetch;
    set[PoseId::Slung] = slung;
    set[PoseId::Slung].handB = ready.handB;
    return set;
}

// What a handler file gives for one kind. A launcher twin gives only its
// launcherReload and its poses: it plays its rifle's other lists.
struct KindSteps {
    StepLists lists{};
    const PoseSet* poses = nullptr;
};

constexpr StepList StepLists::Of(Slot s) const {
    switch (s) {
        case Slot::Ready: return ready;
        case Slot::ReadyType2: return readyType2;
        case Slot::AutoRecharge: return autoRecharge;
        case Slot::Reload: return reload;
        case Slot::Recharge: return recharge;
        case Slot::RechargeType2: return rechargeType2;
        case Slot::FixMalfunction: return fixMalfunction;
        case Slot::Pump: return pump;
        case Slot::EmptyLoad: return emptyLoad;
        case Slot::StartLoad: return startLoad;
        case Slot::LoadAmmoLoop: return loadAmmoLoop;
        case Slot::LauncherReload: return launcherReload;
        case Slot::Count: break;
    }
    return {};
}

}  // namespace combat
