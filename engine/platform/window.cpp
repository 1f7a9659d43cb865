/*
 * Opens an SDL window with a renderer and reports its size both in drawing pixels and relative to
 * window points. Open builds the object step by step; when a step fails, the half-built Window is
 * dropped and its destructor frees what exists.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

namespace engine {

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("cannot start the video system: {}", SDL_GetError());
        return nullptr;
    }
    // Made only once the video system has started, so the destructor's SDL_QuitSubSystem pairs
    // with a successful start.
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = fmt::format("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    // Without an accelerated driver, drawing falls back to software.
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = fmt::format("cannot draw in the window: {}", SDL_GetError());
        return nullptr;
    }
    return w;
}

Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::vec2 Window::PixelSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

glm::vec2 Window::PointScale() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return glm::vec2(1.0f);
    // A 1280x720 window with a 2560x1440 output gives (2, 2).
    return PixelSize() / glm::vec2(static_cast<float>(w), static_cast<float>(h));
}

void Window::Present() { SDL_RenderPresent(renderer_); }

}  // namespace engine
