/*
 * Checks that a renderer which keeps its drawn grounds in a texture shows the same pixels as one
 * that has just been made. Both tests draw one scene through a long-lived renderer and through a
 * new one, then compare the bytes read back. After a change the long-lived renderer must report
 * GroundCopied() as false for two frames and true on the third, so the loops run three frames and
 * look at each. One test changes the scene on an offscreen surface, the other resizes a hidden
 * window.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/render/ground_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"

using namespace engine;

namespace {

constexpr int kSize = 64;  // screen pixels; the camera starts at 2 pixels a unit

// SDL's software renderer drawing into a surface, through atlas batches.
struct Screen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    // Made from the surface above, so the order of these two members matters: members are
    // initialised in the order they are declared.
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<Renderer> renderer;

    explicit Screen(const std::string& font) {
        // Stays null when SDL gave no renderer; the test asserts on it before calling Draw, which
        // uses it unchecked.
        if (sdl) renderer = std::make_unique<Renderer>(sdl, font, Submission::Batches);
    }
    ~Screen() {
        // Torn down in the reverse order of making, since the Renderer works through sdl and sdl
        // draws into the surface.
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
    std::vector<uint8_t> Draw(Scene& scene) {
        renderer->DrawFrame(scene);
        return renderer->ReadPixels().rgba;
    }
};

// A tile of many colours, so that any shift or stretch of it shows.
SpriteRef Tile(uint8_t blue) {
    auto s = std::make_shared<Sprite>();
    s->pixelsPerUnit = 4;
    s->image.width = s->image.height = 8;
    // Red grows with x and green with y in steps of 32, up to 7 * 32 = 224, which still fits a
    // byte. Blue is the same all over and tells one tile from another.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            s->image.rgba.insert(s->image.rgba.end(),
                                 {static_cast<uint8_t>(x * 32), static_cast<uint8_t>(y * 32), blue, 255});
    return s;
}

}  // namespace

// A view that stays put draws its background and grounds once into a texture
// and copies them from there; whatever changes what they show draws them
// again, and every frame shows what a renderer that never kept them draws.
TEST(GroundLayer, AStillViewCopiesItsGroundsAndAnyChangeToThemDrawsThemAfresh) {
    const auto font = FindCjkFont();
    ASSERT_TRUE(font) << MissingFontMessage();
    Screen screen(*font);
    ASSERT_NE(screen.renderer, nullptr) << SDL_GetError();

    Scene scene;
    Display::Of(scene).screenSize = {kSize, kSize};
    GameObject& eye = scene.CreateObject("Camera");
    eye.GetTransform().SetPosition({0, 20, 0});
    Camera& camera = eye.AddComponent<Camera>();
    // 64 pixels over 2 * 16 units give the 2 pixels a unit; the 20-unit ground then covers 40 of
    // the 64 pixels.
    camera.orthographicSize = kSize / 4.0f;
    GameObject& field = scene.CreateObject("Ground");
    GroundRenderer& ground = field.AddComponent<GroundRenderer>();
    ground.size = {20, 20};  // narrower than the screen: the background shows around it
    ground.material = {"tiles", Color(1.0f), Tile(100), 3.0f};
    GameObject& patch = scene.CreateObject("Patch");
    // Lies within the ground, which reaches 10 units from the origin, so the patch has to be drawn
    // over the tiles to be seen.
    patch.GetTransform().SetPosition({6, 0, 6});
    GroundRenderer& plain = patch.AddComponent<GroundRenderer>();
    plain.size = {4, 4};
    plain.material.color = {0.9f, 0.2f, 0.2f, 1.0f};

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes add up: each is applied on top of those before it. The pan is 1/6 unit, a third
    // of a pixel at 2 pixels a unit. Tiles of 3.05 units still need seven copies to cover 20
    // units, as tiles of 3 do, so a count alone would not reveal that change.
    const Change changes[] = {
        {"the camera pans a third of a pixel", [&] { eye.GetTransform().SetPosition({1 / 6.0f, 20, 0}); }},
        {"the camera zooms", [&] { camera.orthographicSize = 15.0f; }},
        {"the ground moves", [&] { field.GetTransform().SetPosition({0.5f, 0, 0}); }},
        {"the ground's tint", [&] { ground.material.color = {0.6f, 1.0f, 1.0f, 1.0f}; }},
        {"the ground's picture", [&] { ground.material.texture = Tile(200); }},
        {"the tiles' size, by too little to change their count", [&] { ground.material.tileSize = 3.05f; }},
        {"the plain patch's colour", [&] { plain.material.color = {0.2f, 0.9f, 0.2f, 1.0f}; }},
        {"the background", [&] { camera.background = {0.5f, 0.4f, 0.3f, 1.0f}; }},
        {"the patch switched off", [&] { patch.SetActive(false); }},
    };
    // A renderer made afresh draws its first frame without anything kept.
    const auto fresh = [&] {
        Screen other(*font);
        return other.Draw(scene);
    };
    std::vector<uint8_t> before = screen.Draw(scene);
    for (const Change& c : changes) {
        c.apply();
        const std::vector<uint8_t> expected = fresh();
        // Without a visible difference the comparisons below would pass even if stale grounds were
        // copied.
        EXPECT_NE(expected, before) << c.what << " shows";
        for (int frame = 0; frame < 3; ++frame) {
            const std::vector<uint8_t> shown = screen.Draw(scene);
            EXPECT_TRUE(shown == expected) << c.what << ", frame " << frame;
            // A change must stop the copying at once; only the third unchanged frame may come from
            // the kept texture.
            EXPECT_EQ(screen.renderer->GroundCopied(), frame == 2) << c.what << ", frame " << frame;
        }
        before = expected;
    }
}

// A window that changes size gets its grounds kept again at its new size, and
// shows what a renderer made for that size shows.
TEST(GroundLayer, AWindowThatChangesSizeKeepsItsGroundsAtTheNewSize) {
    const auto font = FindCjkFont();
    ASSERT_TRUE(font) << MissingFontMessage();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    struct Window {
        SDL_Window* window;
        SDL_Renderer* sdl;
        std::unique_ptr<Renderer> renderer;
        Window(int w, int h, const std::string& font)
            : window(SDL_CreateWindow("ground", 0, 0, w, h, SDL_WINDOW_HIDDEN)),
              sdl(window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr) {
            if (sdl) renderer = std::make_unique<Renderer>(sdl, font, Submission::Batches);
        }
        ~Window() {
            // The Renderer goes before the SDL renderer it draws with, and that before its window.
            renderer.reset();
            if (sdl) SDL_DestroyRenderer(sdl);
            if (window) SDL_DestroyWindow(window);
        }
        std::vector<uint8_t> Draw(Scene& scene) {
            renderer->DrawFrame(scene);
            return renderer->ReadPixels().rgba;
        }
    };
    Scene scene;
    Display::Of(scene).screenSize = {kSize, kSize};
    GameObject& eye = scene.CreateObject("Camera");
    eye.GetTransform().SetPosition({0, 20, 0});
    eye.AddComponent<Camera>().orthographicSize = kSize / 4.0f;
    GameObject& field = scene.CreateObject("Ground");
    GroundRenderer& ground = field.AddComponent<GroundRenderer>();
    ground.size = {20, 20};
    ground.material = {"tiles", Color(1.0f), Tile(100), 3.0f};
    {
        // Lives in a block of its own so that it is destroyed before the video subsystem is shut
        // down below.
        Window window(kSize, kSize, *font);
        ASSERT_NE(window.renderer, nullptr) << SDL_GetError();
        for (int frame = 0; frame < 3; ++frame) window.Draw(scene);
        ASSERT_TRUE(window.renderer->GroundCopied()) << "kept at the first size";

        SDL_SetWindowSize(window.window, kSize + 32, kSize / 2);
        // The scene is told the new size as well, so that both renderers lay it out for 96 x 32
        // pixels.
        Display::Of(scene).screenSize = {kSize + 32, kSize / 2};
        // The temporary window lasts until the end of this statement; the pixels are returned by
        // value and outlive it.
        const std::vector<uint8_t> expected = Window(kSize + 32, kSize / 2, *font).Draw(scene);
        // 96 * 32 pixels of four bytes are 12288; a window that did not get the size asked for is
        // caught here.
        ASSERT_EQ(expected.size(), static_cast<size_t>((kSize + 32) * (kSize / 2) * 4));
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_TRUE(window.Draw(scene) == expected) << "frame " << frame;
            EXPECT_EQ(window.renderer->GroundCopied(), frame == 2) << "frame " << frame;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
