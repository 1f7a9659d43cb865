// The firearm kinds: one row per BotType, then the shot book of each handler.
// The two tables are joined into WeaponDef rows on first use.
#include <array>
#include <cstring>
#include <vector>

#include "combat/weapon_def.h"
#include "units/data_slots.h"

namespace combat {
namespace {

using units::BotType;
namespace T = units::DataGameObject;

// Marks the launcher rows. The other rows set the threshold to the magazine size less one, such as
// 29 for 30, which for a launcher's single round would give 0.
constexpr int kNoThreshold = -1;

// What differs from kind to kind. Behaviour that several kinds share sits in HandlerRow, and Join
// combines the two into one WeaponDef.
struct KindRow {
    BotType type;
    // The key into kHandlers, compared as text. Kinds may share one: MP7A1 and MP7A2 both name
    // "MP7", so a change to that handler row reaches both.
    const char* handler;
    Variant variant;
    // Null for the launcher kinds, so a reader of the joined definition has to allow for that.
    const char* run;
    int magazineSize, reloadThreshold, projectileTemplate;
    // A name from the casing table of the weapon services. It must match a row there letter for
    // letter, or CasingSequence returns an empty sequence.
    const char* casing;
    // FillSounds takes variant 0 of this service for the bolt going back and variant 1 for it
    // going forward.
    const char* actionSound;
    // For a pump weapon this is the sound of a shell going in; for other variants it supplies the
    // hand, out and in sounds. Null for the launchers, whose sounds come from kLauncherSounds.
    const char* magazineSound;
    // The common range, written to each operation first. kSettles then replaces single operations.
    Range settle;
};

// clang-format off
constexpr std::array<KindRow, 35> kKinds = {{
    {BotType::M590,    "M590",   Variant::Pump,       "M590",   9,  8, T::PelletTemplate, "SpawnShotgunShell", "PlayM590Reload",  "PlayM590LoadAmmo", {0.2f, 0.5f}},
    {BotType::M590PSA, "M590",   Variant::Pump,       "M590",   9,  8, T::PelletTemplate, "SpawnShotgunShell", "PlayM590Reload",  "PlayM590LoadAmmo", {0.2f, 0.5f}},
    {BotType::M870,    "M870",   Variant::Pump,       "M870",   5,  4, T::PelletTemplate, "SpawnShotgunShell", "PlayM870Reload",  "PlayM590LoadAmmo", {0.3f, 0.6f}},
    {BotType::MR133,   "MR133",  Variant::Pump,       "MR133",  7,  6, T::PelletTemplate, "SpawnShotgunShell", "PlayMR133Reload", "PlayM590LoadAmmo", {0.3f, 0.6f}},
    {BotType::M12K,    "M12K",   Variant::M12K,       "M12K",   5,  4, T::PelletTemplate, "SpawnShotgunShell", "PlayM12KBolt",    "PlayM12KMagazine", {0.3f, 0.6f}},
    {BotType::MP5,     "MP5",    Variant::Automatic,  "MP5",   30, 29, T::PistolBulletTemplate, "Spawn9x19Shell",    "PlayMP5Bolt",     "PlayMP5Magazine",  {0.3f, 0.5f}},
    {BotType::MP7A1,   "MP7",    Variant::Automatic,  "MP7",   40, 39, T::PdwBulletTemplate, "Spawn46x30Shell",   "PlayMP7Bolt",     "PlayMPXMagazine",  {0.3f, 0.5f}},
    {BotType::MP7A2,   "MP7",    Variant::Automatic,  "MP7",   40, 39, T::PdwBulletTemplate, "Spawn46x30Shell",   "PlayMP7Bolt",     "PlayMPXMagazine",  {0.3f, 0.5f}},
    {BotType::P90,     "P90",    Variant::Automatic,  "P90",   50, 49, T::PdwBulletTemplate, "Spawn57x28Shell",   "PlayP90Bolt",     "PlayMPXMagazine",  {0.3f, 0.5f}},
    {BotType::PP1901,  "PP1901", Variant::Automatic,  "PP1901",30, 29, T::PistolBulletTemplate, "Spawn9x19Shell",    "PlayAKMBolt",     "PlayMPXMagazine",  {0.3f, 0.5f}},
    {BotType::SR2M,    "SR2M",   Variant::Automatic,  "SR2M",  30, 29, T::PistolBulletTemplate, "Spawn9x21Shell",    "PlayAKMBolt",     "PlayMPXMagazine", {0.3f, 0.5f}},
    {BotType::GL40,    "GL40",   Variant::Launcher,   nullptr,  1, kNoThreshold, T::GrenadeTemplate, "Spawn40x46Shell", "PlayGL40Reload", nullptr,            {0.5f, 1.0f}},
    {BotType::GL40PSA, "GL40",   Variant::Launcher,   nullptr,  1, kNoThreshold, T::GrenadeTemplate, "Spawn40x46Shell", "PlayGL40Reload", nullptr,            {0.5f, 1.0f}},
    {BotType::M16,     "M16",    Variant::Automatic,  "M16",   30, 29, T::RifleBulletTemplate, "Spawn556x45Shell",  "PlayM16Bolt",     "PlayM16Magazine",  {0.4f, 0.8f}},
    {BotType::M4,      "M4",     Variant::Automatic,  "M4",    30, 29, T::RifleBulletTemplate, "Spawn556x45Shell",  "PlayM4Bolt",      "PlayM16Magazine",  {0.3f, 0.7f}},
    {BotType::M4GL,    "M4",     Variant::Automatic,  "M4",    30, 29, T::RifleBulletTemplate, "Spawn556x45Shell",  "PlayM4Bolt",      "PlayM16Magazine",  {0.3f, 0.7f}},
    {BotType::M16PSA,  "M16PSA", Variant::Automatic,  "M16PSA",30, 29, T::RifleBulletTemplate, "Spawn556x45Shell",  "PlayM16Bolt",     "PlayM16Magazine",  {0.4f, 0.8f}},
    {BotType::MK18,    "MK18",   Variant::Automatic,  "MK18",  30, 29, T::RifleBulletTemplate, "Spawn556x45Shell",  "PlayM4Bolt",      "PlayM16Magazine",  {0.3f, 0.7f}},
    {BotType::AKM,     "AKM",    Variant::Automatic,  "AKM",   30, 29, T::RifleBulletTemplate, "Spawn762x39Shell",  "PlayAKMBolt",     "PlayAKMMagazine",  {0.3f, 0.7f}},
    {BotType::AKMGL,   "AKM",    Variant::Automatic,  "AKM",   30, 29, T::RifleBulletTemplate, "Spawn762x39Shell",  "PlayAKMBolt",     "PlayAKMMagazine",  {0.3f, 0.7f}},
    {BotType::AK12,    "AK12",   Variant::Automatic,  "AK12",  30, 29, T::RifleBulletTemplate, "Spawn545x39Shell",  "PlayAKMBolt",     "PlayAKMMagazine",  {0.3f, 0.7f}},
    {BotType::AK12GL,  "AK12",   Variant::Automatic,  "AK12",  30, 29, T::RifleBulletTemplate, "Spawn545x39Shell",  "PlayAKMBolt",     "PlayAKMMagazine",  {0.3f, 0.7f}},
    {BotType::AK105,   "AK105",  Variant::Automatic,  "AK105", 30, 29, T::RifleBulletTemplate, "Spawn545x39Shell",  "PlayAKMBolt",     "PlayAKMMagazine",  {0.3f, 0.6f}},
    {BotType::ASVAL,   "ASVAL",  Variant::Automatic,  "ASVAL", 20, 19, T::RifleBulletTemplate, "Spawn9x39Shell",    "PlayASVALBolt",   "PlayAKMMagazine",  {0.3f, 0.6f}},
    {BotType::MK16,    "MK16",   Variant::Automatic,  "MK16",  30, 29, T::RifleBulletTemplate, "Spawn556x45Shell",  "PlaySCARBolt",    "PlaySCARMagazine", {0.3f, 0.6f}},
    {BotType::MK16GL,  "MK16",   Variant::Automatic,  "MK16",  30, 29, T::RifleBulletTemplate, "Spawn556x45Shell",  "PlaySCARBolt",    "PlaySCARMagazine", {0.3f, 0.6f}},
    {BotType::MK17,    "MK17",   Variant::Automatic,  "MK17",  20, 19, T::HeavyRifleBulletTemplate, "Spawn762x51Shell",  "PlaySCARBolt",    "PlaySCARMagazine", {0.4f, 0.9f}},
    {BotType::M14,     "M14",    Variant::Automatic,  "M14",   20, 19, T::HeavyRifleBulletTemplate, "Spawn762x51Shell",  "PlayM14Bolt",     "PlayM14Magazine",  {0.4f, 0.9f}},
    {BotType::MK14,    "MK14",   Variant::Automatic,  "MK14",  20, 19, T::HeavyRifleBulletTemplate, "Spawn762x51Shell",  "PlayM14Bolt",     "PlayM14Magazine",  {0.4f, 0.9f}},
    {BotType::M17,     "M17",    Variant::SemiAuto,   "M17",   20, 19, T::HeavyRifleBulletTemplate, "Spawn762x51Shell", "PlayM17Bolt",     "PlayM17Magazine",  {0.4f, 0.9f}},
    {BotType::M24,     "M24",    Variant::BoltAction, "M24",    5,  4, T::HeavyRifleBulletTemplate, "Spawn762x51Shell", "PlayM24Bolt",     "PlayM24Magazine",  {0.9f, 0.9f}},
    {BotType::M24PSA,  "M24PSA", Variant::BoltAction, "M24PSA",10,  9, T::HeavyRifleBulletTemplate, "Spawn762x51Shell", "PlayM24Bolt",     "PlayM24Magazine",  {0.9f, 0.9f}},
    {BotType::SV98,    "SV98",   Variant::BoltAction, "SV98",  10,  9, T::HeavyRifleBulletTemplate, "Spawn762x54rShell","PlaySV98Bolt",    "PlaySV98Magazine", {0.9f, 0.9f}},
    {BotType::SVD,     "SVD",    Variant::SemiAuto,   "SVD",   10,  9, T::HeavyRifleBulletTemplate, "Spawn762x54rShell","PlaySVDBolt",     "PlaySVDMagazine",  {0.7f, 1.0f}},
    {BotType::VSS,     "VSS",    Variant::SemiAuto,   "VSS",   20, 19, T::RifleBulletTemplate, "Spawn9x39Shell",   "PlayASVALBolt",   "PlayAKMMagazine",  {0.5f, 0.7f}},
}};

// The cadences are named constants because kHandlers stores their addresses and Join passes those
// on, so they need static storage. In each of them the two whole numbers before the last range are
// in order, the first not above the second: 3 and 3 here, 3 and 7 for kMP7.
constexpr FireCadence kMP5{30, {0.2f, 0.5f}, 0, {}, 3, 3, {0.1f, 0.3f}};
constexpr FireCadence kMP7{35, {0.2f, 0.5f}, 0, {}, 3, 7, {0.1f, 0.3f}};
constexpr FireCadence kP90{45, {0.2f, 0.5f}, 0, {}, 3, 9, {0.1f, 0.3f}};
constexpr FireCadence kPP1901{35, {0.2f, 0.5f}, 0, {}, 3, 9, {0.1f, 0.3f}};
constexpr FireCadence kSR2M{30, {0.2f, 0.5f}, 0, {}, 3, 9, {0.1f, 0.3f}};
constexpr FireCadence kM16{50, {0.3f, 0.5f}, 0, {}, 2, 7, {0.1f, 0.3f}};
constexpr FireCadence kM4{40, {0.3f, 0.5f}, 0, {}, 3, 7, {0.1f, 0.3f}};
constexpr FireCadence kM16PSA{50, {0.3f, 0.5f}, 0, {}, 3, 3, {0.1f, 0.3f}};
constexpr FireCadence kMK18{40, {0.3f, 0.5f}, 0, {}, 3, 3, {0.1f, 0.3f}};
constexpr FireCadence kAKM{50, {0.3f, 0.6f}, 0, {}, 2, 7, {0.1f, 0.2f}};
constexpr FireCadence kAK12{60, {0.3f, 0.6f}, 0, {}, 2, 2, {0.1f, 0.2f}};
constexpr FireCadence kAK105{40, {0.3f, 0.6f}, 0, {}, 3, 7, {0.1f, 0.2f}};
constexpr FireCadence kASVAL{40, {0.3f, 0.6f}, 0, {}, 2, 5, {0.2f, 0.3f}};
constexpr FireCadence kMK16{55, {0.3f, 0.5f}, 0, {}, 2, 6, {0.1f, 0.3f}};
constexpr FireCadence kMK17{65, {0.6f, 0.9f}, 0, {}, 1, 3, {0.2f, 0.6f}};
// This one and kMK14 fill the second number and its range, here 40 with 0.5 to 1.0. The cadences
// above leave them at 0 and empty.
constexpr FireCadence kM14{70, {1.0f, 2.0f}, 40, {0.5f, 1.0f}, 1, 3, {0.3f, 0.9f}};
constexpr FireCadence kMK14{80, {0.8f, 1.5f}, 40, {0.4f, 0.7f}, 1, 3, {0.3f, 0.6f}};

//                              adds   forced row              far                mid                full-auto row        close row
constexpr SemiAutoPacing kM17Pace{false, true, {0.15f, 0.2f}, 70, {1.0f, 2.0f}, 40, {0.5f, 1.0f}, false, {}, true, {0.3f, 0.5f}};
constexpr SemiAutoPacing kSVDPace{false, true, {0.15f, 0.2f}, 80, {1.0f, 2.0f}, 40, {0.6f, 1.1f}, false, {}, true, {0.3f, 0.6f}};
// The reverse of the two pacings above: the forced and close rows are off and the full-auto row is
// on. The far row has no flag of its own and is left at 0 with an empty range.
constexpr SemiAutoPacing kVSSPace{true, false, {}, 0, {}, 40, {0.6f, 1.5f}, true, {0.3f, 0.6f}, false, {}};

// What the kinds of one handler have in common. A value that must differ between two kinds sharing
// a handler, such as M4 and M4GL, cannot go here and needs KindRow or one of the lists keyed by
// BotType.
struct HandlerRow {
    const char* handler;
    const char* fireSound;
    const char* muzzle;
    // Kept as its own flag because the muzzle effect does not imply it: each suppressed row uses
    // the small effect, but so does MP5, which is not suppressed.
    bool suppressed;
    // The two ranges differ only for the pump shotguns, 3 to 4 against 5 to 7. Both are empty for
    // GL40, whose reload threshold is also unset.
    Range reloadCheckAttack, reloadCheckForce;
    // Goes with the way the weapon cycles: CycleTime for the rows with a cadence and for VSS,
    // Fixed for the bolt actions, None for the rest.
    AfterShot afterShot;
    float driftStep;
    // True for exactly the rows that have a cadence, so the two should be changed together.
    bool keepsBurst;
    float missDelay;
    // Only the ranged half of the change delay. The melee half is worked out in Join from the
    // kind.
    Range changeRange;
    // At most one of cadence and pacing is set in a row. Shotguns, bolt actions and the GL40 have
    // neither, so both pointers can be null.
    const FireCadence* cadence;
    const SemiAutoPacing* pacing;
};

constexpr const char* kMuzzle = "SpawnMuzzleParticle";
constexpr const char* kSmall = "SpawnMuzzleParticleSmall";
// The shotgun pair is used by the pump handlers only. M12K takes the kSmgCheck range for both
// checks, although it fires shotgun shells.
constexpr Range kShotgunCheck{3, 4}, kShotgunForce{5, 7}, kSmgCheck{5, 7}, kRifleCheck{6, 8};
using AS = AfterShot;

// 28 handlers serve 35 kinds. The array size has to follow the number of rows: a spare element
// would be zero-filled, and its null handler would reach strcmp in HandlerOf when a name matches
// no earlier row.
constexpr std::array<HandlerRow, 28> kHandlers = {{
    {"M590",   "PlayM590Fire",       kMuzzle, false, kShotgunCheck, kShotgunForce, AS::None,      2,    false, 0.5f, {0.2f, 0.5f}, nullptr, nullptr},
    {"M870",   "PlayM870Fire",       kMuzzle, false, kShotgunCheck, kShotgunForce, AS::None,      2,    false, 0.5f, {0.2f, 0.5f}, nullptr, nullptr},
    {"MR133",  "PlayMR133Fire",      kMuzzle, false, kShotgunCheck, kShotgunForce, AS::None,      2,    false, 0.5f, {0.2f, 0.5f}, nullptr, nullptr},
    {"M12K",   "PlayM12KFire",       kMuzzle, false, kSmgCheck,     kSmgCheck,     AS::None,      3,    false, 0.5f, {0.2f, 0.5f}, nullptr, nullptr},
    {"MP5",    "PlayMP5Fire",        kSmall,  false, kSmgCheck,     kSmgCheck,     AS::CycleTime, 1,    true,  0.5f, {0.2f, 0.5f}, &kMP5, nullptr},
    {"MP7",    "PlayMP7Fire",        kSmall,  false, kSmgCheck,     kSmgCheck,     AS::CycleTime, 0.85f,true,  0.5f, {0.2f, 0.5f}, &kMP7, nullptr},
    {"P90",    "PlayP90Fire",        kSmall,  false, kSmgCheck,     kSmgCheck,     AS::CycleTime, 0.9f, true,  0.5f, {0.3f, 0.5f}, &kP90, nullptr},
    {"PP1901", "PlayPP19Fire",       kSmall,  false, kSmgCheck,     kSmgCheck,     AS::CycleTime, 1,    true,  0.5f, {0.2f, 0.5f}, &kPP1901, nullptr},
    {"SR2M",   "PlaySR2MFire",       kSmall,  false, kSmgCheck,     kSmgCheck,     AS::CycleTime, 1.1f, true,  0.5f, {0.3f, 0.5f}, &kSR2M, nullptr},
    {"GL40",   "PlayGL40Fire",       kMuzzle, false, {},            {},            AS::None,      4,    false, 1.0f, {0.5f, 1.0f}, nullptr, nullptr},
    {"M16",    "PlayM16Fire",        kMuzzle, false, kRifleCheck,   kRifleCheck,   AS::CycleTime, 1.25f,true,  0.5f, {0.4f, 0.8f}, &kM16, nullptr},
    {"M4",     "PlayM4Fire",         kMuzzle, false, kRifleCheck,   kRifleCheck,   AS::CycleTime, 1.25f,true,  0.5f, {0.3f, 0.7f}, &kM4, nullptr},
    {"M16PSA", "PlayM16Fire",        kMuzzle, false, kRifleCheck,   kRifleCheck,   AS::CycleTime, 1.2f, true,  0.5f, {0.4f, 0.8f}, &kM16PSA, nullptr},
    {"MK18",   "PlayM4SilencedFire", kSmall,  true,  kRifleCheck,   kRifleCheck,   AS::CycleTime, 1.24f,true,  0.5f, {0.3f, 0.7f}, &kMK18, nullptr},
    {"AKM",    "PlayAKMFire",        kMuzzle, false, kRifleCheck,   kRifleCheck,   AS::CycleTime, 1.5f, true,  0.5f, {0.3f, 0.7f}, &kAKM, nullptr},
    {"AK12",   "PlayAK12Fire",       kMuzzle, false, kRifleCheck,   kRifleCheck,   AS::CycleTime, 1.1f, true,  0.5f, {0.3f, 0.7f}, &kAK12, nullptr},
    {"AK105",  "PlayAK105Fire",      kMuzzle, false, kRifleCheck,   kRifleCheck,   AS::CycleTime, 1.15f,true,  0.5f, {0.3f, 0.6f}, &kAK105, nullptr},
    {"ASVAL",  "PlayASVALFire",      kSmall,  true,  kRifleCheck,   kRifleCheck,   AS::CycleTime, 1.26f,true,  0.5f, {0.3f, 0.6f}, &kASVAL, nullptr},
    {"MK16",   "PlayMK16Fire",       kMuzzle, false, kRifleCheck,   kRifleCheck,   AS::CycleTime, 1.15f,true,  0.5f, {0.3f, 0.6f}, &kMK16, nullptr},
    {"MK17",   "PlayMK17Fire",       kMuzzle, false, kRifleCheck,   kRifleCheck,   AS::CycleTime, 1.8f, true,  0.5f, {0.5f, 1.0f}, &kMK17, nullptr},
    {"M14",    "PlayM14Fire",        kMuzzle, false, kRifleCheck,   kRifleCheck,   AS::CycleTime, 2.1f, true,  0.5f, {0.5f, 1.0f}, &kM14, nullptr},
    {"MK14",   "PlayM14Fire",        kMuzzle, false, kRifleCheck,   kRifleCheck,   AS::CycleTime, 2,    true,  0.5f, {0.5f, 1.0f}, &kMK14, nullptr},
    {"M17",    "PlayM17Fire",        kMuzzle, false, kRifleCheck,   kRifleCheck,   AS::None,      1.75f,false, 0.5f, {0.5f, 1.0f}, nullptr, &kM17Pace},
    {"M24",    "PlayM24Fire",        kMuzzle, false, kRifleCheck,   kRifleCheck,   AS::Fixed,     2,    false, 0.5f, {1.0f, 1.0f}, nullptr, nullptr},
    {"M24PSA", "PlayM24SilencedFire",kSmall,  true,  kRifleCheck,   kRifleCheck,   AS::Fixed,     1.9f, false, 0.5f, {1.0f, 1.0f}, nullptr, nullptr},
    {"SV98",   "PlaySV98Fire",       kMuzzle, false, kRifleCheck,   kRifleCheck,   AS::Fixed,     1.9f, false, 0.5f, {1.0f, 1.0f}, nullptr, nullptr},
    {"SVD",    "PlaySVDFire",        kMuzzle, false, kRifleCheck,   kRifleCheck,   AS::None,      1.8f, false, 0.5f, {0.7f, 1.0f}, nullptr, &kSVDPace},
    {"VSS",    "PlayASVALFire",      kSmall,  true,  kRifleCheck,   kRifleCheck,   AS::CycleTime, 1.28f,false, 0.5f, {0.5f, 0.7f}, nullptr, &kVSSPace},
}};

// The under-barrel twins: the launch is chosen beyond this distance.
struct LauncherRow {
    BotType type;
    float minDistance;
    // The sound of the grenade shot only. The rifle keeps the fire sound of its handler, so M4GL
    // has PlayM4Fire for bullets and PlayM203Fire for grenades.
    const char* fireSound;
};
// Keyed by kind because a twin shares its handler with the plain rifle. The stand-alone GL40 kinds
// are absent, as their grenade is the weapon's ordinary shot.
constexpr std::array<LauncherRow, 4> kLaunchers = {{
    {BotType::M4GL, 35, "PlayM203Fire"},
    {BotType::AKMGL, 30, "PlayGP25Fire"},
    {BotType::AK12GL, 30, "PlayGP25Fire"},
    {BotType::MK16GL, 40, "PlayGL40Fire"},
}};
// clang-format on

// The magazine sounds of the kinds whose hand, out and in are not variants 0, 1
// and 2 of their one magazine service.
struct MagazineSounds {
    BotType type;
    // FillSounds copies all three, so an empty entry clears what the common rule had set.
    SoundRef hand, out, in;
};
// For AK12 the out and in sounds become variants 3 and 4 where the common rule gives 1 and 2. The
// bolt actions M24, M24PSA and SV98 have an empty hand entry, so the variant 0 that the common
// rule put there does not stay.
constexpr MagazineSounds kMagazineSounds[] = {
    {BotType::P90, {"PlayMPXMagazine", 0}, {"PlayP90Magazine", 0}, {"PlayP90Magazine", 1}},
    {BotType::SR2M, {"PlayMPXMagazine", 0}, {"PlaySR2MMagazine", 0}, {"PlaySR2MMagazine", 1}},
    {BotType::AK12, {"PlayAKMMagazine", 0}, {"PlayAKMMagazine", 3}, {"PlayAKMMagazine", 4}},
    {BotType::AK12GL, {"PlayAKMMagazine", 0}, {"PlayAKMMagazine", 3}, {"PlayAKMMagazine", 4}},
    {BotType::AK105, {"PlayAKMMagazine", 0}, {"PlayAKMMagazine", 3}, {"PlayAKMMagazine", 4}},
    {BotType::ASVAL, {"PlayAKMMagazine", 0}, {"PlayASVALMagazine", 0}, {"PlayASVALMagazine", 1}},
    {BotType::VSS, {"PlayAKMMagazine", 0}, {"PlayASVALMagazine", 0}, {"PlayASVALMagazine", 1}},
    {BotType::MK16, {"PlaySCARMagazine", 0}, {"PlayM16Magazine", 1}, {"PlayM16Magazine", 2}},
    {BotType::MK16GL, {"PlaySCARMagazine", 0}, {"PlayM16Magazine", 1}, {"PlayM16Magazine", 2}},
    {BotType::M24, {}, {"PlayM24Magazine", 0}, {"PlayM24Magazine", 1}},
    {BotType::M24PSA, {}, {"PlayM24Magazine", 0}, {"PlayM24Magazine", 1}},
    {BotType::SV98, {}, {"PlaySV98Magazine", 0}, {"PlaySV98Magazine", 1}},
    {BotType::M17, {"PlayM17Magazine", 0}, {"PlayM17Magazine", 1}, {"PlayM17Magazine", 2}},
};

// Settle delays of the operations that differ from the kind's common range.
struct SettleRow {
    BotType type;
    // Selects the entry of the definition's settle array by its numeric value.
    Operation op;
    Range range;
};
// Kinds are matched exactly, so a twin needs rows of its own: MK16 and MK16GL are both listed. MP5
// has one row here, which gives Recharge 0.3 to 0.9 while its other operations keep 0.3 to 0.5.
constexpr SettleRow kSettles[] = {
    {BotType::M590, Operation::Pump, {0.4f, 0.8f}},      {BotType::M590, Operation::Reload, {0.4f, 0.8f}},
    {BotType::M590, Operation::StartLoad, {0.5f, 1.0f}}, {BotType::M590, Operation::LoadAmmoLoop, {0.5f, 1.0f}},
    {BotType::M590PSA, Operation::Pump, {0.4f, 0.8f}},   {BotType::M590PSA, Operation::Reload, {0.4f, 0.8f}},
    {BotType::M590PSA, Operation::StartLoad, {0.4f, 0.8f}}, {BotType::M590PSA, Operation::LoadAmmoLoop, {0.4f, 0.8f}},
    {BotType::M870, Operation::Ready, {0.2f, 0.5f}},     {BotType::MR133, Operation::Ready, {0.2f, 0.5f}},
    {BotType::M12K, Operation::Reload, {0.3f, 0.9f}},    {BotType::M12K, Operation::Recharge, {0.3f, 0.9f}},
    {BotType::M12K, Operation::Fix, {0.3f, 0.9f}},       {BotType::MP5, Operation::Recharge, {0.3f, 0.9f}},
    {BotType::MK16, Operation::Reload, {0.4f, 0.7f}},    {BotType::MK16GL, Operation::Reload, {0.4f, 0.7f}},
    {BotType::MK16, Operation::Recharge, {0.4f, 0.7f}},  {BotType::MK16GL, Operation::Recharge, {0.4f, 0.7f}},
    {BotType::M4GL, Operation::LauncherReload, {0.3f, 0.7f}},  {BotType::MK16GL, Operation::LauncherReload, {0.4f, 0.7f}},
    {BotType::AKMGL, Operation::LauncherReload, {0.5f, 1.0f}}, {BotType::AK12GL, Operation::LauncherReload, {0.5f, 1.0f}},
};

// The under-barrel launchers' own sounds: breech open, grenade in, breech closed.
struct LauncherSounds {
    BotType type;
    // Stands in the order of the actions, not of the variants: PlayGL40Reload has closing at 1 and
    // the grenade at 2, so its rows read 0, 2, 1.
    SoundRef open, insert, close;
};
// Covers the stand-alone GL40 kinds as well as the twins. M4GL mixes two services, with the breech
// from PlayM203Reload and the grenade from PlayGL40Reload.
constexpr LauncherSounds kLauncherSounds[] = {
    {BotType::GL40, {"PlayGL40Reload", 0}, {"PlayGL40Reload", 2}, {"PlayGL40Reload", 1}},
    {BotType::GL40PSA, {"PlayGL40Reload", 0}, {"PlayGL40Reload", 2}, {"PlayGL40Reload", 1}},
    {BotType::M4GL, {"PlayM203Reload", 0}, {"PlayGL40Reload", 2}, {"PlayM203Reload", 1}},
    {BotType::AKMGL, {"PlayGL40Reload", 0}, {"PlayGL40Reload", 2}, {"PlayGL40Reload", 1}},
    {BotType::AK12GL, {"PlayGL40Reload", 0}, {"PlayGL40Reload", 2}, {"PlayGL40Reload", 1}},
    {BotType::MK16GL, {"PlayGL40Reload", 0}, {"PlayGL40Reload", 2}, {"PlayGL40Reload", 1}},
};

constexpr BotType kSlungFlipped[] = {BotType::M12K, BotType::P90, BotType::PP1901, BotType::MK16, BotType::MK16GL,
                                     BotType::MK17};
// Each kind listed has a MagazineOutBoltBack picture, which a new entry should have too. The
// reverse does not hold: the bolt actions have that picture and are not listed.
constexpr BotType kBoltHoldOpen[] = {BotType::MP7A1, BotType::MP7A2, BotType::M16, BotType::M4, BotType::M4GL,
                                     BotType::M16PSA, BotType::MK18, BotType::MK16, BotType::MK16GL, BotType::MK17,
                                     BotType::M14, BotType::MK14, BotType::M17, BotType::SVD};

// Independent of kBoltHoldOpen: M16 is in both lists, AKM only in this one and SVD only in the
// other.
constexpr BotType kRechargeHand[] = {BotType::M12K, BotType::PP1901, BotType::M16, BotType::M16PSA, BotType::M4,
                                     BotType::M4GL, BotType::MK18, BotType::AKM, BotType::AKMGL, BotType::AK12,
                                     BotType::AK12GL, BotType::AK105, BotType::ASVAL, BotType::MK16, BotType::MK16GL,
                                     BotType::MK17, BotType::M17};

// The length is deduced from the array, so a list can grow without a count to keep in step.
template <size_t N>
bool In(const BotType (&list)[N], BotType t) {
    for (BotType x : list)
        if (x == t) return true;
    return false;
}

// Compares the text, not the pointers, because equal string literals need not share an address.
// The scan is linear, which matters little as it runs once per kind while the table is built.
const HandlerRow& HandlerOf(const char* name) {
    for (const HandlerRow& h : kHandlers)
        if (std::strcmp(h.handler, name) == 0) return h;
    return kHandlers[0];  // every kind row names a handler of the table
}

// Turns the kind's run of pictures into an index by role. MP5 starts at 11 with Normal,
// MagazineOut and BoltBack, so those roles get 11, 12 and 13 and the others stay at -1.
PictureSet PicturesOf(BotType t) {
    PictureSet set;
    // Zero cannot stand for a missing picture, because picture 0 is the Normal one of M590. Hence
    // the fill with -1 before the lookup.
    for (int& i : set.index) i = -1;
    for (const KindPictures& k : PictureTable()) {
        if (k.type != t) continue;
        // The slot is only the offset to the picture number; the place it is stored at comes from
        // the role. That lets the role lists differ in order.
        for (size_t slot = 0; slot < k.roles.size(); ++slot)
            set.index[static_cast<int>(k.roles[slot])] = k.first + static_cast<int>(slot);
    }
    return set;
}

// Works in layers: the common rule from the kind row, then the magazine exceptions, then the
// launcher sounds. The exceptions have to come later, since they overwrite slots the common rule
// has filled.
void FillSounds(WeaponDef& d, const KindRow& k) {
    // The return type is spelled out as a reference so that assigning to at(...) changes the
    // definition. A deduced type would return a copy.
    auto at = [&d](SoundSlot s) -> SoundRef& { return d.sounds[static_cast<int>(s)]; };
    at(SoundSlot::BoltBack) = {k.actionSound, 0};
    at(SoundSlot::BoltForward) = {k.actionSound, 1};
    // Pump kinds get only the shell sound here and leave the three magazine slots empty. M12K is a
    // shotgun with a variant of its own, so it takes the magazine branch.
    if (k.variant == Variant::Pump) {
        at(SoundSlot::ShellIn) = {k.magazineSound, 0};
    } else if (k.magazineSound) {
        // These three variants assume a service that offers at least three sounds in the order
        // hand, out, in. A kind whose service is laid out differently needs a row in
        // kMagazineSounds.
        at(SoundSlot::MagazineHand) = {k.magazineSound, 0};
        at(SoundSlot::MagazineOut) = {k.magazineSound, 1};
        at(SoundSlot::MagazineIn) = {k.magazineSound, 2};
    }
    for (const MagazineSounds& m : kMagazineSounds) {
        if (m.type != k.type) continue;
        at(SoundSlot::MagazineHand) = m.hand;
        at(SoundSlot::MagazineOut) = m.out;
        at(SoundSlot::MagazineIn) = m.in;
    }
    // Fills slots the steps above do not touch, so a twin such as AKMGL keeps its rifle sounds
    // beside those of its launcher.
    for (const LauncherSounds& l : kLauncherSounds) {
        if (l.type != k.type) continue;
        at(SoundSlot::LauncherOpen) = l.open;
        at(SoundSlot::LauncherInsert) = l.insert;
        at(SoundSlot::LauncherClose) = l.close;
    }
}

void FillSettles(WeaponDef& d, const KindRow& k) {
    // The common range has to go in first; written after the loop below, it would wipe out the
    // exceptions.
    for (Range& r : d.settle) r = k.settle;
    for (const SettleRow& s : kSettles)
        if (s.type == k.type) d.settle[static_cast<int>(s.op)] = s.range;
}

// Builds the full definition of one kind. Values come from the kind row, from the handler row it
// names, and from the lists keyed by BotType for what twins do not share.
WeaponDef Join(const KindRow& k) {
    const HandlerRow& h = HandlerOf(k.handler);
    // Rests on the order of BotType: a kind whose index is at or above that of M16 counts as a
    // rifle. A new kind's place in the enum therefore decides its melee change delay below.
    const bool rifle = units::Index(k.type) >= units::Index(BotType::M16);
    const bool wideMelee = rifle || k.type == BotType::P90 || k.type == BotType::SR2M || k.variant == Variant::Launcher;
    // The braces zero the definition first, so fields that no table fills, such as the launcher
    // ones of a plain rifle, have a defined value.
    WeaponDef d{};
    d.type = k.type;
    d.handler = k.handler;
    // Taken from the kind and not the handler, so M4 and M4GL can differ although both use "M4".
    // data() passes no length, so whoever reads this as a C string relies on the name being
    // null-terminated.
    d.seqPrefix = units::KindName(k.type).data();
    d.variant = k.variant;
    d.run = k.run;
    d.magazineSize = k.magazineSize;
    d.reloadThreshold = k.reloadThreshold;
    d.projectileTemplate = k.projectileTemplate;
    d.pictures = PicturesOf(k.type);
    d.boltHoldOpen = In(kBoltHoldOpen, k.type);
    d.suppressed = h.suppressed;
    d.keepsBurst = h.keepsBurst;
    d.slungFlip = In(kSlungFlipped, k.type);
    d.fireSound = h.fireSound;
    d.muzzle = h.muzzle;
    d.casing = k.casing;
    FillSounds(d, k);
    d.reloadCheckAttack = h.reloadCheckAttack;
    d.reloadCheckForce = h.reloadCheckForce;
    d.afterShot = h.afterShot;
    d.driftStep = h.driftStep;
    d.missDelay = h.missDelay;
    // wideMelee raises only the lower bound: P90 gets 0.3 to 0.5, MP5 gets 0.2 to 0.5.
    d.changeMelee = wideMelee ? Range{0.3f, 0.5f} : Range{0.2f, 0.5f};
    d.changeRange = h.changeRange;
    FillSettles(d, k);
    // Tests the handler, so both MP7 kinds get the shorter 0.8 wait and the other kinds get 1.0.
    d.fixFirstWait = std::strcmp(k.handler, "MP7") == 0 ? 0.8f : 1.0f;
    d.rechargeHand = In(kRechargeHand, k.type);
    d.cadence = h.cadence;
    d.pacing = h.pacing;
    // Looks for the exact kind. M4GL gets 35 and its grenade sound here, while M4, with the same
    // handler row, finds nothing and keeps the empty launcher fields.
    for (const LauncherRow& l : kLaunchers)
        if (l.type == k.type) {
            d.launcherMinDistance = l.minDistance;
            d.launcherFireSound = l.fireSound;
            // Kept apart from `casing`, which stays that of the rifle: M4GL has Spawn556x45Shell
            // there and this one for its grenade.
            d.launcherCasing = "Spawn40x46Shell";
        }
    return d;
}

// Joined once, on the first call, and constant afterwards, so the addresses of its elements stay
// valid until the program's static objects are destroyed. C++ also makes this first call wait if
// two threads arrive together.
const std::vector<WeaponDef>& Table() {
    static const std::vector<WeaponDef> table = [] {
        std::vector<WeaponDef> out;
        // Keeps the order of kKinds, which is the order Weapons() shows to its callers.
        for (const KindRow& k : kKinds) out.push_back(Join(k));
        return out;
    }();
    return table;
}

}  // namespace

// A view of the joined table, not a copy. The first call here or to FindWeapon builds it.
std::span<const WeaponDef> Weapons() { return Table(); }

// Returns null for a type without a row, so callers must check. Otherwise the pointer goes into
// the shared table and must not be deleted.
const WeaponDef* FindWeapon(BotType t) {
    for (const WeaponDef& d : Table())
        if (d.type == t) return &d;
    return nullptr;
}

}  // namespace combat
