#pragma once
// Draws the shown interface elements in layout order: each element's image
// (sprite or flat colour), then its text. A see-through flat colour leaves
// out, where the painter can, what opaque flat colours drawn after it hide.
#include <vector>

namespace engine {
class Painter;
class TextCache;
class TextureCache;
}  // namespace engine

namespace engine::ui {

struct LaidOutElement;

// Makes the pictures and texts of the elements ready to draw, so that painting uploads nothing.
void PlaceInterfaceTextures(const std::vector<LaidOutElement>& layout, TextureCache& textures, TextCache& texts);
void PaintInterface(const std::vector<LaidOutElement>& layout, Painter& painter, TextureCache& textures,
                    TextCache& texts);

}  // namespace engine::ui
