#include "scene/assets/faction_colours.h"

namespace scene::assets {
namespace {

constexpr FactionPalette kPalettes[] = {
    {0x3A78F0, 0x1C3C8C, 0x2E5AB4},  // GUR
    {0xE8402E, 0x7C1C14, 0xB43424},  // APR
    {0xF4C81C, 0x7A6410, 0xC49A14},  // PSA
    {0xC4E878, 0x4A2A58, 0x6A4478},  // ZOMBIE
};

// How much of the palette's main colour a button keeps, so white text stays legible.
constexpr float kButtonShade[] = {0.8f, 0.78f, 0.66f, 0.5f};

engine::Color ToColor(unsigned rgb, float shade) {
    const auto channel = [&](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f * shade; };
    return {channel(16), channel(8), channel(0), 1.0f};
}

}  // namespace

const FactionPalette& PaletteOf(int faction) { return kPalettes[faction >= 0 && faction < 3 ? faction : 3]; }

int FactionOfName(std::string_view name) {
    const std::string_view word = name.substr(0, name.find(' '));
    if (word == "GUR") return 0;
    if (word == "APR") return 1;
    if (word == "PSA") return 2;
    return 3;
}

engine::Color FactionButtonColour(int faction) {
    const int f = faction >= 0 && faction < 3 ? faction : 3;
    return ToColor(kPalettes[f].main, kButtonShade[f]);
}

}  // namespace scene::assets
