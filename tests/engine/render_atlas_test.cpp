#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_atlas.h"
#include "engine/scene.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_system.h"

using namespace engine;

namespace {

// SDL's software renderer drawing into a surface that the test reads back.
struct Screen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;

    explicit Screen(int size) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
        sdl = SDL_CreateSoftwareRenderer(surface);
    }
    ~Screen() {
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
    uint32_t At(int x, int y) const {
        uint32_t p = 0;
        const SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(sdl, &r, SDL_PIXELFORMAT_RGBA32, &p, 4);
        return p;
    }
    // Every pixel, rows top first.
    std::vector<uint32_t> All() const {
        std::vector<uint32_t> pixels(static_cast<size_t>(surface->w) * surface->h);
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), surface->w * 4);
        return pixels;
    }
    // The field green the fill tests paint over.
    void ClearToGreen() {
        SDL_SetRenderDrawColor(sdl, 40, 120, 60, 255);
        SDL_RenderClear(sdl);
    }
};

// Pixels of one opaque colour each, rows top first; bytes r, g, b, a in memory.
std::vector<uint32_t> Pixels(int w, int h, uint32_t first) {
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < out.size(); ++i) out[i] = (first + static_cast<uint32_t>(i) * 0x010203u) | 0xFF000000u;
    return out;
}

std::optional<TextureRegion> Place(TextureAtlas& atlas, const std::vector<uint32_t>& pixels, int w, int h,
                                   TextureFilter filter = TextureFilter::Linear) {
    return atlas.Place(reinterpret_cast<const uint8_t*>(pixels.data()), w, h, w * 4, filter);
}

// The size of a texel of the region's page, in texture coordinates.
float Texel(const TextureRegion& r, int w) { return (r.uvMax.x - r.uvMin.x) / static_cast<float>(w); }

// Copies the region's picture with its border (`w` x `h` inside) one to one
// onto the screen's top-left corner.
void CopyBordered(const Screen& screen, const TextureRegion& r, int w, int h) {
    int pageW = 0, pageH = 0;
    SDL_QueryTexture(r.texture, nullptr, nullptr, &pageW, &pageH);
    const SDL_Rect from{static_cast<int>(std::lround(r.uvMin.x * pageW)) - 1,
                        static_cast<int>(std::lround(r.uvMin.y * pageH)) - 1, w + 2, h + 2};
    const SDL_Rect to{0, 0, w + 2, h + 2};
    SDL_SetRenderDrawColor(screen.sdl, 0, 0, 0, 255);
    SDL_RenderClear(screen.sdl);
    SDL_RenderCopy(screen.sdl, r.texture, &from, &to);
}

bool Apart(const TextureRegion& a, const TextureRegion& b, float texel) {
    // A border of a texel around each picture: two texels between neighbours.
    const float gap = 2.0f * texel - 1e-6f;
    return a.texture != b.texture || a.uvMax.x + gap <= b.uvMin.x || b.uvMax.x + gap <= a.uvMin.x ||
           a.uvMax.y + gap <= b.uvMin.y || b.uvMax.y + gap <= a.uvMin.y;
}

}  // namespace

