#pragma once
// How the settings panels write numbers: a float in its shortest general form
// of at most seven significant digits (7, 12.5, 0.5, 1786.3), and a coordinate
// brought to one decimal in single precision, exact halves to the even neighbour.
#include <string>

namespace ui {

std::string FormatFloat(float value);

// value × 10 to the `decimals`, rounded half to even, divided back; all in float.
float RoundHalfEven(float value, int decimals);

// "(x,z)" of a point, each coordinate rounded to one decimal.
std::string FormatPointXZ(float x, float z);

}  // namespace ui
