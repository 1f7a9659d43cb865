/*
 * Answers group questions about a unit's kind by comparing it with fixed lists, and maps a kind to
 * its display name by index.
 */
#include "units/kind_groups.h"

namespace units {

// A kind not listed here counts as human, and IsGunless and IsGunKind follow that answer, so a new
// zombie kind has to be added to this list.
bool IsZombieKind(BotType t) {
    switch (t) {
        case BotType::ZOMBIENORMAL:
        case BotType::ZOMBIESPEEDINESS:
        case BotType::ZOMBIEBOOMER:
        case BotType::ZOMBIESHIELD:
        case BotType::ZOMBIECOFFIN:
        case BotType::ZOMBIEBOOMERSHIELD:
        case BotType::ZOMBIEBOOMERCOFFIN:
            return true;
        default:
            return false;
    }
}

bool IsGunless(BotType t) { return t == BotType::MELEE || t == BotType::SHIELD || IsZombieKind(t); }

bool IsBoomer(BotType t) {
    return t == BotType::ZOMBIEBOOMER || t == BotType::ZOMBIEBOOMERSHIELD || t == BotType::ZOMBIEBOOMERCOFFIN;
}

// The four rifles are listed here and again in IsLauncherRifle; a new one belongs in both.
bool IsLauncherKind(BotType t) {
    switch (t) {
        case BotType::GL40:
        case BotType::GL40PSA:
        case BotType::M4GL:
        case BotType::AKMGL:
        case BotType::AK12GL:
        case BotType::MK16GL:
            return true;
        default:
            return false;
    }
}

bool IsLauncherRifle(BotType t) {
    return t == BotType::M4GL || t == BotType::AKMGL || t == BotType::AK12GL || t == BotType::MK16GL;
}

BotName NameOf(BotType t) {
    const int i = Index(t);
    if (t == BotType::M590PSA) return BotName::M590;  // the twin shows as its weapon
    // M590PSA has no display name of its own, so the names after M590 sit one place lower than
    // their kinds: the kind two places after M590 takes the name one place after it. Both enums
    // must keep the same order for this to hold.
    return static_cast<BotName>(i <= Index(BotType::M590) ? i : i - 1);
}

}  // namespace units
