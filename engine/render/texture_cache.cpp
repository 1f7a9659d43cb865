/*
 * Hands out the place of a sprite's picture, uploading it on first request and remembering it
 * under the sprite's address. Get looks up or makes an entry, Make tries the atlas before a
 * separate texture, and Drop destroys only what the entry owns, since atlas pages are shared. The
 * entries hold weak references, so the cache keeps no sprite alive.
 */
#include "engine/render/texture_cache.h"

#include <SDL.h>

namespace engine {
namespace {

// Compares control blocks, which works even after the sprite has expired. The weak reference keeps
// the old block allocated, so a new sprite at the same address cannot match it.
bool SameOwner(const std::weak_ptr<const Sprite>& a, const SpriteRef& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Image& image) {
    // The cast makes the product size_t, so large sizes do not overflow int; a 2 x 3 picture needs
    // exactly 24 bytes.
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

// Adding 0.5 before the cut to a byte rounds to nearest: 0.5 gives 128, and 1.0 gives 255.5, cut
// to 255.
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
    for (auto& [sprite, e] : entries_) Drop(e);
}

const TextureRegion* TextureCache::Get(const SpriteRef& sprite) {
    if (!sprite) return nullptr;
    // The map's entries stay put when it grows, so the remembered pointer holds until its entry is
    // erased.
    Entry* e = sprite.get() == lastSprite_ && SameOwner(lastEntry_->owner, sprite) ? lastEntry_ : nullptr;
    if (!e) {
        auto it = entries_.find(sprite.get());
        if (it != entries_.end() && !SameOwner(it->second.owner, sprite)) {
            // A new sprite at a freed one's address.
            Drop(it->second);
            entries_.erase(it);
            it = entries_.end();
        }
        if (it == entries_.end()) it = entries_.emplace(sprite.get(), Make(sprite)).first;
        e = &it->second;
        lastSprite_ = sprite.get();
        lastEntry_ = e;
    }
    // A failed upload stays as an entry without a texture, so later calls return nullptr without
    // trying again.
    return e->region.texture ? &e->region : nullptr;
}

TextureCache::Entry TextureCache::Make(const SpriteRef& sprite) {
    const Image& image = sprite->image;
    Entry e{sprite, {}, false};
    if (atlas_ && image.rgba.size() == static_cast<size_t>(image.width) * image.height * 4) {
        if (auto placed = atlas_->Place(image.rgba.data(), image.width, image.height, image.width * 4,
                                        TextureFilter::Linear)) {
            e.region = *placed;
            return e;
        }
    }
    e.region.texture = MakeTexture(renderer_, image);
    e.ownTexture = e.region.texture != nullptr;
    return e;
}

void TextureCache::Drop(Entry& e) {
    if (e.ownTexture) SDL_DestroyTexture(e.region.texture);
    e.region.texture = nullptr;
    e.ownTexture = false;
}

void TextureCache::Sweep() {
    // The remembered entry may be among those erased below.
    lastSprite_ = nullptr;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            Drop(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Forget() {
    lastSprite_ = nullptr;
    for (auto& [sprite, e] : entries_) Drop(e);
    entries_.clear();
}

}  // namespace engine
