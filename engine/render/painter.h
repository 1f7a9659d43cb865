#pragma once
// Puts pictures and flat fills on an SDL renderer, in the order asked. Two ways:
//   Copies   one SDL copy or fill each, tinted through its texture: the
//            pixels the screenshots and pixel tests hold on SDL's software
//            renderer, whose triangles sample otherwise than its copies;
//   Batches  pictures that follow one another on the same texture (the pages
//            of a TextureAtlas) gathered into one triangle list, tinted
//            through their corners, and handed on as soon as a quad needs
//            another texture or clip, or blending that the list lacks
//            (opaque quads join blended lists), or at Flush: a graphics
//            device pays for every draw and texture change, not for the
//            triangles.
#include <optional>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/render/sprite.h"
#include "engine/render/texture_atlas.h"

namespace engine {

enum class Submission { Copies, Batches };

// Copies for SDL's software renderer, batches for the others.
Submission SubmissionFor(SDL_Renderer* renderer);

// Whether the box from `lo` to `hi` holds the centre (x + 0.5, y + 0.5) of a
// pixel of a `screen`-sized screen. Graphics devices colour a pixel only when
// its centre lies inside a triangle, so batches leave out quads whose box
// holds none: pictures off the screen and the smallest of a zoomed-out view.
bool CoversAPixelCentre(glm::vec2 lo, glm::vec2 hi, glm::vec2 screen);
// Where a screen point falls on a quad's picture, and whether the picture's
// ink (TextureRegion::inkMin to inkMax, in fractions of the quad from its
// top-left corner: mirrored for a mirrored quad) may colour it there.
struct QuadInk {
    glm::vec2 origin{0.0f};  // the quad's top-left corner on the screen
    glm::vec2 across{1.0f, 0.0f}, down{0.0f, 1.0f};  // its top and left edges, from that corner
    glm::vec2 inkMin{0.0f}, inkMax{1.0f};

    bool Colours(glm::vec2 point) const;
};

// Whether the triangle may hold the centre of a pixel of the screen, and one
// that `ink` may colour when it is given; false only when it certainly holds
// none, whatever way round its corners go. Of a small picture, often one of
// its two triangles colours nothing and the batches leave it out.
bool TriangleMayCoverAPixelCentre(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 screen,
                                  const QuadInk* ink = nullptr);

// A rectangle on the screen by its corners.
struct ScreenBox {
    glm::vec2 min, max;
};

// The parts of `area` outside every box of `covers`, cut along the covers'
// edges in rows top to bottom. Their edges are the very numbers of the area's
// and the covers' edges, so a pixel centre on an edge falls to the same side
// as it does for the whole.
void CutAround(const ScreenBox& area, const std::vector<ScreenBox>& covers, std::vector<ScreenBox>& out);

class Painter {
public:
    // `atlas` gives batched fills the white patch of its pages; it may be null.
    Painter(SDL_Renderer* sdl, Submission submission, const TextureAtlas* atlas);

    // Reads the size of the screen drawn to; call at the start of each frame.
    void BeginFrame();
    // The region stretched over `dst`.
    void Copy(const TextureRegion& region, const SDL_FRect& dst, const Color& tint);
    // The same, mirrored left to right within `dst` when `flipX`, then turned
    // `angle` degrees clockwise about `pivot` (from the top-left of `dst`).
    void CopyTurned(const TextureRegion& region, const SDL_FRect& dst, float angle, glm::vec2 pivot, bool flipX,
                    const Color& tint);
    void Fill(const SDL_FRect& dst, const Color& color);
    // The same, but batches leave out the parts that `hiding` covers: opaque
    // fills drawn later, which hide whatever lies under them. Copies fill the
    // whole, as SDL's software renderer rounds each fill to whole pixels.
    void FillAround(const SDL_FRect& dst, const Color& color, const std::vector<SDL_FRect>& hiding);
    // Limits what follows to `clip`, or lifts the limit for nullptr.
    void SetClip(const SDL_Rect* clip);
    // Draws what is gathered; call before anything reads or presents the frame.
    void Flush();

private:
    // Adds corners top-left, top-right, bottom-left, bottom-right, and their texture points.
    // With blending, a texel of no alpha leaves the screen as it is: so a
    // triangle over only such texels of its picture (outside `inkMin` to
    // `inkMax`, as QuadInk takes them) is left out too.
    void AddQuad(SDL_Texture* texture, bool opaqueTexture, const glm::vec2 (&corners)[4], glm::vec2 uvMin,
                 glm::vec2 uvMax, const Color& tint, glm::vec2 inkMin = glm::vec2(0.0f),
                 glm::vec2 inkMax = glm::vec2(1.0f));

    SDL_Renderer* sdl_;
    Submission submission_;
    const TextureAtlas* atlas_;
    glm::vec2 screen_{0.0f};
    SDL_Texture* texture_ = nullptr;  // of the triangles gathered
    bool crossing_ = false;           // they reach beyond the screen
    bool opaque_ = false;             // they all hide what lies under them: drawn unblended
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // The atlas's white point of the current texture, when fills go into the batches.
    std::optional<glm::vec2> BatchedWhite() const;
    void FillBox(const ScreenBox& box, glm::vec2 white, const Color& color);

    std::vector<ScreenBox> covers_, parts_;  // of a fill cut around what hides it
};

}  // namespace engine
