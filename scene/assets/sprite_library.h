#pragma once
// Every picture of the game, drawn by our own code on first use and kept for the
// life of the program. Names follow asset_tables.h.
#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "scene/assets/asset_tables.h"

namespace scene::assets {

const std::map<std::string, engine::SpriteRef, std::less<>>& Sprites();
// The library key of a soldier's hand drawn at the size that the weapon poses give
// the hands on a gun, for the kinds that hold none ("hand.GUR" + suffix). The
// picture itself keeps the hand's name.
inline constexpr std::string_view kFreeHandSuffix = ".free";

// The named picture, or nullptr.
engine::SpriteRef FindSprite(std::string_view name);
// A weapon's picture in a role, or nullptr where the weapon has no such role.
engine::SpriteRef WeaponSprite(std::string_view weapon, WeaponRole role);

}  // namespace scene::assets
