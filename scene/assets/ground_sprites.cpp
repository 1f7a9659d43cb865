// The four ground materials and the wall: tiles that repeat seamlessly, built from
// periodic noise so opposite edges match.
#include <cmath>

#include "scene/assets/asset_tables.h"
#include "scene/assets/canvas.h"
#include "scene/assets/sprite_painters.h"

namespace scene::assets {
namespace {

constexpr int kTile = 256;
constexpr float kGroundPixels = 32.0f;  // a tile covers 8 by 8 world units

using Texel = Rgba (*)(glm::vec2 cell, unsigned seed);

// Here and in the other materials the factor on p equals the noise period, so the lattice wraps
// exactly at the tile's edge. Change one without the other and a seam appears.
Rgba Mud(glm::vec2 p, unsigned seed) {
    const float n = TilingFractal(p * 8.0f, 8, seed);
    const float puddle = TilingNoise(p * 4.0f, 4, seed + 7);
    Rgba c = Mix(Hex(0x4A3A28), Hex(0x76604A), n);
    // Water fades in above the threshold: a puddle value of 0.76 gives 0.04 * 12 * 0.8, about
    // 0.38, and the cap holds it at 0.8.
    if (puddle > 0.72f) c = Mix(c, Hex(0x3A4048), std::min(1.0f, (puddle - 0.72f) * 12.0f) * 0.8f);
    return c;
}

Rgba Desert(glm::vec2 p, unsigned seed) {
    const float n = TilingFractal(p * 8.0f, 8, seed, 3);
    // Sixteen whole waves fit the tile and the noise that bends them also repeats, so the ripples
    // meet at the edges.
    const float ripple = 0.5f + 0.5f * std::sin((p.y * 16.0f + TilingNoise(p * 4.0f, 4, seed + 3) * 3.0f) * 6.2832f);
    return Mix(Mix(Hex(0xC8A86E), Hex(0xE2C88E), n), Hex(0xB8985E), ripple * 0.25f);
}

Rgba Grass(glm::vec2 p, unsigned seed) {
    const float n = TilingFractal(p * 8.0f, 8, seed);
    const float blades = TilingNoise(p * 64.0f, 64, seed + 11);
    return Mix(Mix(Hex(0x3E6A2A), Hex(0x5E8A3A), n), Hex(0x2E5220), blades > 0.7f ? 0.5f : 0.0f);
}

Rgba Snow(glm::vec2 p, unsigned seed) {
    const float n = TilingFractal(p * 4.0f, 4, seed);
    const float sparkle = TilingNoise(p * 64.0f, 64, seed + 5);
    return Mix(Mix(Hex(0xC8D4E0), Hex(0xF2F6FA), n), Hex(0xFFFFFF), sparkle > 0.85f ? 0.7f : 0.0f);
}

Rgba Concrete(glm::vec2 p, unsigned seed) {
    const float n = TilingFractal(p * 4.0f, 4, seed);
    // Two joints per tile. At 64 pixels only rows 0 and 32 pass the test, as row 1 gives 0.469,
    // just under 0.47.
    const float joint = std::fabs(std::fmod(p.y * 2.0f, 1.0f) - 0.5f) > 0.47f ? 0.35f : 0.0f;
    return Shade(Mix(Hex(0x7A7C7E), Hex(0x9A9C9E), n), 1.0f - joint);
}

void PaintTile(SpriteMap& out, const std::string& name, int size, Texel texel, unsigned seed) {
    Canvas c(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            c.Blend(x, y, texel(glm::vec2(x, y) / static_cast<float>(size), seed));
    out[name] = c.ToSprite(name, kGroundPixels);
}

}  // namespace

void PaintGrounds(SpriteMap& out) {
    const Texel texels[] = {Mud, Desert, Grass, Snow};
    // The order of texels must follow the material index that GroundSpriteName takes.
    for (int m = 0; m < 4; ++m) PaintTile(out, GroundSpriteName(m), kTile, texels[m], 31u + static_cast<unsigned>(m));
    PaintTile(out, "wall.concrete", 64, Concrete, 91u);
}

}  // namespace scene::assets
