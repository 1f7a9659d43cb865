#pragma once
// Draws a scene through an SDL renderer: the main camera's background, the
// grounds, drop shadows when the camera renders them, the pictures, the world
// labels, then the interface. It presents nothing: the caller does. With
// batches (painter.h), pictures and texts lie on the pages of an atlas, and
// the background and grounds of a still view are kept (ground_layer.h).
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/ground_layer.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_atlas.h"
#include "engine/render/texture_cache.h"

struct SDL_Renderer;

namespace engine {

class Camera;
class Display;
class GroundRenderer;
class Scene;
namespace ui {
struct LaidOutElement;
}

class Renderer {
public:
    // How far a drop shadow falls from its picture, world units right and down the screen.
    static constexpr float kShadowOffset = 0.3f;
    static constexpr float kShadowAlpha = 0.4f;

    // Submits the way SubmissionFor(sdl) picks.
    Renderer(SDL_Renderer* sdl, const std::string& fontPath);
    Renderer(SDL_Renderer* sdl, const std::string& fontPath, Submission submission);

    // False, with the reason, when text cannot be drawn.
    bool Ready(std::string& error) const;
    void DrawFrame(Scene& scene);
    // The pixels drawn so far this frame.
    Image ReadPixels() const;

    // Time the last frame spent building and sorting its draw lists, for benchmarks.
    std::chrono::steady_clock::duration ListTime() const { return listTime_; }
    // Whether the last frame copied its background and grounds from those it kept.
    bool GroundCopied() const { return ground_.Copied(); }

    TextureCache& Textures() { return textures_; }
    TextCache& Texts() { return texts_; }

private:
    void BeginFrame();
    void PlaceTextures(const Display& display, const std::vector<ui::LaidOutElement>* layout);
    void CollectGrounds(const Display& display, const Camera& camera);
    void DrawShadows();
    void DrawSprites();
    void DrawLabels();
    void EndFrame();

    SDL_Renderer* sdl_;
    std::unique_ptr<TextureAtlas> atlas_;  // with batches only; outlives the caches that place on it
    TextureCache textures_;
    TextCache texts_;
    Painter painter_;
    GroundLayer ground_;
    std::vector<const GroundRenderer*> grounds_;
    std::vector<GroundDraw> groundDraws_;
    std::vector<SpriteDraw> sprites_;
    std::vector<LabelDraw> labels_;
    std::vector<const TextTexture*> labelTexts_;  // of labels_, looked up before the frame's first draw
    float pixelsPerUnit_ = 1.0f;
    uint64_t frames_ = 0;
    std::chrono::steady_clock::duration listTime_{};
};

}  // namespace engine
