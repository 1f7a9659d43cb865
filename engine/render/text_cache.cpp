/*
 * Finds or makes the texture for a text. Get builds a key, and on a miss Render draws the text
 * with SDL_ttf and Place puts it on the atlas or in a texture of its own. Get stamps the entry
 * with the current frame, and EndFrame goes by these stamps to drop old entries.
 */
#include "engine/render/text_cache.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/render/texture_cache.h"

namespace engine {
namespace {

constexpr int kMinSize = 4;
constexpr int kMaxSize = 160;

int TtfAlign(LineAlign a) {
    switch (a) {
        case LineAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case LineAlign::Centre: return TTF_WRAPPED_ALIGN_CENTER;
        case LineAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

int RenderedFontSize(float pixelSize) {
    const int size = static_cast<int>(std::lround(pixelSize));
    // Above 32, the nearest multiple of 4: 33 gives 32, 34 gives 36. The result is then held
    // between 4 and 160.
    const int stepped = size <= 32 ? size : (size + 2) / 4 * 4;
    return std::clamp(stepped, kMinSize, kMaxSize);
}

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath, TextureAtlas* atlas)
    : renderer_(renderer), atlas_(atlas), fontPath_(std::move(fontPath)) {
    if (TTF_Init() != 0) return;
    ready_ = FontAt(16) != nullptr;
}

TextCache::~TextCache() {
    for (auto& [key, e] : entries_) Drop(e);
    // Fonts must be closed before SDL_ttf shuts down.
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* TextCache::FontAt(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    // A failed open is stored as null too, so it is not tried again.
    fonts_.emplace(pixelSize, font);
    return font;
}

const TextTexture* TextCache::Get(const std::string& text, float pixelSize, LineAlign align) {
    if (!ready_ || text.empty()) return nullptr;
    const int size = RenderedFontSize(pixelSize);
    key_.clear();
    // The numbers come first, so whatever the text holds, two different requests cannot share a
    // key.
    fmt::format_to(std::back_inserter(key_), "{}\x1f{}\x1f{}", size, static_cast<int>(align), text);
    auto it = entries_.find(key_);
    if (it == entries_.end()) {
        if (!FontAt(size)) return nullptr;
        it = entries_.emplace(key_, Render(text, size, align)).first;
    }
    it->second.lastUsed = frame_;
    // Entries do not move when the map grows, so the pointer holds until EndFrame drops the entry
    // or Forget runs. A text that failed keeps its empty entry and is not rendered anew each
    // frame.
    return it->second.text.region.texture ? &it->second.text : nullptr;
}

TextCache::Entry TextCache::Render(const std::string& text, int size, LineAlign align) {
    TTF_Font* font = FontAt(size);
    // Alignment is a setting of the shared font, so it is set before each rendering.
    TTF_SetFontWrappedAlign(font, TtfAlign(align));
    Entry e;
    e.text.renderedSize = size;
    // A text of line breaks alone renders nothing; it is kept as an empty entry.
    if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0)) {
        e.text.size = {static_cast<float>(s->w), static_cast<float>(s->h)};
        Place(e, s);
        SDL_FreeSurface(s);
    }
    return e;
}

// On the atlas's pages if it takes the text, else in a texture of its own.
void TextCache::Place(Entry& e, SDL_Surface* rendered) {
    if (atlas_) {
        if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0)) {
            auto placed = atlas_->Place(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch,
                                        TextureFilter::Nearest);
            SDL_FreeSurface(rgba);
            if (placed) {
                e.text.region = *placed;
                return;
            }
        }
    }
    e.text.region.texture = SDL_CreateTextureFromSurface(renderer_, rendered);
    if (!e.text.region.texture) return;
    // Only textures made here are marked: an atlas page is shared and must not be destroyed by
    // Drop.
    e.ownTexture = true;
    SDL_SetTextureBlendMode(e.text.region.texture, SDL_BLENDMODE_BLEND);
}

void TextCache::Drop(Entry& e) {
    if (e.ownTexture) SDL_DestroyTexture(e.text.region.texture);
    e.text.region.texture = nullptr;
    e.ownTexture = false;
}

glm::vec2 TextCache::Measure(const std::string& text, float pixelSize, LineAlign align) {
    const TextTexture* t = Get(text, pixelSize, align);
    return t ? t->SizeAt(pixelSize) : glm::vec2(0.0f);
}

void TextCache::EndFrame() {
    ++frame_;
    // Checked every 30 frames, so a text goes 121 to 150 frames after its last use.
    if (frame_ % 30 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kFramesKept) {
            Drop(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::Forget() {
    for (auto& [key, e] : entries_) Drop(e);
    entries_.clear();
}

}  // namespace engine