TEST(TextureAtlas, PicturesSharePagesByFilterEachInsideARepeatedEdgeAndApartFromTheOthers) {
    Screen screen(64);
    ASSERT_NE(screen.sdl, nullptr) << SDL_GetError();
    TextureAtlas atlas(screen.sdl);
    const auto a = Pixels(5, 3, 0x102030), b = Pixels(7, 4, 0x405060), c = Pixels(6, 6, 0x708090);
    const auto ra = Place(atlas, a, 5, 3), rb = Place(atlas, b, 7, 4);
    const auto rc = Place(atlas, c, 6, 6, TextureFilter::Nearest);
    ASSERT_TRUE(ra && rb && rc);
    EXPECT_EQ(ra->texture, rb->texture) << "one page holds both linear pictures";
    EXPECT_NE(ra->texture, rc->texture) << "a nearest picture lies on a page of its own filter";
    EXPECT_EQ(atlas.Pages(), 2u);
    const float texel = Texel(*ra, 5);
    EXPECT_TRUE(Apart(*ra, *rb, texel));
    EXPECT_TRUE(ra->opaque);
    auto seeThrough = Pixels(3, 3, 0x102030);
    seeThrough[4] &= 0x80FFFFFFu;
    EXPECT_FALSE(Place(atlas, seeThrough, 3, 3)->opaque) << "one pixel short of full alpha";

    // The picture reads back pixel for pixel, each border pixel the nearest edge pixel.
    CopyBordered(screen, *rb, 7, 4);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 9; ++x) {
            const int px = std::clamp(x - 1, 0, 6), py = std::clamp(y - 1, 0, 3);
            EXPECT_EQ(screen.At(x, y), b[py * 7 + px]) << "at " << x << ", " << y;
        }

    // Flat fills take the white patch of the page in use.
    const auto white = atlas.WhiteOn(ra->texture);
    ASSERT_TRUE(white);
    EXPECT_TRUE(atlas.WhiteOn(rc->texture));
    EXPECT_FALSE(atlas.WhiteOn(nullptr));
    const TextureRegion patch{ra->texture, *white, *white};
    CopyBordered(screen, patch, 1, 1);
    EXPECT_EQ(screen.At(1, 1), 0xFFFFFFFFu);
}

TEST(TextureAtlas, APictureFindingNoRoomIsToldAndEmptyingMakesRoomOnThePagesKept) {
    Screen screen(16);
    ASSERT_NE(screen.sdl, nullptr) << SDL_GetError();
    TextureAtlas atlas(screen.sdl);
    const int big = TextureAtlas::kLargestPlaced;
    const auto tooLarge = Pixels(big + 1, 1, 0x111111);
    EXPECT_FALSE(Place(atlas, tooLarge, big + 1, 1)) << "larger than the atlas takes";
    EXPECT_FALSE(atlas.Overflowed()) << "a picture too large is no lack of room";

    const auto picture = Pixels(big, big, 0x222222);
    std::vector<TextureRegion> placed;
    while (auto r = Place(atlas, picture, big, big)) {
        for (const TextureRegion& p : placed) EXPECT_TRUE(Apart(p, *r, Texel(*r, big)));
        placed.push_back(*r);
        ASSERT_LT(placed.size(), 1000u);
    }
    EXPECT_TRUE(atlas.Overflowed());
    EXPECT_EQ(atlas.Pages(), static_cast<size_t>(TextureAtlas::kMaxPages));
    EXPECT_GT(placed.size(), static_cast<size_t>(TextureAtlas::kMaxPages));

    atlas.Empty();
    EXPECT_FALSE(atlas.Overflowed());
    const auto again = Place(atlas, picture, big, big);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->texture, placed.front().texture);
    EXPECT_EQ(again->uvMin, placed.front().uvMin) << "the pages fill from the start again";
    EXPECT_EQ(atlas.Pages(), static_cast<size_t>(TextureAtlas::kMaxPages));
}

