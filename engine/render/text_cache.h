#pragma once
// Rendered texts, kept while they are drawn: labels are rewritten every frame,
// mostly with the same words, so each (text, size, alignment) is rendered once
// and dropped after it has gone unused for a while. Texts are rendered white
// and tinted when drawn. Lines break at "\n". Each text gets a texture of its
// own, or a place on the pages of an atlas when one is given.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/render/sprite.h"
#include "engine/render/texture_atlas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class LineAlign { Left, Centre, Right };

struct TextTexture {
    TextureRegion region;
    glm::vec2 size{0.0f};  // pixels at the rendered size
    int renderedSize = 0;  // font pixel size it was rendered at

    // Size in pixels the text takes when drawn at `pixelSize`.
    glm::vec2 SizeAt(float pixelSize) const { return size * (pixelSize / renderedSize); }
};

class TextCache {
public:
    static constexpr int kFramesKept = 120;

    // Opens SDL_ttf; Ready() tells whether the font could be opened.
    TextCache(SDL_Renderer* renderer, std::string fontPath, TextureAtlas* atlas = nullptr);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    bool Ready() const { return ready_; }
    // The text at about `pixelSize` line height; nullptr for an empty text or a failure.
    const TextTexture* Get(const std::string& text, float pixelSize, LineAlign align);
    // Size in pixels the text takes at `pixelSize`.
    glm::vec2 Measure(const std::string& text, float pixelSize, LineAlign align);
    // Ends a frame: forgets texts unused for kFramesKept frames.
    void EndFrame();
    // Forgets every text, for an atlas emptied: each is rendered again when next drawn.
    void Forget();

private:
    struct Entry {
        TextTexture text;
        uint64_t lastUsed = 0;
        bool ownTexture = false;  // the region is a texture of its own, freed with the entry
    };
    TTF_Font* FontAt(int pixelSize);
    Entry Render(const std::string& text, int size, LineAlign align);
    void Place(Entry& e, SDL_Surface* rendered);
    static void Drop(Entry& e);

    SDL_Renderer* renderer_;
    TextureAtlas* atlas_;
    std::string fontPath_;
    bool ready_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::string key_;  // rebuilt for each look-up, so a look-up allocates nothing
    uint64_t frame_ = 0;
};

// Font sizes are rendered in steps so that a zooming label does not open a
// font for every pixel size.
int RenderedFontSize(float pixelSize);

}  // namespace engine
