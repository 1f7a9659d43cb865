#pragma once
// The rows of the registry's sound services: which slot of TheAudioObjects or
// TheBotAudioObjects each service plays, the tags its throttles look for and
// its throttle's age limit. The scene tags its sound templates from these rows.
#include <vector>

#include "engine/random.h"

namespace units {

inline constexpr const char* kBulletImpactBodyTag = "Bullet Impact Body Audio";
inline constexpr const char* kBulletImpactWallTag = "Bullet Impact Wall Audio";
inline constexpr const char* kGURActiveTag = "GUR Active Audio";
inline constexpr const char* kPSAActiveTag = "PSA Active Audio";
inline constexpr const char* kZombieIdleTag = "Zombie Idle Audio";

// A run of template slots, first and count; a pick is an integer draw over it.
struct SlotRun {
    int first;
    int count;
};

// A uniform pick over the run (an integer draw, upper end excluded); a run of
// one slot is that slot, with no draw.
inline int PickSlot(engine::Random& rng, SlotRun run) {
    return run.count <= 1 ? run.first : rng.Range(run.first, run.first + run.count);
}

// --- effect sounds in TheAudioObjects
namespace AudioRun {
inline constexpr SlotRun KnifeReady{0, 1};
inline constexpr SlotRun KnifeImpact{1, 3};
inline constexpr SlotRun ShieldBroken{4, 1};
inline constexpr SlotRun ShieldImpact{5, 5};
inline constexpr SlotRun ZombieImpact{10, 3};
inline constexpr SlotRun ExplosionNear{13, 4};
inline constexpr SlotRun ExplosionMiddle{17, 4};
inline constexpr SlotRun ExplosionFar{21, 4};
inline constexpr SlotRun BulletImpactBody{25, 10};
inline constexpr SlotRun BulletImpactWall{35, 9};
inline constexpr SlotRun ShellShotgun{44, 3};
inline constexpr SlotRun ShellPistol{47, 3};
inline constexpr SlotRun ShellRifle{50, 3};
inline constexpr SlotRun ShellHeavy{53, 3};
}  // namespace AudioRun

// --- weapon fire sounds
enum class FireThrottle { None, After, Before };

enum class FireSound {
    M590, M870, MR133, M12K, MP5, MP7, P90, PP19, SR2M, GL40, M16, M4, M203, M4Silenced,
    AKM, AK12, GP25, AK105, ASVAL, MK16, MK17, M14, M17, M24, M24Silenced, SV98, SVD,
};

struct FireSoundRow {
    int near, middle, far;  // middle is -1 for the two-class suppressed weapons
    const char* tag;        // nullptr: not throttled
    float controlTimer;
    FireThrottle when;
};

// Indexed by FireSound.
const std::vector<FireSoundRow>& FireSoundRows();
inline const FireSoundRow& FireRow(FireSound s) { return FireSoundRows()[static_cast<int>(s)]; }

// --- weapon action sounds: TheType selects one slot of the row
enum class ActionSound {
    M590Reload, M870Reload, MR133Reload, M12KBolt, M12KMagazine, MP5Bolt, MP5Magazine, MP7Bolt,
    MPXMagazine, P90Bolt, P90Magazine, AKMBolt, AKMMagazine, SR2MMagazine, GL40Reload, M16Bolt,
    M4Bolt, M203Reload, ASVALBolt, ASVALMagazine, SCARBolt, SCARMagazine, M14Bolt, M14Magazine,
    M17Bolt, M17Magazine, M24Bolt, M24Magazine, SV98Bolt, SV98Magazine, SVDBolt, SVDMagazine,
};

// Indexed by ActionSound: the slot of each TheType from 0 on.
const std::vector<std::vector<int>>& ActionSoundRows();

inline constexpr SlotRun kM590LoadAmmo{61, 2};
inline constexpr int kM590EquipSlot = 63;
inline constexpr int kM16MagazineHand = 133;
inline constexpr SlotRun kM16MagazineOut{134, 3};
inline constexpr SlotRun kM16MagazineIn{137, 3};

// --- voices in TheBotAudioObjects
enum class VoiceSound {
    GURDamage, GURDeath, APRDamage, APRDeath, PSADamage, PSADeath, ZombieDamage, ZombieDeath,
    GURActive, PSAActive, ZombieIdle, GURChatter, PSAMove,
};

struct VoiceRow {
    SlotRun run;
    const char* cutTag;  // the speaker's earlier voices with this tag stop first; nullptr: none
};

// Indexed by VoiceSound.
const std::vector<VoiceRow>& VoiceRows();
// The throttle tag a voice template carries, by its slot; nullptr for none.
const char* VoiceTagOfSlot(int slot);

}  // namespace units
