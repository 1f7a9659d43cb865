#pragma once
// Draws the shown interface elements in layout order: each element's image
// (sprite or flat colour), then its text.
struct SDL_Renderer;

namespace engine {
class TextCache;
class TextureCache;
}  // namespace engine

namespace engine::ui {

class UiSystem;

void PaintInterface(UiSystem& ui, SDL_Renderer* sdl, TextureCache& textures, TextCache& texts);

}  // namespace engine::ui
