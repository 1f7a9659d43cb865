/*
 * Packs pictures into large pages, each with one filter, since SDL sets the scale mode for a whole
 * texture. Place has Reserve find room on a matching page, adds a page if none has any, uploads
 * the pixels with a border and returns texture coordinates. Pictures are not removed singly: once
 * one finds no room, overflowed_ is set, and Empty starts all pages over. Regions handed out
 * earlier must be forgotten then.
 */
#include "engine/render/texture_atlas.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>

namespace engine {
namespace {

constexpr int kBorder = 1;  // pixels of repeated edge around each picture
constexpr int kWhite = 4;   // pixels a side of each page's white patch, in its top-left corner

int PageSizeFor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return TextureAtlas::kPageSize;
    int size = TextureAtlas::kPageSize;
    if (info.max_texture_width > 0) size = std::min(size, info.max_texture_width);
    if (info.max_texture_height > 0) size = std::min(size, info.max_texture_height);
    return size;
}

bool Opaque(const uint8_t* rgba, int width, int height, int pitch) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (rgba[static_cast<size_t>(y) * pitch + x * 4 + 3] != 255) return false;
    return true;
}

// The box of the pixels with any alpha, widened by two pixels on every side:
// linear filtering reads a pixel from points up to half a pixel beyond it,
// and the rest is room for the rounding of texture coordinates. Empty when no
// pixel has alpha.
struct InkBox {
    glm::vec2 min, max;
};

InkBox InkOf(const uint8_t* rgba, int width, int height, int pitch) {
    // An inverted box: the first pixel with alpha sets both corners, and hi stays -1 when there is
    // none.
    glm::ivec2 lo(width, height), hi(-1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (rgba[static_cast<size_t>(y) * pitch + x * 4 + 3] != 0) {
                lo = glm::min(lo, glm::ivec2(x, y));
                hi = glm::max(hi, glm::ivec2(x, y));
            }
    if (hi.x < 0) return {glm::vec2(0.0f), glm::vec2(0.0f)};
    const glm::vec2 size(width, height);
    // hi is the last inked pixel itself, so the 3 is one to step past it and two of margin: ink in
    // columns 4 to 6 of 10 gives 0.2 to 0.9.
    return {glm::vec2(glm::max(lo - 2, glm::ivec2(0))) / size,
            glm::vec2(glm::min(hi + 3, glm::ivec2(width, height))) / size};
}

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer) : renderer_(renderer), pageSize_(PageSizeFor(renderer)) {}

TextureAtlas::~TextureAtlas() {
    for (Page& p : pages_) SDL_DestroyTexture(p.texture);
}

std::optional<TextureRegion> TextureAtlas::Place(const uint8_t* rgba, int width, int height, int pitch,
                                                 TextureFilter filter) {
    // Too large for a page, even an empty one. overflowed_ stays as it is, since emptying the
    // atlas would not help.
    if (width <= 0 || height <= 0 || std::max(width, height) > std::min(kLargestPlaced, pageSize_ - 2 * kBorder))
        return std::nullopt;
    const int w = width + 2 * kBorder, h = height + 2 * kBorder;
    Page* page = nullptr;
    std::optional<glm::ivec2> at;
    for (Page& p : pages_) {
        if (p.filter == filter && (at = Reserve(p, w, h))) {
            page = &p;
            break;
        }
    }
    // With no new page to be had, the position is still empty from the failed attempts above.
    if (!page && (page = AddPage(filter))) at = Reserve(*page, w, h);
    if (!at) {
        overflowed_ = true;
        return std::nullopt;
    }
    Upload(page->texture, *at, rgba, width, height, pitch);
    const glm::vec2 size(static_cast<float>(pageSize_));
    const InkBox ink = InkOf(rgba, width, height, pitch);
    // The border is left out: a 16 pixel wide picture placed at x 4 spans 5 to 21. The ink box is
    // relative to the picture, not the page.
    return TextureRegion{page->texture,
                         glm::vec2(*at + kBorder) / size,
                         glm::vec2(*at + kBorder + glm::ivec2(width, height)) / size,
                         Opaque(rgba, width, height, pitch),
                         ink.min,
                         ink.max};
}

// Rows fill left to right; a picture that does not fit the open row starts a new one below it.
std::optional<glm::ivec2> TextureAtlas::Reserve(Page& page, int width, int height) {
    if (page.x + width > pageSize_) {
        // Checked before anything changes, so a refused picture leaves the open row for narrower
        // ones. Place has made sure that the width fits a fresh row.
        if (page.y + page.rowHeight + height > pageSize_) return std::nullopt;
        page.y += page.rowHeight;
        page.x = 0;
        page.rowHeight = 0;
    }
    if (page.y + height > pageSize_) return std::nullopt;
    const glm::ivec2 at(page.x, page.y);
    page.x += width;
    page.rowHeight = std::max(page.rowHeight, height);
    return at;
}

TextureAtlas::Page* TextureAtlas::AddPage(TextureFilter filter) {
    if (static_cast<int>(pages_.size()) >= kMaxPages) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, filter == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const std::vector<uint32_t> white(kWhite * kWhite, 0xFFFFFFFFu);
    const SDL_Rect patch{0, 0, kWhite, kWhite};
    SDL_UpdateTexture(t, &patch, white.data(), kWhite * 4);
    Page& p = pages_.emplace_back();
    p.texture = t;
    p.filter = filter;
    Rewind(p);
    return &p;
}

// The picture and its border in one upload: the border repeats the nearest edge pixel.
void TextureAtlas::Upload(SDL_Texture* texture, glm::ivec2 at, const uint8_t* rgba, int width, int height,
                          int pitch) {
    const int w = width + 2 * kBorder, h = height + 2 * kBorder;
    bordered_.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        // Rows above and below the picture repeat its edge: at height 4, rows 0 to 5 read 0, 0, 1,
        // 2, 3, 3.
        const int from = std::clamp(y - kBorder, 0, height - 1);
        uint32_t* row = &bordered_[static_cast<size_t>(y) * w];
        std::memcpy(row + kBorder, rgba + static_cast<size_t>(from) * pitch, static_cast<size_t>(width) * 4);
        for (int b = 0; b < kBorder; ++b) {
            // Done on every row, the repeated ones too, which fills the corners.
            row[b] = row[kBorder];
            row[w - 1 - b] = row[w - 1 - kBorder];
        }
    }
    const SDL_Rect rect{at.x, at.y, w, h};
    SDL_UpdateTexture(texture, &rect, bordered_.data(), w * 4);
}

// The patch's middle lies two pixels from its edges, so linear filtering there reads nothing but
// white.
std::optional<glm::vec2> TextureAtlas::WhiteOn(const SDL_Texture* texture) const {
    for (const Page& p : pages_)
        if (p.texture == texture) return glm::vec2(0.5f * kWhite / static_cast<float>(pageSize_));
    return std::nullopt;
}

void TextureAtlas::Rewind(Page& page) {
    page.x = kWhite;
    page.y = 0;
    // The first row counts as at least as tall as the patch, so the next row starts below it even
    // when the pictures beside it are lower.
    page.rowHeight = kWhite;
}

// Pages keep their textures and white patches; old pixels stay until overwritten.
void TextureAtlas::Empty() {
    for (Page& p : pages_) Rewind(p);
    overflowed_ = false;
}

}  // namespace engine
