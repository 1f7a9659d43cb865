// Interface pictures: button and panel backgrounds and white icons on clear
// ground, to be tinted by the interface.
#include <cmath>

#include "scene/assets/canvas.h"
#include "scene/assets/sprite_painters.h"

namespace scene::assets {
namespace {

// Pixels per world unit for ToSprite: a 48-pixel icon is one unit across, a 96 by 48 button two by
// one.
constexpr float kIconPixels = 48.0f;
const Rgba kWhite = Hex(0xFFFFFF);

// The name is both the map key and the sprite's own name; painting a name again replaces the
// earlier picture.
void Put(SpriteMap& out, const Canvas& c, const std::string& name) {
    out[name] = c.ToSprite(name, kIconPixels);
}

void PaintBackgrounds(SpriteMap& out) {
    struct Look {
        const char* name;
        unsigned top;
        unsigned bottom;
        unsigned border;
        float alpha;
    };
    for (const Look l : {Look{"ui.button", 0x4A5A6A, 0x2A3440, 0x8AA0B4, 1.0f},
                         Look{"ui.button.pressed", 0x2A3440, 0x1A2028, 0x6A8094, 1.0f},
                         Look{"ui.panel", 0x1E242A, 0x14181C, 0x5A6A7A, 0.82f}}) {
        Canvas c(96, 48);
        // The border is what still shows of this box once the next one is painted over it, two
        // pixels further in on each side (0.5 to 2.5), so the order of the two fills matters.
        c.Fill(Box({0.5f, 0.5f}, {95.5f, 47.5f}, 8), Hex(l.border, l.alpha));
        c.Fill(Box({2.5f, 2.5f}, {93.5f, 45.5f}, 6.5f), Linear({0, 0}, {0, 48}, Hex(l.top, l.alpha), Hex(l.bottom, l.alpha)));
        Put(out, c, l.name);
    }
    Canvas base(96, 96);
    base.Fill(Circle({48, 48}, 46), Hex(0x1E242A, 0.5f));
    base.Fill(Ring({48, 48}, 44, 3), Hex(0xFFFFFF, 0.6f));
    Put(out, base, "ui.joystick.base");
    Canvas knob(48, 48);
    // The gradient's centre (20, 18) lies up and left of the disc's (24, 24), which makes the knob
    // look domed.
    knob.Fill(Circle({24, 24}, 22), Radial({20, 18}, 26, Hex(0xF0F4F8, 0.95f), Hex(0x8A98A8, 0.95f)));
    Put(out, knob, "ui.joystick.knob");
}

Canvas Icon() { return Canvas(48, 48); }

// Each block draws on a canvas of its own. Fill and Erase act in the order written: an erase cuts
// only what is already there, and a later fill can paint into the hole, so the steps of a block
// can't be swapped freely.
void PaintIcons(SpriteMap& out) {
    {
        Canvas c = Icon();
        c.Fill(Box({13, 10}, {20, 38}, 2), kWhite);
        c.Fill(Box({28, 10}, {35, 38}, 2), kWhite);
        Put(out, c, "icon.pause");
    }
    {
        Canvas c = Icon();
        c.Fill(Polygon({{15, 9}, {38, 24}, {15, 39}}), kWhite);
        Put(out, c, "icon.play");
    }
    {
        Canvas c = Icon();  // the pause indicator: a snowflake
        // Each capsule runs through the centre to both sides, so three at steps of 60 degrees
        // (1.047 radians) give six arms. For i = 1 the ends lie near (32.5, 38.7) and (15.5, 9.3).
        for (int i = 0; i < 3; ++i) c.Fill(Capsule(glm::vec2(24) + glm::vec2(std::cos(i * 1.047f), std::sin(i * 1.047f)) * 17.0f,
                                                  glm::vec2(24) - glm::vec2(std::cos(i * 1.047f), std::sin(i * 1.047f)) * 17.0f, 2.2f),
                                          kWhite);
        c.Fill(Circle({24, 24}, 5), kWhite);
        Put(out, c, "icon.frozen");
    }
    {
        Canvas c = Icon();
        c.Fill(Polygon({{6, 20}, {28, 20}, {28, 11}, {43, 24}, {28, 37}, {28, 28}, {6, 28}}), kWhite);
        Put(out, c, "icon.move");
    }
    {
        Canvas c = Icon();
        c.Fill(Ring({24, 24}, 13, 3.5f), kWhite);
        // One bar above the centre, from y 3 to 15, turned in quarter steps; it crosses the ring,
        // whose top is near y 11.
        for (int i = 0; i < 4; ++i) c.Fill(Polygon(Turned({{22, 3}, {26, 3}, {26, 15}, {22, 15}}, {24, 24}, 90.0f * i)), kWhite);
        Put(out, c, "icon.attack");
    }
    {
        Canvas c = Icon();
        c.Fill(Box({14, 14}, {34, 40}, 9), kWhite);
        c.Fill(Box({19, 6}, {29, 14}, 2), kWhite);
        c.Erase(Box({14, 22}, {34, 24}));
        Put(out, c, "icon.grenade");
    }
    {
        Canvas c = Icon();  // direct drive: a steering wheel
        c.Fill(Ring({24, 24}, 16, 4), kWhite);
        c.Fill(Circle({24, 24}, 5), kWhite);
        // y grows downwards, so the spoke at 90 degrees points down, to (24, 39), and the other
        // two rise to the sides.
        for (float a : {90.0f, 210.0f, 330.0f}) c.Fill(Capsule({24, 24}, glm::vec2(24) + glm::vec2(std::cos(glm::radians(a)), std::sin(glm::radians(a))) * 15.0f, 2.0f), kWhite);
        Put(out, c, "icon.drive");
    }
    {
        Canvas c = Icon();  // follow: an eye
        c.Fill(Ellipse({24, 24}, {20, 11}), kWhite);
        // Clears a disc of radius 7 for the pupil of radius 4 that follows, leaving a clear ring
        // three pixels wide.
        c.Erase(Circle({24, 24}, 7));
        c.Fill(Circle({24, 24}, 4), kWhite);
        Put(out, c, "icon.follow");
    }
    {
        Canvas c = Icon();  // reload: an arrow around a circle
        c.Fill(Ring({24, 24}, 14, 4), kWhite);
        // Opens the ring's upper right quarter. The arrowhead lies almost wholly inside the erased
        // box, so it has to be painted afterwards.
        c.Erase(Box({24, 4}, {44, 22}));
        c.Fill(Polygon({{24, 3}, {34, 10}, {24, 17}}), kWhite);
        Put(out, c, "icon.reload");
    }
    {
        Canvas c = Icon();
        c.Fill(Capsule({12, 12}, {36, 36}, 3.5f), kWhite);
        c.Fill(Capsule({36, 12}, {12, 36}, 3.5f), kWhite);
        Put(out, c, "icon.close");
    }
    {
        Canvas c = Icon();  // delete: a bin
        c.Fill(Box({10, 10}, {38, 14}, 1), kWhite);
        c.Fill(Box({19, 6}, {29, 10}, 1), kWhite);
        c.Fill(Polygon({{13, 16}, {35, 16}, {32, 42}, {16, 42}}), kWhite);
        Put(out, c, "icon.delete");
    }
    {
        Canvas c = Icon();
        c.Fill(Circle({24, 24}, 9), kWhite);
        for (int i = 0; i < 8; ++i) c.Fill(Capsule(glm::vec2(24) + glm::vec2(std::cos(i * 0.785f), std::sin(i * 0.785f)) * 13.0f,
                                                  glm::vec2(24) + glm::vec2(std::cos(i * 0.785f), std::sin(i * 0.785f)) * 19.0f, 2.0f),
                                          kWhite);
        Put(out, c, "icon.sun");
    }
    {
        Canvas c = Icon();
        c.Fill(Circle({24, 24}, 16), kWhite);
        c.Erase(Circle({32, 18}, 14));
        Put(out, c, "icon.moon");
    }
    // The two pictures differ only in the upright bar, which turns the minus into a plus.
    for (const bool in : {true, false}) {
        Canvas c = Icon();
        c.Fill(Ring({20, 20}, 12, 4), kWhite);
        c.Fill(Capsule({29, 29}, {41, 41}, 3.5f), kWhite);
        c.Fill(Box({14, 18.5f}, {26, 21.5f}), kWhite);
        if (in) c.Fill(Box({18.5f, 14}, {21.5f, 26}), kWhite);
        Put(out, c, in ? "icon.zoomIn" : "icon.zoomOut");
    }
    {
        Canvas c = Icon();  // fast: a double chevron
        // The tip is at x + 18 and the notch at x + 12: the first tip at 26 and the second notch
        // at 34 leave a gap of eight pixels.
        for (float x : {8.0f, 22.0f}) c.Fill(Polygon({{x, 10}, {x + 6, 10}, {x + 18, 24}, {x + 6, 38}, {x, 38}, {x + 12, 24}}), kWhite);
        Put(out, c, "icon.fast");
    }
    {
        Canvas c = Icon();  // gun permission: a gun's silhouette
        c.Fill(Box({6, 16}, {42, 23}, 1.5f), kWhite);
        c.Fill(Polygon({{14, 22}, {21, 22}, {19, 36}, {12, 35}}), kWhite);
        c.Fill(Box({26, 22}, {31, 32}), kWhite);
        Put(out, c, "icon.gun");
    }
    {
        Canvas c = Icon();
        c.Fill(Polygon({{6, 28}, {30, 18}, {44, 16}, {34, 26}, {10, 33}}), kWhite);
        c.Fill(Capsule({8, 32}, {4, 40}, 3), kWhite);
        Put(out, c, "icon.knife");
    }
    {
        Canvas c = Icon();
        c.Fill(Polygon({{24, 5}, {40, 11}, {38, 28}, {24, 43}, {10, 28}, {8, 11}}), kWhite);
        Put(out, c, "icon.shield");
    }
    {
        Canvas c = Icon();  // settings: a gear
        // The teeth reach down to y 12 and the disc up to y 10, so they overlap without a seam.
        // The hole is cut last, or the disc would fill it.
        for (int i = 0; i < 8; ++i) c.Fill(Polygon(Turned({{21, 3}, {27, 3}, {28, 12}, {20, 12}}, {24, 24}, 45.0f * i)), kWhite);
        c.Fill(Circle({24, 24}, 14), kWhite);
        c.Erase(Circle({24, 24}, 5.5f));
        Put(out, c, "icon.settings");
    }
}

}  // namespace

void PaintInterface(SpriteMap& out) {
    PaintBackgrounds(out);
    PaintIcons(out);
}

}  // namespace scene::assets
