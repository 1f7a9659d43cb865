// The texture and text caches keep what is drawn while it is in use and let go
// of the rest: the picture of a sprite nobody holds, a text unused for a while.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/render/font.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_atlas.h"
#include "engine/render/texture_cache.h"

using namespace engine;

namespace {

// SDL's software renderer drawing into a small surface.
struct Screen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~Screen() {
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
};

Image Opaque(int w, int h) {
    Image image;
    image.width = w;
    image.height = h;
    image.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    return image;
}

SpriteRef Picture(int w, int h) {
    auto s = std::make_shared<Sprite>();
    s->image = Opaque(w, h);
    return s;
}

glm::ivec2 TextureSize(const TextureRegion* region) {
    glm::ivec2 size{0};
    if (region) SDL_QueryTexture(region->texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

}  // namespace

TEST(TextureCache, ASweepFreesThePicturesOfSpritesNobodyHolds) {
    Screen screen;
    ASSERT_NE(screen.sdl, nullptr) << SDL_GetError();
    TextureCache cache(screen.sdl);
    SpriteRef kept = Picture(2, 2), dropped = Picture(3, 3);
    const TextureRegion* keptRegion = cache.Get(kept);
    ASSERT_NE(keptRegion, nullptr);
    const SDL_Texture* keptTexture = keptRegion->texture;
    ASSERT_NE(cache.Get(dropped), nullptr);
    EXPECT_EQ(cache.Size(), 2u);

    dropped.reset();
    EXPECT_EQ(cache.Size(), 2u) << "held until the sweep";
    cache.Sweep();
    EXPECT_EQ(cache.Size(), 1u);
    const TextureRegion* again = cache.Get(kept);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->texture, keptTexture) << "the one still held is not made again";
    EXPECT_EQ(cache.Size(), 1u);
}

TEST(TextureCache, ASpriteWithoutAWholePictureGetsNone) {
    Screen screen;
    ASSERT_NE(screen.sdl, nullptr) << SDL_GetError();
    TextureCache cache(screen.sdl);
    auto empty = std::make_shared<Sprite>();
    auto shortOfPixels = std::make_shared<Sprite>();
    shortOfPixels->image = Opaque(4, 4);
    shortOfPixels->image.rgba.resize(4 * 4 * 4 - 4);
    EXPECT_EQ(cache.Get(empty), nullptr);
    EXPECT_EQ(cache.Get(shortOfPixels), nullptr);
    EXPECT_EQ(cache.Get(nullptr), nullptr);
    EXPECT_NE(cache.Get(Picture(4, 4)), nullptr);
}

// The cache files pictures by the sprite's address, which a sprite made after
// another was freed may take over. Two owners of one sprite's storage in turn
// stand for that here, as an allocator reusing the memory would.
TEST(TextureCache, ASpriteAtAFreedSpritesAddressIsDrawnFromItsOwnPicture) {
    Screen screen;
    ASSERT_NE(screen.sdl, nullptr) << SDL_GetError();
    TextureCache cache(screen.sdl);
    Sprite storage;
    storage.image = Opaque(1, 1);
    SpriteRef first(std::make_shared<int>(1), &storage);
    EXPECT_EQ(TextureSize(cache.Get(first)), glm::ivec2(1, 1));

    first.reset();
    storage.image = Opaque(4, 2);
    const SpriteRef second(std::make_shared<int>(2), &storage);
    EXPECT_EQ(TextureSize(cache.Get(second)), glm::ivec2(4, 2));
    EXPECT_EQ(cache.Size(), 1u) << "the freed sprite's picture is gone";
}

// A text kept on the atlas keeps its place there while in use; one forgotten
// is rendered again when next asked for, onto a new place (the atlas frees
// no places until it is emptied).
TEST(TextCache, ATextUnusedForLongIsRenderedAgainWhenNextAsked) {
    Screen screen;
    ASSERT_NE(screen.sdl, nullptr) << SDL_GetError();
    const auto font = FindCjkFont();
    ASSERT_TRUE(font) << MissingFontMessage();
    TextureAtlas atlas(screen.sdl);
    TextCache texts(screen.sdl, *font, &atlas);
    ASSERT_TRUE(texts.Ready());
    auto placeOf = [&](const char* text) {
        const TextTexture* t = texts.Get(text, 16, LineAlign::Left);
        return t ? t->region.uvMin : glm::vec2(-1.0f);
    };
    const glm::vec2 rare = placeOf("步枪"), busy = placeOf("手枪");
    ASSERT_NE(rare, glm::vec2(-1.0f));
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(placeOf("手枪"), busy);
            texts.EndFrame();
        }
    };
    frames(TextCache::kFramesKept / 2);
    EXPECT_EQ(placeOf("步枪"), rare) << "unused for a short while: kept";
    frames(2 * TextCache::kFramesKept);
    const glm::vec2 again = placeOf("步枪");
    EXPECT_NE(again, glm::vec2(-1.0f));
    EXPECT_NE(again, rare) << "forgotten, and rendered anew";
    EXPECT_EQ(placeOf("手枪"), busy) << "the text drawn every frame stays";
}
