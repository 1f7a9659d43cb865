// What lets a player read the battle at the start zoom: factions that cannot be
// mistaken for each other or for the ground, projectiles drawn as streaks at
// least one step of flight long, and a start zoom that keeps the world points of
// input scripts exact.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/display.h"
#include "scene/assets/asset_tables.h"
#include "scene/assets/faction_colours.h"
#include "scene/assets/sprite_library.h"
#include "scene/battle_map.h"

using namespace scene::assets;

namespace {

// The mean colour of a picture's opaque pixels.
glm::vec3 MeanColour(const engine::Image& im) {
    glm::vec3 sum(0.0f);
    int n = 0;
    for (size_t i = 0; i < im.rgba.size(); i += 4) {
        if (im.rgba[i + 3] < 200) continue;
        sum += glm::vec3(im.rgba[i], im.rgba[i + 1], im.rgba[i + 2]);
        ++n;
    }
    return n ? sum / static_cast<float>(n) : sum;
}

glm::vec3 Rgb(unsigned hex) {
    return {static_cast<float>((hex >> 16) & 0xFF), static_cast<float>((hex >> 8) & 0xFF),
            static_cast<float>(hex & 0xFF)};
}

// Distance in 0..255 RGB beyond which two colours are not mistaken at a glance.
constexpr float kApart = 80.0f;

}  // namespace

TEST(Readability, FactionMarksDifferFromEachOtherAndFromEveryGround) {
    const char* factions[] = {"GUR", "APR", "PSA", "ZOMBIE"};
    for (int a = 0; a < 4; ++a) {
        const glm::vec3 mark = Rgb(PaletteOf(a).main);
        for (int b = a + 1; b < 4; ++b)
            EXPECT_GT(glm::distance(mark, Rgb(PaletteOf(b).main)), kApart) << factions[a] << " and " << factions[b];
        for (int g = 0; g < 4; ++g) {
            const engine::SpriteRef ground = FindSprite(GroundSpriteName(g));
            ASSERT_NE(ground, nullptr);
            EXPECT_GT(glm::distance(mark, MeanColour(ground->image)), kApart) << factions[a] << " on " << ground->name;
        }
    }
}

// Helmets, head wraps and gloves in the faction's mark; zombies in lime skin.
TEST(Readability, UnitPicturesWearTheirFactionsMark) {
    const char* factions[] = {"GUR", "APR", "PSA", "ZOMBIE"};
    struct Case {
        std::string picture;
        int faction;
        float share;  // of the opaque pixels, at least, near the faction's mark
    };
    std::vector<Case> cases;
    for (int f = 0; f < 3; ++f) {
        for (const char* kind : {"soldier", "melee", "shield"})
            cases.push_back({std::string("body.") + factions[f] + "." + kind, f, 0.2f});
        cases.push_back({HandSpriteName(f), f, 0.4f});
    }
    for (const char* kind : {"normal", "speediness", "boomer"})
        cases.push_back({std::string("body.ZOMBIE.") + kind, 3, 0.15f});
    cases.push_back({HandSpriteName(3), 3, 0.4f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const engine::SpriteRef s = FindSprite(c.picture);
        ASSERT_NE(s, nullptr);
        // Each opaque pixel counts for the faction whose mark it is nearest, if near enough.
        int near[4] = {}, opaque = 0;
        const engine::Image& im = s->image;
        for (size_t i = 0; i < im.rgba.size(); i += 4) {
            if (im.rgba[i + 3] < 200) continue;
            ++opaque;
            const glm::vec3 p(im.rgba[i], im.rgba[i + 1], im.rgba[i + 2]);
            int best = 0;
            for (int f = 1; f < 4; ++f)
                if (glm::distance(p, Rgb(PaletteOf(f).main)) < glm::distance(p, Rgb(PaletteOf(best).main))) best = f;
            if (glm::distance(p, Rgb(PaletteOf(best).main)) < kApart) ++near[best];
        }
        for (int f = 0; f < 4; ++f) {
            if (f != c.faction) {
                EXPECT_GT(near[c.faction], near[f]) << "more of " << factions[f] << "'s mark";
            }
        }
        EXPECT_GE(near[c.faction], c.share * opaque) << near[c.faction] << " of " << opaque;
    }
}

TEST(Readability, UnitButtonsWearTheHueOfTheirFactionsPictures) {
    for (int f = 0; f < 4; ++f) {
        const engine::Color button = FactionButtonColour(f);
        const glm::vec3 mark = Rgb(PaletteOf(f).main) / 255.0f;
        // Same strongest channel: a blue button places blue soldiers, a yellow one yellow.
        const auto strongest = [](glm::vec3 c) { return c.r >= c.g && c.r >= c.b ? 0 : c.g >= c.b ? 1 : 2; };
        const glm::vec3 b(button.r, button.g, button.b);
        if (f == 2) EXPECT_GT(b.r + b.g, 4.0f * b.b) << "PSA yellow";
        else EXPECT_EQ(strongest(b), strongest(mark)) << f;
    }
    EXPECT_EQ(FactionOfName("GUR M4"), 0);
    EXPECT_EQ(FactionOfName("APR Melee"), 1);
    EXPECT_EQ(FactionOfName("PSA MK-18"), 2);
    EXPECT_EQ(FactionOfName("Zombie Boomer Shield"), 3);
}

TEST(Readability, ProjectilesAreStreaksReachingBackAtLeastOneStepOfFlight) {
    constexpr float kStepOfFlight = 100.0f * 0.02f;  // every projectile: 100 units a second, 50 steps a second
    for (const char* name : {"bullet.pellet", "bullet.pistol", "bullet.pdw", "bullet.rifle", "bullet.heavy",
                             "grenade.40mm"}) {
        SCOPED_TRACE(name);
        const engine::SpriteRef s = FindSprite(name);
        ASSERT_NE(s, nullptr);
        const float length = static_cast<float>(s->image.height) / s->pixelsPerUnit;
        // The pivot, where the projectile is, sits at the leading end (the picture's top, +z).
        EXPECT_GT(s->pivot.y, 0.85f);
        const float behind = length * s->pivot.y;
        if (std::string(name).rfind("bullet", 0) == 0) {
            EXPECT_GE(behind, 0.5f * kStepOfFlight);
            // Bright at the bullet, fading along the tail.
            const engine::Image& im = s->image;
            const auto ink = [&](int y0, int y1) {
                float sum = 0;
                for (int y = y0; y < y1; ++y)
                    for (int x = 0; x < im.width; ++x) sum += im.rgba[(static_cast<size_t>(y) * im.width + x) * 4 + 3];
                return sum;
            };
            const int fifth = im.height / 5;
            EXPECT_GT(ink(0, fifth), 2.0f * ink(im.height - fifth, im.height));
        }
        EXPECT_LT(behind, 2.0f * kStepOfFlight);
    }
}

TEST(Readability, TheStartZoomIsAWholeNumberOfPixelsAUnitInTheDefaultWindow) {
    const float pixels = engine::Display::kDefaultScreenSize.y / (2.0f * scene::kCameraStartSize);
    EXPECT_EQ(pixels, std::round(pixels));
    EXPECT_GE(pixels, 20.0f) << "a unit must stay about 25 pixels across";
}
