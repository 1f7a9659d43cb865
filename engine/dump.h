#pragma once
// The JSON picture of a scene: every live object with its name, tag, layer,
// position, script label and the state its components and systems choose to show.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Scene;

// Which objects and components a trace line shows: objects with one of the tags
// (any tag when none is given) that carry one of the components (any when none
// is given); of their components only the chosen ones.
struct DumpFilter {
    std::vector<std::string> tags;
    std::vector<std::string> components;
};

nlohmann::json DumpScene(Scene& scene);
// Time, frame and the chosen objects; no systems.
nlohmann::json DumpChosen(Scene& scene, const DumpFilter& filter);

}  // namespace engine
