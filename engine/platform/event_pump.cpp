/*
 * Translates each SDL event and applies it at once to the scene's Input, and also passes
 * left-button and motion events to the scene's PointerRouter when there is one. PumpEvents drains
 * the queue through ApplyEvent. Input is updated before the router is called, so it already holds
 * the new position and button state while the router runs.
 */
#include "engine/platform/event_pump.h"

#include "engine/platform/key_map.h"
#include "engine/pointer_router.h"
#include "engine/scene.h"

namespace engine {
namespace {

void ReleaseAllKeys(Input& input) {
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) input.SetKey(static_cast<Key>(k), false);
}

}  // namespace

PumpResult ApplyEvent(const SDL_Event& event, Scene& scene, glm::vec2 pointScale) {
    Input& input = scene.GetInput();
    PointerRouter* router = scene.GetPointerRouter();
    switch (event.type) {
        case SDL_QUIT: return PumpResult::Quit;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key k = KeyFromScancode(event.key.keysym.scancode);
            // Key::Count marks a key without a mapping and must not reach Input. Auto-repeats are
            // dropped, so holding a key sets it down once.
            if (k != Key::Count && !event.key.repeat) input.SetKey(k, event.type == SDL_KEYDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            // Key-ups sent elsewhere never arrive.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAllKeys(input);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) break;
            const glm::vec2 p = glm::vec2(event.button.x, event.button.y) * pointScale;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            input.SetPointer(p, down);
            if (router) {
                if (down)
                    router->PointerDown(p);
                else
                    router->PointerUp(p);
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            const glm::vec2 p = glm::vec2(event.motion.x, event.motion.y) * pointScale;
            // Motion carries no press or release, so the held state is passed back unchanged.
            input.SetPointer(p, input.PointerHeld());
            if (router && input.PointerHeld()) router->PointerMove(p);
            break;
        }
        default: break;
    }
    return PumpResult::Continue;
}

PumpResult PumpEvents(Scene& scene, glm::vec2 pointScale) {
    SDL_Event event;
    PumpResult result = PumpResult::Continue;
    // The loop goes on after a quit event, so the queue is emptied and later events cannot
    // overwrite the Quit result.
    while (SDL_PollEvent(&event))
        if (ApplyEvent(event, scene, pointScale) == PumpResult::Quit) result = PumpResult::Quit;
    return result;
}

}  // namespace engine
