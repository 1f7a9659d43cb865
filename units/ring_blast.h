#pragma once
// The three-ring blast of grenades and boomer zombies.
#include <glm/glm.hpp>

#include "units/bot_base.h"

namespace engine {
class Scene;
}

namespace units {

struct RingBlastSpec {
    glm::vec3 centre{0.0f};
    float radii[3] = {0, 0, 0};                // inner, middle, outer
    int damage[6] = {0, 0, 0, 0, 0, 0};        // min and exclusive max of each ring
    BotFaction source = BotFaction::ZOMBIE;
    const BotBase* excluded = nullptr;
};

// Hurts every live unit within the outer radius, friends and the source's own
// side included: the inner ring through walls, the middle and outer rings only
// in the open. Boomers it kills explode inside it.
void RingBlast(engine::Scene& scene, const RingBlastSpec& blast);

}  // namespace units
