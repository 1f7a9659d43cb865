// Weapon pictures: each gun in flattened side view with the muzzle towards the
// picture's right (+x at heading 0), as the weapon poses hold it: the grip hand at
// the smaller x, the fore-end hand at the larger. One drawing routine serves every
// gun; a look table gives each its proportions, colours and features, and the role
// changes what the action shows (magazine, bolt, handle, pump, launcher).
#include <algorithm>

#include "scene/assets/asset_tables.h"
#include "scene/assets/canvas.h"
#include "scene/assets/sprite_painters.h"

namespace scene::assets {
namespace {

// Every value but None draws a shape in PaintStock. None also marks a bullpup: LayOut reads it to
// move the grip forward and the magazine back.
enum class Stock { Fixed, Collapsible, Skeleton, Folded, Thumbhole, None };
// Tube and None draw nothing in PaintMagazine. A shotgun's tube comes from PaintTubeAndPump
// instead, which is chosen by Action::Pump and not by this value.
enum class Magazine { Straight, Curved, Box, Tube, Top, InGrip, None };
enum class Optic { None, IronSights, RedDot, CarryHandle, Scope, LongScope };
// Standalone is more than an add-on: it replaces the ordinary barrel and muzzle, so PaintGun
// leaves those out for it.
enum class Launcher { None, UnderSlide, UnderFixed, Standalone };
// Decides which roles change the picture: PaintAction and PaintGun test the role against the parts
// this kind of action has.
enum class Action { Pump, SideCharge, RearCharge, BoltAction, BreakOpen };

// One row of kLooks. Rows are filled by position, so a field added, removed or moved here means
// changing every row in step.
struct GunLook {
    const char* weapon;
    float length;          // butt to muzzle, pixels
    Stock stock;
    // Counts towards the receiver's position even when the stock is Folded, so the space behind a
    // folded gun's hinge stays empty.
    float stockLength;
    float receiverLength;
    // Zero leaves the handguard out. Pump guns skip it as well, because the sliding pump takes its
    // place.
    float handguardLength;
    Magazine magazine;
    // Meaning follows the magazine type: depth below the receiver for Straight, Box and Curved,
    // length along the gun for Top, and for InGrip twice what is drawn, since only half is
    // painted.
    float magazineLength;
    // Taken out of length, not added to it: a longer suppressor shortens the bare barrel and
    // leaves the muzzle where it was.
    float suppressor;      // length of a suppressor or integral silencer, 0 for none
    Optic optic;
    Launcher launcher;
    Action action;
    unsigned furniture;
    unsigned metal;
};

constexpr unsigned kBlack = 0x2A2C2E;
constexpr unsigned kSteel = 0x4A4E52;
constexpr unsigned kTan = 0xA8926A;
constexpr unsigned kOlive = 0x5C6440;
// Doubles as a switch: PaintMagazine and PaintGun compare furniture with this exact value to
// choose a brown curved magazine and a wooden grip. A row given a slightly different brown would
// get black ones.
constexpr unsigned kWood = 0x8A5A32;
// Gives a wooden pistol grip as kWood does, but does not turn a curved magazine brown.
constexpr unsigned kDarkWood = 0x6A4226;
constexpr unsigned kPlum = 0x5A3A48;
constexpr unsigned kGreen = 0x4E5E3A;
constexpr unsigned kGrey = 0x6A6E70;

// clang-format off
const GunLook kLooks[] = {
    // weapon    length stock              stockL recvL guardL magazine            magL supp optic                launcher             action
    {"M590",     78, Stock::Fixed,       24, 18, 16, Magazine::Tube,      0,  0, Optic::IronSights,  Launcher::None,       Action::Pump,       kBlack, kSteel},
    {"M590PSA",  78, Stock::Collapsible, 22, 18, 20, Magazine::Tube,      0,  0, Optic::RedDot,      Launcher::None,       Action::Pump,       kOlive, kSteel},
    {"M870",     82, Stock::Fixed,       26, 18, 14, Magazine::Tube,      0,  0, Optic::IronSights,  Launcher::None,       Action::Pump,       kWood, kSteel},
    {"MR133",    80, Stock::Fixed,       25, 17, 13, Magazine::Tube,      0,  0, Optic::IronSights,  Launcher::None,       Action::Pump,       kDarkWood, kGrey},
    {"M12K",     76, Stock::Folded,      16, 22, 16, Magazine::Box,      14,  0, Optic::IronSights,  Launcher::None,       Action::SideCharge, kBlack, kSteel},
    {"MP5",      62, Stock::Collapsible, 16, 18, 10, Magazine::Curved,   13,  0, Optic::IronSights,  Launcher::None,       Action::SideCharge, kBlack, kSteel},
    {"MP7A1",    52, Stock::Collapsible, 12, 18,  8, Magazine::InGrip,   12,  0, Optic::RedDot,      Launcher::None,       Action::RearCharge, kBlack, kSteel},
    {"MP7A2",    54, Stock::Collapsible, 12, 18, 10, Magazine::InGrip,   12,  0, Optic::RedDot,      Launcher::None,       Action::RearCharge, kTan, kSteel},
    {"P90",      56, Stock::None,         0, 40,  0, Magazine::Top,      30,  0, Optic::RedDot,      Launcher::None,       Action::SideCharge, kBlack, kSteel},
    {"PP1901",   62, Stock::Folded,      14, 20, 12, Magazine::Straight, 14,  0, Optic::RedDot,      Launcher::None,       Action::SideCharge, kBlack, kSteel},
    {"SR2M",     50, Stock::Folded,      10, 16,  8, Magazine::Straight, 12,  0, Optic::IronSights,  Launcher::None,       Action::SideCharge, kGrey, kSteel},
    {"GL40",     58, Stock::Skeleton,    18, 12,  0, Magazine::None,      0,  0, Optic::IronSights,  Launcher::Standalone, Action::BreakOpen,  kBlack, kSteel},
    {"GL40PSA",  58, Stock::Skeleton,    18, 12,  0, Magazine::None,      0,  0, Optic::RedDot,      Launcher::Standalone, Action::BreakOpen,  kTan, kSteel},
    {"M16",      96, Stock::Fixed,       26, 22, 22, Magazine::Curved,   14,  0, Optic::CarryHandle, Launcher::None,       Action::RearCharge, kBlack, kSteel},
    {"M4",       84, Stock::Collapsible, 20, 22, 18, Magazine::Curved,   14,  0, Optic::RedDot,      Launcher::None,       Action::RearCharge, kBlack, kSteel},
    {"M4GL",     84, Stock::Collapsible, 20, 22, 18, Magazine::Curved,   14,  0, Optic::RedDot,      Launcher::UnderSlide, Action::RearCharge, kBlack, kSteel},
    {"M16PSA",   96, Stock::Fixed,       26, 22, 22, Magazine::Curved,   14,  0, Optic::Scope,       Launcher::None,       Action::RearCharge, kOlive, kSteel},
    {"MK18",     86, Stock::Collapsible, 20, 22, 14, Magazine::Curved,   14, 16, Optic::RedDot,      Launcher::None,       Action::RearCharge, kTan, kSteel},
    {"AKM",      90, Stock::Fixed,       25, 24, 16, Magazine::Curved,   16,  0, Optic::IronSights,  Launcher::None,       Action::SideCharge, kWood, kSteel},
    {"AKMGL",    90, Stock::Fixed,       25, 24, 16, Magazine::Curved,   16,  0, Optic::IronSights,  Launcher::UnderFixed, Action::SideCharge, kWood, kSteel},
    {"AK12",     90, Stock::Collapsible, 22, 24, 18, Magazine::Curved,   16,  0, Optic::RedDot,      Launcher::None,       Action::SideCharge, kBlack, kSteel},
    {"AK12GL",   90, Stock::Collapsible, 22, 24, 18, Magazine::Curved,   16,  0, Optic::RedDot,      Launcher::UnderFixed, Action::SideCharge, kBlack, kSteel},
    {"AK105",    78, Stock::Folded,      20, 24, 14, Magazine::Curved,   15,  0, Optic::IronSights,  Launcher::None,       Action::SideCharge, kPlum, kSteel},
    {"ASVAL",    80, Stock::Skeleton,    20, 22,  0, Magazine::Straight, 14, 30, Optic::IronSights,  Launcher::None,       Action::SideCharge, kGrey, kSteel},
    {"MK16",     88, Stock::Folded,      22, 24, 20, Magazine::Curved,   14,  0, Optic::RedDot,      Launcher::None,       Action::SideCharge, kTan, kSteel},
    {"MK16GL",   88, Stock::Folded,      22, 24, 20, Magazine::Curved,   14,  0, Optic::RedDot,      Launcher::UnderSlide, Action::SideCharge, kTan, kSteel},
    {"MK17",     94, Stock::Folded,      24, 26, 22, Magazine::Box,      13,  0, Optic::Scope,       Launcher::None,       Action::SideCharge, kTan, kSteel},
    {"M14",     104, Stock::Fixed,       34, 24, 26, Magazine::Box,      12,  0, Optic::IronSights,  Launcher::None,       Action::SideCharge, kWood, kSteel},
    {"MK14",     98, Stock::Collapsible, 26, 24, 26, Magazine::Box,      12,  0, Optic::Scope,       Launcher::None,       Action::SideCharge, kBlack, kTan},
    {"M17",     100, Stock::Collapsible, 26, 24, 26, Magazine::Box,      13,  0, Optic::Scope,       Launcher::None,       Action::RearCharge, kBlack, kSteel},
    {"M24",     112, Stock::Fixed,       36, 22, 30, Magazine::Box,       8,  0, Optic::LongScope,   Launcher::None,       Action::BoltAction, kGreen, kBlack},
    {"M24PSA",  122, Stock::Fixed,       36, 22, 30, Magazine::Box,       8, 18, Optic::LongScope,   Launcher::None,       Action::BoltAction, kTan, kBlack},
    {"SV98",    114, Stock::Thumbhole,   36, 22, 28, Magazine::Box,      10,  0, Optic::LongScope,   Launcher::None,       Action::BoltAction, kBlack, kGrey},
    {"SVD",     118, Stock::Thumbhole,   34, 26, 30, Magazine::Curved,   12,  0, Optic::Scope,       Launcher::None,       Action::SideCharge, kWood, kSteel},
    {"VSS",      78, Stock::Thumbhole,   24, 20,  0, Magazine::Straight, 10, 28, Optic::Scope,       Launcher::None,       Action::SideCharge, kDarkWood, kSteel},
};
// clang-format on

// Guns are drawn half as large again as life beside the bodies: at the start zoom
// that is what lets a submachine gun be told from a sniper rifle. The grip stays
// where the poses put the grip hand.
constexpr float kWeaponPixels = kUnitPixels / 1.5f;

// Must hold the tallest and deepest shapes. With the bore at 15, a scope turret starts at 15 - 11
// = 4, and a 16 pixel curved magazine ends at 15 + 3 + 16 + 1 = 35, which leaves a few pixels for
// the outlines.
constexpr int kHeight = 40;
// Every painter measures its heights from this line, and y grows downwards: kBore - 9 is above the
// barrel, kBore + 9 below it.
constexpr float kBore = 15.0f;  // the bore line, pixels from the top
constexpr float kLeft = 6.0f;   // room behind the butt for a pulled handle
constexpr float kRight = 12.0f; // room ahead of the muzzle for a launcher slid forward
const Rgba kBrass = Hex(0xC8A040);
const Rgba kGap = Hex(0x141414);

// Asks whether a role shows a given part state. The combined role answers yes to both of its
// halves, but a single role never answers yes to the combined one, so the order of the arguments
// matters.
bool Has(WeaponRole role, WeaponRole part) {
    if (role == part) return true;
    if (role == WeaponRole::MagazineOutBoltBack) return part == WeaponRole::MagazineOut || part == WeaponRole::BoltBack;
    return false;
}

// The x positions of the parts along the gun.
struct Layout {
    // Pixels from the picture's left edge. The grip and well lie within the receiver; barrelEnd
    // equals muzzle unless there is a suppressor.
    float butt, receiver, receiverEnd, guardEnd, barrelEnd, muzzle, grip, well;
};

// Adds the lengths up from the butt. For the M4 (84 long, 20 stock, 22 receiver, 18 guard) the
// receiver runs from 26 to 48, the guard ends at 66, the muzzle is at 90, the grip at 32.6 and the
// well at about 39.6. The role plays no part, so the parts keep their places in every picture of
// one gun.
Layout LayOut(const GunLook& g) {
    Layout l{};
    l.butt = kLeft;
    l.receiver = kLeft + g.stockLength;
    l.receiverEnd = l.receiver + g.receiverLength;
    l.muzzle = kLeft + g.length;
    l.barrelEnd = l.muzzle - g.suppressor;
    // The cap keeps at least 4 pixels of barrel in view ahead of the handguard, however long a row
    // makes it.
    l.guardEnd = std::min(l.receiverEnd + g.handguardLength, l.barrelEnd - 4.0f);
    const bool bullpup = g.stock == Stock::None;
    // A bullpup's grip sits past the middle of the receiver, with the magazine well behind it; on
    // other guns the well is ahead of the grip. For the P90 the grip falls at 6 + 40 * 0.55 = 28
    // and the well at 10.
    l.grip = bullpup ? l.receiver + g.receiverLength * 0.55f : l.receiver + g.receiverLength * 0.3f;
    l.well = bullpup ? l.receiver + 4.0f : l.receiver + g.receiverLength * 0.62f;
    return l;
}

// Painted first, so the receiver, grip and other parts cover its front edge where they overlap.
void PaintStock(Canvas& c, const GunLook& g, const Layout& l) {
    const Rgba wood = Hex(g.furniture);
    const Rgba dark = Shade(wood, 0.7f);
    const float x0 = l.butt;
    const float x1 = l.receiver;
    switch (g.stock) {
        case Stock::Fixed:
            c.Fill(Polygon({{x0, kBore - 3}, {x1, kBore - 3}, {x1, kBore + 4}, {x0, kBore + 9}}),
                   Linear({0, kBore - 3}, {0, kBore + 9}, Shade(wood, 1.15f), dark));
            c.Fill(Box({x0, kBore - 3}, {x0 + 2.5f, kBore + 9}), Hex(kBlack));  // butt pad
            break;
        case Stock::Collapsible:
            c.Fill(Box({x0 + 6, kBore - 1.5f}, {x1, kBore + 1.5f}), Hex(g.metal));  // buffer tube
            // The butt is 10 pixels wide whatever the stock length, so a longer stock only shows
            // more tube between it and the receiver.
            c.Fill(Polygon({{x0, kBore - 3}, {x0 + 10, kBore - 3}, {x0 + 10, kBore + 3}, {x0, kBore + 8}}), wood);
            break;
        case Stock::Skeleton:
            c.Fill(Capsule({x0 + 1, kBore - 2}, {x1, kBore - 2}, 1.3f), wood);
            c.Fill(Capsule({x0 + 1, kBore + 7}, {x1, kBore + 3}, 1.3f), wood);
            c.Fill(Box({x0, kBore - 3}, {x0 + 2.5f, kBore + 8.5f}, 1), wood);
            break;
        case Stock::Folded:  // folded along the receiver's side: only the hinge and a flat bar show
            c.Fill(Box({x1 - 3, kBore - 3}, {x1, kBore + 4}), dark);
            // The bar runs forward from the hinge, under the gun. The receiver is painted later
            // and reaches down to kBore + 4, so it hides the bar's upper edge and the rest shows
            // below.
            c.Fill(Capsule({x1 - 2, kBore + 5}, {x1 + g.stockLength * 0.9f, kBore + 5}, 1.4f), Shade(wood, 0.85f));
            break;
        case Stock::Thumbhole:
            c.Fill(Polygon({{x0, kBore - 3}, {x1, kBore - 3}, {x1, kBore + 5}, {x0 + 4, kBore + 10}, {x0, kBore + 10}}),
                   Linear({0, kBore - 3}, {0, kBore + 10}, Shade(wood, 1.15f), dark));
            // Erase cuts through whatever is already on the canvas, so it has to run while the
            // stock is the only thing there. The hole scales with the stock: on the SVD (34) it is
            // centred about 21 pixels from the butt.
            c.Erase(Ellipse({x0 + g.stockLength * 0.62f, kBore + 3}, {g.stockLength * 0.22f, 2.2f}));
            break;
        case Stock::None:
            break;
    }
}

// Runs after the receiver and grip are painted. When the magazine is out, a thin dark slot marks
// the empty opening in its place, so the change can be seen at this size.
void PaintMagazine(Canvas& c, const GunLook& g, const Layout& l, bool out) {
    const Rgba body = g.magazine == Magazine::Curved && g.furniture == kWood ? Hex(0x6E4A2E) : Hex(kBlack);
    const float x = l.well;
    // One pixel above the receiver's lower edge, so the magazine overlaps it and no seam shows
    // between them.
    const float top = kBore + 3;
    switch (g.magazine) {
        case Magazine::Straight:
        case Magazine::Box:
            if (out) {
                c.Fill(Box({x, top}, {x + 7, top + 2}), kGap);
                break;
            }
            c.Fill(Box({x, top}, {x + (g.magazine == Magazine::Box ? 9.0f : 7.0f), top + g.magazineLength}, 1),
                   Linear({x, 0}, {x + 9, 0}, Shade(body, 1.3f), body));
            break;
        case Magazine::Curved:
            if (out) {
                c.Fill(Box({x, top}, {x + 7, top + 2}), kGap);
                break;
            }
            // A slanted four-sided shape stands in for the curve: the bottom moves towards the
            // muzzle by 0.45 of the length. On the AKM (16) that is 7.2 pixels, and the rear
            // corner hangs one pixel lower to tilt the base.
            c.Fill(Polygon({{x, top},
                            {x + 7, top},
                            {x + 7 + g.magazineLength * 0.45f, top + g.magazineLength},
                            {x + g.magazineLength * 0.45f, top + g.magazineLength + 1}}),
                   Linear({x, 0}, {x + 12, 0}, Shade(body, 1.4f), body));
            break;
        case Magazine::InGrip: {
            // Uses the grip's position, not the well: this magazine goes up through the pistol
            // grip.
            const float gx = l.grip;
            if (out) {
                c.Fill(Box({gx - 2, kBore + 11}, {gx + 4, kBore + 13}), kGap);
                break;
            }
            // Starts inside the grip's lower end, and half the length sticks out: 12 gives 6
            // pixels, from kBore + 11 to kBore + 17.
            c.Fill(Box({gx - 2.5f, kBore + 11}, {gx + 4.5f, kBore + 11 + g.magazineLength * 0.5f}, 1), body);
            break;
        }
        case Magazine::Top:
            if (out) {
                c.Fill(Box({l.receiver + 4, kBore - 6}, {l.receiver + 4 + g.magazineLength, kBore - 4}), kGap);
                break;
            }
            // Lies along the top of the receiver, its lower edge meeting the receiver's upper one
            // at kBore - 4. The optic is painted afterwards and so stays visible over it.
            c.Fill(Box({l.receiver + 3, kBore - 9}, {l.receiver + 4 + g.magazineLength, kBore - 4}, 2),
                   Linear({0, kBore - 9}, {0, kBore - 4}, Hex(0xC8C090, 0.95f), Hex(0x8A8460, 0.95f)));
            c.Fill(Box({l.receiver + 6, kBore - 8}, {l.receiver + g.magazineLength - 2, kBore - 7}), Hex(0xD8A040));
            break;
        case Magazine::Tube:
        case Magazine::None:
            break;
    }
}

// Sights centred on the receiver use mid; the iron post and the carry handle's front post take
// their places from the barrel and handguard.
void PaintOptic(Canvas& c, const GunLook& g, const Layout& l) {
    const Rgba black = Hex(kBlack);
    const float mid = (l.receiver + l.receiverEnd) * 0.5f;
    switch (g.optic) {
        case Optic::IronSights:
            // Placed from barrelEnd and not from the muzzle, so on a suppressed gun the post
            // stands on the barrel. On the ASVAL it covers 52 to 54, and the suppressor begins at
            // 54.
            c.Fill(Box({l.barrelEnd - 4, kBore - 6}, {l.barrelEnd - 2, kBore - 2}), black);
            break;
        case Optic::RedDot:
            c.Fill(Box({mid - 4, kBore - 9}, {mid + 4, kBore - 3}, 1.5f), black);
            c.Fill(Circle({mid + 3, kBore - 6}, 1.2f), Hex(0xE03020));
            break;
        case Optic::CarryHandle:
            c.Fill(Box({l.receiver + 2, kBore - 9}, {l.receiverEnd - 2, kBore - 7}), black);
            c.Fill(Box({l.receiver + 4, kBore - 7}, {l.receiver + 7, kBore - 3}), black);
            c.Fill(Box({l.guardEnd - 2, kBore - 8}, {l.guardEnd, kBore - 2}), black);
            break;
        case Optic::Scope:
        case Optic::LongScope: {
            // Half the tube's length, measured both ways from mid: a long scope is 32 pixels, a
            // plain one 22. The front bell is made taller than the rear one, so the scope shows
            // which way it points.
            const float half = g.optic == Optic::LongScope ? 16.0f : 11.0f;
            c.Fill(Box({mid - half, kBore - 9}, {mid + half, kBore - 5}, 2),
                   Linear({0, kBore - 9}, {0, kBore - 5}, Hex(0x5A5E62), black));
            c.Fill(Box({mid + half - 3, kBore - 10.5f}, {mid + half + 1, kBore - 3.5f}, 1.5f), black);
            c.Fill(Box({mid - half - 2, kBore - 10}, {mid - half + 2, kBore - 4}, 1.5f), black);
            c.Fill(Box({mid - 3, kBore - 11}, {mid + 1, kBore - 9}), black);  // turret
            break;
        }
        case Optic::None:
            break;
    }
}

// Runs before the receiver is painted, so the receiver covers whatever reaches back over it. Only
// UnderSlide and Standalone look at open; UnderFixed draws the same picture either way.
void PaintLauncher(Canvas& c, const GunLook& g, const Layout& l, bool open) {
    const Rgba tube = Hex(g.launcher == Launcher::UnderFixed ? 0x3A3E34 : kBlack);
    const float x0 = l.receiverEnd + 1;
    const float shift = open ? 8.0f : 0.0f;
    switch (g.launcher) {
        case Launcher::UnderSlide:
            c.Fill(Box({x0, kBore + 3}, {x0 + 4, kBore + 9}), tube);  // breech stays
            // Only the tube moves. On the M4GL it covers 53 to 75 when closed and 61 to 83 when
            // open, and the round fills the 8 pixels between it and the breech. The trigger does
            // not use shift, so it stays put.
            c.Fill(Box({x0 + 4 + shift, kBore + 3.5f}, {x0 + 26 + shift, kBore + 9}, 1),
                   Linear({0, kBore + 3}, {0, kBore + 9}, Shade(tube, 1.6f), tube));
            if (open) c.Fill(Box({x0 + 4, kBore + 4.5f}, {x0 + 4 + shift, kBore + 8}), Hex(0x6A6A40));  // the round
            c.Fill(Box({x0 + 8, kBore + 8}, {x0 + 11, kBore + 13}, 1), tube);  // its trigger
            break;
        case Launcher::UnderFixed:
            c.Fill(Box({x0 + 2, kBore + 3.5f}, {x0 + 22, kBore + 9.5f}, 1.5f),
                   Linear({0, kBore + 3}, {0, kBore + 9}, Shade(tube, 1.6f), tube));
            c.Fill(Box({x0 - 3, kBore + 8}, {x0 + 1, kBore + 15}, 1), Hex(kWood));
            break;
        case Launcher::Standalone: {
            // A fat tube hinged at its breech; opened it tips down.
            std::vector<glm::vec2> barrel = {{l.receiverEnd, kBore - 5}, {l.muzzle, kBore - 5}, {l.muzzle, kBore + 6},
                                             {l.receiverEnd, kBore + 6}};
            // Turns the outline about its lower breech corner, the hinge, so that corner stays
            // against the receiver while the muzzle end swings.
            if (open) barrel = Turned(barrel, {l.receiverEnd, kBore + 6}, 14.0f);
            c.Fill(Polygon(barrel), Linear({0, kBore - 5}, {0, kBore + 8}, Hex(0x6A6E60), Hex(0x2E302A)));
            // The round at the open breech. The receiver, painted later, covers the part behind
            // receiverEnd.
            if (open) c.Fill(Circle({l.receiverEnd + 1, kBore}, 3.5f), Hex(0x6A6A40));
            break;
        }
        case Launcher::None:
            break;
    }
}

void PaintTubeAndPump(Canvas& c, const GunLook& g, const Layout& l, bool back) {
    const Rgba metal = Hex(g.metal);
    c.Fill(Box({l.receiverEnd, kBore + 2}, {l.barrelEnd - 3, kBore + 5.5f}, 1), Shade(metal, 1.2f));  // tube
    const float pumpLength = 16.0f;
    // Pulled back, the pump sits 10 pixels nearer the receiver. On the M870 it covers 61 to 77 at
    // rest and 51 to 67 when back, along a tube that does not move.
    const float x = l.receiverEnd + (back ? 1.0f : 11.0f);
    c.Fill(Box({x, kBore + 1}, {x + pumpLength, kBore + 7}, 2),
           Linear({0, kBore + 1}, {0, kBore + 7}, Shade(Hex(g.furniture), 1.2f), Shade(Hex(g.furniture), 0.75f)));
    // Four grooves, at 3, 6, 9 and 12 pixels from the pump's rear edge. They are measured from x,
    // so they travel with it.
    for (float r = x + 3; r < x + pumpLength - 2; r += 3) c.Fill(Box({r, kBore + 1.5f}, {r + 1, kBore + 6.5f}), Shade(Hex(g.furniture), 0.6f));
}

// What the action shows: the charging knob or handle, the bolt and the ejection port.
void PaintAction(Canvas& c, const GunLook& g, const Layout& l, WeaponRole role) {
    const bool boltBack = Has(role, WeaponRole::BoltBack);
    const Rgba silver = Hex(0xB8BCC0);
    const float port = l.receiver + g.receiverLength * 0.55f;
    // Bolt-action guns show the drawn bolt itself below, and pump guns show the moved pump, so
    // neither gets the open port with its cartridge case.
    if (boltBack && g.action != Action::BoltAction && g.action != Action::Pump) {
        c.Fill(Box({port - 5, kBore - 2}, {port + 3, kBore + 1.5f}), kGap);  // open port
        c.Fill(Box({port - 5, kBore - 1.2f}, {port - 3, kBore + 0.8f}), kBrass);
    }
    switch (g.action) {
        case Action::SideCharge: {
            // The knob travels 10 pixels back with the bolt: on the AKM from 50 to 40.
            const float knob = l.receiverEnd - 5 - (boltBack ? 10.0f : 0.0f);
            c.Fill(Capsule({knob, kBore - 1}, {knob, kBore - 5}, 1.5f), silver);
            break;
        }
        case Action::RearCharge: {
            // Tests the role directly: the handle moves only for HandleBack. With the bolt held
            // back it stays forward, and the carrier below shows the state instead.
            const bool pulled = role == WeaponRole::HandleBack;
            const float x = l.receiver - (pulled ? 9.0f : 0.0f);
            c.Fill(Box({x - 1, kBore - 5}, {x + 6, kBore - 3}), Hex(kBlack));
            c.Fill(Box({x - 2, kBore - 6.5f}, {x + 1, kBore - 1.5f}), Hex(0x3A3C3E));
            if (boltBack) c.Fill(Box({l.receiver - 4, kBore - 2}, {l.receiver, kBore + 1}), silver);  // carrier shows
            break;
        }
        case Action::BoltAction: {
            // A bolt can only come back once its handle is lifted, so a drawn bolt counts as
            // handle up too.
            const bool up = role == WeaponRole::HandleUp || boltBack;
            // Drawing the bolt takes handle and body back 11 pixels together. On the M24 x goes
            // from 49.7 to 38.7, and the silver body then reaches from there to 50.7.
            const float x = l.receiver + g.receiverLength * 0.35f - (boltBack ? 11.0f : 0.0f);
            if (boltBack) c.Fill(Box({x, kBore - 2}, {x + 12, kBore + 1.5f}), silver);  // the bolt body out
            const glm::vec2 root(x + 2, kBore);
            // Up is a smaller y, so the raised handle points straight up 8 pixels; closed, it
            // slants down and back towards the grip.
            const glm::vec2 tip = up ? root + glm::vec2(0, -8) : root + glm::vec2(-5, 6);
            c.Fill(Capsule(root, tip, 1.1f), Hex(0x2E3032));
            c.Fill(Circle(tip, 2.2f), Hex(0x2E3032));
            break;
        }
        case Action::Pump:
        case Action::BreakOpen:
            break;
    }
}

// Draws one gun in one role, back to front: each part covers those painted before it, so the order
// of calls decides what overlaps what. A role that changes nothing on this gun gives its resting
// picture.
engine::SpriteRef PaintGun(const GunLook& g, WeaponRole role) {
    const Layout l = LayOut(g);
    // Depends on the look alone, never on the role. Every picture of a gun therefore has the same
    // size and pivot, and swapping roles does not make it jump in the hands.
    const int width = static_cast<int>(kLeft + g.length + kRight);
    Canvas c(width, kHeight);
    const Rgba metal = Hex(g.metal);
    const Rgba furniture = Hex(g.furniture);

    PaintStock(c, g, l);
    // barrel, then the suppressor over its end
    if (g.launcher != Launcher::Standalone)
        c.Fill(Box({l.receiverEnd, kBore - 1.3f}, {l.barrelEnd, kBore + 1.3f}), Shade(metal, 0.9f));
    // A suppressor overlaps the barrel's last 2 pixels and runs to the muzzle. It takes the place
    // of the black muzzle tip, which only bare barrels get.
    if (g.suppressor > 0)
        c.Fill(Box({l.barrelEnd - 2, kBore - 3.5f}, {l.muzzle, kBore + 3.5f}, 2),
               Linear({0, kBore - 3.5f}, {0, kBore + 3.5f}, Hex(0x5A5E60), Hex(0x1E2022)));
    else if (g.launcher != Launcher::Standalone)
        c.Fill(Box({l.muzzle - 3, kBore - 2}, {l.muzzle, kBore + 2}), Hex(kBlack));
    if (g.action == Action::Pump) PaintTubeAndPump(c, g, l, role == WeaponRole::PumpBack);
    if (g.handguardLength > 0 && g.action != Action::Pump)
        c.Fill(Box({l.receiverEnd - 1, kBore - 3.5f}, {l.guardEnd, kBore + 3.5f}, 1.5f),
               Linear({0, kBore - 3.5f}, {0, kBore + 3.5f}, Shade(furniture, 1.25f), Shade(furniture, 0.7f)));
    PaintLauncher(c, g, l, role == WeaponRole::LauncherOpen);
    // receiver with its pistol grip and trigger guard
    c.Fill(Box({l.receiver, kBore - 4}, {l.receiverEnd, kBore + 4}, 1.5f),
           Linear({0, kBore - 4}, {0, kBore + 4}, Shade(metal, 1.35f), Shade(metal, 0.8f)));
    c.Fill(Polygon({{l.grip, kBore + 3}, {l.grip + 5, kBore + 3}, {l.grip + 3, kBore + 13}, {l.grip - 2.5f, kBore + 12}}),
           g.furniture == kWood || g.furniture == kDarkWood ? Shade(furniture, 0.8f) : Hex(kBlack));
    c.Fill(Ring({l.grip + 7, kBore + 5}, 2.5f, 1.0f), Hex(kBlack));
    // Uses Has, so the combined role empties the well here and also draws the bolt back in
    // PaintAction.
    PaintMagazine(c, g, l, Has(role, WeaponRole::MagazineOut));
    PaintOptic(c, g, l);
    PaintAction(c, g, l, role);
    // Both outlines wait until every part is painted; a part added after them would cover the edge
    // or lack one.
    c.Outline(Hex(0x0A0A0A, 0.85f), 1.0f);
    c.Outline(Hex(0xE8E4D0, 0.6f), 1.0f);  // a pale edge lifts the dark gun off any ground

    // The pivot sits just ahead of the grip at fore-end height, where the poses put the picture.
    const glm::vec2 pivot((l.grip + 0.18f * kWeaponPixels) / static_cast<float>(width), 1.0f - (kBore + 1) / kHeight);
    // The pivot is given as fractions of the picture with y counted upwards, hence the 1 - 16 / 40
    // = 0.6 for a point 16 pixels from the top.
    return c.ToSprite(WeaponSpriteName(g.weapon, role), kWeaponPixels, pivot);
}

}  // namespace

// Paints every role listed for each weapon set that has a look, and files each sprite under its
// own name. A sprite already in the map under that name is replaced.
void PaintWeapons(SpriteMap& out) {
    for (const WeaponSet& set : WeaponSets()) {
        const GunLook* look = nullptr;
        for (const GunLook& g : kLooks)
            if (set.weapon == g.weapon) look = &g;
        if (!look) continue;  // a missing look shows up as a missing asset in the tests
        for (WeaponRole role : set.roles) {
            engine::SpriteRef sprite = PaintGun(*look, role);
            // std::move is only a cast, so the name is still readable for the key; the sprite
            // reference is given up in the assignment itself.
            out[sprite->name] = std::move(sprite);
        }
    }
}

}  // namespace scene::assets