// More large pictures than the pages hold: those without room keep textures of
// their own, the next frame starts the atlas afresh, and pictures and texts
// placed before it was emptied are placed again, not drawn from space that
// others took since.
TEST(TextureAtlas, PicturesAndTextsAfterAFullAtlasAreDrawnFromTheirOwnPixels) {
    constexpr int kSize = 96;
    Screen screen(kSize);
    ASSERT_NE(screen.sdl, nullptr) << SDL_GetError();
    const auto font = FindCjkFont();
    ASSERT_TRUE(font) << MissingFontMessage();
    Renderer renderer(screen.sdl, *font, Submission::Batches);
    Scene scene;
    Display::Of(scene).screenSize = {kSize, kSize};
    GameObject& cam = scene.CreateObject("Camera");
    cam.GetTransform().SetPosition({0, 20, 0});
    cam.AddComponent<Camera>().orthographicSize = kSize / 2.0f;  // a pixel a unit, the origin in the middle

    // Two sets of 30 flat pictures 512 pixels a side drawn 8 by 8 on a grid:
    // more than the three pages left beside the page of texts hold.
    const int side = TextureAtlas::kLargestPlaced;
    auto set = [&](uint8_t green) {
        std::vector<SpriteRenderer*> out;
        for (int i = 0; i < 30; ++i) {
            auto s = std::make_shared<Sprite>();
            s->image = {side, side, {}};
            s->image.rgba.assign(static_cast<size_t>(side) * side * 4, 255);
            for (size_t p = 0; p < s->image.rgba.size(); p += 4) {
                s->image.rgba[p] = static_cast<uint8_t>(i * 7);
                s->image.rgba[p + 1] = green;
            }
            s->pixelsPerUnit = side / 8.0f;
            GameObject& o = scene.CreateObject("picture");
            o.GetTransform().SetPosition({(i % 6) * 12.0f - 36.0f, 0, (i / 6) * 12.0f - 36.0f});
            o.GetTransform().SetEulerAngles({90, 0, 0});
            auto& r = o.AddComponent<SpriteRenderer>();
            r.sprite = s;
            r.visible = false;
            out.push_back(&r);
        }
        return out;
    };
    const auto first = set(40), second = set(200);
    auto label = [&](const char* text) -> TextLabel& {
        GameObject& o = scene.CreateObject("label");
        o.GetTransform().SetPosition({40, 0, 40});
        auto& l = o.AddComponent<TextLabel>();
        l.text = text;
        l.fontSize = 10;
        l.color.a = 0.0f;
        return l;
    };
    TextLabel &eights = label("88"), &sevens = label("77");
    auto show = [](const std::vector<SpriteRenderer*>& pictures, bool on) {
        for (SpriteRenderer* r : pictures) r->visible = on;
    };
    auto frame = [&] {
        renderer.DrawFrame(scene);
        return renderer.ReadPixels().rgba;
    };

    eights.color.a = 1.0f;
    frame();  // the texts' page comes first
    show(first, true);
    const auto before = frame();
    for (int i = 0; i < 30; ++i) {
        const glm::ivec2 at{(i % 6) * 12 + 12, 84 - (i / 6) * 12};
        EXPECT_EQ(screen.At(at.x, at.y), 0xFFFF0000u | 40u << 8 | static_cast<uint32_t>(i * 7)) << "picture " << i;
    }
    show(first, false);
    eights.color.a = 0.0f;
    show(second, true);
    sevens.color.a = 1.0f;
    frame();  // the atlas starts afresh and the second set and its text take the space
    show(second, false);
    sevens.color.a = 0.0f;
    show(first, true);
    eights.color.a = 1.0f;
    EXPECT_TRUE(frame() == before);
}

