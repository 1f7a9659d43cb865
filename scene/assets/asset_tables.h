#pragma once
// The names of every generated asset and the order in which the registry's
// tables hold them, so that each table slot maps to one named picture or sound.
//
// Pictures are named <category>.<item>[.<state>] ("weapon.M4.BoltBack",
// "body.GUR.soldier", "shell.556x45"); sounds are named <group>.<element> after
// the registry's sound groups ("M4FireAudio.near", "M16MagazineAudio.out2",
// "GURChatterAudio.17").
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace scene::assets {

enum class WeaponRole {
    Normal,
    MagazineOut,
    BoltBack,
    MagazineOutBoltBack,
    HandleBack,
    HandleUp,
    PumpBack,
    LauncherOpen,
};

const char* RoleName(WeaponRole role);

// One weapon's pictures, with the roles in the order its table slots hold them.
struct WeaponSet {
    std::string weapon;
    std::vector<WeaponRole> roles;
};

// Every weapon set in the order of the weapon picture table.
const std::vector<WeaponSet>& WeaponSets();
std::string WeaponSpriteName(std::string_view weapon, WeaponRole role);

// The weapon picture table: 129 names in slot order.
const std::vector<std::string>& WeaponSpriteSlots();
// The effect template table: the picture of each of the 41 templates, "" where a
// template shows none (damage numbers are text, slot 10 is unused).
const std::vector<std::string>& GameObjectSpriteSlots();

// A sound group: its first slot and the names of its elements in slot order.
struct SoundGroup {
    int first;
    std::string group;
    std::vector<std::string> elements;
};

// The effect and weapon sound table (223 slots) and the voice table (96 slots).
const std::vector<SoundGroup>& AudioObjectGroups();
const std::vector<SoundGroup>& VoiceGroups();
const std::vector<std::string>& AudioObjectSlots();
const std::vector<std::string>& VoiceSlots();
// The interface sounds in the player's order: click, enter, select, set, sure, cancel.
const std::vector<std::string>& InterfaceSoundSlots();
inline const char* kMusicTrack = "Music.loop";

// Ground materials 0 mud, 1 desert, 2 grassland, 3 snow.
std::string GroundSpriteName(int material);
// The body and hand pictures of a unit by faction (GUR 0, APR 1, PSA 2, ZOMBIE 3)
// and kind (the unit kind numbers 0 to 43).
std::string BodySpriteName(int faction, int botType);
std::string HandSpriteName(int faction);

// The corpse colours: human units, and zombies and any unit a zombie killed.
engine::Color CorpseTint();
engine::Color ZombieCorpseTint();

}  // namespace scene::assets
