/*
 * Draws the background and grounds either straight to the screen or by way of a kept texture. For
 * an unchanging view, the first frame paints directly, the second paints into the texture and
 * copies it, and later ones only copy. A change of background or grounds, or a failure in Keep,
 * leads back to direct painting. The Painter gathers quads, so it is flushed before the copy and
 * before each change of target to hold the drawing order.
 */
#include "engine/render/ground_layer.h"

#include <cmath>

#include "engine/render/texture_cache.h"

namespace engine {

bool GroundDraw::operator==(const GroundDraw& o) const {
    // By owner: a sprite made where a freed one lay is another sprite.
    const bool sameSprite = !sprite.owner_before(o.sprite) && !o.sprite.owner_before(sprite);
    // Floats are compared exactly, so even a sub-pixel shift makes a ground differ.
    return sameSprite && area.x == o.area.x && area.y == o.area.y && area.w == o.area.w && area.h == o.area.h &&
           color == o.color && region.texture == o.region.texture &&
           region.uvMin == o.region.uvMin && region.uvMax == o.region.uvMax && region.opaque == o.region.opaque &&
           tile == o.tile && from == o.from && to == o.to;
}

GroundLayer::GroundLayer(SDL_Renderer* sdl, Submission submission)
    : sdl_(sdl), keeps_(submission == Submission::Batches && SDL_RenderTargetSupported(sdl)) {}

GroundLayer::~GroundLayer() {
    if (kept_) SDL_DestroyTexture(kept_);
}

// The texture itself stays for reuse; the next unchanged frame repaints it.
void GroundLayer::Forget() { keptValid_ = false; }

void GroundLayer::Draw(Painter& painter, const Color& background, const std::vector<GroundDraw>& grounds) {
    copied_ = false;
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(sdl_, &size.x, &size.y);
    const bool same = keptValid_ && size == keptSize_ && background == keptBackground_ && grounds == keptGrounds_;
    // Kept only once a frame repeats the one before: a moving camera would redraw it every frame.
    const bool still = background == lastBackground_ && grounds == lastGrounds_;
    // Stored before Keep runs, since Keep paints from these.
    lastBackground_ = background;
    lastGrounds_ = grounds;
    if (keeps_ && (same || (still && Keep(painter, size)))) {
        if (same) copied_ = true;
        painter.Flush();
        SDL_RenderCopy(sdl_, kept_, nullptr, nullptr);
        return;
    }
    Paint(painter, sdl_, background, grounds);
}

// Draws into the kept texture, made or remade at the screen's size.
bool GroundLayer::Keep(Painter& painter, glm::ivec2 size) {
    // Cleared first, so an early return cannot leave a stale picture marked as good.
    keptValid_ = false;
    if (kept_ && size != keptSize_) {
        SDL_DestroyTexture(kept_);
        kept_ = nullptr;
    }
    if (!kept_) {
        kept_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
        if (!kept_) return false;
        // Copied pixel for pixel over what lies under it.
        SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
        keptSize_ = size;
    }
    painter.Flush();
    if (SDL_SetRenderTarget(sdl_, kept_) != 0) return false;
    Paint(painter, sdl_, lastBackground_, lastGrounds_);
    // The gathered quads must be drawn while the texture is still the target, or they would land
    // on the screen.
    painter.Flush();
    SDL_SetRenderTarget(sdl_, nullptr);
    keptValid_ = true;
    keptBackground_ = lastBackground_;
    keptGrounds_ = lastGrounds_;
    return true;
}

void GroundLayer::Paint(Painter& painter, SDL_Renderer* sdl, const Color& background,
                        const std::vector<GroundDraw>& grounds) {
    SetDrawColor(sdl, background);
    SDL_RenderClear(sdl);
    for (const GroundDraw& g : grounds) {
        if (g.tile <= 0.0f) {
            painter.Fill(g.area, g.color);
            continue;
        }
        const SDL_Rect clip{static_cast<int>(std::floor(g.area.x)), static_cast<int>(std::floor(g.area.y)),
                            static_cast<int>(std::ceil(g.area.w)), static_cast<int>(std::ceil(g.area.h))};
        painter.SetClip(&clip);
        for (float ty = g.from.y; ty < g.to.y; ++ty) {
            for (float tx = g.from.x; tx < g.to.x; ++tx) {
                // Each tile runs half a pixel into the next, which closes seams: with tile 32,
                // column 3 spans 96 to 128.5 and column 4, drawn later, starts at 128.
                const SDL_FRect dst{g.area.x + tx * g.tile, g.area.y + ty * g.tile, g.tile + 0.5f, g.tile + 0.5f};
                painter.Copy(g.region, dst, g.color);
            }
        }
        // Lifting the clip flushes the tiles first, so they are drawn while it still holds.
        painter.SetClip(nullptr);
    }
}

}  // namespace engine
