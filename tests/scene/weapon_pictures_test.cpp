// The weapon model's picture table and the scene's weapon picture table hold the
// same sets: each firearm kind's pictures start at the same slot and keep their
// roles in the same order.
#include <gtest/gtest.h>

#include "combat/weapon_def.h"
#include "scene/assets/asset_tables.h"

TEST(WeaponPictures, TheModelsTableIsTheScenes) {
    const auto& sets = scene::assets::WeaponSets();
    const auto& slots = scene::assets::WeaponSpriteSlots();
    const auto table = combat::PictureTable();
    ASSERT_EQ(table.size(), sets.size());
    for (size_t k = 0; k < table.size(); ++k) {
        const combat::KindPictures& kind = table[k];
        const scene::assets::WeaponSet& set = sets[k];
        EXPECT_EQ(units::KindName(kind.type), set.weapon);
        ASSERT_EQ(kind.roles.size(), set.roles.size()) << set.weapon;
        for (size_t r = 0; r < kind.roles.size(); ++r) {
            EXPECT_EQ(static_cast<int>(kind.roles[r]), static_cast<int>(set.roles[r])) << set.weapon << " slot " << r;
            const auto role = set.roles[r];
            EXPECT_EQ(slots[kind.first + r], scene::assets::WeaponSpriteName(set.weapon, role)) << set.weapon;
        }
    }
}
