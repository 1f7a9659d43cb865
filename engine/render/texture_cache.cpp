#include "engine/render/texture_cache.h"

#include <SDL.h>

namespace engine {
namespace {

bool SameOwner(const std::weak_ptr<const Sprite>& a, const SpriteRef& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

glm::u8vec4 ColorBytes(const Color& color) { return glm::u8vec4(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f); }

void SetTint(SDL_Texture* texture, const Color& color) {
    const glm::u8vec4 c = ColorBytes(color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

void SetDrawColor(SDL_Renderer* renderer, const Color& color) {
    const glm::u8vec4 c = ColorBytes(color);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

TextureCache::~TextureCache() {
    for (auto& [sprite, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* TextureCache::Get(const SpriteRef& sprite) {
    if (!sprite) return nullptr;
    auto it = entries_.find(sprite.get());
    if (it != entries_.end()) {
        if (SameOwner(it->second.owner, sprite)) return it->second.texture;
        // A new sprite at a freed one's address.
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        entries_.erase(it);
    }
    Entry e{sprite, MakeTexture(renderer_, sprite->image)};
    entries_.emplace(sprite.get(), e);
    return e.texture;
}

void TextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
