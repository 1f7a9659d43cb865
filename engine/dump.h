#pragma once
// The JSON picture of a scene: every live object with its name, tag, layer,
// position, script label and the state its components and systems choose to show.
#include <iterator>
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
// The dump as its file holds it: indented JSON and a final newline.
std::string DumpText(Scene& scene);
// Time, frame and the chosen objects; no systems.
nlohmann::json DumpChosen(Scene& scene, const DumpFilter& filter);

// A slot array as an object of its slots by name; slots beyond the named ones
// (a scene may make an array longer) show by index.
template <class Values, class Names, class Show>
nlohmann::json NamedSlots(const Values& values, const Names& names, Show show) {
    nlohmann::json out = nlohmann::json::object();
    const size_t named = std::size(names);
    for (size_t i = 0; i < values.size(); ++i) out[i < named ? names[i] : std::to_string(i)] = show(values[i]);
    return out;
}

}  // namespace engine
