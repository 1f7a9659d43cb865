#pragma once
// The control services of the battle scene, each on its own object with its
// tag: placement, selection and orders, waves, patrols, interface sounds and
// the camera controller.
#include "scene/unit_templates.h"

namespace engine {
class Scene;
}

namespace scene {

// The interface-sound player with its six sounds, on its tagged object.
void AddInterfaceSoundPlayer(engine::Scene& scene);

// Call after the registry exists (the selection service finds it when made).
void CreateControlServices(engine::Scene& scene, const UnitTemplates& templates);

}  // namespace scene
