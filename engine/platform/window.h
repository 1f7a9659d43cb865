#pragma once
// A resizable desktop window with an SDL renderer.
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Battle Sandbox";
    int width = 1280;
    int height = 720;
};

class Window {
public:
    // nullptr, with the reason in `error`, when no window can be opened.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Renderer* Renderer() const { return renderer_; }
    // Drawing pixels, which differ from window points on high-density screens.
    glm::vec2 PixelSize() const;
    glm::vec2 PointScale() const;
    void Present();

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
