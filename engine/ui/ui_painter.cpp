/*
 * Turns a finished layout into painter calls, and can fetch the needed textures beforehand by
 * walking the same elements. The layout's order matters twice: it is the painting order, and
 * whatever follows an index lies on top of it, which is how hidden parts of see-through fills are
 * found. Both passes size their texts through TextOf.
 */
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

// A flat colour of full alpha: it hides whatever was drawn under it.
const Image* OpaqueFill(const LaidOutElement& e) {
    // Alpha is compared as the byte value from ColorBytes, the same test PaintImage uses to decide
    // whether a fill is see-through.
    const Image* image = e.object->GetComponent<Image>();
    return image && !image->sprite && ColorBytes(image->color).a == 255 ? image : nullptr;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The opaque fills drawn after element `i` over it: a see-through panel need
// not colour the pixels its buttons hide.
void FillsHiding(const std::vector<LaidOutElement>& layout, size_t i, std::vector<SDL_FRect>& out) {
    // The list is shared by all elements of a pass, so the previous element's rectangles must go
    // first.
    out.clear();
    for (size_t k = i + 1; k < layout.size(); ++k)
        if (OpaqueFill(layout[k]) && Overlap(layout[i].screen, layout[k].screen))
            out.push_back(ToSdl(layout[k].screen));
}

void PaintImage(const std::vector<LaidOutElement>& layout, size_t i, const Image& image, Painter& painter,
                TextureCache& textures, std::vector<SDL_FRect>& hiding) {
    if (image.color.a <= 0.0f) return;
    const SDL_FRect dst = ToSdl(layout[i].screen);
    const TextureRegion* t = image.sprite ? textures.Get(image.sprite) : nullptr;
    // Without a texture region the element falls through to a flat fill in its colour.
    if (t) {
        painter.Copy(*t, dst, image.color);
        return;
    }
    if (ColorBytes(image.color).a < 255) FillsHiding(layout, i, hiding);
    else hiding.clear();
    painter.FillAround(dst, image.color, hiding);
}

// Column 0..2 and row 0..2 of a nine-way alignment, top row first.
glm::vec2 AlignFactors(TextAlign a) {
    // Relies on the order of TextAlign's values: MiddleRight is 5, giving column 2 and row 1, so
    // factors (1, 0.5).
    const int i = static_cast<int>(a);
    return {0.5f * (i % 3), 0.5f * (i / 3)};
}

struct ElementText {
    // Null means there is nothing to draw.
    const TextTexture* rendered = nullptr;
    float pixelSize = 0.0f;
    glm::vec2 align{0.0f};  // AlignFactors of the text
};

ElementText TextOf(const Text& text, const LaidOutElement& e, TextCache& texts) {
    if (text.text.empty() || text.color.a <= 0.0f) return {};
    const glm::vec2 f = AlignFactors(text.alignment);
    // The factors are exactly 0, 0.5 or 1, so comparing floats for equality works here.
    const LineAlign line = f.x == 0.0f ? LineAlign::Left : f.x == 1.0f ? LineAlign::Right : LineAlign::Centre;
    const float px = text.fontSize * e.scale;
    return {texts.Get(text.text, px, line), px, f};
}

void PaintText(const Text& text, const LaidOutElement& e, Painter& painter, TextCache& texts) {
    const ElementText t = TextOf(text, e, texts);
    if (!t.rendered) return;
    const glm::vec2 size = t.rendered->SizeAt(t.pixelSize);
    // The factor shares out the spare room: a text 120 wide centred in 200 starts 40 in. A text
    // larger than its rectangle has negative room and overhangs instead.
    const glm::vec2 topLeft = e.screen.min + (e.screen.Size() - size) * t.align;
    painter.Copy(t.rendered->region, {topLeft.x, topLeft.y, size.x, size.y}, text.color);
}

}  // namespace

void PlaceInterfaceTextures(const std::vector<LaidOutElement>& layout, TextureCache& textures, TextCache& texts) {
    for (const LaidOutElement& e : layout) {
        if (const Image* image = e.object->GetComponent<Image>(); image && image->sprite) textures.Get(image->sprite);
        // Asks for the same string, pixel size and line alignment as PaintText will, provided the
        // layout is the same.
        if (const Text* text = e.object->GetComponent<Text>()) TextOf(*text, e, texts);
    }
}

void PaintInterface(const std::vector<LaidOutElement>& layout, Painter& painter, TextureCache& textures,
                    TextCache& texts) {
    thread_local std::vector<SDL_FRect> hiding;  // kept from frame to frame, so painting allocates nothing
    for (size_t i = 0; i < layout.size(); ++i) {
        const LaidOutElement& e = layout[i];
        if (const Image* image = e.object->GetComponent<Image>())
            PaintImage(layout, i, *image, painter, textures, hiding);
        if (const Text* text = e.object->GetComponent<Text>()) PaintText(*text, e, painter, texts);
    }
}

}  // namespace engine::ui
