/*
 * Builds JSON from the scene's objects and systems, for a full dump or a filtered one. Both go
 * through Objects, which walks the scene, collects an object's component states first and then
 * wraps those it keeps with the object's identity. An empty filter list means no restriction, so
 * the full dump passes an empty filter.
 */
#include "engine/dump.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/script_labels.h"

namespace engine {
namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

nlohmann::json ObjectEntry(Scene& scene, const GameObject& o, nlohmann::json components) {
    const glm::vec3 p = o.GetTransform().Position();
    nlohmann::json entry = {
        {"id", o.Order()},
        {"name", o.Name()},
        {"tag", o.Tag()},
        {"layer", scene.LayerName(o.Layer())},
        {"active", o.ActiveInHierarchy()},
        {"position", {p.x, p.y, p.z}},
    };
    // The parent is given by its order number, the same value as its own "id", so a reader can
    // rebuild the tree.
    if (o.Parent()) entry["parent"] = o.Parent()->Order();
    if (const ScriptLabels* labels = scene.GetSystem<ScriptLabels>())
        if (const std::string* label = labels->LabelOf(o.Order())) entry["label"] = *label;
    entry["components"] = std::move(components);
    return entry;
}

// The shown state of the object's live components, only the chosen ones when
// `chosen` lists any.
nlohmann::json Components(const GameObject& o, const std::vector<std::string>& chosen) {
    nlohmann::json components = nlohmann::json::object();
    for (const auto& c : o.Components()) {
        if (!c->IsAlive()) continue;
        const std::string type = c->TypeName();
        if (!chosen.empty() && !Contains(chosen, type)) continue;
        // Made an object up front, so a component that writes nothing still shows as {} and counts
        // as present for the filter in Objects.
        nlohmann::json state = nlohmann::json::object();
        c->Dump(state);
        components[type] = std::move(state);
    }
    return components;
}

nlohmann::json Objects(Scene& scene, const DumpFilter& filter) {
    nlohmann::json objects = nlohmann::json::array();
    scene.ForEachObject([&](GameObject& o) {
        if (!filter.tags.empty() && !Contains(filter.tags, o.Tag())) return;
        nlohmann::json components = Components(o, filter.components);
        // Having no components rules an object out only when some were asked for; a full dump
        // keeps it with an empty "components" object.
        if (!filter.components.empty() && components.empty()) return;
        objects.push_back(ObjectEntry(scene, o, std::move(components)));
    });
    return objects;
}

}  // namespace

nlohmann::json DumpScene(Scene& scene) {
    nlohmann::json systems = nlohmann::json::object();
    for (const auto& s : scene.Systems()) {
        nlohmann::json state = nlohmann::json::object();
        s->Dump(state);
        // Merged key by key, so AudioSystem's "audio" sits directly under "systems"; a key written
        // twice keeps the later value.
        if (!state.empty()) systems.update(state);
    }
    return {{"time", scene.Time()},
            {"frame", scene.FrameCount()},
            {"targetFrameRate", scene.App().TargetFrameRate()},
            {"objects", Objects(scene, {})},
            {"systems", std::move(systems)}};
}

std::string DumpText(Scene& scene) { return DumpScene(scene).dump(1) + '\n'; }

nlohmann::json DumpChosen(Scene& scene, const DumpFilter& filter) {
    return {{"time", scene.Time()}, {"frame", scene.FrameCount()}, {"objects", Objects(scene, filter)}};
}

}  // namespace engine
