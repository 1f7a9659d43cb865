#include "ui/number_format.h"

#include <cfenv>
#include <cmath>

#include <fmt/core.h>

namespace ui {

std::string FormatFloat(float value) {
    if (value == 0.0f) return "0";  // also -0, which the panels never mean
    return fmt::format("{:.7g}", value);
}

float RoundHalfEven(float value, int decimals) {
    float scale = 1.0f;
    for (int i = 0; i < decimals; ++i) scale *= 10.0f;
    const float scaled = value * scale;
    // nearbyint follows the rounding mode, which is to-nearest-even unless someone changed it.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float rounded = std::nearbyint(scaled);
    std::fesetround(saved);
    return rounded / scale;
}

std::string FormatPointXZ(float x, float z) {
    return fmt::format("({},{})", FormatFloat(RoundHalfEven(x, 1)), FormatFloat(RoundHalfEven(z, 1)));
}

}  // namespace ui
