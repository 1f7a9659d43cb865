#include "engine/dump.h"

#include "engine/scene.h"

namespace engine {

nlohmann::json DumpScene(Scene& scene) {
    nlohmann::json objects = nlohmann::json::array();
    scene.ForEachObject([&](GameObject& o) {
        const glm::vec3 p = o.GetTransform().Position();
        nlohmann::json entry = {
            {"id", o.Order()},
            {"name", o.Name()},
            {"tag", o.Tag()},
            {"layer", scene.LayerName(o.Layer())},
            {"active", o.ActiveInHierarchy()},
            {"position", {p.x, p.y, p.z}},
        };
        if (o.Parent()) entry["parent"] = o.Parent()->Order();
        nlohmann::json components = nlohmann::json::object();
        for (const auto& c : o.Components()) {
            if (!c->IsAlive()) continue;
            nlohmann::json state = nlohmann::json::object();
            c->Dump(state);
            components[c->TypeName()] = std::move(state);
        }
        entry["components"] = std::move(components);
        objects.push_back(std::move(entry));
    });
    nlohmann::json systems = nlohmann::json::object();
    for (const auto& s : scene.Systems()) {
        nlohmann::json state = nlohmann::json::object();
        s->Dump(state);
        if (!state.empty()) systems.update(state);
    }
    return {{"time", scene.Time()},
            {"frame", scene.FrameCount()},
            {"targetFrameRate", scene.App().TargetFrameRate()},
            {"objects", std::move(objects)},
            {"systems", std::move(systems)}};
}

}  // namespace engine
