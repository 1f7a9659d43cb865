#pragma once
// Rendered texts, kept while they are drawn: labels are rewritten every frame,
// mostly with the same words, so each (text, size, alignment) is rendered once
// and dropped after it has gone unused for a while. Texts are rendered white
// and tinted when drawn. Lines break at "\n".
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/render/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class LineAlign { Left, Centre, Right };

struct TextTexture {
    SDL_Texture* texture = nullptr;
    glm::vec2 size{0.0f};  // pixels at the rendered size
    int renderedSize = 0;  // font pixel size it was rendered at

    // Size in pixels the text takes when drawn at `pixelSize`.
    glm::vec2 SizeAt(float pixelSize) const { return size * (pixelSize / renderedSize); }
};

class TextCache {
public:
    static constexpr int kFramesKept = 120;

    // Opens SDL_ttf; Ready() tells whether the font could be opened.
    TextCache(SDL_Renderer* renderer, std::string fontPath);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    bool Ready() const { return ready_; }
    // The text at about `pixelSize` line height; nullptr for an empty text or a failure.
    const TextTexture* Get(const std::string& text, float pixelSize, LineAlign align);
    // Draws a text got from this cache scaled to `pixelSize`, its box's top-left corner at `topLeft`.
    void Draw(const TextTexture& text, float pixelSize, glm::vec2 topLeft, const Color& color);
    // Size in pixels the text takes at `pixelSize`.
    glm::vec2 Measure(const std::string& text, float pixelSize, LineAlign align);
    // Ends a frame: forgets texts unused for kFramesKept frames.
    void EndFrame();

private:
    struct Entry {
        TextTexture text;
        uint64_t lastUsed = 0;
    };
    TTF_Font* FontAt(int pixelSize);

    SDL_Renderer* renderer_;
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
