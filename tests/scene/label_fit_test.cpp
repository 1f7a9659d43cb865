// Every interface text of the battle and demo scenes, rendered with the game's font, fits
// the rectangle of its element at each supported window size: phone landscape,
// the default window and full HD. Hidden pages and panels are shown for the
// measurement, so a label is checked whether or not it is on screen at start.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/render/text_cache.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "scene/scenes.h"

namespace {

constexpr glm::ivec2 kWindowSizes[] = {{844, 390}, {1280, 720}, {1920, 1080}};

// Shows every object under a canvas, the interface's hidden pages and panels included.
void ShowWholeInterface(engine::Scene& scene) {
    scene.ForEachObject([](engine::GameObject& o) {
        for (const engine::GameObject* p = &o; p; p = p->Parent())
            if (p->GetComponent<engine::ui::Canvas>()) {
                o.SetActive(true);
                return;
            }
    });
}

class LabelFit : public ::testing::Test {
protected:
    void SetUp() override {
        const auto font = engine::FindCjkFont();
        ASSERT_TRUE(font) << engine::MissingFontMessage();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
        texts_ = std::make_unique<engine::TextCache>(sdl_, *font);
        ASSERT_TRUE(texts_->Ready());
    }
    void TearDown() override {
        texts_.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    // Checks every text of the scene's interface at one window size; returns how many it measured.
    int ExpectLabelsFit(const std::string& sceneName, glm::ivec2 window) {
        engine::Scene scene(1);
        EXPECT_TRUE(scene::BuildScene(scene, sceneName));
        scene.Step(1.0f / 60);
        ShowWholeInterface(scene);
        engine::Display::Of(scene).screenSize = window;
        int measured = 0;
        for (const engine::ui::LaidOutElement& e : engine::ui::UiSystem::Of(scene).Layout()) {
            const auto* text = e.object->GetComponent<engine::ui::Text>();
            if (!text || text->text.empty()) continue;
            const glm::vec2 size = texts_->Measure(text->text, text->fontSize * e.scale, engine::LineAlign::Centre);
            const glm::vec2 room = e.screen.Size();
            const std::string where = sceneName + ": \"" + text->text + "\" at " + std::to_string(window.x) + "x" +
                                      std::to_string(window.y);
            EXPECT_LE(size.x, room.x + 0.5f) << where << " is wider than its element";
            EXPECT_LE(size.y, room.y + 0.5f) << where << " is taller than its element";
            ++measured;
        }
        return measured;
    }

private:
    std::unique_ptr<engine::TextCache> texts_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
};

}  // namespace

TEST_F(LabelFit, EveryLabelFitsItsElementAtEverySupportedWindowSize) {
    for (const glm::ivec2 window : kWindowSizes) {
        EXPECT_GT(ExpectLabelsFit("battle", window), 50) << "the unit buttons, tabs and mode texts are measured";
        EXPECT_GT(ExpectLabelsFit("demo", window), 0);
    }
}
