/*
 * Checks the painted sprites by reading their RGBA bytes, four to a pixel, and comparing counts,
 * sizes and mean colours with limits instead of with stored pictures. The names come from the
 * asset tables and from the naming functions for bodies, hands and grounds, with a fixed list for
 * the rest. FindSprite and WeaponSprite look up finished pictures, and PaintAllSprites paints a
 * whole second set to compare with the first. Sizes are checked before pixels wherever two
 * pictures are compared byte by byte.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "combat/timed_steps.h"
#include "scene/assets/asset_tables.h"
#include "scene/assets/sprite_library.h"
#include "scene/assets/sprite_painters.h"

using namespace scene::assets;

namespace {

// Alpha is the fourth byte of each pixel, hence the start at 3. Faint edges, at 128 or below, do
// not count.
int OpaquePixels(const engine::Image& im) {
    int n = 0;
    for (size_t i = 3; i < im.rgba.size(); i += 4) n += im.rgba[i] > 128;
    return n;
}

// Pixels that differ clearly between two pictures of one size.
int DifferingPixels(const engine::Image& a, const engine::Image& b) {
    // Only a's length is checked, so b must be at least as large; callers compare the sizes first.
    int n = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        int d = 0;
        for (int k = 0; k < 4; ++k) d += std::abs(a.rgba[i + k] - b.rgba[i + k]);
        // The four channel differences are added, alpha included: 15 in each makes 60 and does not
        // count, 16 in each makes 64 and does.
        n += d > 60;
    }
    return n;
}

// A name may come up more than once, which only means it is checked again. The loops alone add 176
// body names, four times 44, with four hands and four grounds.
std::vector<std::string> NamesTheSceneUses() {
    std::vector<std::string> names = WeaponSpriteSlots();
    // An empty slot names no picture, and looking it up would fail the test.
    for (const std::string& n : GameObjectSpriteSlots())
        if (!n.empty()) names.push_back(n);
    for (int f = 0; f < 4; ++f) {
        for (int t = 0; t < 44; ++t) names.push_back(BodySpriteName(f, t));
        names.push_back(HandSpriteName(f));
        names.push_back(GroundSpriteName(f));
    }
    for (const char* n : {"knife", "shield.riot", "shield.riot.broken", "shield.zombie", "shield.zombie.broken",
                          "shield.zombie.board", "shield.zombie.board.broken", "coffin", "coffin.broken", "muzzle.flash",
                          "muzzle.silenced", "explosion.flash", "wall.concrete",
                          "ui.button", "ui.button.pressed", "ui.panel", "ui.joystick.base", "ui.joystick.knob",
                          "icon.pause", "icon.frozen", "icon.move", "icon.attack", "icon.grenade", "icon.drive",
                          "icon.close", "icon.zoomIn", "icon.zoomOut", "icon.fast"})
        names.push_back(n);
    return names;
}

}  // namespace

TEST(SpriteLibrary, EveryPictureTheSceneNamesIsDrawnAndVisible) {
    for (const std::string& name : NamesTheSceneUses()) {
        SCOPED_TRACE(name);
        const engine::SpriteRef s = FindSprite(name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->name, name);
        const engine::Image& im = s->image;
        ASSERT_GT(im.width, 0);
        ASSERT_GT(im.height, 0);
        // The loops below read four bytes at a time and rely on this. The cast comes first so that
        // the whole product is computed as size_t.
        ASSERT_EQ(im.rgba.size(), static_cast<size_t>(im.width) * im.height * 4);
        EXPECT_GT(OpaquePixels(im), 8);
        std::set<uint32_t> colours;
        // The three colour bytes are packed into one number so that a set can count them: 255,
        // 128, 0 becomes 0xFF8000. Pixels that are mostly transparent are left out, as their
        // colour hardly shows.
        for (size_t i = 0; i < im.rgba.size(); i += 4)
            if (im.rgba[i + 3] > 128) colours.insert(im.rgba[i] << 16 | im.rgba[i + 1] << 8 | im.rgba[i + 2]);
        EXPECT_GE(colours.size(), 1u);
        EXPECT_GT(s->pixelsPerUnit, 0.0f);
        EXPECT_TRUE(s->pivot.y >= 0 && s->pivot.y <= 1);
    }
}

TEST(SpriteLibrary, AWeaponsRolesAreDistinctPicturesOfOneSize) {
    for (const WeaponSet& set : WeaponSets()) {
        for (size_t i = 0; i < set.roles.size(); ++i) {
            const engine::SpriteRef a = WeaponSprite(set.weapon, set.roles[i]);
            ASSERT_NE(a, nullptr) << set.weapon << " " << RoleName(set.roles[i]);
            // Starting at i + 1 compares each pair of roles once and never a picture with itself.
            for (size_t j = i + 1; j < set.roles.size(); ++j) {
                const engine::SpriteRef b = WeaponSprite(set.weapon, set.roles[j]);
                ASSERT_NE(b, nullptr);
                // These must stop the test, not just report: DifferingPixels would read past the
                // end of a smaller second picture.
                ASSERT_EQ(a->image.width, b->image.width) << a->name;
                ASSERT_EQ(a->image.height, b->image.height) << a->name;
                EXPECT_EQ(a->pivot, b->pivot) << a->name;  // a role swap must not shift the gun in the hands
                EXPECT_GT(DifferingPixels(a->image, b->image), 6) << a->name << " vs " << b->name;
            }
        }
    }
    // A role that a weapon lacks gives null, not its normal picture, so callers can tell that
    // there is none.
    EXPECT_EQ(WeaponSprite("M590", WeaponRole::BoltBack), nullptr);
}

TEST(SpriteLibrary, WeaponsLookDifferentFromEachOther) {
    const auto& sets = WeaponSets();
    for (size_t i = 0; i < sets.size(); ++i)
        for (size_t j = i + 1; j < sets.size(); ++j) {
            const engine::SpriteRef a = WeaponSprite(sets[i].weapon, WeaponRole::Normal);
            const engine::SpriteRef b = WeaponSprite(sets[j].weapon, WeaponRole::Normal);
            // Pictures of different sizes already look different and cannot be compared pixel by
            // pixel, so such pairs are passed over. Every weapon in the table must have a Normal
            // picture, as both are read here without a null check.
            const bool sameSize = a->image.width == b->image.width && a->image.height == b->image.height;
            if (sameSize) {
                EXPECT_GT(DifferingPixels(a->image, b->image), 20) << a->name << " vs " << b->name;
            }
        }
}

TEST(SpriteLibrary, GroundTilesRepeatWithoutSeams) {
    for (int m = 0; m < 4; ++m) {
        const engine::Image& im = FindSprite(GroundSpriteName(m))->image;
        SCOPED_TRACE(GroundSpriteName(m));
        // Mean colour change between two lines of pixels, columns (across) or rows.
        auto step = [&](int a, int b, bool columns) {
            // For columns, a and b are x positions compared in every row; for rows, they are y
            // positions compared along the width.
            const int count = columns ? im.height : im.width;
            double sum = 0;
            for (int i = 0; i < count; ++i) {
                // Pixels are stored row by row, so a pixel's index is its row times the width plus
                // its column; the factor 4 below turns that into bytes.
                const int pa = columns ? i * im.width + a : a * im.width + i;
                const int pb = columns ? i * im.width + b : b * im.width + i;
                for (int k = 0; k < 3; ++k) sum += std::abs(im.rgba[pa * 4 + k] - im.rgba[pb * 4 + k]);
            }
            return sum / count;
        };
        // The last column meets the first when tiles lie side by side, so that step is held
        // against an ordinary one inside the picture. With an inner step of 2 the seam must stay
        // below 9; the added 1 leaves a perfectly flat tile a limit of 3 instead of 0. Columns and
        // rows 100 and 101 are read, so a tile must be at least 102 pixels each way.
        EXPECT_LT(step(im.width - 1, 0, true), (step(100, 101, true) + 1.0) * 3);
        EXPECT_LT(step(im.height - 1, 0, false), (step(100, 101, false) + 1.0) * 3);
        for (size_t i = 3; i < im.rgba.size(); i += 4) ASSERT_EQ(im.rgba[i], 255);  // grounds are opaque
    }
}

TEST(SpriteLibrary, AFreeHandIsTheHandAtTheSizeThePosesGiveItOnAGun) {
    for (int f = 0; f < 3; ++f) {
        const std::string name = HandSpriteName(f);
        SCOPED_TRACE(name);
        const engine::SpriteRef onGun = FindSprite(name);
        // The suffix belongs to the lookup key only: the sprite found under it carries the plain
        // hand name, as the last check shows.
        const engine::SpriteRef free = FindSprite(name + std::string(kFreeHandSuffix));
        ASSERT_NE(onGun, nullptr);
        ASSERT_NE(free, nullptr);
        // Width in world units, so pictures painted at different resolutions can be compared: 64
        // pixels at 128 to the unit are 0.5 across.
        const auto across = [](const engine::Sprite& s) { return s.image.width / s.pixelsPerUnit; };
        // A tenth of the free hand's own width is allowed either way, which leaves room for
        // rounding to whole pixels.
        EXPECT_NEAR(across(*free), across(*onGun) * combat::kHandShown, 0.1f * across(*free));
        EXPECT_EQ(free->name, onGun->name) << "the same picture, named alike in a dump";
    }
}

TEST(SpriteLibrary, EveryPictureComesOutTheSameEachTimeItIsPainted) {
    const SpriteMap again = PaintAllSprites();
    // Equal counts, together with every first name being found again below, mean that both sets
    // hold exactly the same names.
    ASSERT_EQ(again.size(), Sprites().size());
    for (const auto& [name, first] : Sprites()) {
        const auto it = again.find(name);
        ASSERT_NE(it, again.end()) << name;
        const engine::Sprite& second = *it->second;
        EXPECT_EQ(second.image.width, first->image.width) << name;
        EXPECT_EQ(second.image.height, first->image.height) << name;
        // Compared inside EXPECT_TRUE so that a failure prints the name and not the bytes of both
        // pictures.
        EXPECT_TRUE(second.image.rgba == first->image.rgba) << name;
        EXPECT_EQ(second.pixelsPerUnit, first->pixelsPerUnit) << name;
        EXPECT_EQ(second.pivot, first->pivot) << name;
    }
}

TEST(SpriteLibrary, BodiesAreALittleOverAUnitAcross) {
    for (const char* name : {"body.GUR.soldier", "body.GUR.melee", "body.GUR.shield", "body.APR.soldier",
                             "body.APR.melee", "body.APR.shield", "body.PSA.soldier", "body.PSA.melee",
                             "body.PSA.shield", "body.ZOMBIE.normal", "body.ZOMBIE.speediness", "body.ZOMBIE.boomer"}) {
        const engine::SpriteRef s = FindSprite(name);
        ASSERT_NE(s, nullptr) << name;
        // The whole picture is measured, clear margins included: 120 pixels at 100 to the unit
        // give 1.2, within the bounds.
        const float across = s->image.width / s->pixelsPerUnit;
        EXPECT_GT(across, 1.0f) << name;
        EXPECT_LT(across, 1.5f) << name;
    }
}

TEST(SpriteLibrary, EachGroundMaterialLooksLikeItsName) {
    struct Case {
        int material;
        const char* name;
        bool (*looks)(glm::vec3 mean);
    };
    // The rules compare channels on a scale of 0 to 255 and leave the exact shade free. Mud must
    // average below 110 and be more red than blue: 90, 70, 50 adds up to 210, under the limit of
    // 330. Snow must be bright, with blue no weaker than red. The index is the one
    // GroundSpriteName takes, so a reordering of the materials fails here too.
    const Case cases[] = {
        {0, "ground.mud", [](glm::vec3 c) { return c.r + c.g + c.b < 3 * 110.0f && c.r > c.b; }},
        {1, "ground.desert", [](glm::vec3 c) { return c.r > 150.0f && c.r > c.g && c.g > c.b; }},
        {2, "ground.grass", [](glm::vec3 c) { return c.g > c.r && c.g > c.b; }},
        {3, "ground.snow", [](glm::vec3 c) { return c.r > 180.0f && c.g > 180.0f && c.b >= c.r; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GroundSpriteName(c.material), c.name);
        const engine::SpriteRef s = FindSprite(GroundSpriteName(c.material));
        ASSERT_NE(s, nullptr);
        glm::vec3 sum(0.0f);
        for (size_t i = 0; i < s->image.rgba.size(); i += 4)
            sum += glm::vec3(s->image.rgba[i], s->image.rgba[i + 1], s->image.rgba[i + 2]);
        // Dividing the byte count by 4 gives the number of pixels. Alpha is ignored, which is fair
        // because ground tiles are required to be opaque.
        const glm::vec3 mean = sum / static_cast<float>(s->image.rgba.size() / 4);
        EXPECT_TRUE(c.looks(mean)) << mean.r << ", " << mean.g << ", " << mean.b;
    }
}
