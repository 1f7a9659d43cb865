#include "ui/number_format.h"

#include <cmath>

#include <fmt/core.h>

namespace ui {

std::string FormatGeneral(float value) { return fmt::format("{:.7g}", value); }

float RoundHalfEven(float value, int decimals) {
    float scale = 1.0f;
    for (int k = 0; k < decimals; ++k) scale *= 10.0f;
    return std::nearbyint(value * scale) / scale;  // the default rounding mode sends halves to even
}

}  // namespace ui
