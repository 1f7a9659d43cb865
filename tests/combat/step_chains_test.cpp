// Every step list a firearm plays, walked dry with each set of arguments its
// callers pass: every chain ends with the weapon unlocked, names only pictures,
// sounds and casings there are, and takes the seconds the table below states.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/weapon_def.h"
#include "scene/firearm_kinds.h"

using namespace combat;
using scene::DryRunChain;
using units::BotType;

namespace {

// Describes one way of starting a weapon's step list: the slot to play, the arguments its caller
// passes and the state of the unit at that moment. EntriesOf builds these for a weapon, and the
// tests pass them to DryRunChain, which walks the chain without a world and reports its seconds,
// rounds, visited lists and problems. One test checks rules that hold for every chain, another
// compares chosen chains with the rows of kExpected. The two sides meet only through the entry's
// name, so a name changed here must be changed in the rows as well.
struct Entry {
    std::string name;
    Slot slot;
    StepArgs args;
    DryUnit unit;
};

// The chains a weapon's callers start, with their arguments, for both HandChoices.
std::vector<Entry> EntriesOf(const WeaponDef& def) {
    std::vector<Entry> entries;
    // Whole-number division: a magazine of 30 gives 15, one of 5 gives 2, and a single-shot
    // launcher gives 0. That is why the GL40's Ready row expects 0 rounds. The halves show up as
    // the unchanged round counts in the rows for readying, cycling and charging.
    const int half = def.magazineSize / 2;
    // Each chain is listed once per hand, even for weapons whose steps don't depend on it. The
    // rows of kExpected pick one of the two through the suffix built below.
    for (int hand : {0, 1}) {
        const std::string h = hand ? " hand 1" : " hand 0";
        // Three starting states are shared by the entries. `some` and `idle` hold the same rounds
        // and differ only in the flag: `some` stands for a caller that has already locked the
        // weapon, `idle` for one that has not. Entries that need other round counts write their
        // unit out in place.
        const DryUnit empty{0, true, hand}, some{half, true, hand}, idle{half, false, hand};
        // Puts the loop's hand into the arguments, so the calls below needn't name it and the
        // arguments can't disagree with the unit's hand. It captures `h` and `hand` by reference
        // and therefore has to stay inside the loop body.
        auto add = [&](std::string name, Slot slot, StepArgs args, DryUnit unit) {
            args.hand = hand;
            entries.push_back({name + h, slot, args, unit});
        };
        // Common to all variants, so it stands before the switch. Readying moves no rounds, and
        // the rows expect the half magazine back unchanged.
        add("Ready", Slot::Ready, {}, some);
        // The variant decides which slots a weapon is expected to fill. The default branch takes
        // in whatever is not a pump, a bolt action or a launcher, which includes the M12K. A new
        // variant would also land there and be asked for all of its chains until it gets a case of
        // its own.
        switch (def.variant) {
            case Variant::Pump:
                add("Pump", Slot::Pump, {}, idle);
                // Both load orders are walked for every pump gun, including those that play the
                // same order for either type. Only the M870 has rows for both, and they take the
                // same 5.0 s.
                add("Reload action-first", Slot::EmptyLoad, {.type = 0}, {0, false, hand});
                add("Reload tube-first", Slot::EmptyLoad, {.type = 1}, {0, false, hand});
                // Starts at the highest count at which a top-up is still worth starting, as the
                // weapon defines it. The M590's row takes 1.5 s, the same as the single shell from
                // 8 to 9 in the shotgun tests.
                add("StartLoad", Slot::StartLoad, {}, {def.reloadThreshold, true, hand});
                // Enters the loop with one round in, the state the empty load leaves behind. The
                // loop repeats until the tube is full, so the M590 goes from 1 to 9 in 6.8 s.
                add("LoadAmmoLoop", Slot::LoadAmmoLoop, {}, {1, true, hand});
                break;
            case Variant::BoltAction:
                // Bolt actions use the Recharge slot for two things, told apart by the type: 0
                // works the bolt between shots, 1 opens it and goes on to a reload. The Reload
                // slot is split in the same way: 0 changes the magazine and goes on to the bolt, 1
                // is the tactical change that needs no bolt work.
                add("BoltCycle", Slot::Recharge, {.type = 0, .delay = 0.5f}, idle);
                add("OpenBoltReload", Slot::Recharge, {.type = 1, .delay = 0.5f}, {0, false, hand});
                add("ClosedBoltReload", Slot::Reload, {.type = 0, .delay = 0.5f}, {0, false, hand});
                // The two tactical entries play the same list and differ only in the delay before
                // it. Their rows must therefore lie 0.4 s apart, as the M24's 3.2 s and 2.8 s do.
                add("TacticalReload watcher", Slot::Reload, {.type = 1, .delay = 0.5f}, some);
                add("TacticalReload ordered", Slot::Reload, {.type = 1, .delay = 0.1f}, some);
                break;
            // A launcher has a single reload, from empty, and needs no type or delay.
            case Variant::Launcher: add("GL40Reload", Slot::Reload, {}, empty); break;
            default:
                add("ReadyType2", Slot::ReadyType2, {}, some);
                // The time passed in sets the length of the cycle, so most rows expect 0.1 s. The
                // P90 waits only half of it and its row says 0.05 s. It starts from `idle` because
                // this list neither takes nor releases the lock, so a lock set beforehand would
                // still be there at the end.
                add("AutoRecharge", Slot::AutoRecharge, {.time = 0.1f}, idle);
                add("TacticalReload watcher", Slot::Reload, {.type = 1, .delay = 0.5f}, some);
                add("TacticalReload ordered", Slot::Reload, {.type = 1, .delay = 0.1f}, some);
                // Type 0 changes an empty magazine and then goes on to charge the weapon. For the
                // SR2M that is 0.5 s of delay, 1.6 s of changing and 1.1 s of charging, 3.2 s
                // together.
                add("EmptyReload", Slot::Reload, {.type = 0, .delay = 0.5f}, empty);
                add("Recharge", Slot::Recharge, {}, some);
                add("RechargeType2", Slot::RechargeType2, {}, some);
                // The same slot is walked twice because the rounds decide where it ends. With
                // rounds left, the chain stops after clearing, 2.0 s on the MP5. When empty it
                // goes on through the reload and the charging to 5.25 s.
                add("FixMalfunction rounds left", Slot::FixMalfunction, {}, some);
                add("FixMalfunction empty", Slot::FixMalfunction, {}, empty);
                // Only rifles with a launcher distance set have this slot to play. The unit's
                // rounds belong to the rifle, so the rows expect them still at 15 after the
                // launcher has been loaded.
                if (def.launcherMinDistance > 0) add("LauncherReload", Slot::LauncherReload, {}, idle);
                break;
        }
    }
    return entries;
}

// Seconds of waits and rounds at the end of a chain. A handler that lands its own
// lists adds (or replaces) its kind's rows with the durations its table states.
struct Expected {
    BotType kind;
    // Must equal the full name built in EntriesOf, including the " hand 0" or " hand 1" at the
    // end. A name that matches nothing is reported as a failure.
    const char* entry;
    // The sum of the waits over the whole chain, hand-overs included, starting from the entry's
    // own delay. The SR2M's watched tactical reload is 0.5 + 2.1 = 2.6 s, and the ordered one is
    // 0.1 + 2.1 = 2.2 s.
    float seconds;
    // The total loaded at the end, not the number added. A tactical reload of a 30-round weapon
    // ends on 31, since the round already in the weapon stays, while a reload from empty ends on
    // 30.
    int rounds;
};

// clang-format off
const Expected kExpected[] = {
    // the SR2M: ready 1.0 s; tactical reload DelayTime + 2.1 s; empty reload
    // DelayTime + 1.6 s, then 1.1 s charging; jam clearing 2.3 s, then on an
    // empty magazine the empty reload (0.5 s) and the charging
    {BotType::SR2M, "Ready hand 0",                       1.0f,  15},
    {BotType::SR2M, "AutoRecharge hand 0",                0.1f,  15},
    {BotType::SR2M, "TacticalReload watcher hand 0",      2.6f,  31},
    {BotType::SR2M, "TacticalReload ordered hand 0",      2.2f,  31},
    {BotType::SR2M, "EmptyReload hand 0",                 3.2f,  30},
    {BotType::SR2M, "Recharge hand 0",                    1.1f,  15},
    {BotType::SR2M, "FixMalfunction rounds left hand 0",  2.3f,  15},
    {BotType::SR2M, "FixMalfunction empty hand 0",        5.5f,  30},
    // the MP5: ready 1.0 s; action cycle TheTime; tactical reload DelayTime + 2.15 s;
    // empty reload DelayTime + 1.95 s, then 0.8 s charging; jam clearing 2.0 s, then
    // on an empty magazine the empty reload (0.5 s) and the charging
    {BotType::MP5,  "Ready hand 0",                       1.0f,  15},
    {BotType::MP5,  "AutoRecharge hand 0",                0.1f,  15},
    {BotType::MP5,  "TacticalReload watcher hand 0",      2.65f, 31},
    {BotType::MP5,  "TacticalReload ordered hand 0",      2.25f, 31},
    {BotType::MP5,  "EmptyReload hand 0",                 3.25f, 30},
    {BotType::MP5,  "Recharge hand 0",                    0.8f,  15},
    {BotType::MP5,  "FixMalfunction rounds left hand 0",  2.0f,  15},
    {BotType::MP5,  "FixMalfunction empty hand 0",        5.25f, 30},
    // the P90: ready 1.0 s; the action cycle only half TheTime, then the case;
    // tactical reload DelayTime + 2.2 s; empty reload DelayTime + 1.8 s, then
    // 1.2 s charging; jam clearing 2.0 s, then on an empty magazine Reload(0, 0.5)
    {BotType::P90,  "Ready hand 0",                       1.0f,  25},
    {BotType::P90,  "AutoRecharge hand 0",                0.05f, 25},
    {BotType::P90,  "TacticalReload watcher hand 0",      2.7f,  51},
    {BotType::P90,  "TacticalReload ordered hand 0",      2.3f,  51},
    {BotType::P90,  "EmptyReload hand 0",                 3.5f,  50},
    {BotType::P90,  "Recharge hand 0",                    1.2f,  25},
    {BotType::P90,  "FixMalfunction rounds left hand 0",  2.0f,  25},
    {BotType::P90,  "FixMalfunction empty hand 0",        5.5f,  50},
    // the PP1901: every racking 1.0 s at the ready, 1.3 s as the charging, 2.3 s
    // clearing a jam; tactical reload DelayTime + 2.2 s; empty reload
    // DelayTime + 1.7 s, then the charging of a fresh hand
    {BotType::PP1901, "Ready hand 0",                     1.0f,  15},
    {BotType::PP1901, "ReadyType2 hand 1",                1.0f,  15},
    {BotType::PP1901, "AutoRecharge hand 0",              0.1f,  15},
    {BotType::PP1901, "TacticalReload watcher hand 0",    2.7f,  31},
    {BotType::PP1901, "TacticalReload ordered hand 0",    2.3f,  31},
    {BotType::PP1901, "EmptyReload hand 0",               3.5f,  30},
    {BotType::PP1901, "EmptyReload hand 1",               3.5f,  30},
    {BotType::PP1901, "Recharge hand 0",                  1.3f,  15},
    {BotType::PP1901, "RechargeType2 hand 1",             1.3f,  15},
    {BotType::PP1901, "FixMalfunction rounds left hand 0", 2.3f, 15},
    {BotType::PP1901, "FixMalfunction empty hand 1",      5.8f,  30},
    // the MP7 twins, MP7A1 | MP7A2: ready 1.0 s; tactical reload DelayTime + 2.2 | 2.1 s;
    // empty reload DelayTime + 2.0 | 1.9 s, then the bolt release 0.6 | 0.5 s; jam
    // clearing 1.8 s, on an empty magazine 2.1 s, then Reload(0, 0.2) and the release
    {BotType::MP7A1, "Ready hand 0",                      1.0f,  20},
    {BotType::MP7A1, "AutoRecharge hand 0",               0.1f,  20},
    {BotType::MP7A1, "TacticalReload watcher hand 0",     2.7f,  41},
    {BotType::MP7A1, "TacticalReload ordered hand 0",     2.3f,  41},
    {BotType::MP7A1, "EmptyReload hand 0",                3.1f,  40},
    {BotType::MP7A1, "Recharge hand 0",                   0.6f,  20},
    {BotType::MP7A1, "FixMalfunction rounds left hand 0", 1.8f,  20},
    {BotType::MP7A1, "FixMalfunction empty hand 0",       4.9f,  40},
    {BotType::MP7A2, "Ready hand 0",                      1.0f,  20},
    {BotType::MP7A2, "TacticalReload watcher hand 0",     2.6f,  41},
    {BotType::MP7A2, "TacticalReload ordered hand 0",     2.2f,  41},
    {BotType::MP7A2, "EmptyReload hand 0",                2.9f,  40},
    {BotType::MP7A2, "Recharge hand 0",                   0.5f,  20},
    {BotType::MP7A2, "FixMalfunction rounds left hand 0", 1.8f,  20},
    {BotType::MP7A2, "FixMalfunction empty hand 0",       4.7f,  40},
    // the pump shotguns: a reload from empty with nothing in sight loads the tube full
    {BotType::M590,    "Ready hand 0",                    0.8f,   4},
    {BotType::M590,    "Pump hand 0",                     1.2f,   4},
    {BotType::M590,    "Reload action-first hand 0",      9.1f,   9},
    {BotType::M590,    "StartLoad hand 0",                1.5f,   9},
    {BotType::M590,    "LoadAmmoLoop hand 0",             6.8f,   9},
    {BotType::M590PSA, "Ready hand 0",                    0.8f,   4},
    {BotType::M590PSA, "Pump hand 0",                     1.2f,   4},
    {BotType::M590PSA, "Reload action-first hand 0",      8.0f,   9},
    {BotType::M590PSA, "StartLoad hand 0",                1.3f,   9},
    {BotType::M590PSA, "LoadAmmoLoop hand 0",             6.0f,   9},
    {BotType::M870,    "Ready hand 0",                    0.8f,   2},
    {BotType::M870,    "Pump hand 0",                     1.1f,   2},
    {BotType::M870,    "Reload action-first hand 0",      5.0f,   5},
    {BotType::M870,    "Reload tube-first hand 0",        5.0f,   5},
    {BotType::M870,    "StartLoad hand 0",                1.3f,   5},
    {BotType::M870,    "LoadAmmoLoop hand 0",             3.2f,   5},
    {BotType::MR133,   "Ready hand 0",                    0.8f,   3},
    {BotType::MR133,   "Pump hand 0",                     1.1f,   3},
    {BotType::MR133,   "Reload action-first hand 0",      6.5f,   7},
    {BotType::MR133,   "StartLoad hand 0",                1.3f,   7},
    {BotType::MR133,   "LoadAmmoLoop hand 0",             4.6f,   7},
    // the M12K: ReadyType1 and ReadyType2, magazine changes, jam clearing (2.5 s)
    {BotType::M12K,    "Ready hand 0",                    1.2f,   2},
    {BotType::M12K,    "ReadyType2 hand 1",               1.2f,   2},
    {BotType::M12K,    "AutoRecharge hand 0",             0.1f,   2},
    {BotType::M12K,    "TacticalReload watcher hand 0",   2.8f,   6},
    {BotType::M12K,    "TacticalReload ordered hand 0",   2.4f,   6},
    {BotType::M12K,    "EmptyReload hand 0",              3.9f,   5},
    {BotType::M12K,    "EmptyReload hand 1",              3.9f,   5},
    {BotType::M12K,    "Recharge hand 0",                 1.2f,   2},
    {BotType::M12K,    "RechargeType2 hand 1",            1.2f,   2},
    {BotType::M12K,    "FixMalfunction rounds left hand 0", 2.5f, 2},
    {BotType::M12K,    "FixMalfunction empty hand 1",     6.4f,   5},
    // the launchers
    {BotType::GL40,    "Ready hand 0",                    0.2f,   0},
    {BotType::GL40,    "GL40Reload hand 0",               2.8f,   1},
    {BotType::GL40PSA, "GL40Reload hand 1",               2.8f,   1},
    {BotType::M4GL,    "LauncherReload hand 0",           2.8f,  15},
    {BotType::MK16GL,  "LauncherReload hand 0",           2.8f,  15},
    {BotType::AKMGL,   "LauncherReload hand 0",           1.5f,  15},
    {BotType::AK12GL,  "LauncherReload hand 1",           1.5f,  15},
    // the AK family: ready 1.4 s; tactical reload DelayTime + 2.3 s; empty reload
    // DelayTime + 2.2 s, then 1.3 s charging; jam clearing 2.6 s, then on an empty
    // magazine the empty reload (0.5 s) and the charging. The twins take the same seconds.
    {BotType::AKM,     "Ready hand 0",                        1.4f,  15},
    {BotType::AKM,     "Ready hand 1",                        1.4f,  15},
    {BotType::AKM,     "AutoRecharge hand 0",                 0.1f,  15},
    {BotType::AKM,     "TacticalReload watcher hand 0",       2.8f,  31},
    {BotType::AKM,     "TacticalReload ordered hand 1",       2.4f,  31},
    {BotType::AKM,     "EmptyReload hand 0",                  4.0f,  30},
    {BotType::AKM,     "EmptyReload hand 1",                  4.0f,  30},
    {BotType::AKM,     "Recharge hand 1",                     1.3f,  15},
    {BotType::AKM,     "FixMalfunction rounds left hand 0",   2.6f,  15},
    {BotType::AKM,     "FixMalfunction empty hand 1",         6.6f,  30},
    {BotType::AKMGL,   "Ready hand 0",                        1.4f,  15},
    {BotType::AKMGL,   "Ready hand 1",                        1.4f,  15},
    {BotType::AKMGL,   "AutoRecharge hand 0",                 0.1f,  15},
    {BotType::AKMGL,   "TacticalReload watcher hand 0",       2.8f,  31},
    {BotType::AKMGL,   "TacticalReload ordered hand 1",       2.4f,  31},
    {BotType::AKMGL,   "EmptyReload hand 0",                  4.0f,  30},
    {BotType::AKMGL,   "EmptyReload hand 1",                  4.0f,  30},
    {BotType::AKMGL,   "Recharge hand 1",                     1.3f,  15},
    {BotType::AKMGL,   "FixMalfunction rounds left hand 0",   2.6f,  15},
    {BotType::AKMGL,   "FixMalfunction empty hand 1",         6.6f,  30},
    {BotType::AK12,    "Ready hand 0",                        1.4f,  15},
    {BotType::AK12,    "Ready hand 1",                        1.4f,  15},
    {BotType::AK12,    "AutoRecharge hand 0",                 0.1f,  15},
    {BotType::AK12,    "TacticalReload watcher hand 0",       2.8f,  31},
    {BotType::AK12,    "TacticalReload ordered hand 1",       2.4f,  31},
    {BotType::AK12,    "EmptyReload hand 0",                  4.0f,  30},
    {BotType::AK12,    "EmptyReload hand 1",                  4.0f,  30},
    {BotType::AK12,    "Recharge hand 1",                     1.3f,  15},
    {BotType::AK12,    "FixMalfunction rounds left hand 0",   2.6f,  15},
    {BotType::AK12,    "FixMalfunction empty hand 1",         6.6f,  30},
    {BotType::AK12GL,  "Ready hand 0",                        1.4f,  15},
    {BotType::AK12GL,  "Ready hand 1",                        1.4f,  15},
    {BotType::AK12GL,  "AutoRecharge hand 0",                 0.1f,  15},
    {BotType::AK12GL,  "TacticalReload watcher hand 0",       2.8f,  31},
    {BotType::AK12GL,  "TacticalReload ordered hand 1",       2.4f,  31},
    {BotType::AK12GL,  "EmptyReload hand 0",                  4.0f,  30},
    {BotType::AK12GL,  "EmptyReload hand 1",                  4.0f,  30},
    {BotType::AK12GL,  "Recharge hand 1",                     1.3f,  15},
    {BotType::AK12GL,  "FixMalfunction rounds left hand 0",   2.6f,  15},
    {BotType::AK12GL,  "FixMalfunction empty hand 1",         6.6f,  30},
    {BotType::AK105,   "Ready hand 0",                        1.4f,  15},
    {BotType::AK105,   "Ready hand 1",                        1.4f,  15},
    {BotType::AK105,   "AutoRecharge hand 0",                 0.1f,  15},
    {BotType::AK105,   "TacticalReload watcher hand 0",       2.8f,  31},
    {BotType::AK105,   "TacticalReload ordered hand 1",       2.4f,  31},
    {BotType::AK105,   "EmptyReload hand 0",                  4.0f,  30},
    {BotType::AK105,   "EmptyReload hand 1",                  4.0f,  30},
    {BotType::AK105,   "Recharge hand 1",                     1.3f,  15},
    {BotType::AK105,   "FixMalfunction rounds left hand 0",   2.6f,  15},
    {BotType::AK105,   "FixMalfunction empty hand 1",         6.6f,  30},
    // the ASVAL: ready 1.3 s; tactical reload DelayTime + 2.4 s; empty reload
    // DelayTime + 2.3 s, then 1.2 s charging; jam clearing 2.6 s
    {BotType::ASVAL,   "Ready hand 0",                        1.3f,  10},
    {BotType::ASVAL,   "Ready hand 1",                        1.3f,  10},
    {BotType::ASVAL,   "AutoRecharge hand 0",                 0.1f,  10},
    {BotType::ASVAL,   "TacticalReload watcher hand 0",       2.9f,  21},
    {BotType::ASVAL,   "TacticalReload ordered hand 0",       2.5f,  21},
    {BotType::ASVAL,   "EmptyReload hand 0",                  4.0f,  20},
    {BotType::ASVAL,   "EmptyReload hand 1",                  4.0f,  20},
    {BotType::ASVAL,   "Recharge hand 0",                     1.2f,  10},
    {BotType::ASVAL,   "FixMalfunction rounds left hand 0",   2.6f,  10},
    {BotType::ASVAL,   "FixMalfunction empty hand 0",         6.6f,  20},
    // the M16 family: ready 1.3 s (MK16 1.15 s); tactical reload DelayTime + 2.35 s
    // (M4, M4GL, MK18, MK16 2.25 s); empty reload DelayTime + 2.0 s (1.9 s), then 0.65 s
    // charging; jam clearing 2.5 s (2.45 s), on an empty rifle 3.8 s (M16PSA 3.6 s, M4,
    // M4GL and MK18 3.35 s) before Reload(0, 0.2), the MK16's 2.45 s before Reload(0, 0.5)
    {BotType::M16,    "Ready hand 0",                          1.3f,  15},
    {BotType::M16,    "AutoRecharge hand 0",                   0.1f,  15},
    {BotType::M16,    "TacticalReload watcher hand 0",        2.85f,  31},
    {BotType::M16,    "TacticalReload ordered hand 0",        2.45f,  31},
    {BotType::M16,    "EmptyReload hand 0",                   3.15f,  30},
    {BotType::M16,    "Recharge hand 0",                      0.65f,  15},
    {BotType::M16,    "FixMalfunction rounds left hand 0",     2.5f,  15},
    {BotType::M16,    "FixMalfunction empty hand 0",          6.65f,  30},
    {BotType::M16PSA, "Ready hand 0",                          1.3f,  15},
    {BotType::M16PSA, "AutoRecharge hand 0",                   0.1f,  15},
    {BotType::M16PSA, "TacticalReload watcher hand 0",        2.85f,  31},
    {BotType::M16PSA, "TacticalReload ordered hand 0",        2.45f,  31},
    {BotType::M16PSA, "EmptyReload hand 0",                   3.15f,  30},
    {BotType::M16PSA, "Recharge hand 0",                      0.65f,  15},
    {BotType::M16PSA, "FixMalfunction rounds left hand 0",     2.5f,  15},
    {BotType::M16PSA, "FixMalfunction empty hand 0",          6.45f,  30},
    {BotType::M4,     "Ready hand 0",                          1.3f,  15},
    {BotType::M4,     "AutoRecharge hand 0",                   0.1f,  15},
    {BotType::M4,     "TacticalReload watcher hand 0",        2.75f,  31},
    {BotType::M4,     "TacticalReload ordered hand 0",        2.35f,  31},
    {BotType::M4,     "EmptyReload hand 0",                   3.05f,  30},
    {BotType::M4,     "Recharge hand 0",                      0.65f,  15},
    {BotType::M4,     "FixMalfunction rounds left hand 0",    2.45f,  15},
    {BotType::M4,     "FixMalfunction empty hand 0",           6.1f,  30},
    {BotType::M4GL,   "Ready hand 0",                          1.3f,  15},
    {BotType::M4GL,   "AutoRecharge hand 0",                   0.1f,  15},
    {BotType::M4GL,   "TacticalReload watcher hand 0",        2.75f,  31},
    {BotType::M4GL,   "TacticalReload ordered hand 0",        2.35f,  31},
    {BotType::M4GL,   "EmptyReload hand 0",                   3.05f,  30},
    {BotType::M4GL,   "Recharge hand 0",                      0.65f,  15},
    {BotType::M4GL,   "FixMalfunction rounds left hand 0",    2.45f,  15},
    {BotType::M4GL,   "FixMalfunction empty hand 0",           6.1f,  30},
    {BotType::MK18,   "Ready hand 0",                          1.3f,  15},
    {BotType::MK18,   "AutoRecharge hand 0",                   0.1f,  15},
    {BotType::MK18,   "TacticalReload watcher hand 0",        2.75f,  31},
    {BotType::MK18,   "TacticalReload ordered hand 0",        2.35f,  31},
    {BotType::MK18,   "EmptyReload hand 0",                   3.05f,  30},
    {BotType::MK18,   "Recharge hand 0",                      0.65f,  15},
    {BotType::MK18,   "FixMalfunction rounds left hand 0",    2.45f,  15},
    {BotType::MK18,   "FixMalfunction empty hand 0",           6.1f,  30},
    {BotType::MK16,   "Ready hand 0",                         1.15f,  15},
    {BotType::MK16,   "AutoRecharge hand 0",                   0.1f,  15},
    {BotType::MK16,   "TacticalReload watcher hand 0",        2.75f,  31},
    {BotType::MK16,   "TacticalReload ordered hand 0",        2.35f,  31},
    {BotType::MK16,   "EmptyReload hand 0",                   3.05f,  30},
    {BotType::MK16,   "Recharge hand 0",                      0.65f,  15},
    {BotType::MK16,   "FixMalfunction rounds left hand 0",    2.45f,  15},
    {BotType::MK16,   "FixMalfunction empty hand 0",           5.5f,  30},
    {BotType::MK16GL, "Ready hand 0",                         1.15f,  15},
    {BotType::MK16GL, "AutoRecharge hand 0",                   0.1f,  15},
    {BotType::MK16GL, "TacticalReload watcher hand 0",        2.75f,  31},
    {BotType::MK16GL, "TacticalReload ordered hand 0",        2.35f,  31},
    {BotType::MK16GL, "EmptyReload hand 0",                   3.05f,  30},
    {BotType::MK16GL, "Recharge hand 0",                      0.65f,  15},
    {BotType::MK16GL, "FixMalfunction rounds left hand 0",    2.45f,  15},
    {BotType::MK16GL, "FixMalfunction empty hand 0",           5.5f,  30},
    // the battle rifles: ready; tactical reload DelayTime + the table's sum; empty reload
    // DelayTime + its sum, then the bolt release; jam clearing, then on an empty
    // magazine the empty reload (0.5 s) and the release
    {BotType::MK17, "Ready hand 0",                           1.35f,  10},
    {BotType::MK17, "AutoRecharge hand 0",                     0.1f,  10},
    {BotType::MK17, "TacticalReload watcher hand 0",           3.0f,  21},
    {BotType::MK17, "TacticalReload ordered hand 1",           2.6f,  21},
    {BotType::MK17, "EmptyReload hand 0",                      3.4f,  20},
    {BotType::MK17, "EmptyReload hand 1",                      3.4f,  20},
    {BotType::MK17, "Recharge hand 0",                        0.75f,  10},
    {BotType::MK17, "FixMalfunction rounds left hand 0",       2.5f,  10},
    {BotType::MK17, "FixMalfunction empty hand 1",             5.9f,  20},
    {BotType::M14,  "Ready hand 0",                           1.15f,  10},
    {BotType::M14,  "AutoRecharge hand 0",                     0.1f,  10},
    {BotType::M14,  "TacticalReload watcher hand 0",           3.0f,  21},
    {BotType::M14,  "TacticalReload ordered hand 1",           2.6f,  21},
    {BotType::M14,  "EmptyReload hand 0",                     3.75f,  20},
    {BotType::M14,  "EmptyReload hand 1",                     3.75f,  20},
    {BotType::M14,  "Recharge hand 0",                        0.85f,  10},
    {BotType::M14,  "FixMalfunction rounds left hand 0",       2.6f,  10},
    {BotType::M14,  "FixMalfunction empty hand 1",            6.35f,  20},
    {BotType::MK14, "Ready hand 0",                           1.15f,  10},
    {BotType::MK14, "AutoRecharge hand 0",                     0.1f,  10},
    {BotType::MK14, "TacticalReload watcher hand 0",          2.95f,  21},
    {BotType::MK14, "TacticalReload ordered hand 1",          2.55f,  21},
    {BotType::MK14, "EmptyReload hand 0",                      3.7f,  20},
    {BotType::MK14, "EmptyReload hand 1",                      3.7f,  20},
    {BotType::MK14, "Recharge hand 0",                        0.85f,  10},
    {BotType::MK14, "FixMalfunction rounds left hand 0",       2.6f,  10},
    {BotType::MK14, "FixMalfunction empty hand 1",             6.3f,  20},
    // the semi-automatic rifles; the M17's jam clearing on an empty magazine locks the
    // bolt back (3.75 s) before its empty reload (0.2 s)
    {BotType::SVD,  "Ready hand 0",                            1.2f,   5},
    {BotType::SVD,  "AutoRecharge hand 0",                     0.1f,   5},
    {BotType::SVD,  "TacticalReload watcher hand 0",           3.4f,  11},
    {BotType::SVD,  "TacticalReload ordered hand 1",           3.0f,  11},
    {BotType::SVD,  "EmptyReload hand 0",                      4.1f,  10},
    {BotType::SVD,  "EmptyReload hand 1",                      4.1f,  10},
    {BotType::SVD,  "Recharge hand 0",                         0.8f,   5},
    {BotType::SVD,  "FixMalfunction rounds left hand 0",       2.5f,   5},
    {BotType::SVD,  "FixMalfunction empty hand 1",             6.6f,  10},
    {BotType::VSS,  "Ready hand 0",                            1.1f,  10},
    {BotType::VSS,  "AutoRecharge hand 0",                     0.1f,  10},
    {BotType::VSS,  "TacticalReload watcher hand 0",           2.8f,  21},
    {BotType::VSS,  "TacticalReload ordered hand 1",           2.4f,  21},
    {BotType::VSS,  "EmptyReload hand 0",                      3.7f,  20},
    {BotType::VSS,  "EmptyReload hand 1",                      3.7f,  20},
    {BotType::VSS,  "Recharge hand 0",                         1.0f,  10},
    {BotType::VSS,  "FixMalfunction rounds left hand 0",       2.5f,  10},
    {BotType::VSS,  "FixMalfunction empty hand 1",             6.2f,  20},
    {BotType::M17,  "Ready hand 0",                            1.4f,  10},
    {BotType::M17,  "AutoRecharge hand 0",                     0.1f,  10},
    {BotType::M17,  "TacticalReload watcher hand 0",           3.0f,  21},
    {BotType::M17,  "TacticalReload ordered hand 1",           2.6f,  21},
    {BotType::M17,  "EmptyReload hand 0",                      3.4f,  20},
    {BotType::M17,  "EmptyReload hand 1",                      3.4f,  20},
    {BotType::M17,  "Recharge hand 0",                         0.8f,  10},
    {BotType::M17,  "FixMalfunction rounds left hand 0",      2.65f,  10},
    {BotType::M17,  "FixMalfunction empty hand 1",            6.85f,  20},
    // the bolt actions: M24, M24PSA and SV98 take the same seconds on their own rows
    {BotType::M24,    "Ready hand 0",                          1.0f,   2},
    {BotType::M24,    "BoltCycle hand 0",                      1.4f,   2},
    {BotType::M24,    "OpenBoltReload hand 0",                4.45f,   5},
    {BotType::M24,    "ClosedBoltReload hand 0",               4.1f,   5},
    {BotType::M24,    "TacticalReload watcher hand 0",         3.2f,   6},
    {BotType::M24,    "TacticalReload ordered hand 0",         2.8f,   6},
    {BotType::M24PSA, "Ready hand 0",                          1.0f,   5},
    {BotType::M24PSA, "BoltCycle hand 0",                      1.4f,   5},
    {BotType::M24PSA, "OpenBoltReload hand 0",                4.45f,  10},
    {BotType::M24PSA, "ClosedBoltReload hand 0",               4.1f,  10},
    {BotType::M24PSA, "TacticalReload watcher hand 0",         3.2f,  11},
    {BotType::M24PSA, "TacticalReload ordered hand 0",         2.8f,  11},
    {BotType::SV98,   "Ready hand 0",                          1.0f,   5},
    {BotType::SV98,   "BoltCycle hand 0",                      1.4f,   5},
    {BotType::SV98,   "OpenBoltReload hand 0",                4.45f,  10},
    {BotType::SV98,   "ClosedBoltReload hand 0",               4.1f,  10},
    {BotType::SV98,   "TacticalReload watcher hand 0",         3.2f,  11},
    {BotType::SV98,   "TacticalReload ordered hand 0",         2.8f,  11},
};
// clang-format on

}  // namespace

