// Unit pictures seen from straight above, facing +x (the picture's right), as the
// weapon poses hold the gun: bodies per faction and kind, hands, the knife, the
// shield bearer's shield, the zombies' shields and coffins, intact and broken.
#include <cmath>
#include <functional>

#include "scene/assets/canvas.h"
#include "scene/assets/faction_colours.h"
#include "scene/assets/sprite_library.h"
#include "scene/assets/sprite_painters.h"

namespace scene::assets {
namespace {

struct FactionLook {
    const char* name;
    Rgba main;   // helmet or head wrap: the faction's mark, seen best from above
    Rgba vest;
    Rgba uniform;
};

FactionLook LookOf(int faction, const char* name) {
    const FactionPalette& p = PaletteOf(faction);
    return {name, Hex(p.main), Hex(p.dark), Hex(p.cloth)};
}

const FactionLook kFactions[] = {LookOf(0, "GUR"), LookOf(1, "APR"), LookOf(2, "PSA")};

const Rgba kSkin = Hex(0xD2A27C);
const Rgba kZombieSkin = Hex(PaletteOf(3).main);
const Rgba kZombieRags = Hex(PaletteOf(3).cloth);
const Rgba kRim = Hex(0x101010, 0.95f);
constexpr float kRimWidth = 2.0f;  // a bold rim keeps a unit apart from any ground
constexpr int kBody = 64;
const glm::vec2 kCentre(32.0f, 32.0f);

std::string BodyName(const FactionLook& f, const char* kind) { return std::string("body.") + f.name + "." + kind; }

void Put(SpriteMap& out, const Canvas& c, const std::string& name, glm::vec2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = kUnitPixels) {
    out[name] = c.ToSprite(name, pixelsPerUnit, pivot);
}

// Bodies are drawn a little over a unit across, as large as the poses allow:
// the gun still reaches out past the front of the body.
constexpr float kBodyPixels = 44.0f;

void PutBody(SpriteMap& out, const Canvas& c, const std::string& name) { Put(out, c, name, {0.5f, 0.5f}, kBodyPixels); }

// A round helmet in the faction's colour with a highlight towards the light.
void PaintHelmet(Canvas& c, glm::vec2 at, float radius, const Rgba& colour) {
    c.Fill(Circle(at, radius), Radial(at + glm::vec2(2, -3), radius + 2, Shade(colour, 1.25f), Shade(colour, 0.8f)));
    c.Fill(Ring(at, radius - 1.5f, 1.2f), Shade(colour, 0.6f));
}

void PaintSoldier(SpriteMap& out, const FactionLook& f) {
    Canvas c(kBody, kBody);
    c.Fill(Box({8, 18}, {22, 46}, 4), Shade(f.vest, 0.85f));  // backpack
    c.Fill(Ellipse(kCentre, {16, 26}), Linear({16, 0}, {48, 0}, Shade(f.uniform, 0.8f), Shade(f.uniform, 1.15f)));
    c.Fill(Box({22, 14}, {42, 50}, 5), f.vest);
    c.Fill(Box({36, 18}, {41, 25}, 1), Shade(f.vest, 0.7f));  // pouches
    c.Fill(Box({36, 39}, {41, 46}, 1), Shade(f.vest, 0.7f));
    PaintHelmet(c, {33, 32}, 12.5f, f.main);
    c.Outline(kRim, kRimWidth);
    PutBody(out, c, BodyName(f, "soldier"));
}

// No helmet: a bare head in a head wrap of the faction's colour, straps, the sheath.
void PaintMelee(SpriteMap& out, const FactionLook& f) {
    Canvas c(kBody, kBody);
    c.Fill(Ellipse(kCentre, {14, 24}), Linear({18, 0}, {46, 0}, Shade(f.uniform, 0.8f), Shade(f.uniform, 1.2f)));
    c.Fill(Capsule({28, 10}, {28, 54}, 2.5f), Shade(f.vest, 0.9f));  // harness straps
    c.Fill(Box({14, 44}, {30, 48}, 1), Hex(0x2A2A2A));               // the knife's sheath
    c.Fill(Circle({34, 32}, 11.0f), Radial({36, 30}, 12, Shade(kSkin, 1.1f), Shade(kSkin, 0.85f)));
    c.Fill(Box({23, 27}, {43, 35}, 3), f.main);  // head wrap
    c.Fill(Box({19, 31}, {25, 40}, 1), f.main);  // its knot at the back
    c.Outline(kRim, kRimWidth);
    PutBody(out, c, BodyName(f, "melee"));
}

// Broad in plate armour, a big helmet with a visor at the front.
void PaintShieldBearer(SpriteMap& out, const FactionLook& f) {
    Canvas c(kBody, kBody);
    c.Fill(Ellipse(kCentre, {18, 29}), Linear({14, 0}, {50, 0}, Shade(f.vest, 0.85f), Shade(f.vest, 1.15f)));
    for (float y : {8.0f, 22.0f, 36.0f}) c.Fill(Box({20, y}, {44, y + 12}, 3), Shade(f.uniform, 1.1f));  // plates
    PaintHelmet(c, {34, 32}, 13.5f, f.main);
    c.Fill(Box({42, 24}, {48, 40}, 2), Hex(0x9AB0C0, 0.95f));  // visor at the front
    c.Outline(kRim, kRimWidth);
    PutBody(out, c, BodyName(f, "shield"));
}

// Hunched in purple rags, lime skin: nothing like a soldier, nothing like grass.
void PaintZombie(SpriteMap& out, const std::string& kind, float width, float height, float headForward,
                 unsigned eyes) {
    Canvas c(kBody, kBody);
    c.Fill(Polygon({{32 - width, 32 - height * 0.7f}, {30, 32 - height}, {34 + width * 0.6f, 32 - height * 0.8f},
                    {32 + width, 32}, {34 + width * 0.6f, 32 + height * 0.85f}, {28, 32 + height},
                    {32 - width, 32 + height * 0.6f}, {32 - width * 0.7f, 32}}),
           Linear({16, 0}, {48, 0}, Shade(kZombieRags, 0.8f), Shade(kZombieRags, 1.2f)));
    c.Fill(Circle({26, 42}, 4.5f), Hex(0x6A1A14, 0.85f));  // stains
    c.Fill(Circle({37, 18}, 3.5f), Hex(0x6A1A14, 0.75f));
    const glm::vec2 head(34 + headForward, 32);
    c.Fill(Circle(head, 11.0f), Radial(head + glm::vec2(2, -2), 12, Shade(kZombieSkin, 1.1f), Shade(kZombieSkin, 0.8f)));
    c.Fill(Circle(head + glm::vec2(6, -4), 2.2f), Hex(eyes));
    c.Fill(Circle(head + glm::vec2(6, 4), 2.2f), Hex(eyes));
    c.Outline(kRim, kRimWidth);
    PutBody(out, c, "body.ZOMBIE." + kind);
}

void PaintBoomer(SpriteMap& out) {
    Canvas c(kBody, kBody);
    c.Fill(Circle(kCentre, 28.0f), Radial({36, 28}, 30, Shade(kZombieSkin, 1.15f), Shade(kZombieSkin, 0.65f)));
    const glm::vec2 boils[] = {{18, 18}, {24, 48}, {42, 46}, {44, 16}, {14, 34}, {32, 10}, {34, 54}};
    for (const glm::vec2& b : boils) c.Fill(Circle(b, 4.0f), Radial(b, 4.5f, Hex(0xF0E060), Hex(0xA07A20)));
    const glm::vec2 head(47, 32);
    c.Fill(Circle(head, 9.0f), Radial(head, 10, Shade(kZombieSkin, 1.05f), Shade(kZombieSkin, 0.8f)));
    c.Fill(Circle(head + glm::vec2(4, -3), 1.8f), Hex(0xE0D040));
    c.Fill(Circle(head + glm::vec2(4, 3), 1.8f), Hex(0xE0D040));
    c.Outline(kRim, kRimWidth);
    PutBody(out, c, "body.ZOMBIE.boomer");
}

void PaintHands(SpriteMap& out) {
    // Soldiers' hands are shown at 0.3 of their size by the poses: gloves in the
    // faction's colour, bright against the dark guns they hold.
    // Knife fighters and shield bearers show theirs at full size: `.free` is the
    // same glove at the size the poses give the others.
    for (const FactionLook& f : kFactions) {
        const Rgba glove = Shade(f.main, 0.9f);
        for (const int size : {64, 20}) {
            Canvas c(size, size);
            const float r = size * 0.5f;
            c.Fill(Circle({r, r}, r * 0.78f), Radial({r * 1.2f, r * 0.8f}, r * 0.9f, Shade(glove, 1.3f), Shade(glove, 0.75f)));
            c.Outline(kRim, size / 16.0f);
            // The free hand keeps the hand's name: it is the same picture, and a
            // scene dump names the picture, not the scale it is drawn at.
            const std::string name = std::string("hand.") + f.name;
            out[size == 64 ? name : name + std::string(kFreeHandSuffix)] = c.ToSprite(name, kUnitPixels);
        }
    }
    // Zombies show theirs at full size: small claws.
    Canvas z(24, 24);
    for (float y : {6.0f, 12.0f, 18.0f}) z.Fill(Capsule({12, 12}, {22, y}, 2.0f), Shade(kZombieSkin, 0.9f));
    z.Fill(Circle({10, 12}, 7), Radial({12, 10}, 8, Shade(kZombieSkin, 1.1f), Shade(kZombieSkin, 0.8f)));
    z.Outline(kRim, 1.5f);
    Put(out, z, "hand.ZOMBIE");
}

void PaintKnife(SpriteMap& out) {
    Canvas c(40, 12);
    c.Fill(Box({2, 4}, {14, 8}, 2), Hex(0x222222));
    c.Fill(Box({13, 2}, {15, 10}), Hex(0x555555));
    c.Fill(Polygon({{15, 4}, {32, 4}, {38, 6.5f}, {15, 8}}), Linear({0, 4}, {0, 8}, Hex(0xE8ECEE), Hex(0x8A9094)));
    c.Outline(kRim, 1.0f);
    Put(out, c, "knife", {0.25f, 0.5f});  // held by the grip
}

// A shield seen edge-on from above: a curved slab across the unit's front.
std::vector<glm::vec2> Arc(float cx, float cy, float radius, float thickness, float span) {
    std::vector<glm::vec2> pts;
    const int steps = 16;
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::radians(-span + 2.0f * span * static_cast<float>(i) / steps);
        pts.push_back({cx + std::cos(a) * radius, cy + std::sin(a) * radius});
    }
    for (int i = steps; i >= 0; --i) {
        const float a = glm::radians(-span + 2.0f * span * static_cast<float>(i) / steps);
        pts.push_back({cx + std::cos(a) * (radius - thickness), cy + std::sin(a) * (radius - thickness)});
    }
    return pts;
}

// A slab (shield or coffin) intact and broken: broken, it is in pieces with gaps
// and its markings faded. `marks` draws the markings at the given opacity.
void PaintSlab(SpriteMap& out, const std::string& name, glm::ivec2 size, const std::vector<glm::vec2>& outline,
               const Paint& paint, const std::function<void(Canvas&, float)>& marks) {
    for (const bool broken : {false, true}) {
        Canvas c(size.x, size.y);
        c.Fill(Polygon(outline), paint);
        if (broken) {
            for (int i = 0; i < 4; ++i) {
                const float y = 10.0f + static_cast<float>(i) * 15.0f + (i % 2 ? 3.0f : -2.0f);
                c.Erase(Polygon({{0, y}, {40, y - 3}, {40, y + 1.5f}, {0, y + 3.5f}}));
            }
        }
        marks(c, broken ? 0.3f : 1.0f);
        c.Outline(kRim, 1.2f);
        Put(out, c, broken ? name + ".broken" : name);
    }
}

void PaintShields(SpriteMap& out) {
    PaintSlab(out, "shield.riot", {28, 72}, Arc(-30, 36, 52, 7, 38), Linear({14, 0}, {22, 0}, Hex(0x3A4450), Hex(0x6A7A8A)),
              [](Canvas& c, float a) { c.Fill(Box({19, 33}, {22, 39}), Hex(0xC8C8C8, 0.8f * a)); });  // viewport
    PaintSlab(out, "shield.zombie", {28, 72}, {{8, 4}, {18, 2}, {21, 34}, {18, 66}, {8, 68}, {11, 34}},
              Linear({8, 0}, {20, 0}, Hex(0x6A4A30), Hex(0x9A6A40)), [](Canvas& c, float a) {
                  for (float y : {10.0f, 24.0f, 44.0f, 58.0f}) c.Fill(Circle({15, y}, 1.3f), Hex(0x3A2A20, a));  // rivets
              });
    // The boards a shield zombie straps to its arm, which break with the shield.
    PaintSlab(out, "shield.zombie.board", {12, 30}, {{2, 1}, {10, 2}, {11, 28}, {1, 29}},
              Linear({2, 0}, {10, 0}, Hex(0x5A3E28), Hex(0x8A5E38)),
              [](Canvas& c, float a) { c.Fill(Circle({6, 15}, 1.3f), Hex(0x3A2A20, a)); });  // a nail
    PaintSlab(out, "coffin", {34, 80}, {{10, 2}, {24, 2}, {32, 20}, {26, 78}, {8, 78}, {2, 20}},
              Linear({4, 0}, {30, 0}, Hex(0x4A2E1A), Hex(0x7A5030)), [](Canvas& c, float a) {
                  c.Fill(Box({16, 14}, {18, 40}), Hex(0xC8B070, a));  // the cross on the lid
                  c.Fill(Box({10, 20}, {24, 22}), Hex(0xC8B070, a));
              });
}

}  // namespace

void PaintUnits(SpriteMap& out) {
    for (const FactionLook& f : kFactions) {
        PaintSoldier(out, f);
        PaintMelee(out, f);
        PaintShieldBearer(out, f);
    }
    PaintZombie(out, "normal", 16, 25, 0, 0x201010);
    PaintZombie(out, "speediness", 12, 22, 5, 0xFF2020);
    PaintBoomer(out);
    PaintHands(out);
    PaintKnife(out);
    PaintShields(out);
}

}  // namespace scene::assets
