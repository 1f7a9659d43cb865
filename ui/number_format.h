#pragma once
// How the panels write numbers: floats in the general decimal form (at most
// seven significant digits, no trailing zeros) and rounding to n decimals in
// single precision with an exact half going to the even neighbour.
#include <string>

namespace ui {

std::string FormatGeneral(float value);
float RoundHalfEven(float value, int decimals);

}  // namespace ui
