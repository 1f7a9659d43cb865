/*
 * Turns a scene into one frame in fixed stages: collect the sprite and label lists, look up their
 * textures, then paint from back to front. BeginFrame may empty the atlas, so it comes before any
 * look-up, and the flush comes before EndFrame drops old texts and sprite handles. The lists are
 * members refilled each frame, so their storage is reused. Without a camera the frame is a black
 * background under the interface.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/ground_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr int kMaxGroundTiles = 4096;  // beyond this a ground is filled with its colour
constexpr uint64_t kSweepEvery = 600;  // frames between drops of unused sprite textures

void CopyTurned(Painter& painter, const TextureRegion& region, const SpriteDraw& d, glm::vec2 offset,
                const Color& tint) {
    const SDL_FRect dst{d.topLeft.x + offset.x, d.topLeft.y + offset.y, d.size.x, d.size.y};
    painter.CopyTurned(region, dst, d.angle, d.pivot, d.flipX, tint);
}

std::unique_ptr<TextureAtlas> AtlasFor(SDL_Renderer* sdl, Submission submission) {
    return submission == Submission::Batches ? std::make_unique<TextureAtlas>(sdl) : nullptr;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, const std::string& fontPath)
    : Renderer(sdl, fontPath, SubmissionFor(sdl)) {}

// Members are built in the order the header declares them: the atlas comes before the caches and
// the painter, which take its bare pointer.
Renderer::Renderer(SDL_Renderer* sdl, const std::string& fontPath, Submission submission)
    : sdl_(sdl),
      atlas_(AtlasFor(sdl, submission)),
      textures_(sdl, atlas_.get()),
      texts_(sdl, fontPath, atlas_.get()),
      painter_(sdl, submission, atlas_.get()),
      ground_(sdl, submission) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

bool Renderer::Ready(std::string& error) const {
    if (texts_.Ready()) return true;
    // SDL keeps only its latest error, so ask soon after construction, before another SDL failure
    // replaces the font's.
    error = fmt::format("cannot open the interface font: {}", SDL_GetError());
    return false;
}

void Renderer::DrawFrame(Scene& scene) {
    BeginFrame();
    Display& display = Display::Of(scene);
    Camera* camera = Camera::Main(scene);
    ui::UiSystem* ui = scene.GetSystem<ui::UiSystem>();
    sprites_.clear();
    labels_.clear();
    listTime_ = {};
    if (camera) {
        // Set before CollectGrounds and DrawShadows, which scale by it.
        pixelsPerUnit_ = camera->PixelsPerUnit();
        const auto start = std::chrono::steady_clock::now();
        CollectSpriteDraws(display, *camera, sprites_);
        CollectLabelDraws(display, *camera, labels_);
        listTime_ = std::chrono::steady_clock::now() - start;
    }
    const std::vector<ui::LaidOutElement>* layout = ui ? &ui->Layout() : nullptr;
    PlaceTextures(display, layout);
    groundDraws_.clear();
    if (camera) CollectGrounds(display, *camera);
    ground_.Draw(painter_, camera ? camera->background : Color(0.0f, 0.0f, 0.0f, 1.0f), groundDraws_);
    if (camera) {
        if (camera->renderShadows) DrawShadows();
        DrawSprites();
        DrawLabels();
    }
    if (layout) ui::PaintInterface(*layout, painter_, textures_, texts_);
    painter_.Flush();
    EndFrame();
}

// Uploads what the frame shows that is not on the device yet, before the
// first draw: an upload to a texture that queued draws still read would wait
// for the device to finish them.
void Renderer::PlaceTextures(const Display& display, const std::vector<ui::LaidOutElement>* layout) {
    for (const GroundRenderer* g : display.grounds.Items())
        if (g->material.texture) textures_.Get(g->material.texture);
    for (const SpriteDraw& d : sprites_) textures_.Get(d.sprite);
    // One entry for each label, null included, so DrawLabels can pair the two lists by index.
    labelTexts_.clear();
    for (const LabelDraw& d : labels_)
        labelTexts_.push_back(texts_.Get(d.label->text, d.pixelHeight, LineAlign::Centre));
    if (layout) ui::PlaceInterfaceTextures(*layout, textures_, texts_);
}

// A full atlas starts the frame empty; what the frame draws is placed again.
void Renderer::BeginFrame() {
    painter_.BeginFrame();
    if (!atlas_ || !atlas_->Overflowed()) return;
    // Regions remembered from before would point at places that Empty hands out again, and would
    // show other pictures.
    ground_.Forget();
    textures_.Forget();
    texts_.Forget();
    atlas_->Empty();
}

// The grounds in scene order, as the camera shows them.
void Renderer::CollectGrounds(const Display& display, const Camera& camera) {
    // Sorted in a copy: a removal from the registry moves its last member into the gap, so the
    // order there means nothing.
    grounds_.assign(display.grounds.Items().begin(), display.grounds.Items().end());
    std::sort(grounds_.begin(), grounds_.end(), [](const GroundRenderer* a, const GroundRenderer* b) {
        return a->Object().Order() < b->Object().Order();
    });
    const glm::vec2 viewport = camera.Viewport();
    for (const GroundRenderer* g : grounds_) {
        if (!g->Object().ActiveInHierarchy()) continue;
        const glm::vec3 c = g->Object().GetTransform().Position();
        // The position is the centre: a 4 by 2 ground at x 10, z 5 has its corner at x 8, z 6.
        const glm::vec2 topLeft = camera.WorldToScreen({c.x - 0.5f * g->size.x, 0.0f, c.z + 0.5f * g->size.y});
        const glm::vec2 size = g->size * pixelsPerUnit_;
        GroundDraw& d = groundDraws_.emplace_back();
        const Material& m = g->material;
        d.area = {topLeft.x, topLeft.y, size.x, size.y};
        d.color = m.color;
        const TextureRegion* texture = m.texture ? textures_.Get(m.texture) : nullptr;
        const float tile = m.tileSize * pixelsPerUnit_;
        // The range of tiles in view, end excluded. With the left edge at -70, tiles of 32 and a
        // viewport 100 wide, it runs from 2 to at most 6: tile 1 ends at -6 and tile 6 would start
        // at 122.
        const glm::vec2 from = glm::max(glm::vec2(0.0f), glm::floor(-topLeft / tile));
        const glm::vec2 to = glm::min(glm::ceil(size / tile), glm::ceil((viewport - topLeft) / tile));
        const glm::vec2 count = glm::max(to - from, glm::vec2(0.0f));
        // The draw is already in the list, so skipping here leaves it its area and colour. A tile
        // size of zero ends here too, its range being meaningless.
        if (!texture || tile < 2.0f || count.x * count.y > kMaxGroundTiles) continue;  // filled with its colour
        d.sprite = m.texture;
        d.region = *texture;
        d.tile = tile;
        d.from = from;
        d.to = to;
    }
}

// All shadows go down before DrawSprites, so none darkens a picture. The offset shifts the area on
// screen and does not turn with the picture. The picture's own alpha counts: at 0.5 its shadow
// gets 0.2.
void Renderer::DrawShadows() {
    const glm::vec2 offset(kShadowOffset * pixelsPerUnit_);
    for (const SpriteDraw& d : sprites_) {
        if (!d.castsShadow) continue;
        if (const TextureRegion* t = textures_.Get(d.sprite))
            CopyTurned(painter_, *t, d, offset, Color(0.0f, 0.0f, 0.0f, kShadowAlpha * d.color.a));
    }
}

void Renderer::DrawSprites() {
    for (const SpriteDraw& d : sprites_)
        if (const TextureRegion* t = textures_.Get(d.sprite)) CopyTurned(painter_, *t, d, glm::vec2(0.0f), d.color);
}

void Renderer::DrawLabels() {
    for (size_t i = 0; i < labels_.size(); ++i) {
        const LabelDraw& d = labels_[i];
        const TextTexture* text = labelTexts_[i];
        if (!text) continue;
        // Scaled from the rendered font size to the height asked for, so a zooming label grows
        // smoothly between font steps.
        const glm::vec2 size = text->SizeAt(d.pixelHeight);
        const glm::vec2 topLeft = d.centre - 0.5f * size;
        if (d.label->shadow.a > 0.0f) {
            // A twelfth of the text height but at least one pixel: 2 at height 24, 1 at height 6.
            const float offset = std::max(1.0f, d.pixelHeight / 12.0f);
            painter_.Copy(text->region, {topLeft.x + offset, topLeft.y + offset, size.x, size.y}, d.label->shadow);
        }
        painter_.Copy(text->region, {topLeft.x, topLeft.y, size.x, size.y}, d.label->color);
    }
}

void Renderer::EndFrame() {
    texts_.EndFrame();
    if (++frames_ % kSweepEvery == 0) textures_.Sweep();
    // Shared sprite handles would keep freed sprites alive until the next frame.
    for (SpriteDraw& d : sprites_) d.sprite.reset();
}

// Empty on failure, which WritePng answers with a reason. Rows are packed without gaps, as
// PngBytes expects.
Image Renderer::ReadPixels() const {
    Image image;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0 || w <= 0 || h <= 0) return image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) != 0) return {};
    return image;
}

}  // namespace engine