// Walks the chains of every registered weapon, whether or not kExpected has a row for them. A
// newly added weapon is therefore checked for its lock, pictures, sounds and casings at once,
// before anyone writes down its seconds.
TEST(StepChains, EveryChainEndsUnlockedAndNamesOnlyWhatThereIs) {
    int chains = 0;
    for (const WeaponDef& def : Weapons()) {
        for (const Entry& e : EntriesOf(def)) {
            // A dry run needs no world, frames or random draws: the hand and the starting state
            // come from the entry, so a failing chain fails the same way each time.
            const DryRun run = DryRunChain(def, e.slot, e.args, e.unit);
            const std::string what = std::string(def.seqPrefix) + " " + e.name;
            // Reports each problem separately and carries on, so one run shows everything that is
            // wrong with all the weapons.
            for (const std::string& p : run.problems) ADD_FAILURE() << what << ": " << p;
            EXPECT_FALSE(run.busy) << what << ": the chain must end with WeaponBusy clear";
            // A chain of several lists must settle once, when its last list lets go. A second
            // settle would mean that a list in the middle had released the weapon too early, and
            // none at all that the chain ended without a proper release.
            const size_t unlocks = e.slot == Slot::AutoRecharge ? 0 : 1;  // the action cycle never locks
            EXPECT_EQ(run.settles.size(), unlocks) << what << ": only the chain's last list settles";
            // Checked in both directions: the two ready lists must mark the weapon as readied, and
            // no other list may do so.
            EXPECT_EQ(run.readied, e.slot == Slot::Ready || e.slot == Slot::ReadyType2) << what;
            // A list that takes a round from an empty weapon would show up here as a negative
            // count.
            EXPECT_GE(run.rounds, 0) << what;
            ++chains;
        }
    }
    // Guards against passing because nothing was walked, for example with an empty weapon table.
    // The bound is 280. A launcher gives 4 chains, a pump or a bolt action 12, and a weapon of the
    // default branch 20, or 22 with a launcher beneath it.
    EXPECT_GT(chains, 35 * 8);
}

