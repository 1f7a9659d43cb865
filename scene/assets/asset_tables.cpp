/*
 * Builds the ordered name lists whose positions are the table slots, and turns a role, faction,
 * unit kind or material number into an asset name. Small role and element lists are combined into
 * weapon sets and sound groups, which are then flattened into the slot lists, so a slot number
 * comes purely from position. Each table is built on the first call of its function and handed out
 * by const reference from then on. Adding, removing or moving an entry shifts the slots after it,
 * so whatever stores slot numbers must change with it.
 */
#include "scene/assets/asset_tables.h"

#include <fmt/core.h>

namespace scene::assets {
namespace {

using R = WeaponRole;

// The shared lists are functions, not file-level vectors, so the tables below
// hold whole whenever they are first asked for, even from another file's start-up.
std::vector<R> BoxRoles() { return {R::Normal, R::MagazineOut, R::BoltBack}; }
// Keeps the three BoxRoles offsets and adds one slot at the end, for the magazine out and the bolt
// back together.
std::vector<R> LockingRoles() { return {R::Normal, R::MagazineOut, R::BoltBack, R::MagazineOutBoltBack}; }
// LockingRoles with HandleBack at offset 4: the same five roles in the same order that
// With(LockingRoles(), R::HandleBack) gives the M17.
std::vector<R> RifleRoles() { return {R::Normal, R::MagazineOut, R::BoltBack, R::MagazineOutBoltBack, R::HandleBack}; }
// HandleUp sits at offset 2, which moves BoltBack to 3, where the box, locking and rifle lists
// have it at 2. An offset found for one weapon therefore can't be reused for another without
// checking its role list.
std::vector<R> BoltActionRoles() {
    return {R::Normal, R::MagazineOut, R::HandleUp, R::BoltBack, R::MagazineOutBoltBack};
}

// Takes the list by value, so the caller's copy stays as it was. The extra role goes last and
// leaves the offsets before it alone: With(RifleRoles(), R::LauncherOpen) has six roles, with
// LauncherOpen at offset 5.
std::vector<R> With(std::vector<R> roles, R extra) {
    roles.push_back(extra);
    return roles;
}

// Element names count from 1 while slots count from 0: Numbered(3) gives "1", "2", "3", so in a
// group that starts at slot 10 the element "1" is slot 10 and "3" is slot 12. A count of zero or
// less gives an empty list.
std::vector<std::string> Numbered(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(std::to_string(i));
    return names;
}

std::vector<std::string> Classes() { return {"near", "middle", "far"}; }
// Without "middle" the group is two slots long, so "far" is at offset 1 here and at offset 2 in
// Classes().
std::vector<std::string> SuppressedClasses() { return {"near", "far"}; }

// A name's slot is its place in the running order of groups and elements. The groups' `first` is
// not read here, so it has to agree with the number of elements before the group; nothing in this
// function checks that.
std::vector<std::string> Flatten(const std::vector<SoundGroup>& groups) {
    std::vector<std::string> slots;
    for (const SoundGroup& g : groups)
        for (const std::string& e : g.elements) slots.push_back(g.group + "." + e);
    return slots;
}

}  // namespace

// These strings become the last part of the picture names, so changing one renames a picture for
// each weapon that has the role. The switch has no default, which lets a compiler warn when a new
// role lacks a case; a value outside the enum falls through to the empty string.
const char* RoleName(WeaponRole role) {
    switch (role) {
        case R::Normal: return "Normal";
        case R::MagazineOut: return "MagazineOut";
        case R::BoltBack: return "BoltBack";
        case R::MagazineOutBoltBack: return "MagazineOutBoltBack";
        case R::HandleBack: return "HandleBack";
        case R::HandleUp: return "HandleUp";
        case R::PumpBack: return "PumpBack";
        case R::LauncherOpen: return "LauncherOpen";
    }
    return "";
}

const std::vector<WeaponSet>& WeaponSets() {
    // A weapon takes exactly as many slots as it has roles, with no padding, so its first slot is
    // the sum of the list lengths before it. The first four sets have two roles each and fill
    // slots 0 to 7; M12K then takes 8 to 10 and MP5 starts at 11.
    static const std::vector<WeaponSet> sets = {
        {"M590", {R::Normal, R::PumpBack}},
        {"M590PSA", {R::Normal, R::PumpBack}},
        {"M870", {R::Normal, R::PumpBack}},
        {"MR133", {R::Normal, R::PumpBack}},
        {"M12K", BoxRoles()},
        {"MP5", BoxRoles()},
        {"MP7A1", RifleRoles()},
        {"MP7A2", RifleRoles()},
        {"P90", BoxRoles()},
        {"PP1901", BoxRoles()},
        {"SR2M", BoxRoles()},
        {"GL40", {R::Normal, R::LauncherOpen}},
        {"GL40PSA", {R::Normal, R::LauncherOpen}},
        {"M16", RifleRoles()},
        {"M4", RifleRoles()},
        {"M4GL", With(RifleRoles(), R::LauncherOpen)},
        {"M16PSA", RifleRoles()},
        {"MK18", RifleRoles()},
        {"AKM", BoxRoles()},
        {"AKMGL", BoxRoles()},
        {"AK12", BoxRoles()},
        {"AK12GL", BoxRoles()},
        {"AK105", BoxRoles()},
        {"ASVAL", BoxRoles()},
        {"MK16", LockingRoles()},
        {"MK16GL", With(LockingRoles(), R::LauncherOpen)},
        {"MK17", LockingRoles()},
        {"M14", LockingRoles()},
        {"MK14", LockingRoles()},
        {"M17", With(LockingRoles(), R::HandleBack)},
        {"M24", BoltActionRoles()},
        {"M24PSA", BoltActionRoles()},
        {"SV98", BoltActionRoles()},
        {"SVD", LockingRoles()},
        {"VSS", BoxRoles()},
    };
    return sets;
}

// Only joins the parts and does not check that the weapon has the role: ("M24", R::HandleUp) gives
// "weapon.M24.HandleUp", and a pair found in no set still gives a name.
std::string WeaponSpriteName(std::string_view weapon, WeaponRole role) {
    return fmt::format("weapon.{}.{}", weapon, RoleName(role));
}

// Walks the sets in order and the roles within each, so it needs no slot numbers of its own.
// WeaponSets() is called inside the initialiser, which makes sure the sets exist before the names
// are taken from them.
const std::vector<std::string>& WeaponSpriteSlots() {
    static const std::vector<std::string> slots = [] {
        std::vector<std::string> names;
        for (const WeaponSet& set : WeaponSets())
            for (WeaponRole role : set.roles) names.push_back(WeaponSpriteName(set.weapon, role));
        return names;
    }();
    return slots;
}

// The position is the template number, so the empty strings must stay: dropping the one at 10
// would move "marker.lock" from 11 to 10 and shift the rest of the table with it. Code that looks
// up pictures from this list has to expect an empty name.
const std::vector<std::string>& GameObjectSpriteSlots() {
    static const std::vector<std::string> slots = {
        "blood.0", "blood.1", "blood.2", "blood.3", "blood.4", "blood.5",  // 0..5
        "marker.death", "", "", "",                                         // 6..9
        "",                                                                 // 10
        "marker.lock", "marker.move", "marker.target",                      // 11..13
        "explosion.particle", "explosion.flash",                            // 14, 15
        "muzzle.particle", "muzzle.flash", "muzzle.small", "muzzle.silenced",  // 16..19
        "impact.wall", "impact.surface",                                    // 20, 21
        "bullet.pellet", "shell.shotgun", "bullet.pistol", "shell.9x19",    // 22..25
        "bullet.pdw", "shell.46x30", "shell.57x28", "grenade.40mm",         // 26..29
        "shell.40x46", "bullet.rifle", "shell.556x45", "shell.9x21",        // 30..33
        "shell.762x39", "shell.545x39", "shell.762x51", "shell.762x54r",    // 34..37
        "shell.9x39", "shell.86x70", "bullet.heavy",                        // 38..40
    };
    return slots;
}

// Each `first` is the previous `first` plus the previous group's element count: ExplosionAudio
// starts at 13 and has 12 elements, so the next group starts at 25. When an element is added,
// raise the `first` of each later group by one, or it will disagree with the position that Flatten
// gives the names. The last group starts at 220 with three elements, which ends the table at slot
// 222.
const std::vector<SoundGroup>& AudioObjectGroups() {
    static const std::vector<SoundGroup> groups = {
        {0, "KnifeReadyAudio", {"1"}},
        {1, "KnifeImpactAudio", Numbered(3)},
        {4, "ShieldBrokenAudio", {"1"}},
        {5, "ShieldImpactAudio", Numbered(5)},
        {10, "ZombieImpactAudio", Numbered(3)},
        {13, "ExplosionAudio",
         {"near1", "near2", "near3", "near4", "middle1", "middle2", "middle3", "middle4", "far1", "far2", "far3",
          "far4"}},
        {25, "BulletImpactBodyAudio", Numbered(10)},
        {35, "BulletImpactWallAudio", Numbered(9)},
        {44, "ShellShotgunAudio", Numbered(3)},
        {47, "ShellPistolAudio", Numbered(3)},
        {50, "ShellRifleAudio", Numbered(3)},
        {53, "ShellHeavyAudio", Numbered(3)},
        {56, "M590FireAudio", Classes()},
        {59, "M590ReloadAudio", {"pumpBack", "pumpForward"}},
        {61, "M590LoadAmmoAudio", Numbered(2)},
        {63, "M590EquipAudio", {"1"}},
        {64, "M870FireAudio", Classes()},
        {67, "M870ReloadAudio", {"pumpBack", "pumpForward"}},
        {69, "MR133FireAudio", Classes()},
        {72, "MR133ReloadAudio", {"pumpBack", "pumpForward"}},
        {74, "M12KFireAudio", Classes()},
        {77, "M12KBoltAudio", {"back", "released"}},
        {79, "M12KMagazineAudio", {"hand", "out", "in"}},
        {82, "MP5FireAudio", Classes()},
        {85, "MP5BoltAudio", {"back", "released"}},
        {87, "MP5MagazineAudio", {"hand", "out", "in"}},
        {90, "MP7FireAudio", Classes()},
        {93, "MP7BoltAudio", {"back", "forward", "releasedEmpty"}},
        {96, "MPXMagazineAudio", {"hand", "out", "in"}},
        {99, "P90FireAudio", Classes()},
        {102, "P90BoltAudio", {"back", "released"}},
        {104, "P90MagazineAudio", {"out", "in"}},
        {106, "PP19FireAudio", Classes()},
        {109, "AKMBoltAudio", {"back", "released"}},
        {111, "AKMMagazineAudio", {"hand", "out", "in", "out2", "in2"}},
        {116, "SR2MFireAudio", Classes()},
        {119, "SR2MMagazineAudio", {"out", "in"}},
        {121, "GL40FireAudio", Classes()},
        {124, "GL40ReloadAudio", {"open", "close", "insert"}},
        {127, "M16FireAudio", Classes()},
        {130, "M16BoltAudio", {"pulled", "released", "releasedEmpty"}},
        {133, "M16MagazineAudio", {"hand", "out1", "out2", "out3", "in1", "in2", "in3"}},
        {140, "M4FireAudio", Classes()},
        {143, "M4BoltAudio", {"pulled", "released"}},
        {145, "M203FireAudio", Classes()},
        {148, "M203ReloadAudio", {"open", "close"}},
        {150, "M4SilencedFireAudio", SuppressedClasses()},
        {152, "AKMFireAudio", Classes()},
        {155, "AK12FireAudio", Classes()},
        {158, "GP25FireAudio", Classes()},
        {161, "AK105FireAudio", Classes()},
        {164, "ASVALFireAudio", SuppressedClasses()},
        {166, "ASVALBoltAudio", {"back", "released"}},
        {168, "ASVALMagazineAudio", {"out", "in"}},
        {170, "MK16FireAudio", Classes()},
        {173, "SCARBoltAudio", {"pulled", "released", "releasedEmpty"}},
        {176, "SCARMagazineAudio", {"hand", "out", "in"}},
        {179, "MK17FireAudio", Classes()},
        {182, "M14FireAudio", Classes()},
        {185, "M14BoltAudio", {"pulled", "released"}},
        {187, "M14MagazineAudio", {"hand", "out", "in"}},
        {190, "M17FireAudio", Classes()},
        {193, "M17BoltAudio", {"pulled", "released"}},
        {195, "M17MagazineAudio", {"out", "in"}},
        {197, "M24FireAudio", Classes()},
        {200, "M24SilencedFireAudio", SuppressedClasses()},
        {202, "M24BoltAudio", {"hand", "handleUp", "boltForward", "handleDown"}},
        {206, "M24MagazineAudio", {"out", "in"}},
        {208, "SV98FireAudio", Classes()},
        {211, "SV98BoltAudio", {"handle", "close"}},
        {213, "SV98MagazineAudio", {"out", "in"}},
        {215, "SVDFireAudio", Classes()},
        {218, "SVDBoltAudio", {"pulled", "released"}},
        {220, "SVDMagazineAudio", {"hand", "out", "in"}},
    };
    return groups;
}

// Numbered separately from the sound groups, from 0 again, under the same rule for `first`:
// GURChatterAudio starts at 58 with 36 elements, so PSAMoveAudio starts at 94 and the table ends
// at slot 95. The groups are not sorted by faction, so a faction's voices are not one unbroken
// range.
const std::vector<SoundGroup>& VoiceGroups() {
    static const std::vector<SoundGroup> groups = {
        {0, "GURDamageAudio", Numbered(11)},   {11, "GURDeathAudio", Numbered(5)},
        {16, "APRDamageAudio", Numbered(8)},   {24, "APRDeathAudio", Numbered(6)},
        {30, "PSADamageAudio", Numbered(6)},   {36, "PSADeathAudio", Numbered(1)},
        {37, "ZombieDamageAudio", Numbered(2)}, {39, "ZombieDeathAudio", Numbered(2)},
        {41, "GURActiveAudio", Numbered(7)},   {48, "PSAActiveAudio", Numbered(7)},
        {55, "ZombieIdleAudio", Numbered(3)},  {58, "GURChatterAudio", Numbered(36)},
        {94, "PSAMoveAudio", Numbered(2)},
    };
    return groups;
}

// Slot 25 holds "BulletImpactBodyAudio.1": the groups before it have 25 elements in all, which
// fill slots 0 to 24.
const std::vector<std::string>& AudioObjectSlots() {
    static const std::vector<std::string> slots = Flatten(AudioObjectGroups());
    return slots;
}

const std::vector<std::string>& VoiceSlots() {
    static const std::vector<std::string> slots = Flatten(VoiceGroups());
    return slots;
}

// Written out by hand rather than flattened from groups, so the order here is the only thing that
// ties a sound to its number.
const std::vector<std::string>& InterfaceSoundSlots() {
    static const std::vector<std::string> slots = {"UIAudio.click", "UIAudio.enter", "UIAudio.select",
                                                   "UIAudio.set",   "UIAudio.sure",  "UIAudio.cancel"};
    return slots;
}

// The range check comes before the array is indexed, and a material outside 0 to 3 gives an empty
// name. A fifth material needs both a new entry and a higher bound.
std::string GroundSpriteName(int material) {
    static const char* const names[] = {"ground.mud", "ground.desert", "ground.grass", "ground.snow"};
    return material >= 0 && material < 4 ? names[material] : "";
}

// The unit kind is looked at before the faction, since some kinds look like zombies whatever side
// they are on. So (1, 4) gives "body.ZOMBIE.boomer", (2, 1) gives "body.PSA.shield" and (0, 20)
// gives "body.GUR.soldier". Either number out of range gives an empty name.
std::string BodySpriteName(int faction, int botType) {
    static const char* const factions[] = {"GUR", "APR", "PSA"};
    if (faction < 0 || faction > 3 || botType < 0 || botType > 43) return "";
    switch (botType) {
        case 3: return "body.ZOMBIE.speediness";
        case 4: case 16: case 17: return "body.ZOMBIE.boomer";
        case 2: case 5: case 6: return "body.ZOMBIE.normal";  // a broken shield or coffin keeps the body
        default: break;
    }
    // Must stay ahead of the lines below: `factions` has three entries, so faction 3 would read
    // past its end. It also means that a zombie of kind 0 or 1 gets the normal body and not a
    // melee or shield one.
    if (faction == 3) return "body.ZOMBIE.normal";
    if (botType == 0) return fmt::format("body.{}.melee", factions[faction]);
    if (botType == 1) return fmt::format("body.{}.shield", factions[faction]);
    return fmt::format("body.{}.soldier", factions[faction]);
}

// Unlike the body, the hand depends on the faction alone, so a GUR unit of kind 4 has a zombie
// body picture but the hand "hand.GUR".
std::string HandSpriteName(int faction) {
    static const char* const names[] = {"hand.GUR", "hand.APR", "hand.PSA", "hand.ZOMBIE"};
    return faction >= 0 && faction < 4 ? names[faction] : "";
}

engine::Color CorpseTint() { return {0.55f, 0.5f, 0.5f, 1.0f}; }
engine::Color ZombieCorpseTint() { return {0.45f, 0.55f, 0.4f, 1.0f}; }

}  // namespace scene::assets
