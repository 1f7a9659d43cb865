#pragma once
// Walks a chain of step lists without a scene: the same walker as the runner,
// with acts that only record, over the lists of a firearm table. It sums the
// waits of every list along the chain and notes each picture, sound and casing
// the lists request, so a list can be held against the durations its weapon's
// table states. (scene/firearm_kinds.h dry-runs over the game's table.)
#include <string>
#include <vector>

#include "combat/weapon_def.h"

namespace combat {

// The unit the chain starts on.
struct DryUnit {
    int rounds = 0;
    bool busy = true;   // callers of magazine reloads lock first; bolt and pump lists lock themselves
    int freshHand = 0;  // what every fresh HandChoice of the chain draws
};

struct DrySound {
    std::string service;
    int variant;
};

struct DryRun {
    float seconds = 0;                  // every wait of every list of the chain
    std::vector<Slot> lists;            // the lists played, in order
    int rounds = 0;                     // RoundsLoaded at the end
    bool busy = true;                   // WeaponBusy at the end
    bool readied = false;               // the chain ran a Ready's last step
    std::vector<int> pictures;          // TheSprites indices shown, in order
    std::vector<DrySound> sounds;
    std::vector<std::string> casings;
    std::vector<Range> settles;         // the settle range of each unlock
    std::vector<std::string> problems;  // requests the weapon, the table or the registry cannot serve
};

class FirearmTable;

// Plays list `slot` of `def`, as `firearms` gives it, and every list it hands over to.
DryRun DryRunChain(const FirearmTable& firearms, const WeaponDef& def, Slot slot, StepArgs args, DryUnit unit);

}  // namespace combat
