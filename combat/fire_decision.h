#pragma once
// The fire decision of every firearm as a pure function of the unit's flags.
namespace combat {

enum class FireForm { JamGated, Pump };

struct FireFlags {
    bool forceAttackOrder, jammed, fireAtWill, gunMode, knifeInHand, grenadeMode;
};

enum class FireAction { Attack, ForceAttack, ForceGrenadeAttack, MeleeAttack, ChangeMelee, ChangeRange, Idle };

// `launcherTwin`: a held fire order launches a grenade while GrenadeMode is on.
FireAction DecideFire(const FireFlags& f, FireForm form, bool launcherTwin);

}  // namespace combat
