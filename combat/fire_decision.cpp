/*
 * Picks one action from the flags: without a usable forced order, fire at will, gun mode and the
 * weapon in hand decide; with one, a wrong weapon in hand is switched before any attack.
 */
#include "combat/fire_decision.h"

namespace combat {

FireAction DecideFire(const FireFlags& f, FireForm form, bool launcherTwin) {
    const bool jamGated = form == FireForm::JamGated;
    const bool jammed = jamGated && f.jammed;
    // Under JamGated a jam overrides the forced order; Pump ignores the jammed flag.
    if (!f.forceAttackOrder || jammed) {
        if (f.fireAtWill && f.gunMode && !jammed && !f.knifeInHand) return FireAction::Attack;
        if (!f.gunMode) return f.knifeInHand ? FireAction::MeleeAttack : FireAction::ChangeMelee;
        if (f.knifeInHand) return FireAction::ChangeRange;
        return FireAction::Idle;
    }
    if (f.gunMode) {
        if (f.knifeInHand) return FireAction::ChangeRange;
        return launcherTwin && f.grenadeMode ? FireAction::ForceGrenadeAttack : FireAction::ForceAttack;
    }
    return f.knifeInHand ? FireAction::Idle : FireAction::ChangeMelee;
}

}  // namespace combat
