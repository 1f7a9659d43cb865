#pragma once
// The JSON picture of a scene: every live object with its name, tag, layer,
// position and the state its components and systems choose to show.
#include <nlohmann/json.hpp>

namespace engine {

class Scene;

nlohmann::json DumpScene(Scene& scene);

}  // namespace engine
