#pragma once
// Multi-step weapon actions as data: one row per step, each a few actions and a
// wait. One runner (BotFight::RunSteps) plays every list; after each wait it
// holds while the unit is frozen. The last row's wait is never taken.
#include <array>
#include <cstdint>
#include <span>

namespace combat {

inline constexpr float kPoseHeight = 4.0f;
inline constexpr float kHandShown = 0.3f;

struct HandPlace {
    float x = 0, z = 0;
    bool shown = true;
};

// Where the weapon picture and the two hands sit at one step (local x, z; height 4).
struct WeaponPose {
    float weaponX = 0, weaponZ = 0, weaponAngle = 0;
    HandPlace handA, handB;
};

enum class PoseId : uint8_t { Ready, Charging, Reload, Fetch };

enum class SpriteRole : uint8_t {
    Normal, MagazineOut, BoltBack, MagazineOutBoltBack, HandleBack, HandleUp, PumpBack, LauncherOpen,
};

enum class Op : uint8_t {
    None,
    SetBusy,          // first act of the sequences that lock the weapon themselves
    Pose,             // arg: PoseId
    Sprite,           // arg: SpriteRole; a role the weapon lacks leaves the picture
    ActionSound,      // arg: the sound's variant
    MagazineSound,    // arg: the sound's variant
    Casing,           // starts the weapon's casing sequence
    CycleBack,        // AutoRecharge: bolt-back picture (where the weapon swaps) and casing
    CycleForward,     // AutoRecharge: normal picture, held-open weapons only while rounds remain
    MagazineOut,      // tactical keeps one round, empty keeps none
    MagazineIn,       // tactical adds a magazine, empty sets one
    ClearJam,
    LoadShell,
    EndReady,         // settle, unlock, GunMode from AllowGuns, knife when guns are forbidden
    EndSettle,        // settle and unlock
    EndReload,        // tactical: EndSettle; empty: hand over to Recharge
    EndFix,           // rounds left: EndSettle; empty: hand over to the empty reload
    ChainEmptyReload, // arg: first wait in ms; keeps the lock
    EndBoltRecharge,  // type 1 hands over to Reload(0, 0.1, open bolt); type 0 settles
    EndBoltReload,    // closed bolt empty: hand over to Recharge(0, 0.1); else settles
    KeepLoading,      // pump: hand over to LoadAmmoLoop while loading goes on, else next row
};

// The first wait of most sequences is an argument: DelayTime, half the cycle
// time, the jam-clearing pause.
enum class WaitFrom : uint8_t { Fixed, DelayArg };

struct Act {
    Op op = Op::None;
    int arg = 0;
};

struct StepRow {
    std::array<Act, 4> acts{};
    float wait = 0;
    WaitFrom from = WaitFrom::Fixed;
};

using StepList = std::span<const StepRow>;

// What a sequence was started with.
struct StepArgs {
    int type = 0;        // 0 empty, 1 tactical (bolt Recharge: 1 opens the bolt for a reload)
    float delay = 0;     // the waits marked DelayArg
    bool boltOpen = false;
    int hand = 0;        // HandChoice where the weapon takes one
};

// The step lists of one weapon; the shared shapes serve until a weapon has its own.
struct StepLists {
    StepList ready, reload, recharge, fix, lockBack, autoRecharge;
    StepList boltRecharge, boltReload;
    StepList pump, startLoad, loadAmmoLoop;
    StepList launcherReload;
};

const StepLists& SharedStepLists();
const StepLists& LauncherStepLists();  // GL40

}  // namespace combat
