// Effect pictures: blood, casings, order and death markers, the selection marker,
// muzzle flashes (towards +x, offset to the muzzle), explosions, bullet impacts and
// the projectiles (which fly along their forward, the picture's top).
#include <cmath>
#include <random>

#include "scene/assets/canvas.h"
#include "scene/assets/sprite_painters.h"

namespace scene::assets {
namespace {

const Rgba kRim = Hex(0x101010, 0.85f);

void Put(SpriteMap& out, const Canvas& c, const std::string& name, float ppu = kUnitPixels,
         glm::vec2 pivot = {0.5f, 0.5f}) {
    out[name] = c.ToSprite(name, ppu, pivot);
}

// A splat: a main blob of overlapping discs with droplets flung around it.
void PaintBlood(SpriteMap& out, int variant) {
    const int size = variant < 3 ? 40 : variant == 3 ? 56 : 80;
    std::mt19937 rng(1000u + static_cast<unsigned>(variant));
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    Canvas c(size, size);
    const float s = static_cast<float>(size);
    const glm::vec2 centre(s * 0.5f);
    const Paint red = Radial(centre, s * 0.45f, Hex(0x8A0E0A, 0.95f), Hex(0x5A0606, 0.9f));
    const int blobs = 5 + variant * 2;
    for (int i = 0; i < blobs; ++i) {
        const float a = u(rng) * 6.2832f;
        const float d = u(rng) * s * 0.18f;
        c.Fill(Circle(centre + glm::vec2(std::cos(a), std::sin(a)) * d, s * (0.1f + u(rng) * 0.12f)), red);
    }
    for (int i = 0; i < 6 + variant * 2; ++i) {
        const float a = u(rng) * 6.2832f;
        const float d = s * (0.28f + u(rng) * 0.18f);
        c.Fill(Circle(centre + glm::vec2(std::cos(a), std::sin(a)) * d, 0.8f + u(rng) * s * 0.03f), red);
    }
    Put(out, c, "blood." + std::to_string(variant));
}

struct CasingLook {
    const char* calibre;
    float length;
    float width;
    float neck;  // share of the length that is a narrower neck; 0 for straight cases
    unsigned body;
};

const CasingLook kCasings[] = {
    {"9x19", 7, 3.6f, 0, 0xC8A040},     {"9x21", 7.5f, 3.6f, 0, 0xC8A040},  {"46x30", 8, 3.2f, 0.3f, 0xC8A040},
    {"57x28", 8, 3.0f, 0.3f, 0xC8A040}, {"556x45", 12, 3.6f, 0.25f, 0xC8A040}, {"762x39", 11, 4.2f, 0.25f, 0x7A7A58},
    {"545x39", 11, 3.8f, 0.3f, 0x8A7A50}, {"762x51", 14, 4.4f, 0.22f, 0xC8A040}, {"762x54r", 15, 4.6f, 0.25f, 0x9A9A70},
    {"9x39", 10, 4.4f, 0.15f, 0x8A7A50}, {"86x70", 18, 5.2f, 0.22f, 0xD0A848}, {"40x46", 12, 10, 0, 0xA0A4A8},
};

void PaintCasing(SpriteMap& out, const CasingLook& k) {
    Canvas c(24, 16);
    const float x0 = 12 - k.length * 0.5f;
    const float x1 = x0 + k.length;
    const float neckStart = x1 - k.length * k.neck;
    const Paint metal = Linear({0, 8 - k.width * 0.5f}, {0, 8 + k.width * 0.5f}, Shade(Hex(k.body), 1.35f),
                               Shade(Hex(k.body), 0.7f));
    c.Fill(Box({x0, 8 - k.width * 0.5f}, {neckStart, 8 + k.width * 0.5f}, 0.6f), metal);
    if (k.neck > 0) c.Fill(Box({neckStart - 1, 8 - k.width * 0.3f}, {x1, 8 + k.width * 0.3f}), metal);
    c.Fill(Box({x0, 8 - k.width * 0.5f}, {x0 + 1, 8 + k.width * 0.5f}), Shade(Hex(k.body), 0.6f));  // rim
    c.Outline(kRim, 0.8f);
    Put(out, c, std::string("shell.") + k.calibre);
}

void PaintShotgunShell(SpriteMap& out) {
    Canvas c(24, 16);
    c.Fill(Box({4, 5}, {19, 11}, 1), Linear({0, 5}, {0, 11}, Hex(0xD04030), Hex(0x801810)));
    c.Fill(Box({4, 4.5f}, {8, 11.5f}, 0.5f), Linear({0, 4}, {0, 12}, Hex(0xE8C860), Hex(0x9A7A30)));
    c.Outline(kRim, 0.8f);
    Put(out, c, "shell.shotgun");
}

void PaintMarkers(SpriteMap& out) {
    {  // move: a green ring with an inward chevron on each side
        Canvas c(48, 48);
        c.Fill(Ring({24, 24}, 16, 3), Hex(0x40E060));
        for (int i = 0; i < 4; ++i)
            c.Fill(Polygon(Turned({{24, 2}, {30, 9}, {24, 7}, {18, 9}}, {24, 24}, 90.0f * i + 180.0f)), Hex(0x40E060));
        c.Fill(Circle({24, 24}, 3), Hex(0x40E060));
        c.Outline(kRim, 1.0f);
        Put(out, c, "marker.move");
    }
    {  // target: a red crosshair
        Canvas c(48, 48);
        c.Fill(Ring({24, 24}, 14, 3), Hex(0xF03030));
        for (int i = 0; i < 4; ++i)
            c.Fill(Polygon(Turned({{22.5f, 2}, {25.5f, 2}, {25.5f, 14}, {22.5f, 14}}, {24, 24}, 90.0f * i)), Hex(0xF03030));
        c.Outline(kRim, 1.0f);
        Put(out, c, "marker.target");
    }
    {  // death: a skull
        Canvas c(40, 40);
        const Rgba bone = Hex(0xF0ECE0);
        c.Fill(Circle({20, 17}, 12), bone);
        c.Fill(Box({13, 24}, {27, 33}, 2), bone);
        c.Fill(Circle({15.5f, 17}, 3.5f), Hex(0x201818));
        c.Fill(Circle({24.5f, 17}, 3.5f), Hex(0x201818));
        c.Fill(Polygon({{20, 21}, {22, 25}, {18, 25}}), Hex(0x201818));
        for (float x : {16.0f, 20.0f, 24.0f}) c.Fill(Box({x - 0.6f, 28}, {x + 0.6f, 33}), Hex(0x201818));
        c.Outline(kRim, 1.5f);
        Put(out, c, "marker.death");
    }
    {  // lock: four yellow corner brackets around the selected unit
        Canvas c(80, 80);
        const Rgba yellow = Hex(0xF8D030);
        for (int i = 0; i < 4; ++i) {
            c.Fill(Polygon(Turned({{4, 4}, {24, 4}, {24, 9}, {9, 9}, {9, 24}, {4, 24}}, {40, 40}, 90.0f * i)), yellow);
        }
        c.Outline(kRim, 1.2f);
        Put(out, c, "marker.lock");
    }
}

// A star of flame pointing towards +x with its pivot left of the picture, so that
// placed on the shooter it shows at the muzzle.
void PaintFlash(SpriteMap& out, const std::string& name, float scale, const Rgba& core, const Rgba& edge) {
    Canvas c(112, 56);
    const glm::vec2 origin(66, 28);
    std::vector<glm::vec2> star;
    const float rays[] = {1.0f, 0.45f, 0.7f, 0.35f, 0.55f, 0.35f, 0.7f, 0.45f};
    for (int i = 0; i < 16; ++i) {
        const float a = glm::radians(360.0f * static_cast<float>(i) / 16.0f);
        const float r = (i % 2 ? 5.0f : rays[i / 2] * 40.0f) * scale;
        star.push_back(origin + glm::vec2(std::cos(a) * r * (std::cos(a) > 0 ? 1.0f : 0.35f), std::sin(a) * r * 0.55f));
    }
    c.Fill(Polygon(star), Radial(origin, 30 * scale, core, edge));
    c.Fill(Circle(origin, 7 * scale), Radial(origin, 7 * scale, Hex(0xFFFFF0), core));
    Put(out, c, name, kUnitPixels, {(origin.x - 0.78f * kUnitPixels) / 112.0f, 0.5f});
}

void PaintMuzzles(SpriteMap& out) {
    PaintFlash(out, "muzzle.particle", 1.0f, Hex(0xFFE070, 0.95f), Hex(0xF06010, 0.0f));
    PaintFlash(out, "muzzle.flash", 1.25f, Hex(0xFFF0A0, 1.0f), Hex(0xFF8020, 0.0f));
    PaintFlash(out, "muzzle.small", 0.6f, Hex(0xFFE070, 0.95f), Hex(0xF06010, 0.0f));
    Canvas puff(112, 56);  // a suppressed shot: a faint grey puff, no flame
    for (int i = 0; i < 4; ++i)
        puff.Fill(Circle({68.0f + i * 6.0f, 28.0f + (i % 2 ? 3.0f : -3.0f)}, 7.0f - i), Hex(0xC8C8C8, 0.35f));
    Put(out, puff, "muzzle.silenced", kUnitPixels, {(68 - 0.78f * kUnitPixels) / 112.0f, 0.5f});
}

void PaintExplosions(SpriteMap& out) {
    std::mt19937 rng(77);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    Canvas fire(192, 192);
    const glm::vec2 centre(96, 96);
    for (int i = 0; i < 18; ++i) {  // smoke, then fire over it
        const float a = u(rng) * 6.2832f;
        const glm::vec2 p = centre + glm::vec2(std::cos(a), std::sin(a)) * (40.0f + u(rng) * 30.0f);
        fire.Fill(Circle(p, 18 + u(rng) * 14), Radial(p, 30, Hex(0x4A4440, 0.85f), Hex(0x2A2624, 0.0f)));
    }
    for (int i = 0; i < 14; ++i) {
        const float a = u(rng) * 6.2832f;
        const glm::vec2 p = centre + glm::vec2(std::cos(a), std::sin(a)) * (u(rng) * 42.0f);
        fire.Fill(Circle(p, 20 + u(rng) * 16), Radial(p, 34, Hex(0xFFD050, 0.95f), Hex(0xE04010, 0.2f)));
    }
    fire.Fill(Circle(centre, 26), Radial(centre, 26, Hex(0xFFFFE0), Hex(0xFFC040, 0.0f)));
    Put(out, fire, "explosion.particle", 32.0f);
    Canvas flash(256, 256);
    flash.Fill(Circle({128, 128}, 127), Radial({128, 128}, 127, Hex(0xFFFFF0, 0.9f), Hex(0xFFC060, 0.0f)));
    Put(out, flash, "explosion.flash", 32.0f);
}

void PaintImpacts(SpriteMap& out) {
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    {  // a wall hit: sparks and chips thrown back against the bullet's path (down the picture)
        Canvas c(48, 48);
        c.Fill(Circle({24, 14}, 7), Radial({24, 14}, 8, Hex(0xC8C0B0, 0.8f), Hex(0x8A8070, 0.0f)));
        for (int i = 0; i < 9; ++i) {
            const float a = glm::radians(90.0f + (u(rng) - 0.5f) * 120.0f);
            const glm::vec2 tip = glm::vec2(24, 14) + glm::vec2(std::cos(a), std::sin(a)) * (12 + u(rng) * 18);
            c.Fill(Capsule({24, 14}, tip, 0.8f), Hex(i % 3 ? 0xFFD060 : 0xFFF4C0));
        }
        Put(out, c, "impact.wall");
    }
    {  // a ground hit: a ring of dust
        Canvas c(40, 40);
        for (int i = 0; i < 8; ++i) {
            const float a = glm::radians(45.0f * i);
            const glm::vec2 p = glm::vec2(20) + glm::vec2(std::cos(a), std::sin(a)) * 9.0f;
            c.Fill(Circle(p, 5 + u(rng) * 2), Hex(0xA89878, 0.55f));
        }
        Put(out, c, "impact.surface");
    }
}

// A projectile's picture is its head with a streak trailing behind it, about one
// fixed step of flight long, so a shot reads as a line from the shooter and not a
// dot that jumps; the pivot is the head, where the projectile really is.
constexpr float kTracerPixels = 40.0f;

void PaintTracer(SpriteMap& out, const char* name, float length, float width, const Rgba& tail) {
    const int w = 8;
    const int h = static_cast<int>(length) + 4;
    Canvas c(w, h);
    const float x = w * 0.5f;
    c.Fill(Capsule({x, 3}, {x, length}, width * 0.5f), Linear({0, 3}, {0, length}, Hex(0xFFF4C0), tail));
    c.Fill(Circle({x, 3.5f}, width * 0.55f), Hex(0xFFFFF0));
    Put(out, c, name, kTracerPixels, {0.5f, 1.0f - 3.5f / static_cast<float>(h)});
}

void PaintGrenade(SpriteMap& out) {
    const int w = 24, h = 88;
    Canvas g(w, h);
    for (int i = 0; i < 6; ++i) {  // the smoke it leaves behind
        const float y = 26.0f + static_cast<float>(i) * 10.0f;
        g.Fill(Circle({12.0f + (i % 2 ? 2.0f : -2.0f), y}, 7.0f - static_cast<float>(i) * 0.7f),
               Hex(0xD0D0C8, 0.55f - static_cast<float>(i) * 0.08f));
    }
    g.Fill(Box({5, 3}, {19, 21}, 5), Linear({5, 0}, {19, 0}, Hex(0x9AA460), Hex(0x4A5030)));
    g.Fill(Box({5, 16}, {19, 21}, 1.5f), Hex(0xD8B040));
    g.Outline(kRim, 1.5f);
    Put(out, g, "grenade.40mm", 48.0f, {0.5f, 1.0f - 12.0f / static_cast<float>(h)});
}

void PaintProjectiles(SpriteMap& out) {
    struct Tracer {
        const char* name;
        float length;  // pixels at kTracerPixels
        float width;
    };
    const Rgba tail = Hex(0xFF8020, 0.0f);
    for (const Tracer t : {Tracer{"bullet.pellet", 44, 3.2f}, Tracer{"bullet.pistol", 64, 3.2f},
                           Tracer{"bullet.pdw", 72, 3.2f}, Tracer{"bullet.rifle", 96, 3.6f},
                           Tracer{"bullet.heavy", 112, 4.4f}})
        PaintTracer(out, t.name, t.length, t.width, tail);
    PaintGrenade(out);
}

}  // namespace

void PaintEffects(SpriteMap& out) {
    for (int v = 0; v < 6; ++v) PaintBlood(out, v);
    for (const CasingLook& k : kCasings) PaintCasing(out, k);
    PaintShotgunShell(out);
    PaintMarkers(out);
    PaintMuzzles(out);
    PaintExplosions(out);
    PaintImpacts(out);
    PaintProjectiles(out);
}

}  // namespace scene::assets