// Driven by the rows and not by the weapons, so a chain without a row is not held to any figures
// here. To pin down a new chain, add its row to kExpected with the name EntriesOf gives it.
TEST(StepChains, WaitsAndRoundsMatchTheStatedFigures) {
    for (const Expected& x : kExpected) {
        // The result is used without a check, so each kind named in a row has to be a registered
        // weapon.
        const WeaponDef& def = *FindWeapon(x.kind);
        // Remembers whether the row's name matched. Without it, a misspelt name would be passed
        // over in the loop below and the row would count as correct though nothing had been
        // compared.
        bool found = false;
        // The entries are built afresh for each row. That costs little and keeps a row free of any
        // state left by the one before.
        for (const Entry& e : EntriesOf(def)) {
            if (e.name != x.entry) continue;
            found = true;
            const DryRun run = DryRunChain(def, e.slot, e.args, e.unit);
            // The tolerance covers only the rounding of summed floats. The dry run adds up the
            // stated waits and doesn't count frames, so it needs none of the frame-sized slack
            // that a run in a real world does.
            EXPECT_NEAR(run.seconds, x.seconds, 1e-4) << def.seqPrefix << " " << x.entry;
            // Compared exactly. Together with the seconds this tells apart chains that take
            // equally long but load differently, such as the MK17's empty reload and an equally
            // long one that kept a round.
            EXPECT_EQ(run.rounds, x.rounds) << def.seqPrefix << " " << x.entry;
        }
        EXPECT_TRUE(found) << def.seqPrefix << " has no chain named " << x.entry;
    }
}

