#pragma once
// Draws a scene through an SDL renderer: the main camera's background, the
// grounds, drop shadows when the camera renders them, the pictures, the world
// labels, then the interface. It presents nothing: the caller does.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_cache.h"

struct SDL_Renderer;

namespace engine {

class Camera;
class Display;
class Scene;

class Renderer {
public:
    // How far a drop shadow falls from its picture, world units right and down the screen.
    static constexpr float kShadowOffset = 0.3f;
    static constexpr float kShadowAlpha = 0.4f;

    Renderer(SDL_Renderer* sdl, const std::string& fontPath);

    // False, with the reason, when text cannot be drawn.
    bool Ready(std::string& error) const;
    void DrawFrame(Scene& scene);
    // The pixels drawn so far this frame.
    Image ReadPixels() const;

    // Time the last frame spent building and sorting its draw lists, for benchmarks.
    std::chrono::steady_clock::duration ListTime() const { return listTime_; }

    TextureCache& Textures() { return textures_; }
    TextCache& Texts() { return texts_; }

private:
    void DrawGrounds(const Display& display, const Camera& camera);
    void DrawShadows();
    void DrawSprites();
    void DrawLabels();
    void EndFrame();

    SDL_Renderer* sdl_;
    TextureCache textures_;
    TextCache texts_;
    std::vector<SpriteDraw> sprites_;
    std::vector<LabelDraw> labels_;
    float pixelsPerUnit_ = 1.0f;
    uint64_t frames_ = 0;
    std::chrono::steady_clock::duration listTime_{};
};

}  // namespace engine