TEST(Painter, BatchesLeaveOutQuadsThatHoldNoPixelCentreOfTheScreen) {
    const glm::vec2 screen{100, 50};
    struct Case {
        const char* what;
        glm::vec2 lo, hi;
        bool covers;
    };
    const Case cases[] = {
        {"a tenth of a pixel around a centre", {10.45f, 20.45f}, {10.55f, 20.55f}, true},
        {"a pixel wide between two centres", {10.55f, 20.55f}, {11.45f, 21.45f}, false},
        {"between centres across but over one down", {10.55f, 20.45f}, {11.45f, 20.55f}, false},
        {"an edge on a centre", {10.5f, 20.5f}, {10.9f, 20.9f}, true},
        {"an edge a hair short of a centre", {10.51f, 20.0f}, {10.99f, 21.0f}, true},
        {"wide but between rows", {0.0f, 20.6f}, {100.0f, 21.4f}, false},
        {"left of the screen", {-5.0f, 10.0f}, {-0.6f, 20.0f}, false},
        {"over the left edge", {-5.0f, 10.0f}, {0.6f, 20.0f}, true},
        {"below the screen", {10.0f, 50.4f}, {20.0f, 60.0f}, false},
        {"over the last row", {10.0f, 49.4f}, {20.0f, 60.0f}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(CoversAPixelCentre(c.lo, c.hi, screen), c.covers) << c.what;
}

// A triangle colours the pixels whose centres (x + 0.5, y + 0.5) lie inside
// it; one that holds none, though its box does, is left out of the batch.
TEST(Painter, BatchesLeaveOutTrianglesThatHoldNoPixelCentre) {
    const glm::vec2 screen{100, 50};
    struct Case {
        const char* what;
        glm::vec2 a, b, c;
        bool covers;
    };
    const Case cases[] = {
        {"a small corner round the centre", {10.3f, 20.3f}, {10.8f, 20.3f}, {10.3f, 20.8f}, true},
        {"the corner short of the centre", {10.0f, 20.0f}, {10.9f, 20.0f}, {10.0f, 20.9f}, false},
        {"the far corner past the centre", {11.0f, 21.0f}, {10.1f, 21.0f}, {11.0f, 20.1f}, false},
        {"an edge through the centre", {10.0f, 20.0f}, {11.0f, 20.0f}, {10.0f, 21.0f}, true},
        {"an edge a hair short of the centre", {10.0f, 20.0f}, {10.995f, 20.0f}, {10.0f, 20.995f}, true},
        {"turned, a centre near its middle", {12.1f, 30.5f}, {13.0f, 29.6f}, {13.4f, 30.9f}, true},
        {"a thin sliver between two centres", {10.0f, 20.1f}, {13.0f, 21.2f}, {13.0f, 21.3f}, false},
        {"over the left edge, a centre on screen", {-2.0f, 10.0f}, {1.2f, 10.5f}, {-2.0f, 11.0f}, true},
        {"left of the screen", {-2.0f, 10.0f}, {0.4f, 10.6f}, {-2.0f, 11.0f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TriangleMayCoverAPixelCentre(c.a, c.b, c.c, screen), c.covers) << c.what;
        EXPECT_EQ(TriangleMayCoverAPixelCentre(c.c, c.b, c.a, screen), c.covers) << c.what << ", the other way round";
    }
}

// Linear filtering reads a texel from points up to half a texel beyond it; the
// box of a picture's pixels with alpha is kept widened by two texels on every
// side (within the picture), in fractions of the picture.
TEST(TextureAtlas, KeepsTheBoxOutsideWhichAPictureReadsOnlyFullyTransparentTexels) {
    Screen screen(16);
    ASSERT_NE(screen.sdl, nullptr) << SDL_GetError();
    TextureAtlas atlas(screen.sdl);
    struct Case {
        const char* what;
        glm::ivec2 from, to;  // the pixels with alpha, both corners included; none when `to` < `from`
        uint32_t alpha;
        glm::vec2 inkMin, inkMax;
    };
    const Case cases[] = {
        {"a patch in the middle", {9, 4}, {10, 5}, 0xFF, {0.35f, 0.2f}, {0.65f, 0.8f}},
        {"the faintest pixel in a corner", {0, 0}, {0, 0}, 0x01, {0.0f, 0.0f}, {0.15f, 0.3f}},
        {"a patch at the far corner", {18, 8}, {19, 9}, 0x80, {0.8f, 0.6f}, {1.0f, 1.0f}},
        {"every pixel", {0, 0}, {19, 9}, 0xFF, {0.0f, 0.0f}, {1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        auto pixels = Pixels(20, 10, 0x405060);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool inked = x >= c.from.x && x <= c.to.x && y >= c.from.y && y <= c.to.y;
                pixels[y * 20 + x] = (pixels[y * 20 + x] & 0x00FFFFFFu) | (inked ? c.alpha << 24 : 0u);
            }
        const auto r = Place(atlas, pixels, 20, 10);
        ASSERT_TRUE(r) << c.what;
        EXPECT_FLOAT_EQ(r->inkMin.x, c.inkMin.x) << c.what;
        EXPECT_FLOAT_EQ(r->inkMin.y, c.inkMin.y) << c.what;
        EXPECT_FLOAT_EQ(r->inkMax.x, c.inkMax.x) << c.what;
        EXPECT_FLOAT_EQ(r->inkMax.y, c.inkMax.y) << c.what;
    }
    const auto clear = Place(atlas, std::vector<uint32_t>(200, 0x00FFFFFFu), 20, 10);
    ASSERT_TRUE(clear);
    EXPECT_TRUE(clear->inkMin.x >= clear->inkMax.x || clear->inkMin.y >= clear->inkMax.y)
        << "no pixel with alpha: no box";
}

// A 3 x 3 pixel quad from (10, 20): its top-left triangle holds the centres
// whose x + y comes to at most 33, the rest lie in the bottom-right one.
TEST(Painter, BatchesLeaveOutTrianglesOverOnlyTheTransparentPartOfTheirPicture) {
    const glm::vec2 screen{100, 50};
    const glm::vec2 tl{10, 20}, tr{13, 20}, bl{10, 23}, br{13, 23};
    struct Case {
        const char* what;
        glm::vec2 inkMin, inkMax;
        bool topLeft, bottomRight;
    };
    const Case cases[] = {
        {"ink all over", {0.0f, 0.0f}, {1.0f, 1.0f}, true, true},
        {"ink in the bottom-right corner only", {0.7f, 0.7f}, {1.0f, 1.0f}, false, true},
        {"ink in the top-left corner only", {0.0f, 0.0f}, {0.3f, 0.3f}, true, false},
        {"ink along the top row", {0.0f, 0.0f}, {1.0f, 0.3f}, true, true},
        {"ink between the centres", {0.2f, 0.2f}, {0.3f, 1.0f}, false, false},
    };
    for (const Case& c : cases) {
        const QuadInk ink{tl, tr - tl, bl - tl, c.inkMin, c.inkMax};
        EXPECT_EQ(TriangleMayCoverAPixelCentre(tl, tr, bl, screen, &ink), c.topLeft) << c.what;
        EXPECT_EQ(TriangleMayCoverAPixelCentre(bl, tr, br, screen, &ink), c.bottomRight) << c.what;
    }
    // Turned a quarter clockwise about its top-left corner, the quad's top
    // edge runs down the screen and its left edge leftwards.
    const QuadInk turned{{13, 20}, {0, 3}, {-3, 0}, {0.7f, 0.0f}, {1.0f, 0.3f}};
    EXPECT_TRUE(turned.Colours({12.5f, 22.5f})) << "the end of its top row";
    EXPECT_FALSE(turned.Colours({10.5f, 22.5f}));
    EXPECT_FALSE(turned.Colours({12.5f, 20.5f}));
}

// A mirrored picture's ink is on the other side of its quad: the triangle
// that shows it is drawn.
TEST(Painter, AMirroredPictureKeepsTheTriangleOverItsInk) {
    Screen screen(32);
    ASSERT_NE(screen.sdl, nullptr) << SDL_GetError();
    TextureAtlas atlas(screen.sdl);
    // Ink on the picture's right, below the middle; mirrored into a 4 x 4
    // pixel quad it lies over the centre (10.5, 22.5), in the top-left triangle.
    std::vector<uint32_t> pixels(40 * 40, 0x000000FFu);
    for (int y = 23; y <= 27; ++y)
        for (int x = 33; x < 40; ++x) pixels[y * 40 + x] = 0xFF0000FFu;
    const auto r = Place(atlas, pixels, 40, 40);
    ASSERT_TRUE(r);
    Painter painter(screen.sdl, Submission::Batches, &atlas);
    SDL_SetRenderDrawColor(screen.sdl, 0, 0, 0, 255);
    SDL_RenderClear(screen.sdl);
    painter.BeginFrame();
    painter.CopyTurned(*r, {10, 20, 4, 4}, 0.0f, {2, 2}, true, Color(1.0f));
    painter.Flush();
    EXPECT_GT(screen.At(10, 22) & 0xFFu, 0x40u) << "red from the ink";
    EXPECT_EQ(screen.At(13, 22), 0xFF000000u) << "the transparent side leaves the screen as it was";
}

TEST(Painter, CutsAFillAroundTheBoxesThatHideItAlongTheirVeryEdges) {
    const ScreenBox area{{10.7f, 10.7f}, {312.0f, 472.0f}};
    const ScreenBox button{{18.7f, 61.3f}, {158.7f, 101.3f}};
    struct Case {
        const char* what;
        std::vector<ScreenBox> covers;
        std::vector<ScreenBox> parts;
    };
    const Case cases[] = {
        {"nothing hides it", {}, {area}},
        {"a button inside",
         {button},
         {{{10.7f, 10.7f}, {312.0f, 61.3f}},
          {{10.7f, 61.3f}, {18.7f, 101.3f}},
          {{158.7f, 61.3f}, {312.0f, 101.3f}},
          {{10.7f, 101.3f}, {312.0f, 472.0f}}}},
        {"a box over its top-right corner and beyond",
         {{{300.0f, 0.0f}, {400.0f, 20.0f}}},
         {{{10.7f, 10.7f}, {300.0f, 20.0f}}, {{10.7f, 20.0f}, {312.0f, 472.0f}}}},
        {"two boxes side by side in one row, touching",
         {{{10.7f, 10.7f}, {100.0f, 50.0f}}, {{100.0f, 10.7f}, {200.0f, 50.0f}}},
         {{{200.0f, 10.7f}, {312.0f, 50.0f}}, {{10.7f, 50.0f}, {312.0f, 472.0f}}}},
        {"a box over all of it", {{{0.0f, 0.0f}, {400.0f, 500.0f}}}, {}},
        {"a box beside it", {{{312.0f, 10.7f}, {400.0f, 500.0f}}}, {area}},
    };
    std::vector<ScreenBox> parts;
    for (const Case& c : cases) {
        CutAround(area, c.covers, parts);
        ASSERT_EQ(parts.size(), c.parts.size()) << c.what;
        for (size_t i = 0; i < parts.size(); ++i) {
            // Equal to the bit: the edges are the given numbers, not sums of widths.
            EXPECT_EQ(parts[i].min, c.parts[i].min) << c.what << ", part " << i;
            EXPECT_EQ(parts[i].max, c.parts[i].max) << c.what << ", part " << i;
        }
    }
}

// A see-through panel with opaque buttons over it at fractions of a pixel:
// cut around the buttons, it gives the very pixels it gives whole.
TEST(Painter, AFillCutAroundTheFillsThatHideItGivesThePixelsOfTheWholeFill) {
    constexpr int kSize = 48;
    Screen screen(kSize);
    ASSERT_NE(screen.sdl, nullptr) << SDL_GetError();
    TextureAtlas atlas(screen.sdl);
    const auto dot = Pixels(1, 1, 0x336699);
    const auto r = Place(atlas, dot, 1, 1);
    ASSERT_TRUE(r);
    const Color panel(0.1f, 0.2f, 0.15f, 0.82f), button(0.8f, 0.2f, 0.2f, 1.0f);
    const SDL_FRect area{3.3f, 2.7f, 40.6f, 41.2f};
    const std::vector<SDL_FRect> buttons{{6.5f, 5.25f, 14.4f, 9.5f}, {24.7f, 5.25f, 14.4f, 9.5f},
                                         {6.5f, 20.6f, 32.6f, 7.3f}};
    auto draw = [&](bool cut, bool drawButtons) {
        screen.ClearToGreen();
        Painter painter(screen.sdl, Submission::Batches, &atlas);
        painter.BeginFrame();
        painter.Copy(*r, {0, 0, 1, 1}, Color(1.0f));  // the fills take the white patch of this page
        if (cut) painter.FillAround(area, panel, buttons);
        else painter.Fill(area, panel);
        if (drawButtons)
            for (const SDL_FRect& b : buttons) painter.Fill(b, button);
        painter.Flush();
        return screen.All();
    };
    const auto whole = draw(false, true), cut = draw(true, true);
    for (int i = 0; i < kSize * kSize; ++i)
        ASSERT_EQ(cut[i], whole[i]) << "at " << i % kSize << ", " << i / kSize;
    EXPECT_EQ(draw(true, false)[12 * kSize + 12], 0xFF3C7828u) << "under a button the panel is left out";
}

// Only flat fills of full alpha drawn later hide a see-through fill: the
// interface painted with its panels cut around them gives the pixels of every
// fill drawn whole, in order.
TEST(Painter, TheInterfaceCutsItsSeeThroughFillsAroundTheOpaqueFillsDrawnAfterThem) {
    constexpr int kSize = 48;
    Screen screen(kSize);
    ASSERT_NE(screen.sdl, nullptr) << SDL_GetError();
    const auto font = FindCjkFont();
    ASSERT_TRUE(font) << MissingFontMessage();
    TextureAtlas atlas(screen.sdl);
    TextureCache textures(screen.sdl, &atlas);
    TextCache texts(screen.sdl, *font, &atlas);
    const auto dot = Pixels(1, 1, 0x336699);
    const auto r = Place(atlas, dot, 1, 1);
    ASSERT_TRUE(r);
    Scene scene;
    std::vector<ui::LaidOutElement> layout;
    auto fill = [&](ui::Rect at, Color color) {
        GameObject& o = scene.CreateObject("fill");
        o.AddComponent<ui::Image>().color = color;
        layout.push_back({&o, at, 1.0f});
    };
    fill({{2.5f, 30.5f}, {20.5f, 40.5f}}, {0.9f, 0.9f, 0.1f, 1.0f});  // opaque, but drawn before the panel
    fill({{1.3f, 2.7f}, {44.1f, 44.4f}}, {0.1f, 0.2f, 0.15f, 0.82f});  // the panel
    fill({{6.5f, 5.25f}, {20.9f, 14.75f}}, {0.8f, 0.2f, 0.2f, 1.0f});  // a button
    fill({{24.7f, 5.25f}, {39.1f, 14.75f}}, {0.2f, 0.2f, 0.8f, 0.5f}); // see-through over the panel
    fill({{28.0f, 20.6f}, {47.6f, 27.9f}}, {0.3f, 0.7f, 0.3f, 1.0f});  // a button past the panel's edge
    // An icon of full alpha over the panel, clear but for one corner: the panel shows through it.
    auto icon = std::make_shared<Sprite>();
    icon->image = {4, 4, std::vector<uint8_t>(4 * 4 * 4, 0)};
    for (int k = 0; k < 4; ++k) icon->image.rgba[k] = 255;
    fill({{24.0f, 31.0f}, {40.0f, 43.0f}}, {1.0f, 1.0f, 1.0f, 1.0f});
    layout.back().object->GetComponent<ui::Image>()->sprite = icon;
    screen.ClearToGreen();
    Painter whole(screen.sdl, Submission::Batches, &atlas);
    whole.BeginFrame();
    whole.Copy(*r, {0, 0, 1, 1}, Color(1.0f));  // the fills take the white patch of this page
    for (const ui::LaidOutElement& e : layout) {
        const ui::Image& image = *e.object->GetComponent<ui::Image>();
        const SDL_FRect at{e.screen.min.x, e.screen.min.y, e.screen.Size().x, e.screen.Size().y};
        if (image.sprite) whole.Copy(*textures.Get(image.sprite), at, image.color);
        else whole.Fill(at, image.color);
    }
    whole.Flush();
    const auto expected = screen.All();
    screen.ClearToGreen();
    Painter cut(screen.sdl, Submission::Batches, &atlas);
    cut.BeginFrame();
    cut.Copy(*r, {0, 0, 1, 1}, Color(1.0f));
    ui::PaintInterface(layout, cut, textures, texts);
    cut.Flush();
    const auto painted = screen.All();
    for (int i = 0; i < kSize * kSize; ++i)
        ASSERT_EQ(painted[i], expected[i]) << "at " << i % kSize << ", " << i / kSize;
}
