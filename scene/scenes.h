#pragma once
// The scenes the program can load by name.
#include <string>
#include <string_view>

namespace engine {
class Scene;
}

namespace scene {

// Fills `target` with the named scene; false if there is no such scene. The
// scene can then change to any other scene of the list by name.
bool BuildScene(engine::Scene& target, std::string_view name);

// The names BuildScene takes, in the order it knows them, comma-separated.
std::string SceneNames();

}  // namespace scene
