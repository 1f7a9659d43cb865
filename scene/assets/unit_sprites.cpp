// Unit pictures seen from straight above, facing +x (the picture's right), as the
// weapon poses hold the gun: bodies per faction and kind, hands, the knife, the
// shield bearer's shield, the zombies' shields and coffins, intact and broken.
#include <cmath>
#include <functional>

#include "scene/assets/canvas.h"
#include "scene/assets/sprite_painters.h"

namespace scene::assets {
namespace {

struct FactionLook {
    const char* name;
    unsigned uniform;
    unsigned vest;
    unsigned helmet;
};

const FactionLook kFactions[] = {
    {"GUR", 0x5E7A3A, 0x46582C, 0x3C4E26},
    {"APR", 0x9A4434, 0x743226, 0x5E2A22},
    {"PSA", 0x4A6C98, 0x34507A, 0x2A4062},
};

const Rgba kSkin = Hex(0xD2A27C);
const Rgba kZombieSkin = Hex(0x8FA37A);
const Rgba kRim = Hex(0x101010, 0.9f);
constexpr int kBody = 64;
const glm::vec2 kCentre(32.0f, 32.0f);

std::string BodyName(const FactionLook& f, const char* kind) { return std::string("body.") + f.name + "." + kind; }

void Put(SpriteMap& out, const Canvas& c, const std::string& name, glm::vec2 pivot = {0.5f, 0.5f}) {
    out[name] = c.ToSprite(name, kUnitPixels, pivot);
}

void PaintSoldier(SpriteMap& out, const FactionLook& f) {
    const Rgba uniform = Hex(f.uniform);
    const Rgba vest = Hex(f.vest);
    const Rgba helmet = Hex(f.helmet);
    Canvas c(kBody, kBody);
    c.Fill(Box({12, 20}, {24, 44}, 4), Shade(vest, 0.8f));  // backpack
    c.Fill(Ellipse(kCentre, {13, 21}), Linear({20, 0}, {44, 0}, Shade(uniform, 0.85f), Shade(uniform, 1.15f)));
    c.Fill(Box({24, 18}, {40, 46}, 5), vest);
    c.Fill(Box({33, 22}, {37, 28}, 1), Shade(vest, 0.7f));  // pouches
    c.Fill(Box({33, 36}, {37, 42}, 1), Shade(vest, 0.7f));
    c.Fill(Circle({33, 32}, 10.5f), Radial({35, 29}, 12, Shade(helmet, 1.3f), helmet));
    c.Fill(Ring({33, 32}, 9.0f, 1.0f), Shade(helmet, 0.75f));
    c.Outline(kRim, 1.2f);
    Put(out, c, BodyName(f, "soldier"));
}

void PaintMelee(SpriteMap& out, const FactionLook& f) {
    const Rgba uniform = Hex(f.uniform);
    Canvas c(kBody, kBody);
    c.Fill(Ellipse(kCentre, {11, 19}), Linear({20, 0}, {44, 0}, Shade(uniform, 0.8f), Shade(uniform, 1.2f)));
    c.Fill(Capsule({30, 16}, {30, 48}, 2.0f), Shade(uniform, 0.6f));  // harness straps
    c.Fill(Box({20, 42}, {32, 45}, 1), Hex(0x2A2A2A));                 // the knife's sheath
    c.Fill(Circle({33, 32}, 9.0f), Radial({35, 30}, 10, Shade(kSkin, 1.1f), Shade(kSkin, 0.85f)));
    c.Fill(Box({24, 29}, {40, 34}, 2), Hex(f.vest));  // bandana
    c.Fill(Box({22, 32}, {26, 38}, 1), Hex(f.vest));  // its knot at the back
    c.Outline(kRim, 1.2f);
    Put(out, c, BodyName(f, "melee"));
}

void PaintShieldBearer(SpriteMap& out, const FactionLook& f) {
    const Rgba vest = Hex(f.vest);
    Canvas c(kBody, kBody);
    c.Fill(Ellipse(kCentre, {15, 24}), Linear({18, 0}, {46, 0}, Shade(vest, 0.8f), Shade(vest, 1.1f)));
    for (float y : {14.0f, 26.0f, 38.0f}) c.Fill(Box({22, y}, {42, y + 10}, 3), Shade(vest, 1.25f));  // armour plates
    c.Fill(Circle({34, 32}, 11.5f), Radial({36, 29}, 13, Shade(Hex(f.helmet), 1.4f), Hex(f.helmet)));
    c.Fill(Box({40, 25}, {45, 39}, 2), Hex(0x9AB0C0, 0.9f));  // visor at the front
    c.Outline(kRim, 1.4f);
    Put(out, c, BodyName(f, "shield"));
}

void PaintZombie(SpriteMap& out, const std::string& kind, float width, float height, float headForward,
                 unsigned eyes) {
    Canvas c(kBody, kBody);
    const Rgba cloth = Hex(0x5B5048);
    c.Fill(Polygon({{32 - width, 32 - height * 0.7f}, {30, 32 - height}, {34 + width * 0.6f, 32 - height * 0.8f},
                    {32 + width, 32}, {34 + width * 0.6f, 32 + height * 0.85f}, {28, 32 + height},
                    {32 - width, 32 + height * 0.6f}, {32 - width * 0.7f, 32}}),
           Linear({16, 0}, {48, 0}, Shade(cloth, 0.8f), Shade(cloth, 1.2f)));
    c.Fill(Circle({27, 40}, 4.0f), Hex(0x6A1A14, 0.8f));  // stains
    c.Fill(Circle({36, 20}, 3.0f), Hex(0x6A1A14, 0.7f));
    const glm::vec2 head(33 + headForward, 32);
    c.Fill(Circle(head, 9.0f), Radial(head + glm::vec2(2, -2), 10, Shade(kZombieSkin, 1.15f), Shade(kZombieSkin, 0.8f)));
    c.Fill(Circle(head + glm::vec2(5, -3.5f), 1.8f), Hex(eyes));
    c.Fill(Circle(head + glm::vec2(5, 3.5f), 1.8f), Hex(eyes));
    c.Outline(kRim, 1.2f);
    Put(out, c, "body.ZOMBIE." + kind);
}

void PaintBoomer(SpriteMap& out) {
    Canvas c(kBody, kBody);
    c.Fill(Circle(kCentre, 26.0f), Radial({36, 28}, 28, Shade(kZombieSkin, 1.25f), Shade(kZombieSkin, 0.7f)));
    const glm::vec2 boils[] = {{20, 20}, {26, 46}, {42, 44}, {44, 18}, {16, 34}, {32, 12}, {34, 52}};
    for (const glm::vec2& b : boils) c.Fill(Circle(b, 3.5f), Radial(b, 4, Hex(0xE0E070), Hex(0x9AA040)));
    const glm::vec2 head(46, 32);
    c.Fill(Circle(head, 8.0f), Radial(head, 9, Shade(kZombieSkin, 1.1f), Shade(kZombieSkin, 0.85f)));
    c.Fill(Circle(head + glm::vec2(4, -3), 1.6f), Hex(0xE0D040));
    c.Fill(Circle(head + glm::vec2(4, 3), 1.6f), Hex(0xE0D040));
    c.Outline(kRim, 1.2f);
    Put(out, c, "body.ZOMBIE.boomer");
}

void PaintHands(SpriteMap& out) {
    // Shown at a third of their size by the poses.
    for (const FactionLook& f : kFactions) {
        Canvas c(40, 40);
        const Rgba glove = Shade(Hex(f.vest), 0.8f);
        c.Fill(Circle({20, 20}, 15), Radial({24, 16}, 17, Shade(glove, 1.5f), glove));
        c.Outline(kRim, 2.0f);
        Put(out, c, std::string("hand.") + f.name);
    }
    Canvas z(40, 40);
    for (float y : {10.0f, 20.0f, 30.0f}) z.Fill(Capsule({20, 20}, {36, y}, 3.2f), Shade(kZombieSkin, 0.9f));
    z.Fill(Circle({17, 20}, 12), Radial({20, 16}, 14, Shade(kZombieSkin, 1.2f), Shade(kZombieSkin, 0.8f)));
    z.Outline(kRim, 2.0f);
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
    PaintZombie(out, "normal", 13, 20, 0, 0x201010);
    PaintZombie(out, "speediness", 10, 17, 5, 0xE02020);
    PaintBoomer(out);
    PaintHands(out);
    PaintKnife(out);
    PaintShields(out);
}

}  // namespace scene::assets
