#pragma once
// One palette per faction, shared by the unit pictures and every panel that
// names a faction, so a button's colour is the colour of the units it places.
// Chosen apart from each other and from the four ground materials: blue, red
// and yellow soldiers, lime-skinned zombies in purple rags.
#include <string_view>

#include "engine/render/sprite.h"

namespace scene::assets {

struct FactionPalette {
    unsigned main;   // helmet, the part seen best from above; zombies: skin
    unsigned dark;   // vest and gloves; zombies: rags
    unsigned cloth;  // the uniform around them
};

// 0 GUR, 1 APR, 2 PSA, 3 ZOMBIE; anything else reads as ZOMBIE.
const FactionPalette& PaletteOf(int faction);
// Faction of a name that starts with "GUR", "APR" or "PSA"; zombies otherwise.
int FactionOfName(std::string_view name);
// The face colour of a faction's buttons and panel marks, dark enough for white text.
engine::Color FactionButtonColour(int faction);

}  // namespace scene::assets
