/*
 * Looks for an existing Display before adding one to the scene.
 */
#include "engine/render/display.h"

#include "engine/scene.h"

namespace engine {

Display& Display::Of(Scene& scene) {
    if (Display* d = scene.GetSystem<Display>()) return *d;
    return scene.AddSystem<Display>();
}

}  // namespace engine
