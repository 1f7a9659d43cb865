#pragma once
// Graphics-device copies of sprites, made on first use and kept while the
// sprite lives, so drawing a picture again costs no upload. Each picture gets
// a texture of its own, or a place on the pages of an atlas when one is given.
#include <memory>
#include <unordered_map>

#include "engine/render/sprite.h"
#include "engine/render/texture_atlas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureCache {
public:
    // Pictures too large for the atlas's pages, or that find no room on them, keep a texture of their own.
    explicit TextureCache(SDL_Renderer* renderer, TextureAtlas* atlas = nullptr) : renderer_(renderer), atlas_(atlas) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // Where the sprite's picture lies, or nullptr if it cannot be made.
    const TextureRegion* Get(const SpriteRef& sprite);
    // Frees the textures of sprites nobody holds any more.
    void Sweep();
    // Forgets every picture, for an atlas emptied: each is placed again when next drawn.
    void Forget();
    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Sprite> owner;
        TextureRegion region;
        bool ownTexture = false;  // the region is a texture of its own, freed with the entry
    };
    Entry Make(const SpriteRef& sprite);
    void Drop(Entry& e);

    SDL_Renderer* renderer_;
    TextureAtlas* atlas_;
    std::unordered_map<const Sprite*, Entry> entries_;
    // The entry found last: pictures of one kind tend to follow one another.
    const Sprite* lastSprite_ = nullptr;
    Entry* lastEntry_ = nullptr;
};

// A texture holding the picture's pixels, or nullptr.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Image& image);
// A colour as bytes, each channel clamped to [0, 1] first.
glm::u8vec4 ColorBytes(const Color& color);
// Sets the colour and alpha the texture is multiplied by when drawn.
void SetTint(SDL_Texture* texture, const Color& color);
// Sets the colour of the renderer's fills and clears.
void SetDrawColor(SDL_Renderer* renderer, const Color& color);

}  // namespace engine
