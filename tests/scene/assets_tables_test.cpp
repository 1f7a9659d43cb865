/*
 * Pins the positions of sprite, sound and tint assets in tables that are read by slot number. The
 * tests fix each table's size, spot-check chosen slots and follow the weapon sprites from the
 * first slot to the last, so an entry inserted or dropped in the middle shows up as a shift in
 * what comes after it. Other tests build a name from a faction, kind, ground or weapon role and
 * compare it with the expected text, where an empty string means no picture. The tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "scene/assets/asset_tables.h"
#include "scene/battle_objects.h"
#include "units/data_slots.h"

using namespace scene::assets;

namespace {

// Walks the groups in order while keeping the slot at which the next one must start. Groups of 3
// and 5 sounds, for example, must have first 0 and 3 and end at length 8. A first above the
// running slot is a gap, and one below it is an overlap. An empty list passes only for length 0.
void ExpectContiguous(const std::vector<SoundGroup>& groups, int length) {
    int next = 0;
    std::set<std::string> names;
    for (const SoundGroup& g : groups) {
        EXPECT_EQ(g.first, next) << g.group;
        // The second part of insert's result is false when the name is already in the set, so a
        // repeated group name fails here.
        EXPECT_TRUE(names.insert(g.group).second) << g.group;
        // Advances by the group's own size and not from g.first, so one wrong start does not move
        // the slot expected of later groups.
        next += static_cast<int>(g.elements.size());
    }
    EXPECT_EQ(next, length);
}

}  // namespace

// The group lengths must add up to the same totals as the slot tables, 223 and 96. A sound added
// to a group therefore changes both numbers here, and moves the first slot of the groups that
// follow.
TEST(AssetTables, SoundGroupsFillTheirTablesWithoutGapsOrOverlaps) {
    ExpectContiguous(AudioObjectGroups(), 223);
    ExpectContiguous(VoiceGroups(), 96);
    EXPECT_EQ(AudioObjectSlots().size(), 223u);
    EXPECT_EQ(VoiceSlots().size(), 96u);
    EXPECT_EQ(InterfaceSoundSlots().size(), 6u);
}

TEST(AssetTables, SlotsHoldTheAssetsTheServicesExpect) {
    struct Case {
        const std::vector<std::string>& table;
        size_t slot;
        const char* name;
    };
    const Case cases[] = {
        {WeaponSpriteSlots(), 0, "weapon.M590.Normal"},
        {WeaponSpriteSlots(), 10, "weapon.M12K.BoltBack"},
        {WeaponSpriteSlots(), 18, "weapon.MP7A1.HandleBack"},
        {WeaponSpriteSlots(), 35, "weapon.GL40PSA.Normal"},
        {WeaponSpriteSlots(), 52, "weapon.M4GL.LauncherOpen"},
        {WeaponSpriteSlots(), 89, "weapon.MK16GL.LauncherOpen"},
        {WeaponSpriteSlots(), 106, "weapon.M17.HandleBack"},
        {WeaponSpriteSlots(), 109, "weapon.M24.HandleUp"},
        {WeaponSpriteSlots(), 121, "weapon.SV98.MagazineOutBoltBack"},
        {WeaponSpriteSlots(), 128, "weapon.VSS.BoltBack"},
        {GameObjectSpriteSlots(), 3, "blood.3"},
        {GameObjectSpriteSlots(), 11, "marker.lock"},
        {GameObjectSpriteSlots(), 22, "bullet.pellet"},
        {GameObjectSpriteSlots(), 23, "shell.shotgun"},
        {GameObjectSpriteSlots(), 24, "bullet.pistol"},
        {GameObjectSpriteSlots(), 25, "shell.9x19"},
        {GameObjectSpriteSlots(), 26, "bullet.pdw"},
        {GameObjectSpriteSlots(), 29, "grenade.40mm"},
        {GameObjectSpriteSlots(), 31, "bullet.rifle"},
        {GameObjectSpriteSlots(), 33, "shell.9x21"},
        {GameObjectSpriteSlots(), 34, "shell.762x39"},
        {GameObjectSpriteSlots(), 35, "shell.545x39"},
        {GameObjectSpriteSlots(), 37, "shell.762x54r"},
        {GameObjectSpriteSlots(), 40, "bullet.heavy"},
        {AudioObjectSlots(), 0, "KnifeReadyAudio.1"},
        {AudioObjectSlots(), 13, "ExplosionAudio.near1"},
        {AudioObjectSlots(), 21, "ExplosionAudio.far1"},
        {AudioObjectSlots(), 63, "M590EquipAudio.1"},
        {AudioObjectSlots(), 115, "AKMMagazineAudio.in2"},
        {AudioObjectSlots(), 132, "M16BoltAudio.releasedEmpty"},
        {AudioObjectSlots(), 139, "M16MagazineAudio.in3"},
        {AudioObjectSlots(), 151, "M4SilencedFireAudio.far"},
        {AudioObjectSlots(), 187, "M14MagazineAudio.hand"},
        {AudioObjectSlots(), 205, "M24BoltAudio.handleDown"},
        {AudioObjectSlots(), 222, "SVDMagazineAudio.in"},
        {VoiceSlots(), 36, "PSADeathAudio.1"},
        {VoiceSlots(), 58, "GURChatterAudio.1"},
        {VoiceSlots(), 93, "GURChatterAudio.36"},
        {VoiceSlots(), 95, "PSAMoveAudio.2"},
        {InterfaceSoundSlots(), 5, "UIAudio.cancel"},
    };
    for (const Case& c : cases) {
        // ASSERT ends the test at a slot past the end, because the next line indexes the table
        // without a bounds check.
        ASSERT_LT(c.slot, c.table.size()) << c.name;
        EXPECT_EQ(c.table[c.slot], c.name);
    }
    EXPECT_EQ(WeaponSpriteSlots().size(), 129u);
    EXPECT_EQ(GameObjectSpriteSlots().size(), 41u);
    // These four slots are kept blank. Closing them up would move later sprites such as
    // marker.lock, expected at slot 11.
    for (size_t slot : {7u, 8u, 9u, 10u}) EXPECT_EQ(GameObjectSpriteSlots()[slot], "") << slot;
}

TEST(AssetTables, HumanAndZombieCorpsesTakeTheirOwnTints) {
    // Slot 4 tints a dead GUR, APR or PSA unit; slot 5 a dead zombie and anyone a zombie killed.
    const scene::RegistryData data;
    // Checking the higher of the two slots covers both reads below. It must be an ASSERT, since
    // indexing a shorter list would be undefined behaviour.
    ASSERT_GT(data.colors.size(), static_cast<size_t>(units::DataColor::ZombieCorpseTint));
    EXPECT_EQ(data.colors[units::DataColor::CorpseTint], CorpseTint());
    EXPECT_EQ(data.colors[units::DataColor::ZombieCorpseTint], ZombieCorpseTint());
    EXPECT_NE(CorpseTint(), ZombieCorpseTint()) << "a zombie's victim must look unlike other dead";
}

// Several kinds share one picture: zombie types 2, 5 and 6 are normal, and 4, 16 and 17 are
// boomers. The last cases sit just past the valid ranges, with faction 4 and type 44 both giving
// an empty name, while type 43 still gives a soldier.
TEST(AssetTables, UnitPicturesFollowFactionAndKind) {
    struct Case {
        int faction;
        int type;
        const char* body;
    };
    const Case cases[] = {
        {0, 0, "body.GUR.melee"},        {1, 1, "body.APR.shield"},       {2, 23, "body.PSA.soldier"},
        {3, 2, "body.ZOMBIE.normal"},    {3, 5, "body.ZOMBIE.normal"},    {3, 6, "body.ZOMBIE.normal"},
        {3, 3, "body.ZOMBIE.speediness"}, {3, 4, "body.ZOMBIE.boomer"},    {3, 16, "body.ZOMBIE.boomer"},
        {3, 17, "body.ZOMBIE.boomer"},   {1, 0, "body.APR.melee"},        {2, 1, "body.PSA.shield"},
        {0, 43, "body.GUR.soldier"},     {4, 0, ""},                      {0, 44, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(BodySpriteName(c.faction, c.type), c.body) << c.faction << " " << c.type;
    EXPECT_EQ(HandSpriteName(3), "hand.ZOMBIE");
    EXPECT_EQ(GroundSpriteName(2), "ground.grass");
    EXPECT_EQ(GroundSpriteName(4), "");
}

TEST(AssetTables, EveryWeaponSetStartsAtItsSlotWithItsRoles) {
    struct Set {
        const char* weapon;
        size_t first;
        std::vector<WeaponRole> roles;
    };
    using R = WeaponRole;
    const std::vector<R> box = {R::Normal, R::MagazineOut, R::BoltBack};
    const std::vector<R> rifle = {R::Normal, R::MagazineOut, R::BoltBack, R::MagazineOutBoltBack, R::HandleBack};
    const std::vector<R> locking = {R::Normal, R::MagazineOut, R::BoltBack, R::MagazineOutBoltBack};
    const std::vector<R> bolt = {R::Normal, R::MagazineOut, R::HandleUp, R::BoltBack, R::MagazineOutBoltBack};
    const std::vector<R> pump = {R::Normal, R::PumpBack};
    const std::vector<R> launcher = {R::Normal, R::LauncherOpen};
    // Takes the list by value, so the extra role goes onto a copy and the shared rifle and locking
    // lists stay as they are for the other weapons.
    auto with = [](std::vector<R> roles, R extra) {
        roles.push_back(extra);
        return roles;
    };
    // Each first slot is the one before it plus that weapon's number of roles. M4GL starts at 47
    // and has the five rifle roles plus LauncherOpen, so M16PSA starts at 53. VSS ends the table:
    // 126 plus 3 is 129, the size checked above. A new weapon or role in the middle moves each
    // later number.
    const Set sets[] = {
        {"M590", 0, pump},       {"M590PSA", 2, pump},    {"M870", 4, pump},
        {"MR133", 6, pump},      {"M12K", 8, box},        {"MP5", 11, box},
        {"MP7A1", 14, rifle},    {"MP7A2", 19, rifle},    {"P90", 24, box},
        {"PP1901", 27, box},     {"SR2M", 30, box},       {"GL40", 33, launcher},
        {"GL40PSA", 35, launcher}, {"M16", 37, rifle},    {"M4", 42, rifle},
        {"M4GL", 47, with(rifle, R::LauncherOpen)},       {"M16PSA", 53, rifle},
        {"MK18", 58, rifle},     {"AKM", 63, box},        {"AKMGL", 66, box},
        {"AK12", 69, box},       {"AK12GL", 72, box},     {"AK105", 75, box},
        {"ASVAL", 78, box},      {"MK16", 81, locking},   {"MK16GL", 85, with(locking, R::LauncherOpen)},
        {"MK17", 90, locking},   {"M14", 94, locking},    {"MK14", 98, locking},
        {"M17", 102, with(locking, R::HandleBack)},       {"M24", 107, bolt},
        {"M24PSA", 112, bolt},   {"SV98", 117, bolt},     {"SVD", 122, locking},
        {"VSS", 126, box},
    };
    const std::vector<std::string>& slots = WeaponSpriteSlots();
    for (const Set& s : sets) {
        // The order of the role list matters: role i must sit at first + i. For M24 at 107,
        // HandleUp is role 2 and so belongs in slot 109.
        for (size_t i = 0; i < s.roles.size(); ++i) {
            ASSERT_LT(s.first + i, slots.size()) << s.weapon;
            EXPECT_EQ(slots[s.first + i], WeaponSpriteName(s.weapon, s.roles[i])) << "slot " << s.first + i;
        }
    }
}
