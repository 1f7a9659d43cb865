#pragma once
// Pictures packed side by side into a few large textures (pages), so that the
// pictures of a frame share a texture and reach the graphics device as a few
// triangle lists instead of one draw and one texture change each. Each picture
// lies inside a one-pixel border that repeats its edge pixels, so filtering at
// its edge reads what it reads from a texture of its own. Every page keeps a
// white patch, so flat fills can join the triangles of the page in use.
//
// Space is not handed back picture by picture: once a picture finds no room,
// Overflowed() says so, and the owner empties the atlas at the start of a frame
// and places the pictures it draws again.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Where a picture lies: a texture and the picture's rectangle in it, in
// texture coordinates (0 to 1, from the top-left corner).
struct TextureRegion {
    SDL_Texture* texture = nullptr;
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
    bool opaque = false;  // every pixel has full alpha
    // The part of the picture, in fractions of it from its top-left corner,
    // outside which filtering reads only fully transparent pixels: drawn with
    // blending, the rest of a quad leaves the screen as it is.
    glm::vec2 inkMin{0.0f};
    glm::vec2 inkMax{1.0f};
};

// How a page samples its pictures when they are drawn at another size.
enum class TextureFilter { Linear, Nearest };

class TextureAtlas {
public:
    static constexpr int kPageSize = 2048;     // pixels a side, or the renderer's largest texture if smaller
    static constexpr int kMaxPages = 4;
    static constexpr int kLargestPlaced = 512; // pixels a side; larger pictures keep a texture of their own

    explicit TextureAtlas(SDL_Renderer* renderer);
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;
    ~TextureAtlas();

    // Copies `width` x `height` RGBA32 pixels, rows `pitch` bytes apart, onto a
    // page sampled with `filter`; nullopt when the picture is too large for a
    // page or no page has room left.
    std::optional<TextureRegion> Place(const uint8_t* rgba, int width, int height, int pitch, TextureFilter filter);
    // A point inside the white patch of `texture` when it is one of the pages.
    std::optional<glm::vec2> WhiteOn(const SDL_Texture* texture) const;
    // A picture found no room since the atlas was last emptied.
    bool Overflowed() const { return overflowed_; }
    // Forgets every picture placed; the pages stay for the next ones.
    void Empty();
    size_t Pages() const { return pages_.size(); }

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        TextureFilter filter = TextureFilter::Linear;
        int x = 0, y = 0, rowHeight = 0;  // the free end of the open row, and its height so far
    };
    std::optional<glm::ivec2> Reserve(Page& page, int width, int height);
    Page* AddPage(TextureFilter filter);
    void Upload(SDL_Texture* texture, glm::ivec2 at, const uint8_t* rgba, int width, int height, int pitch);
    static void Rewind(Page& page);

    SDL_Renderer* renderer_;
    int pageSize_;
    std::vector<Page> pages_;
    std::vector<uint32_t> bordered_;  // a picture with its border, kept to save an allocation per upload
    bool overflowed_ = false;
};

}  // namespace engine