// Checks which lists a chain passes through and in what order, which the seconds and rounds alone
// can't show. It also confirms that handing over from one list to the next doesn't release the
// weapon in between.
TEST(StepChains, HandOversKeepTheLockAlongTheChain) {
    struct Case {
        BotType kind;
        Slot slot;
        StepArgs args;
        // The rounds decide how far a chain goes: at 0 a cleared jam leads on to a reload, and for
        // a pump gun the count sets how many times the loop is played.
        int rounds;
        // The complete path, starting with the slot that was asked for. A list that plays twice is
        // written twice.
        std::vector<Slot> lists;
    };
    // The two M24 rows run in opposite directions. The open bolt goes from Recharge to Reload, the
    // closed one from Reload to Recharge, and both stop there, so the two slots don't keep calling
    // each other. The MR133 starts with 4 in a tube of 7: StartLoad brings it to 5, and two passes
    // of the loop bring it to 6 and 7.
    const Case cases[] = {
        {BotType::MP5, Slot::Reload, {.type = 0, .delay = 0.5f}, 0, {Slot::Reload, Slot::Recharge}},
        {BotType::MP5, Slot::FixMalfunction, {}, 0, {Slot::FixMalfunction, Slot::Reload, Slot::Recharge}},
        {BotType::M24, Slot::Recharge, {.type = 1, .delay = 0.5f}, 0, {Slot::Recharge, Slot::Reload}},
        {BotType::M24, Slot::Reload, {.type = 0, .delay = 0.5f}, 0, {Slot::Reload, Slot::Recharge}},
        {BotType::MR133, Slot::StartLoad, {}, 4, {Slot::StartLoad, Slot::LoadAmmoLoop, Slot::LoadAmmoLoop}},
    };
    for (const Case& c : cases) {
        // All cases start with the flag set and with hand 0, as though the caller had already
        // locked the weapon. What is tested is that the lock lasts through the hand-overs.
        const DryRun run = DryRunChain(*FindWeapon(c.kind), c.slot, c.args, {c.rounds, true, 0});
        // Compares the whole sequence, so a list that is missing, added or out of order fails.
        EXPECT_EQ(run.lists, c.lists) << units::KindName(c.kind);
        EXPECT_EQ(run.settles.size(), 1u) << units::KindName(c.kind) << ": only the chain's last list settles";
    }
}

