#pragma once
// Walks a chain of step lists without a scene: the same walker as the runner,
// with acts that only record, over the lists of a firearm table. It sums the
// waits of every list along the chain and notes each picture, sound, casing and
// round count the lists request with the seconds at which it comes, so a list
// can be held against its weapon's step table. (scene/firearm_kinds.h dry-runs
// over the game's table.)
#include <cstdint>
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

// One thing a chain does, at the seconds of waits before it.
enum class DryWhat : uint8_t { ListStart, Sound, Casing, Picture, Rounds, Settle };

struct DryEvent {
    float at;
    DryWhat what;
    std::string name;  // the sound's or the casing's service
    int value = 0;     // the sound's variant, the picture's SpriteRole, the rounds after the act
};

struct DryRun {
    float seconds = 0;                  // every wait of every list of the chain
    std::vector<float> waits;           // each wait, in the order the steps ran
    std::vector<Slot> lists;            // the lists played, in order
    int rounds = 0;                     // RoundsLoaded at the end
    bool busy = true;                   // WeaponBusy at the end
    bool readied = false;               // the chain ran a Ready's last step
    std::vector<int> pictures;          // TheSprites indices shown, in order
    std::vector<DrySound> sounds;
    std::vector<std::string> casings;
    std::vector<Range> settles;         // the settle range of each unlock
    std::vector<DryEvent> timeline;     // in the order the acts ran
    std::vector<std::string> problems;  // requests the weapon, the table or the registry cannot serve
};

class FirearmTable;

// Plays list `slot` of `def`, as `firearms` gives it, and every list it hands over to.
DryRun DryRunChain(const FirearmTable& firearms, const WeaponDef& def, Slot slot, StepArgs args, DryUnit unit);

}  // namespace combat
