/*
 * Checks the clock's settings, builds the tagged clock object from them and supplies the callbacks
 * through which a pause reaches the clock and the wave timers. CreateSun runs the check before it
 * touches the scene, so refused settings leave no half-made object behind.
 */
#include "scene/battle_clock.h"

#include <cmath>

#include <fmt/core.h>

#include "control/auto_spawn_system.h"
#include "control/service_tags.h"
#include "control/sun.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "scene/scene_check.h"

namespace scene {

std::vector<std::string> SunGaps(const SunSettings& settings) {
    // A negative angle would give a negative hour, 360 or more a day never counted.
    if (std::isfinite(settings.startAngle) && settings.startAngle >= 0.0f && settings.startAngle < 360.0f) return {};
    return {fmt::format("the clock's start angle {} lies outside [0, 360)", settings.startAngle)};
}

void CreateSun(engine::Scene& scene, const SunSettings& settings) {
    RequireNoGaps(SunGaps(settings));
    engine::GameObject& o = scene.CreateObject("Sun");
    o.SetTag(control::kSunSystemTag);
    auto& sun = o.AddComponent<control::Sun>();
    sun.Floats[control::SunFloat::SunAngle] = settings.startAngle;
    sun.Floats[control::SunFloat::TickPeriod] = settings.tickPeriod;
    // Copied as given, not derived from the angle, so a caller that changes one must change the
    // other to match.
    sun.TimeText = settings.startText;
}

// The flag is stored as received, so one callback both freezes and releases. An object without the
// expected component is skipped.
std::vector<units::FrozenFollower> PauseFollowers() {
    return {
        {control::kSunSystemTag,
         [](engine::GameObject& o, bool frozen) {
             if (auto* sun = o.GetComponent<control::Sun>()) sun->Boolean[control::SunFlag::ClockFrozen] = frozen;
         }},
        {control::kAutoSpawnSystemTag,
         [](engine::GameObject& o, bool frozen) {
             if (auto* waves = o.GetComponent<control::AutoSpawnSystem>())
                 waves->TheBoolean[control::AutoSpawnSlot::WavesFrozen] = frozen;
         }},
    };
}

}  // namespace scene
