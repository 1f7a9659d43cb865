// The shared step lists: the shape every weapon of a variant follows until its
// own lists replace them. One row per step: actions, then the wait.
#include "combat/timed_steps.h"

namespace combat {
namespace {

using O = Op;
using W = WaitFrom;
// Step arguments are plain ints, so poses and picture roles are cast once here. The op decides how
// its number is read: a PoseId after Pose, a SpriteRole after Sprite.
constexpr int kReady = static_cast<int>(PoseId::Ready);
constexpr int kCharging = static_cast<int>(PoseId::Charging);
constexpr int kReloadPose = static_cast<int>(PoseId::Reload);
constexpr int kFetch = static_cast<int>(PoseId::Fetch);
constexpr int kNormal = static_cast<int>(SpriteRole::Normal);
constexpr int kBoltBack = static_cast<int>(SpriteRole::BoltBack);
constexpr int kPumpBack = static_cast<int>(SpriteRole::PumpBack);
constexpr int kLauncherOpen = static_cast<int>(SpriteRole::LauncherOpen);

// clang-format off
constexpr StepRow kReady_[] = {
    {{}, 0.1f},
    {{{{O::Pose, kCharging}}}, 0.2f},
    {{{{O::Sprite, kBoltBack}, {O::ActionSound, 0}}}, 0.2f},
    {{{{O::Sprite, kNormal}, {O::ActionSound, 1}}}, 0.2f},
    {{{{O::Pose, kReady}, {O::EndReady}}}},
};
// The magazine is out from the MagazineOut row to the MagazineIn row, 0.3 + 0.6 + 0.3 = 1.2, half
// of it at the Fetch pose. After the DelayArg wait the whole list takes 1.7.
constexpr StepRow kMagazineReload[] = {
    {{}, 0, W::DelayArg},
    {{{{O::Pose, kReloadPose}}}, 0.2f},
    {{{{O::MagazineOut}, {O::MagazineSound, 0}}}, 0.3f},
    {{{{O::Pose, kFetch}}}, 0.6f},
    {{{{O::Pose, kReloadPose}}}, 0.3f},
    {{{{O::MagazineIn}, {O::MagazineSound, 1}}}, 0.3f},
    {{{{O::Pose, kReady}, {O::EndReload}}}},
};
// The same bolt stroke as kReady_ without its 0.1 lead-in, closed by EndSettle in place of
// EndReady.
constexpr StepRow kRecharge[] = {
    {{{{O::Pose, kCharging}}}, 0.2f},
    {{{{O::Sprite, kBoltBack}, {O::ActionSound, 0}}}, 0.2f},
    {{{{O::Sprite, kNormal}, {O::ActionSound, 1}}}, 0.2f},
    {{{{O::Pose, kReady}, {O::EndSettle}}}},
};
// ClearJam and Casing share the row that draws the bolt back, so both happen 0.3 before the
// picture returns to Normal.
constexpr StepRow kFix[] = {
    {{}, 0, W::DelayArg},
    {{{{O::Pose, kCharging}}}, 0.3f},
    {{{{O::Sprite, kBoltBack}, {O::ClearJam}, {O::Casing}, {O::ActionSound, 0}}}, 0.3f},
    {{{{O::Sprite, kNormal}, {O::ActionSound, 1}}}, 0.2f},
    {{{{O::Pose, kReady}, {O::EndFix}}}},
};
// Held-open weapons lock the bolt back before their empty reload.
constexpr StepRow kLockBack[] = {
    {{{{O::Pose, kCharging}}}, 0.2f},
    {{{{O::Sprite, kBoltBack}, {O::ActionSound, 0}}}, 0.2f},
    {{{{O::Pose, kReady}, {O::ChainEmptyReload, 200}}}},
};
// Names no pose, picture or sound itself and leaves the stroke to CycleBack and CycleForward. Both
// waits come from DelayArg, not from a number in the row.
constexpr StepRow kAutoRecharge[] = {
    {{}, 0, W::DelayArg},
    {{{{O::CycleBack}}}, 0, W::DelayArg},
    {{{{O::CycleForward}}}},
};
// SetBusy comes before the first wait, so the weapon is marked during the delay too. The casing
// follows the bolt by 0.3, and EndBoltRecharge runs 0.2 ahead of the Normal picture and EndSettle.
constexpr StepRow kBoltRecharge[] = {
    {{{{O::SetBusy}}}, 0, W::DelayArg},
    {{{{O::Pose, kCharging}, {O::Sprite, kBoltBack}, {O::ActionSound, 0}}}, 0.3f},
    {{{{O::Casing}}}, 0.2f},
    {{{{O::EndBoltRecharge}}}, 0.2f},
    {{{{O::Sprite, kNormal}, {O::ActionSound, 1}, {O::Pose, kReady}, {O::EndSettle}}}},
};
constexpr StepRow kBoltReload[] = {
    {{{{O::SetBusy}}}, 0, W::DelayArg},
    {{{{O::Pose, kReloadPose}}}, 0.2f},
    {{{{O::MagazineOut}, {O::MagazineSound, 0}}}, 0.3f},
    {{{{O::Pose, kFetch}}}, 0.6f},
    {{{{O::Pose, kReloadPose}}}, 0.3f},
    {{{{O::MagazineIn}, {O::MagazineSound, 1}}}, 0.3f},
    {{{{O::EndBoltReload}}}, 0.2f},
    {{{{O::Sprite, kNormal}, {O::Pose, kReady}, {O::EndSettle}}}},
};
// The casing leaves on the forward stroke, 0.2 after the pump went back, in the same row that
// restores the Normal picture.
constexpr StepRow kPump[] = {
    {{{{O::SetBusy}, {O::Pose, kCharging}, {O::Sprite, kPumpBack}, {O::ActionSound, 0}}}, 0.2f},
    {{{{O::Casing}, {O::Sprite, kNormal}, {O::ActionSound, 1}}}, 0.2f},
    {{{{O::Pose, kReady}, {O::EndSettle}}}},
};
// Loads the first shell without a Fetch pose; kLoadAmmoLoop fetches before its shell. In both,
// KeepLoading stays behind LoadShell so that it runs with the shell already in.
constexpr StepRow kStartLoad[] = {
    {{{{O::SetBusy}, {O::Pose, kReloadPose}}}, 0.3f},
    {{{{O::LoadShell}, {O::MagazineSound, 0}}}, 0.4f},
    {{{{O::KeepLoading}}}, 0.1f},
    {{{{O::Pose, kReady}, {O::EndSettle}}}},
};
constexpr StepRow kLoadAmmoLoop[] = {
    {{{{O::Pose, kFetch}}}, 0.3f},
    {{{{O::Pose, kReloadPose}, {O::LoadShell}, {O::MagazineSound, 0}}}, 0.4f},
    {{{{O::KeepLoading}}}, 0.1f},
    {{{{O::Pose, kReady}, {O::EndSettle}}}},
};
constexpr StepRow kLauncherReload[] = {
    {{{{O::SetBusy}}}, 0.5f},
    {{{{O::Pose, kReloadPose}, {O::Sprite, kLauncherOpen}, {O::ActionSound, 0}}}, 0.4f},
    {{{{O::Pose, kFetch}}}, 0.6f},
    {{{{O::Pose, kReloadPose}, {O::Sprite, kNormal}, {O::ActionSound, 1}}}, 0.3f},
    {{{{O::Pose, kReady}, {O::EndSettle}}}},
};
// GL40: readied in one step; reloaded after every shot.
constexpr StepRow kGL40Ready[] = {
    {{{{O::ActionSound, 1}, {O::Pose, kReady}}}, 0.2f},
    {{{{O::EndReady}}}},
};
// Unlike kLauncherReload this list has Casing and MagazineIn steps. The picture stays at
// LauncherOpen for 0.4 + 0.3 + 0.6 + 0.3 = 1.6.
constexpr StepRow kGL40Reload[] = {
    {{{{O::Pose, kReloadPose}, {O::Sprite, kLauncherOpen}, {O::ActionSound, 0}}}, 0.4f},
    {{{{O::Casing}}}, 0.3f},
    {{{{O::Pose, kFetch}}}, 0.6f},
    {{{{O::Pose, kReloadPose}, {O::MagazineIn}}}, 0.3f},
    {{{{O::Sprite, kNormal}, {O::ActionSound, 1}}}, 0.2f},
    {{{{O::Pose, kReady}, {O::EndSettle}}}},
};
// clang-format on

}  // namespace

// The braces fill StepLists by position, so the lists must stand in the order of its members. Two
// swapped lists would still compile and play the wrong steps.
const StepLists& SharedStepLists() {
    static const StepLists lists{kReady_,      kMagazineReload, kRecharge,  kFix,       kLockBack,
                                 kAutoRecharge, kBoltRecharge,  kBoltReload, kPump,     kStartLoad,
                                 kLoadAmmoLoop, kLauncherReload};
    return lists;
}

const StepLists& LauncherStepLists() {
    static const StepLists lists = [] {
        // Works on a copy, so replacing ready and reload leaves the shared lists as they are; the
        // other lists stay the shared ones.
        StepLists l = SharedStepLists();
        l.ready = kGL40Ready;
        l.reload = kGL40Reload;
        return l;
    }();
    return lists;
}

}  // namespace combat
