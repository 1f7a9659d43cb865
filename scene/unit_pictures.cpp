#include "scene/unit_pictures.h"

#include <string>

#include "scene/assets/sprite_library.h"
#include "units/kind_groups.h"

namespace scene {
namespace {

using units::BotType;

bool IsShieldZombie(BotType t) { return t == BotType::ZOMBIESHIELD || t == BotType::ZOMBIEBOOMERSHIELD; }

// What a unit holds in front of it: its gun, or its shield or coffin.
engine::SpriteRef HeldPicture(BotType t) {
    switch (t) {
        case BotType::SHIELD: return assets::FindSprite("shield.riot");
        case BotType::ZOMBIESHIELD:
        case BotType::ZOMBIEBOOMERSHIELD: return assets::FindSprite("shield.zombie");
        case BotType::ZOMBIECOFFIN:
        case BotType::ZOMBIEBOOMERCOFFIN: return assets::FindSprite("coffin");
        default: break;
    }
    if (units::IsGunless(t)) return nullptr;
    return assets::WeaponSprite(units::KindName(t), assets::WeaponRole::Normal);
}

}  // namespace

engine::SpriteRef UnitPicture(const RosterEntry& entry, UnitPart part) {
    const int faction = units::Index(entry.faction);
    switch (part) {
        case UnitPart::Body: return assets::FindSprite(assets::BodySpriteName(faction, units::Index(entry.type)));
        case UnitPart::Weapon: return HeldPicture(entry.type);
        case UnitPart::Knife:
            if (IsShieldZombie(entry.type)) return assets::FindSprite("shield.zombie.board");
            return entry.type == BotType::MELEE ? assets::FindSprite("knife") : nullptr;
        case UnitPart::HandA:
            // A shield zombie's first arm is strapped into boards that break with the shield.
            if (IsShieldZombie(entry.type)) return assets::FindSprite("shield.zombie.board");
            [[fallthrough]];
        case UnitPart::HandB: {
            // Only the gun kinds' poses shrink the hands to their size on the gun.
            const std::string hand = assets::HandSpriteName(faction);
            const bool onGun = !units::IsGunless(entry.type) || entry.faction == units::BotFaction::ZOMBIE;
            return assets::FindSprite(onGun ? hand : hand + std::string(assets::kFreeHandSuffix));
        }
        case UnitPart::Extra: return nullptr;
    }
    return nullptr;
}

}  // namespace scene
