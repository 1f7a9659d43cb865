#pragma once
// The painters of the sprite library, one per family of pictures. Each adds its
// pictures to the map under the names of asset_tables.h.
#include <map>
#include <string>

#include "engine/render/sprite.h"

namespace scene::assets {

using SpriteMap = std::map<std::string, engine::SpriteRef, std::less<>>;

// Pixels per world unit of the unit-sized pictures (bodies, weapons, hands, effects).
inline constexpr float kUnitPixels = 64.0f;

void PaintWeapons(SpriteMap& out);
void PaintUnits(SpriteMap& out);      // bodies, hands, knife, shields, coffins
void PaintEffects(SpriteMap& out);    // blood, casings, markers, flashes, impacts, projectiles
void PaintInterface(SpriteMap& out);  // icons, buttons, panels
void PaintGrounds(SpriteMap& out);    // the four ground materials and the wall

// Every picture, painted afresh: the library paints them once.
SpriteMap PaintAllSprites();

}  // namespace scene::assets
