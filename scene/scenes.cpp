#include "scene/scenes.h"

#include <functional>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/scene.h"
#include "scene/battle_scene.h"
#include "scene/blast_scene.h"
#include "scene/demo_scene.h"

namespace scene {
namespace {

void BuildEmpty(engine::Scene&) {}

const std::vector<std::pair<std::string, std::function<void(engine::Scene&)>>>& Registry() {
    static const std::vector<std::pair<std::string, std::function<void(engine::Scene&)>>> scenes = {
        {"empty", BuildEmpty},
        {"demo", BuildDemo},
        {"battle", BuildBattle},
        {"blast", BuildBlast},
    };
    return scenes;
}

}  // namespace

bool BuildScene(engine::Scene& target, std::string_view name) {
    for (const auto& [n, build] : Registry()) {
        if (n == name) {
            // Every scene counts its sounds, with or without a sound card.
            engine::EnsureAudioSystem(target);
            build(target);
            return true;
        }
    }
    return false;
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : Registry()) names.push_back(entry.first);
    return names;
}

}  // namespace scene
