#pragma once
// The scene-wide service objects that units rely on: the registry with its
// tables at their scene lengths, and the pause switch.
#include <vector>

#include <glm/glm.hpp>

#include "engine/object_template.h"
#include "engine/render/sprite.h"

namespace engine {
class Scene;
}
namespace units {
class DataSystem;
}

namespace scene {

// The registry's scene data, its asset tables filled with our generated
// pictures and sounds.
struct RegistryData {
    glm::vec4 mapBounds{-100.0f, 100.0f, -100.0f, 100.0f};  // x min, x max, z min, z max
    std::vector<engine::TemplateRef> gameObjects;
    std::vector<engine::TemplateRef> audioObjects;
    std::vector<engine::TemplateRef> botAudioObjects;
    std::vector<engine::SpriteRef> sprites;
    std::vector<engine::Color> colors;

    RegistryData();
};

inline constexpr const char* kWallLayer = "Wall";

engine::TemplateRef DataSystemTemplate(const RegistryData& data);
engine::TemplateRef FrozenSystemTemplate();

// Creates the registry and the pause switch, in that order, before any unit.
units::DataSystem& CreateBattleServices(engine::Scene& scene, const RegistryData& data);

}  // namespace scene
