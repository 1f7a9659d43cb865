// What each unit button's units show: the body of their faction and kind, the
// hands at the size the kind holds them, and what they carry.
#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "pictured_units.h"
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
        // A shield zombie's first hand and its knife slot hold boards of its shield.
        const bool shieldZombie = e.type == BotType::ZOMBIESHIELD || e.type == BotType::ZOMBIEBOOMERSHIELD;
        const engine::SpriteRef board = assets::FindSprite("shield.zombie.board");
        ASSERT_NE(board, nullptr);
        for (const UnitPart part : {UnitPart::HandA, UnitPart::HandB}) {
            const engine::SpriteRef picture = UnitPicture(e, part);
            ASSERT_NE(picture, nullptr) << hand;
            EXPECT_EQ(picture, shieldZombie && part == UnitPart::HandA ? board : assets::FindSprite(hand));
        }
        EXPECT_EQ(UnitPicture(e, UnitPart::Knife), shieldZombie              ? board
                                                   : e.type == BotType::MELEE ? assets::FindSprite("knife")
                                                                              : nullptr);
        if (units::IsGunKind(e.type)) {
            EXPECT_EQ(UnitPicture(e, UnitPart::Weapon),
                      assets::WeaponSprite(units::KindName(e.type), assets::WeaponRole::Normal));
            EXPECT_NE(UnitPicture(e, UnitPart::Weapon), nullptr);
        }
    }
}

TEST(UnitPictures, ShieldAndCoffinKindsHoldTheirOwnSlab) {
    struct Case {
        BotType type;
        const char* picture;
    };
    const Case cases[] = {
        {BotType::SHIELD, "shield.riot"},
        {BotType::ZOMBIESHIELD, "shield.zombie"},
        {BotType::ZOMBIEBOOMERSHIELD, "shield.zombie"},
        {BotType::ZOMBIECOFFIN, "coffin"},
        {BotType::ZOMBIEBOOMERCOFFIN, "coffin"},
    };
    for (const Case& c : cases) {
        const BotFaction faction = c.type == BotType::SHIELD ? BotFaction::GUR : BotFaction::ZOMBIE;
        const engine::SpriteRef held = UnitPicture({"Slab", faction, c.type}, UnitPart::Weapon);
        ASSERT_NE(held, nullptr) << units::KindName(c.type);
        EXPECT_EQ(held->name, c.picture) << units::KindName(c.type);
    }
}

TEST(UnitPictures, ASoldiersHandsShowAsLargeAsAKnifeFightersFromTheFirstFrame) {
    // Soldiers wear the hand their poses shrink onto the gun, knife fighters and
    // shield bearers a free hand of the shrunk size: both must show alike.
    test::PicturedUnits pictured;
    auto handsShown = [&](BotFaction f, BotType t) {
        const units::BotBase& bot = pictured.Make(f, t);
        glm::vec2 across{};
        for (int k = 0; k < 2; ++k) {
            const engine::GameObject* hand = bot.Objects[k == 0 ? units::BotObject::HandA : units::BotObject::HandB].get();
            const engine::SpriteRenderer* renderer = hand ? hand->GetComponent<engine::SpriteRenderer>() : nullptr;
            EXPECT_TRUE(renderer && renderer->sprite) << units::KindName(t) << " hand " << k;
            if (!renderer || !renderer->sprite) continue;
            const engine::Sprite& s = *renderer->sprite;
            across[k] = s.image.width / s.pixelsPerUnit * hand->GetTransform().LocalScale().x;
        }
        return across;
    };
    for (const BotFaction f : {BotFaction::GUR, BotFaction::APR, BotFaction::PSA}) {
        SCOPED_TRACE(units::FactionName(f));
        const glm::vec2 knife = handsShown(f, BotType::MELEE);
        for (const BotType t : {BotType::SHIELD, BotType::M4, BotType::M590, BotType::GL40, BotType::SV98}) {
            const glm::vec2 shown = handsShown(f, t);
            for (int k = 0; k < 2; ++k) EXPECT_NEAR(shown[k], knife[k], 0.1f * knife[k]) << units::KindName(t);
        }
    }
}
