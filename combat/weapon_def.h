#pragma once
// What every firearm kind is made of: one row per BotType, read by the shared
// handler logic. Rows of twin kinds differ only where the twin has its own.
#include <span>

#include "combat/timed_steps.h"
#include "units/bot_base.h"

namespace combat {

enum class Variant { Pump, Automatic, M12K, SemiAuto, BoltAction, Launcher };

struct Range {
    float lo = 0, hi = 0;
};

// Single shots far off, bursts in between, continuous fire close in. A second
// single-shot tier (M14, MK14) is tested after the first when its distance is set.
struct FireCadence {
    float singleShotDistance;
    Range singleShotPause;
    float secondDistance;  // 0: no second tier
    Range secondPause;
    int burstMin, burstMax;  // length drawn from [min, max); equal ends: fixed
    Range burstPause;
};

// Semi-automatic pacing after a shot, tested top-down; a distance of 0 leaves the
// row out. `adds` makes every row add to ThinkDelay instead of setting it.
struct SemiAutoPacing {
    bool adds;
    bool forcedRow;  // under a held fire order: `forced`
    Range forced;
    float farDistance;
    Range far;
    float midDistance;
    Range mid;
    bool fullAutoRow;  // target at least FullAutoDistance away: `fullAuto`
    Range fullAuto;
    bool closeRow;
    Range close;
};

enum class AfterShot { None, CycleTime, Fixed };

// The TheSprites index of each picture role of a kind, -1 where it has none.
struct PictureSet {
    int index[static_cast<int>(SpriteRole::Count)];
    int Of(SpriteRole r) const { return index[static_cast<int>(r)]; }
};

// One sound request: a registry service and its variant (TheType).
struct SoundRef {
    const char* service = nullptr;
    int variant = 0;
};

struct WeaponDef {
    units::BotType type;
    const char* handler;  // method prefix: "MP7" for both MP7 kinds
    const char* seqPrefix;  // own sequences: "MP7A1"
    Variant variant;
    const char* run;  // registry weapon run (units::FindWeaponRun)
    int magazineSize;
    int reloadThreshold;  // the watcher reloads at or below it; -1 never
    int projectileTemplate;  // TheGameObjects index
    PictureSet pictures;
    bool boltHoldOpen;
    bool suppressed;
    bool keepsBurst;
    bool slungFlip;
    // Requests named after the registry's services.
    const char* fireSound;
    const char* muzzle;
    const char* casing;
    const char* launcherCasing;  // under-barrel twins
    SoundRef sounds[static_cast<int>(SoundSlot::Count)];
    Range reloadCheckAttack, reloadCheckForce;
    AfterShot afterShot;
    float driftStep;
    float missDelay;
    Range changeMelee, changeRange;
    Range settle[static_cast<int>(Operation::Count)];  // bolt actions a fixed 0.9
    float fixFirstWait;
    bool rechargeHand;  // takes a HandChoice: a fresh one is drawn at hand-overs (else 0)
    const FireCadence* cadence;
    const SemiAutoPacing* pacing;
    float launcherMinDistance;  // under-barrel twins; 0 none
    const char* launcherFireSound;

    const SoundRef& Sound(SoundSlot s) const { return sounds[static_cast<int>(s)]; }
    Range SettleOf(Operation o) const { return settle[static_cast<int>(o)]; }
};

// The row of a firearm kind, or nullptr for a kind without a gun.
const WeaponDef* FindWeapon(units::BotType t);
std::span<const WeaponDef> Weapons();

// The pictures of every firearm kind: the first TheSprites index of its set and
// its roles in slot order. The scene's picture table holds the same sets.
struct KindPictures {
    units::BotType type;
    int first;
    std::span<const SpriteRole> roles;
};
std::span<const KindPictures> PictureTable();

}  // namespace combat
