#pragma once
// The day-night clock on the object tagged "Sun System": turns its object
// 0.1 degree every TickPeriod seconds of play, counts the days and keeps the
// time of day as "HH:MM". 0 degrees is 06:00, 90 noon, 180 18:00, 270
// midnight; a day is 3600 ticks. The clock holds while the pause switch or
// the player stops it.
#include <string>
#include <vector>

#include "engine/component.h"

namespace control {

inline constexpr const char* kSunSystemTag = "Sun System";

namespace SunFlag {
inline constexpr int ClockFrozen = 0;  // written only by the pause switch
inline constexpr int SunStopped = 1;   // toggled by the clock button
inline constexpr int Count = 2;
}  // namespace SunFlag

namespace SunFloat {
inline constexpr int SunAngle = 0;
inline constexpr int TickPeriod = 1;
inline constexpr int TickCountdown = 2;
inline constexpr int Count = 3;
}  // namespace SunFloat

class Sun : public engine::Component {
public:
    // Lengths and start values come from the scene.
    std::vector<bool> Boolean = std::vector<bool>(SunFlag::Count, false);
    std::vector<float> Floats = std::vector<float>(SunFloat::Count, 0.0f);
    std::string TimeText;
    int Days = 0;

    void OnStart() override;
    void OnFrame(float dt) override;
    void Dump(nlohmann::json& out) const override;

    void GetTimeText();

private:
    void Tick();
};

// The time of day of a sun angle, "HH:MM".
std::string TimeOfDay(float SunAngle);

}  // namespace control