// Tests the dry run itself. The other tests trust an empty list of problems, which means something
// only if the checker does report a missing picture, sound or casing.
TEST(StepChains, TheCheckerReportsWhatAWeaponCannotServe) {
    // Works on a copy, so the damage done below doesn't reach the registered MP5 that the other
    // tests use.
    WeaponDef def = *FindWeapon(BotType::MP5);
    // An index of -1 stands for a role with no picture.
    def.pictures.index[static_cast<int>(SpriteRole::BoltBack)] = -1;
    // Keeps a service name but asks for variant 7, which lies beyond the variants that sound has.
    // The checker must look at the number as well as the name.
    def.sounds[static_cast<int>(SoundSlot::BoltForward)] = {"PlayMP5Bolt", 7};
    def.casing = "SpawnNoShell";
    // Readying the weapon uses the bolt picture and the bolt sound but throws no case, so the
    // broken casing goes unnoticed here and the count is 2 and not 3.
    const DryRun ready = DryRunChain(def, Slot::Ready, {}, {10, true, 0});
    EXPECT_EQ(ready.problems.size(), 2u) << "the missing picture and the sound variant past the end";
    // Clearing the jam meets the same two problems and also throws a case, which adds the third.
    // The 10 rounds matter: with none left the chain would go on into the reload and the charging,
    // and further steps could be reported.
    const DryRun fix = DryRunChain(def, Slot::FixMalfunction, {}, {10, true, 0});
    EXPECT_EQ(fix.problems.size(), 3u) << "and the casing the registry does not offer";
}
