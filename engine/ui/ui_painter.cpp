#include "engine/ui/ui_painter.h"

#include <SDL.h>

#include "engine/game_object.h"
#include "engine/render/painter.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

SDL_FRect ToSdl(const Rect& r) { return {r.min.x, r.min.y, r.max.x - r.min.x, r.max.y - r.min.y}; }

void PaintImage(const Image& image, const Rect& screen, Painter& painter, TextureCache& textures) {
    if (image.color.a <= 0.0f) return;
    const SDL_FRect dst = ToSdl(screen);
    const TextureRegion* t = image.sprite ? textures.Get(image.sprite) : nullptr;
    if (t) painter.Copy(*t, dst, image.color);
    else painter.Fill(dst, image.color);
}

// Column 0..2 and row 0..2 of a nine-way alignment, top row first.
glm::vec2 AlignFactors(TextAlign a) {
    const int i = static_cast<int>(a);
    return {0.5f * (i % 3), 0.5f * (i / 3)};
}

struct ElementText {
    const TextTexture* rendered = nullptr;
    float pixelSize = 0.0f;
    glm::vec2 align{0.0f};  // AlignFactors of the text
};

ElementText TextOf(const Text& text, const LaidOutElement& e, TextCache& texts) {
    if (text.text.empty() || text.color.a <= 0.0f) return {};
    const glm::vec2 f = AlignFactors(text.alignment);
    const LineAlign line = f.x == 0.0f ? LineAlign::Left : f.x == 1.0f ? LineAlign::Right : LineAlign::Centre;
    const float px = text.fontSize * e.scale;
    return {texts.Get(text.text, px, line), px, f};
}

void PaintText(const Text& text, const LaidOutElement& e, Painter& painter, TextCache& texts) {
    const ElementText t = TextOf(text, e, texts);
    if (!t.rendered) return;
    const glm::vec2 size = t.rendered->SizeAt(t.pixelSize);
    const glm::vec2 topLeft = e.screen.min + (e.screen.Size() - size) * t.align;
    painter.Copy(t.rendered->region, {topLeft.x, topLeft.y, size.x, size.y}, text.color);
}

}  // namespace

void PlaceInterfaceTextures(const std::vector<LaidOutElement>& layout, TextureCache& textures, TextCache& texts) {
    for (const LaidOutElement& e : layout) {
        if (const Image* image = e.object->GetComponent<Image>(); image && image->sprite) textures.Get(image->sprite);
        if (const Text* text = e.object->GetComponent<Text>()) TextOf(*text, e, texts);
    }
}

void PaintInterface(const std::vector<LaidOutElement>& layout, Painter& painter, TextureCache& textures,
                    TextCache& texts) {
    for (const LaidOutElement& e : layout) {
        if (const Image* image = e.object->GetComponent<Image>()) PaintImage(*image, e.screen, painter, textures);
        if (const Text* text = e.object->GetComponent<Text>()) PaintText(*text, e, painter, texts);
    }
}

}  // namespace engine::ui
