#include "scene/assets/faction_colours.h"

namespace scene::assets {
namespace {

constexpr FactionPalette kPalettes[] = {
    {0x3A78F0, 0x1C3C8C, 0x2E5AB4},  // GUR
    {0xE8402E, 0x7C1C14, 0xB43424},  // APR
    {0xF4C81C, 0x7A6410, 0xC49A14},  // PSA
    {0x90E050, 0x4A2A58, 0x6A4478},  // ZOMBIE
};

// Darker than the pictures' colours, so that white text on a button stays legible.
constexpr engine::Color kButtonColours[] = {
    {0.2f, 0.36f, 0.72f, 1.0f},   // GUR
    {0.7f, 0.22f, 0.18f, 1.0f},   // APR
    {0.62f, 0.5f, 0.08f, 1.0f},   // PSA
    {0.24f, 0.48f, 0.2f, 1.0f},   // ZOMBIE
};

}  // namespace

const FactionPalette& PaletteOf(int faction) { return kPalettes[faction >= 0 && faction < 3 ? faction : 3]; }

int FactionOfName(std::string_view name) {
    const std::string_view word = name.substr(0, name.find(' '));
    if (word == "GUR") return 0;
    if (word == "APR") return 1;
    if (word == "PSA") return 2;
    return 3;
}

engine::Color FactionButtonColour(int faction) { return kButtonColours[faction >= 0 && faction < 3 ? faction : 3]; }

}  // namespace scene::assets
