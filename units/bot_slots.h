#pragma once
// The fixed indices of a unit's slot arrays. Every reader and writer uses these
// names; per-faction groups are the group's first index plus the faction.
#include <array>

namespace units {

namespace BotFloat {
inline constexpr int MoveSpeed = 0;
inline constexpr int ThinkDelay = 1;
inline constexpr int PatrolTimer = 2;
inline constexpr int SearchTimer = 3;
inline constexpr int FightMoveTimer = 4;
inline constexpr int FiringStateTimer = 5;
inline constexpr int SightRange = 6;
inline constexpr int AttackRange = 7;
inline constexpr int EngageDistance = 8;
inline constexpr int RepathTimer = 9;
inline constexpr int SpottedTimers = 10;  // + faction of the spotter, 10..13
inline constexpr int FullAutoDistance = 14;
inline constexpr int ReloadCheckDelay = 15;
inline constexpr int AimDrift = 16;
inline constexpr int VoiceTimer = 17;
inline constexpr int PainVoiceCooldown = 18;
inline constexpr int Count = 19;
}  // namespace BotFloat

// The countdown slots of Floats, in the order the per-frame step visits them.
inline constexpr std::array<int, 13> UnitTimers = {
    BotFloat::ThinkDelay,       BotFloat::PatrolTimer,       BotFloat::SearchTimer,
    BotFloat::FightMoveTimer,   BotFloat::FiringStateTimer,  BotFloat::RepathTimer,
    BotFloat::SpottedTimers + 0, BotFloat::SpottedTimers + 1, BotFloat::SpottedTimers + 2,
    BotFloat::SpottedTimers + 3, BotFloat::ReloadCheckDelay, BotFloat::VoiceTimer,
    BotFloat::PainVoiceCooldown,
};

namespace BotInt {
inline constexpr int Health = 0;
inline constexpr int Armor = 1;
inline constexpr int ShieldToughness = 2;
inline constexpr int RoundsLoaded = 3;
inline constexpr int BurstCount = 4;
inline constexpr int Count = 5;
}  // namespace BotInt

namespace BotBool {
inline constexpr int IsDead = 0;
inline constexpr int UnitFrozen = 1;
inline constexpr int HasTarget = 2;
inline constexpr int ForceMoving = 3;
inline constexpr int WeaponBusy = 4;
inline constexpr int FiredRecently = 5;
inline constexpr int MoveAllowed = 6;
inline constexpr int MeleeKind = 7;
inline constexpr int PatrolAllowed = 8;
inline constexpr int FireAtWill = 9;
inline constexpr int SpottedBy = 10;  // + faction of the spotter, 10..13
inline constexpr int GunMode = 14;
inline constexpr int HasGun = 15;
inline constexpr int Jammed = 16;
inline constexpr int KnifeInHand = 17;
inline constexpr int ForceAttackOrder = 18;
inline constexpr int ShotSinceReloadCheck = 19;
inline constexpr int IsSelected = 20;
inline constexpr int GrenadeMode = 21;
inline constexpr int HasLauncher = 22;
inline constexpr int Count = 23;
}  // namespace BotBool

namespace BotObject {
inline constexpr int TargetObject = 0;
inline constexpr int BodySprite = 1;
inline constexpr int ExtraPart = 2;
inline constexpr int WeaponSprite = 3;
inline constexpr int KnifeSprite = 4;
inline constexpr int HandA = 5;
inline constexpr int HandB = 6;
inline constexpr int Count = 7;
}  // namespace BotObject

namespace BotPoint {
inline constexpr int ForceMovePoint = 0;
inline constexpr int ForceAttackPoint = 1;
inline constexpr int Count = 2;
}  // namespace BotPoint

// Slot names by index, for the dump and for messages.
extern const std::array<const char*, BotFloat::Count> kBotFloatNames;
extern const std::array<const char*, BotInt::Count> kBotIntNames;
extern const std::array<const char*, BotBool::Count> kBotBoolNames;
extern const std::array<const char*, BotObject::Count> kBotObjectNames;
extern const std::array<const char*, BotPoint::Count> kBotPointNames;

}  // namespace units
