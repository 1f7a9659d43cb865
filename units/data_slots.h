/*
 * Names the positions in the registry's flat tables, with one namespace per table, so that the
 * code writing a slot and the code reading it agree on the number. Tuning values, running
 * statistics and asset references are all reached this way. The scene fills the asset tables by
 * position, so renumbering a constant here also means rearranging the scene's data. A group takes
 * consecutive slots from its named first index, and the next name must start after its end.
 */
#pragma once
// The fixed indices of the registry's tables. Per-faction groups are the first
// index plus the faction; ranges are first indices of pairs or blocks.

namespace units {

// Least lengths of the registry's arrays; the scene may make them longer.
namespace DataLength {
inline constexpr int Floats = 177;
// The dump compares the length of TheInts with this before it reads the named statistics, so a
// shorter table loses those sections.
inline constexpr int Ints = 271;
// One more than the last switch, NewBotAttack at 12. The defaults and the dump loop over a literal
// 13, so a new switch needs those loops and their lists extended too.
inline constexpr int Boolean = 13;
inline constexpr int Sprites = 129;
inline constexpr int Colors = 6;
// One more than the highest template index, HeavyRifleBulletTemplate at 40; a template added after
// it needs this raised.
inline constexpr int GameObjects = 41;
inline constexpr int AudioObjects = 223;
inline constexpr int BotAudioObjects = 96;
inline constexpr int UIObjects = 25;
inline constexpr int Layers = 2;
}  // namespace DataLength

namespace DataFloat {
inline constexpr int MapBounds = 0;  // x min, x max, z min, z max
// The interval entries are pairs, shortest then longest: this one takes slots 4 and 5, which is
// why MeleeReach starts at 6.
inline constexpr int MeleeAttackInterval = 4;
inline constexpr int MeleeReach = 6;
inline constexpr int ShieldAttackInterval = 7;
inline constexpr int ZombieAttackInterval = 9;
inline constexpr int ZombieSpeedinessAttackInterval = 11;
// Takes slots 13 to 15. The grenade block has an outer radius of its own, so changing this one
// does not change that.
inline constexpr int BlastRadii = 13;  // inner, middle, outer
inline constexpr int ZombieShieldAttackInterval = 16;
inline constexpr int ZombieCoffinAttackInterval = 18;
inline constexpr int GrenadeBlock = 68;  // 7 floats
// The grenade block's outer blast radius: how far a launch must spare friends.
inline constexpr int OuterBlastRadius = GrenadeBlock + 6;
}  // namespace DataFloat

namespace DataInt {
// One counter per faction, in the order GUR, APR, PSA, ZOMBIE: slots 0 to 3 here, then 4 to 7 for
// deaths.
inline constexpr int AliveCount = 0;
inline constexpr int DeathCount = 4;
// Sixteen counters, row by victim. Victim PSA (2) killed by APR (1) is 8 + 4 * 2 + 1 = 17, and the
// last cell is 8 + 12 + 3 = 23, just before BaseHealth.
inline constexpr int KillMatrix = 8;  // + 4 * victim + killer
inline constexpr int BaseHealth = 24;
inline constexpr int BaseArmor = 28;
inline constexpr int CorpseLifetime = 32;
inline constexpr int BloodLifetime = 33;
inline constexpr int ShellLifetime = 34;
// Six values laid out like BlastDamage, so slots 35 to 40 are taken and the shield toughness
// follows at 41.
inline constexpr int MeleeAttackDamage = 35;
inline constexpr int BaseShieldToughness = 41;
// Must stay directly after BaseShieldToughness, because the defaults write both with one two-value
// list.
inline constexpr int BaseCoffinToughness = 42;
inline constexpr int ZombieAttackDamage = 43;
inline constexpr int BlastDamage = 49;  // inner min, max, middle min, max, outer min, max
inline constexpr int ZombieShieldAttackDamage = 55;
inline constexpr int ZombieCoffinAttackDamage = 61;
inline constexpr int FactionFilter = 99;
inline constexpr int DamageDealt = 107;
inline constexpr int GrenadeBlock = 139;  // 6 ints
}  // namespace DataInt

namespace DataBool {
// The six hostility switches are directed: GUR against APR and APR against GUR are separate slots
// and can differ.
inline constexpr int GURHostileToAPR = 0;
inline constexpr int GURHostileToPSA = 1;
inline constexpr int APRHostileToGUR = 2;
inline constexpr int APRHostileToPSA = 3;
inline constexpr int PSAHostileToGUR = 4;
inline constexpr int PSAHostileToAPR = 5;
inline constexpr int AllowGuns = 6;
// First of three separate switches, one per level, not a number that holds the level.
inline constexpr int ZombieArmorLevel = 7;  // 7 level 1, 8 level 2, 9 level 3
inline constexpr int NewBotPatrol = 10;
inline constexpr int NewBotMove = 11;
inline constexpr int NewBotAttack = 12;
}  // namespace DataBool

namespace DataColor {
inline constexpr int CorpseTint = 4;
inline constexpr int ZombieCorpseTint = 5;
}  // namespace DataColor

namespace DataLayer {
inline constexpr int UnitLayerMask = 0;
inline constexpr int WallLayerMask = 1;
}  // namespace DataLayer

namespace DataGameObject {
inline constexpr int SmallBloodTemplates = 0;  // 0..3
// none
inline constexpr int LargeBloodTemplates = 3;  // 3..5
inline constexpr int DeathReportTemplate = 6;
inline constexpr int DamageReportTemplate = 7;
inline constexpr int ArmorDamageReportTemplate = 8;
inline constexpr int ShieldDamageReportTemplate = 9;
inline constexpr int BotLockIconTemplate = 11;
inline constexpr int MoveOrderIconTemplate = 12;
inline constexpr int TargetOrderIconTemplate = 13;
inline constexpr int ExplosionParticleTemplate = 14;
inline constexpr int ExplosionFlashTemplate = 15;
inline constexpr int MuzzleParticleTemplate = 16;
inline constexpr int MuzzleFlashTemplate = 17;
inline constexpr int MuzzleParticleSmallTemplate = 18;
inline constexpr int MuzzleParticleSilencedTemplate = 19;
inline constexpr int BulletImpactWallParticleTemplate = 20;
inline constexpr int BulletImpactSurfaceParticleTemplate = 21;
inline constexpr int PelletTemplate = 22;
inline constexpr int ShotgunShellTemplate = 23;
inline constexpr int PistolBulletTemplate = 24;
inline constexpr int Shell9x19Template = 25;
inline constexpr int PdwBulletTemplate = 26;
inline constexpr int Shell46x30Template = 27;
inline constexpr int Shell57x28Template = 28;
inline constexpr int GrenadeTemplate = 29;
inline constexpr int Shell40x46Template = 30;
inline constexpr int RifleBulletTemplate = 31;
inline constexpr int Shell556x45Template = 32;
inline constexpr int Shell9x21Template = 33;
inline constexpr int Shell762x39Template = 34;
inline constexpr int Shell545x39Template = 35;
inline constexpr int Shell762x51Template = 36;
inline constexpr int Shell762x54rTemplate = 37;
inline constexpr int Shell9x39Template = 38;
inline constexpr int Shell86x70Template = 39;
inline constexpr int HeavyRifleBulletTemplate = 40;
}  // namespace DataGameObject

namespace DataUI {
inline constexpr int InputLayer = 0;
inline constexpr int SpawnModePanel = 1;
inline constexpr int MoveModeIndicator = 2;
inline constexpr int AttackModeIndicator = 3;
inline constexpr int DirectDriveIndicator = 4;
inline constexpr int GrenadeModeIndicator = 5;
inline constexpr int PointSettingOverlay = 6;
inline constexpr int ModeCloseButton = 10;
inline constexpr int SelectedUnitPanels = 11;  // 11..13
inline constexpr int SelectedUnitGunPanel = 14;
inline constexpr int MoveJoystick = 15;
inline constexpr int PointPrompt = 20;
inline constexpr int AutoSpawnSettingsPage = 23;
inline constexpr int PatrolSettingsPage = 24;
}  // namespace DataUI

}  // namespace units
