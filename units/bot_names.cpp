// Names of the unit record's slots and enumerations, for dumps and messages.
#include "units/bot_base.h"

namespace units {

// Each name sits at its BotFloat index, so a new slot needs its name at the same position. The
// four SpottedTimer names fill 10 to 13 in faction order, to match SpottedTimers plus the faction.
// Too many names fail to compile, but too few compile and leave null pointers at the end.
const std::array<const char*, BotFloat::Count> kBotFloatNames = {
    "MoveSpeed",      "ThinkDelay",      "PatrolTimer",      "SearchTimer",      "FightMoveTimer",
    "FiringStateTimer", "SightRange",    "AttackRange",      "EngageDistance",   "RepathTimer",
    "SpottedTimerGUR", "SpottedTimerAPR", "SpottedTimerPSA", "SpottedTimerZOMBIE", "FullAutoDistance",
    "ReloadCheckDelay", "AimDrift",      "VoiceTimer",       "PainVoiceCooldown"};

const std::array<const char*, BotInt::Count> kBotIntNames = {"Health", "Armor", "ShieldToughness", "RoundsLoaded",
                                                             "BurstCount"};

// SpottedByGUR to SpottedByZOMBIE fill 10 to 13, the SpottedBy group, in the same faction order as
// the timers.
const std::array<const char*, BotBool::Count> kBotBoolNames = {
    "IsDead",        "UnitFrozen",   "HasTarget",    "ForceMoving",      "WeaponBusy",   "FiredRecently",
    "MoveAllowed",   "MeleeKind",    "PatrolAllowed", "FireAtWill",      "SpottedByGUR", "SpottedByAPR",
    "SpottedByPSA",  "SpottedByZOMBIE", "GunMode",   "HasGun",           "Jammed",       "KnifeInHand",
    "ForceAttackOrder", "ShotSinceReloadCheck", "IsSelected", "GrenadeMode", "HasLauncher"};

const std::array<const char*, BotObject::Count> kBotObjectNames = {
    "TargetObject", "BodySprite", "ExtraPart", "WeaponSprite", "KnifeSprite", "HandA", "HandB"};

const std::array<const char*, BotPoint::Count> kBotPointNames = {"ForceMovePoint", "ForceAttackPoint"};

namespace {

constexpr const char* kFactionNames[4] = {"GUR", "APR", "PSA", "ZOMBIE"};

// In BotType order, as KindName indexes it directly. DisplayName also counts on M590PSA standing
// right after M590.
constexpr const char* kTypeNames[BotBase::kTypeCount] = {
    "MELEE", "SHIELD", "ZOMBIENORMAL", "ZOMBIESPEEDINESS", "ZOMBIEBOOMER", "ZOMBIESHIELD", "ZOMBIECOFFIN",
    "M590", "M590PSA", "M870", "MR133", "M12K", "MP5", "MP7A1", "MP7A2", "P90",
    "ZOMBIEBOOMERSHIELD", "ZOMBIEBOOMERCOFFIN", "PP1901", "SR2M", "GL40", "GL40PSA",
    "M16", "M4", "M4GL", "M16PSA", "MK18", "AKM", "AKMGL", "AK12", "AK12GL", "AK105", "ASVAL", "MK16", "MK16GL",
    "MK17", "M14", "MK14", "M17", "M24", "M24PSA", "SV98", "SVD", "VSS"};

}  // namespace

std::string_view FactionName(BotFaction f) { return kFactionNames[Index(f)]; }

std::string_view KindName(BotType t) { return kTypeNames[Index(t)]; }

std::string_view DisplayName(BotName n) {
    // BotName is BotType without M590PSA.
    const int i = Index(n);
    // Up to M590, at 7, both enumerations share an index; later names skip the M590PSA entry at 8.
    // M870 is 8 in BotName, so it reads entry 9.
    return kTypeNames[i <= Index(BotName::M590) ? i : i + 1];
}

}  // namespace units
