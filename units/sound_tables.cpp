#include "units/sound_tables.h"

namespace units {

const std::vector<FireSoundRow>& FireSoundRows() {
    using T = FireThrottle;
    static const std::vector<FireSoundRow> rows = {
        {56, 57, 58, nullptr, 0.0f, T::None},                         // M590
        {64, 65, 66, nullptr, 0.0f, T::None},                         // M870
        {69, 70, 71, nullptr, 0.0f, T::None},                         // MR133
        {74, 75, 76, "M12K Fire Audio", 0.2f, T::After},              // M12K
        {82, 83, 84, "MP5 Fire Audio", 0.1f, T::After},               // MP5
        {90, 91, 92, "MP7 Fire Audio", 0.1f, T::After},               // MP7
        {99, 100, 101, "P90 Fire Audio", 0.1f, T::After},             // P90
        {106, 107, 108, "PP-19 Fire Audio", 0.1f, T::After},          // PP19
        {116, 117, 118, "SR-2M Fire Audio", 0.1f, T::After},          // SR2M
        {121, 122, 123, nullptr, 0.0f, T::None},                      // GL40
        {127, 128, 129, "M16 Fire Audio", 0.1f, T::After},            // M16
        {140, 141, 142, "M4 Fire Audio", 0.1f, T::After},             // M4
        {145, 146, 147, nullptr, 0.0f, T::None},                      // M203
        {150, -1, 151, "M4 Silenced Fire Audio", 0.1f, T::After},     // M4Silenced
        {152, 153, 154, "AKM Fire Audio", 0.15f, T::After},           // AKM
        {155, 156, 157, "AK-12 Fire Audio", 0.1f, T::After},          // AK12
        {158, 159, 160, nullptr, 0.0f, T::None},                      // GP25
        {161, 162, 163, "AK-105 Fire Audio", 0.12f, T::After},        // AK105
        {164, -1, 165, "AS-VAL Fire Audio", 0.1f, T::After},          // ASVAL
        {170, 171, 172, "MK-16 Fire Audio", 0.0f, T::Before},         // MK16
        {179, 180, 181, "MK-17 Fire Audio", 0.0f, T::Before},         // MK17
        {182, 183, 184, "M14 Fire Audio", 0.1f, T::After},            // M14
        {190, 191, 192, "M17 Fire Audio", 1.0f, T::After},            // M17
        {197, 198, 199, "M24 Fire Audio", 1.0f, T::After},            // M24
        {200, -1, 201, "M24 Silenced Fire Audio", 1.0f, T::After},    // M24Silenced
        {208, 209, 210, "SV-98 Fire Audio", 1.0f, T::After},          // SV98
        {215, 216, 217, "SVD Fire Audio", 1.0f, T::After},            // SVD
    };
    return rows;
}

const std::vector<std::vector<int>>& ActionSoundRows() {
    static const std::vector<std::vector<int>> rows = {
        {59, 60},                 // M590Reload: pump back, forward
        {67, 68},                 // M870Reload
        {72, 73},                 // MR133Reload
        {77, 78},                 // M12KBolt: back, released
        {79, 80, 81},             // M12KMagazine: hand, out, in
        {85, 86},                 // MP5Bolt
        {87, 88, 89},             // MP5Magazine
        {93, 94, 95},             // MP7Bolt: back, forward, released after an empty reload
        {96, 97, 98},             // MPXMagazine
        {102, 103},               // P90Bolt
        {104, 105},               // P90Magazine: out, in
        {109, 110},               // AKMBolt
        {111, 112, 113, 114, 115},  // AKMMagazine: hand, AKM out and in, AK-12 out and in
        {119, 120},               // SR2MMagazine
        {124, 125, 126},          // GL40Reload: open, close, grenade inserted
        {130, 131, 132},          // M16Bolt
        {143, 144, 132},          // M4Bolt: the empty release is the M16's recording
        {148, 149},               // M203Reload
        {166, 167},               // ASVALBolt
        {168, 169},               // ASVALMagazine
        {173, 174, 175},          // SCARBolt
        {176, 177, 178},          // SCARMagazine
        {185, 186},               // M14Bolt
        {187, 188, 189},          // M14Magazine
        {193, 194},               // M17Bolt
        {187, 195, 196},          // M17Magazine: the hand is the M14's recording
        {202, 203, 204, 205},     // M24Bolt: hand, handle up, bolt forward, handle down
        {206, 207},               // M24Magazine
        {211, 212},               // SV98Bolt
        {213, 214},               // SV98Magazine
        {218, 219},               // SVDBolt
        {220, 221, 222},          // SVDMagazine
    };
    return rows;
}

const std::vector<VoiceRow>& VoiceRows() {
    static const std::vector<VoiceRow> rows = {
        {{0, 11}, nullptr},          // GURDamage
        {{11, 5}, kGURActiveTag},    // GURDeath
        {{16, 8}, nullptr},          // APRDamage
        {{24, 6}, nullptr},          // APRDeath
        {{30, 6}, nullptr},          // PSADamage
        {{36, 1}, kPSAActiveTag},    // PSADeath
        {{37, 2}, nullptr},          // ZombieDamage
        {{39, 2}, kZombieIdleTag},   // ZombieDeath
        {{41, 7}, kGURActiveTag},    // GURActive
        {{48, 7}, nullptr},          // PSAActive
        {{55, 3}, kZombieIdleTag},   // ZombieIdle
        {{58, 36}, kZombieIdleTag},  // GURChatter
        {{94, 2}, kPSAActiveTag},    // PSAMove
    };
    return rows;
}

const char* VoiceTagOfSlot(int slot) {
    // A unit's calls and chatter are one stream of speech: a new call or its
    // death cuts what it was saying.
    auto in = [slot](VoiceSound v) {
        const SlotRun run = VoiceRows()[static_cast<int>(v)].run;
        return slot >= run.first && slot < run.first + run.count;
    };
    if (in(VoiceSound::GURActive) || in(VoiceSound::GURChatter)) return kGURActiveTag;
    if (in(VoiceSound::PSAActive) || in(VoiceSound::PSAMove)) return kPSAActiveTag;
    if (in(VoiceSound::ZombieIdle)) return kZombieIdleTag;
    return nullptr;
}

}  // namespace units
