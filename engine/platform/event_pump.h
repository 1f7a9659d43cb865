#pragma once
// Turns SDL events into the scene's input: keys into its Input, the left
// mouse button and the mouse's motion into its pointer router (the mouse is
// the touch pointer; SDL turns touches into mouse events too).
#include <SDL_events.h>
#include <glm/glm.hpp>

namespace engine {

class Scene;

enum class PumpResult { Continue, Quit };

// `pointScale` maps window points to drawing pixels (above 1 on high-density screens).
PumpResult ApplyEvent(const SDL_Event& event, Scene& scene, glm::vec2 pointScale);
// Applies every waiting event.
PumpResult PumpEvents(Scene& scene, glm::vec2 pointScale);

}  // namespace engine
