#pragma once
// The battle's day-night clock object and what follows the pause switch.
#include <string>
#include <vector>

#include "units/frozen_system.h"

namespace engine {
class Scene;
}

namespace scene {

struct SunSettings {
    float startAngle = 30.0f;   // 08:00
    float tickPeriod = 0.25f;   // seconds a tick, so a day lasts 15 minutes of play
    std::string startText = "08:00";
};

// What is wrong with the settings, if anything: the start angle must lie in [0, 360).
std::vector<std::string> SunGaps(const SunSettings& settings);
// Creates the clock on the object tagged "Sun System"; refuses bad settings with SceneGapError.
void CreateSun(engine::Scene& scene, const SunSettings& settings = {});

// The clock and the wave timers follow the pause.
std::vector<units::FrozenFollower> PauseFollowers();

}  // namespace scene
