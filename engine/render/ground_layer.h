#pragma once
// What lies under the pictures of a frame: the background colour and the
// grounds, each tiled with its material's picture or filled with its colour.
// With batches, once a frame draws it exactly as the frame before did, it is
// drawn into a texture the size of the screen and copied from there, one to
// one, while it stays so: a zoomed-out view holds some two thousand tiles,
// each pixel filtered from its tile's picture, and a graphics device without
// hardware of its own (Mesa's software rasteriser) pays for each of them, far
// more than for a plain copy. A camera on the move draws it afresh each frame.
#include <memory>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_atlas.h"

namespace engine {

// One ground as the screen shows it.
struct GroundDraw {
    SDL_FRect area{};  // pixels
    Color color{1.0f};
    std::weak_ptr<const Sprite> sprite;  // tiled with; none for a fill
    TextureRegion region;                // where the sprite's picture lies
    float tile = 0.0f;                   // pixels a side; 0 for a fill
    glm::vec2 from{0.0f}, to{0.0f};      // the tiles that reach the screen, by column and row

    bool operator==(const GroundDraw&) const;
};

class GroundLayer {
public:
    GroundLayer(SDL_Renderer* sdl, Submission submission);
    GroundLayer(const GroundLayer&) = delete;
    GroundLayer& operator=(const GroundLayer&) = delete;
    ~GroundLayer();

    // Clears the screen to `background` and draws `grounds` over it, in order.
    void Draw(Painter& painter, const Color& background, const std::vector<GroundDraw>& grounds);
    // Drops what is kept: the pictures it was drawn from may lie elsewhere now.
    void Forget();
    // Whether the last Draw copied what was kept, for tests.
    bool Copied() const { return copied_; }

private:
    static void Paint(Painter& painter, SDL_Renderer* sdl, const Color& background,
                      const std::vector<GroundDraw>& grounds);
    bool Keep(Painter& painter, glm::ivec2 size);

    SDL_Renderer* sdl_;
    bool keeps_;  // batches only: software renderers draw as they always did
    SDL_Texture* kept_ = nullptr;
    glm::ivec2 keptSize_{0};
    bool keptValid_ = false;
    Color keptBackground_{0.0f}, lastBackground_{0.0f};
    std::vector<GroundDraw> keptGrounds_, lastGrounds_;  // of the texture, and of the frame before
    bool copied_ = false;
};

}  // namespace engine
