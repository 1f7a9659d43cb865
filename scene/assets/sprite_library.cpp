/*
 * The first call of Sprites() runs the five painters into one map and keeps it in a local static;
 * FindSprite looks names up there, and WeaponSprite first turns a weapon and role into such a
 * name.
 */
#include "scene/assets/sprite_library.h"

#include "scene/assets/sprite_painters.h"

namespace scene::assets {

SpriteMap PaintAllSprites() {
    SpriteMap out;
    PaintWeapons(out);
    PaintUnits(out);
    PaintEffects(out);
    PaintInterface(out);
    PaintGrounds(out);
    return out;
}

const std::map<std::string, engine::SpriteRef, std::less<>>& Sprites() {
    static const SpriteMap sprites = PaintAllSprites();
    return sprites;
}

engine::SpriteRef FindSprite(std::string_view name) {
    const auto& all = Sprites();
    auto it = all.find(name);
    return it == all.end() ? nullptr : it->second;
}

engine::SpriteRef WeaponSprite(std::string_view weapon, WeaponRole role) {
    return FindSprite(WeaponSpriteName(weapon, role));
}

}  // namespace scene::assets
