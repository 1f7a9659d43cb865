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

void CopyTurned(SDL_Renderer* sdl, SDL_Texture* t, const SpriteDraw& d, glm::vec2 offset) {
    const SDL_FRect dst{d.topLeft.x + offset.x, d.topLeft.y + offset.y, d.size.x, d.size.y};
    const SDL_FPoint pivot{d.pivot.x, d.pivot.y};
    SDL_RenderCopyExF(sdl, t, nullptr, &dst, d.angle, &pivot, d.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, const std::string& fontPath)
    : sdl_(sdl), textures_(sdl), texts_(sdl, fontPath) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

bool Renderer::Ready(std::string& error) const {
    if (texts_.Ready()) return true;
    error = fmt::format("cannot open the interface font: {}", SDL_GetError());
    return false;
}

void Renderer::DrawFrame(Scene& scene) {
    Display& display = Display::Of(scene);
    Camera* camera = Camera::Main(scene);
    SetDrawColor(sdl_, camera ? camera->background : Color(0.0f, 0.0f, 0.0f, 1.0f));
    SDL_RenderClear(sdl_);
    listTime_ = {};
    if (camera) {
        pixelsPerUnit_ = camera->PixelsPerUnit();
        DrawGrounds(display, *camera);
        const auto start = std::chrono::steady_clock::now();
        CollectSpriteDraws(display, *camera, sprites_);
        CollectLabelDraws(display, *camera, labels_);
        listTime_ = std::chrono::steady_clock::now() - start;
        if (camera->renderShadows) DrawShadows();
        DrawSprites();
        DrawLabels();
    }
    if (ui::UiSystem* ui = scene.GetSystem<ui::UiSystem>()) ui::PaintInterface(*ui, sdl_, textures_, texts_);
    EndFrame();
}

void Renderer::DrawGrounds(const Display& display, const Camera& camera) {
    std::vector<const GroundRenderer*> grounds(display.grounds.Items().begin(), display.grounds.Items().end());
    std::sort(grounds.begin(), grounds.end(), [](const GroundRenderer* a, const GroundRenderer* b) {
        return a->Object().Order() < b->Object().Order();
    });
    const glm::vec2 viewport = camera.Viewport();
    for (const GroundRenderer* g : grounds) {
        if (!g->Object().ActiveInHierarchy()) continue;
        const glm::vec3 c = g->Object().GetTransform().Position();
        const glm::vec2 topLeft = camera.WorldToScreen({c.x - 0.5f * g->size.x, 0.0f, c.z + 0.5f * g->size.y});
        const glm::vec2 size = g->size * pixelsPerUnit_;
        const SDL_FRect area{topLeft.x, topLeft.y, size.x, size.y};
        const Material& m = g->material;
        SDL_Texture* texture = m.texture ? textures_.Get(m.texture) : nullptr;
        const float tile = m.tileSize * pixelsPerUnit_;
        const glm::vec2 from = glm::max(glm::vec2(0.0f), glm::floor(-topLeft / tile));
        const glm::vec2 to = glm::min(glm::ceil(size / tile), glm::ceil((viewport - topLeft) / tile));
        const glm::vec2 count = glm::max(to - from, glm::vec2(0.0f));
        if (!texture || tile < 2.0f || count.x * count.y > kMaxGroundTiles) {
            SetDrawColor(sdl_, m.color);
            SDL_RenderFillRectF(sdl_, &area);
            continue;
        }
        const SDL_Rect clip{static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)),
                            static_cast<int>(std::ceil(area.w)), static_cast<int>(std::ceil(area.h))};
        SDL_RenderSetClipRect(sdl_, &clip);
        SetTint(texture, m.color);
        for (float ty = from.y; ty < to.y; ++ty) {
            for (float tx = from.x; tx < to.x; ++tx) {
                const SDL_FRect dst{topLeft.x + tx * tile, topLeft.y + ty * tile, tile + 0.5f, tile + 0.5f};
                SDL_RenderCopyF(sdl_, texture, nullptr, &dst);
            }
        }
        SDL_RenderSetClipRect(sdl_, nullptr);
    }
}

void Renderer::DrawShadows() {
    const glm::vec2 offset(kShadowOffset * pixelsPerUnit_);
    for (const SpriteDraw& d : sprites_) {
        if (!d.castsShadow) continue;
        SDL_Texture* t = textures_.Get(d.sprite);
        if (!t) continue;
        SetTint(t, Color(0.0f, 0.0f, 0.0f, kShadowAlpha * d.color.a));
        CopyTurned(sdl_, t, d, offset);
    }
}

void Renderer::DrawSprites() {
    for (const SpriteDraw& d : sprites_) {
        SDL_Texture* t = textures_.Get(d.sprite);
        if (!t) continue;
        SetTint(t, d.color);
        CopyTurned(sdl_, t, d, glm::vec2(0.0f));
    }
}

void Renderer::DrawLabels() {
    for (const LabelDraw& d : labels_) {
        const TextTexture* text = texts_.Get(d.label->text, d.pixelHeight, LineAlign::Centre);
        if (!text) continue;
        const glm::vec2 topLeft = d.centre - 0.5f * text->SizeAt(d.pixelHeight);
        if (d.label->shadow.a > 0.0f) {
            const float offset = std::max(1.0f, d.pixelHeight / 12.0f);
            texts_.Draw(*text, d.pixelHeight, topLeft + glm::vec2(offset), d.label->shadow);
        }
        texts_.Draw(*text, d.pixelHeight, topLeft, d.label->color);
    }
}

void Renderer::EndFrame() {
    texts_.EndFrame();
    if (++frames_ % kSweepEvery == 0) textures_.Sweep();
    // Shared sprite handles would keep freed sprites alive until the next frame.
    for (SpriteDraw& d : sprites_) d.sprite.reset();
}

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
