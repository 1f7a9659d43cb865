#pragma once
// Graphics-device copies of sprites, made on first use and kept while the
// sprite lives, so drawing a picture again costs no upload.
#include <memory>
#include <unordered_map>

#include "engine/render/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The sprite's texture, or nullptr if it cannot be made.
    SDL_Texture* Get(const SpriteRef& sprite);
    // Frees the textures of sprites nobody holds any more.
    void Sweep();
    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Sprite> owner;
        SDL_Texture* texture = nullptr;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<const Sprite*, Entry> entries_;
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
