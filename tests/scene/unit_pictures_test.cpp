// What each unit button's units show: the body of their faction and kind, the
// hands at the size the kind holds them, and what they carry.
#include <gtest/gtest.h>

#include <string>

#include "scene/assets/asset_tables.h"
#include "scene/assets/sprite_library.h"
#include "scene/unit_pictures.h"
#include "scene/unit_roster.h"
#include "units/bot_base.h"
#include "units/kind_groups.h"

using namespace scene;
using units::BotFaction;
using units::BotType;

TEST(UnitPictures, EveryButtonsUnitsShowTheirBodyHandsAndWhatTheyHold) {
    for (const RosterEntry& e : SpawnButtons()) {
        SCOPED_TRACE(e.buttonName);
        const int faction = units::Index(e.faction);
        const engine::SpriteRef body = UnitPicture(e, UnitPart::Body);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body, assets::FindSprite(assets::BodySpriteName(faction, units::Index(e.type))));
        // Zombies show their claws; knife fighters and shield bearers a free hand;
        // soldiers the hand that the poses shrink onto the gun.
        std::string hand = assets::HandSpriteName(faction);
        if (e.faction != BotFaction::ZOMBIE && units::IsGunless(e.type)) hand += assets::kFreeHandSuffix;
        for (const UnitPart part : {UnitPart::HandA, UnitPart::HandB}) {
            const engine::SpriteRef picture = UnitPicture(e, part);
            ASSERT_NE(picture, nullptr) << hand;
            EXPECT_EQ(picture, assets::FindSprite(hand));
        }
        EXPECT_EQ(UnitPicture(e, UnitPart::Knife), e.type == BotType::MELEE ? assets::FindSprite("knife") : nullptr);
        if (units::IsGunKind(e.type)) {
            EXPECT_EQ(UnitPicture(e, UnitPart::Weapon),
                      assets::WeaponSprite(units::KindName(e.type), assets::WeaponRole::Normal));
            EXPECT_NE(UnitPicture(e, UnitPart::Weapon), nullptr);
        }
    }
}
