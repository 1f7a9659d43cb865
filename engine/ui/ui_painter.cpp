#include "engine/ui/ui_painter.h"

#include <SDL.h>

#include "engine/game_object.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

SDL_FRect ToSdl(const Rect& r) { return {r.min.x, r.min.y, r.max.x - r.min.x, r.max.y - r.min.y}; }

void PaintImage(const Image& image, const Rect& screen, SDL_Renderer* sdl, TextureCache& textures) {
    if (image.color.a <= 0.0f) return;
    const SDL_FRect dst = ToSdl(screen);
    if (SDL_Texture* t = image.sprite ? textures.Get(image.sprite) : nullptr) {
        SetTint(t, image.color);
        SDL_RenderCopyF(sdl, t, nullptr, &dst);
        return;
    }
    SetDrawColor(sdl, image.color);
    SDL_RenderFillRectF(sdl, &dst);
}

// Column 0..2 and row 0..2 of a nine-way alignment, top row first.
glm::vec2 AlignFactors(TextAlign a) {
    const int i = static_cast<int>(a);
    return {0.5f * (i % 3), 0.5f * (i / 3)};
}

void PaintText(const Text& text, const LaidOutElement& e, TextCache& texts) {
    if (text.text.empty() || text.color.a <= 0.0f) return;
    const glm::vec2 f = AlignFactors(text.alignment);
    const LineAlign line = f.x == 0.0f ? LineAlign::Left : f.x == 1.0f ? LineAlign::Right : LineAlign::Centre;
    const float px = text.fontSize * e.scale;
    const TextTexture* rendered = texts.Get(text.text, px, line);
    if (!rendered) return;
    const glm::vec2 topLeft = e.screen.min + (e.screen.Size() - rendered->SizeAt(px)) * f;
    texts.Draw(*rendered, px, topLeft, text.color);
}

}  // namespace

void PaintInterface(UiSystem& ui, SDL_Renderer* sdl, TextureCache& textures, TextCache& texts) {
    for (const LaidOutElement& e : ui.Layout()) {
        if (const Image* image = e.object->GetComponent<Image>()) PaintImage(*image, e.screen, sdl, textures);
        if (const Text* text = e.object->GetComponent<Text>()) PaintText(*text, e, texts);
    }
}

}  // namespace engine::ui
