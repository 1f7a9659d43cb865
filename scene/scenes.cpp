#include "scene/scenes.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/scene.h"
#include "scene/battle_scene.h"
#include "scene/blast_scene.h"
#include "scene/demo_scene.h"
#include "scene/menu_scene.h"

namespace scene {
namespace {

void BuildEmpty(engine::Scene&) {}

const std::vector<std::pair<std::string, std::function<void(engine::Scene&)>>>& Registry() {
    static const std::vector<std::pair<std::string, std::function<void(engine::Scene&)>>> scenes = {
        {"empty", BuildEmpty},
        {"demo", BuildDemo},
        {"battle", BuildBattle},
        {"blast", BuildBlast},
        {"menu", BuildMenu},
    };
    return scenes;
}

// A scene change at run time: a scene that cannot be built says why, and the
// scene ends the run.
bool LoadByName(engine::Scene& target, std::string_view name) {
    try {
        if (BuildScene(target, name)) return true;
        std::fprintf(stderr, "no scene named \"%.*s\"\n", static_cast<int>(name.size()), name.data());
    } catch (const std::exception& e) {  // a scene that fails its start-up check
        std::fprintf(stderr, "%s\n", e.what());
    }
    return false;
}

}  // namespace

std::string SceneNames() {
    std::string names;
    for (const auto& [n, build] : Registry()) names += (names.empty() ? "" : ", ") + n;
    return names;
}

bool BuildScene(engine::Scene& target, std::string_view name) {
    for (const auto& [n, build] : Registry()) {
        if (n == name) {
            // Every scene counts its sounds, with or without a sound card.
            engine::EnsureAudioSystem(target);
            target.SetSceneLoader(LoadByName);
            build(target);
            return true;
        }
    }
    return false;
}

}  // namespace scene
