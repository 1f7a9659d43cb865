#include "control/sun.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/transform.h"

namespace control {
namespace {

// Whole frames leave single-precision crumbs in the countdown (0.25 less fifteen
// frames of 1/60 s is a hair above 0); a crumb this far below a frame must not
// cost a frame more, or a day at 60 fps would last 960 s instead of 900.
constexpr float kCountdownCrumb = 1e-4f;

}  // namespace

void Sun::OnStart() {
    Floats[SunFloat::TickCountdown] = Floats[SunFloat::TickPeriod];
    Days = 1;
}

void Sun::OnFrame(float dt) {
    if (Boolean[SunFlag::ClockFrozen] || Boolean[SunFlag::SunStopped]) return;
    float& countdown = Floats[SunFloat::TickCountdown];
    if (countdown > 0.0f) countdown = std::max(countdown - dt, 0.0f);
    if (countdown <= kCountdownCrumb) Tick();
}

void Sun::Tick() {
    float& angle = Floats[SunFloat::SunAngle];
    // Single precision throughout, halves to even: 10.25 becomes 10.4 at its first tick.
    angle = std::nearbyint((angle + 0.1f) * 10.0f) / 10.0f;
    if (angle == 270.0f) ++Days;
    if (angle >= 360.0f) angle = 0.0f;
    GetTransform().SetEulerAngles({angle, 270.0f, 0.0f});
    Floats[SunFloat::TickCountdown] = Floats[SunFloat::TickPeriod];
    GetTimeText();
}

void Sun::GetTimeText() { TimeText = TimeOfDay(Floats[SunFloat::SunAngle]); }

std::string TimeOfDay(float SunAngle) {
    const float minutes = SunAngle / 360.0f * 1440.0f;  // since 06:00
    const int hour = (static_cast<int>(std::floor(minutes / 60.0f)) + 6) % 24;
    const int minute = static_cast<int>(std::floor(std::fmod(minutes, 60.0f)));
    return fmt::format("{:02d}:{:02d}", hour, minute);
}

void Sun::Dump(nlohmann::json& out) const {
    out["Boolean"] = Boolean;
    out["Floats"] = Floats;
    out["TimeText"] = TimeText;
    out["Days"] = Days;
}

}  // namespace control
