#pragma once
// The raise and lower rule of the wave and patrol panels: at or past its limit
// a value stays; otherwise it moves by the plain step, or by the large step
// (with the panel's step-by-5 switch on) cut at the limit.
namespace ui {

template <class T>
T StepUp(T value, T top, T step, T largeStep, bool large) {
    if (value >= top) return value;
    if (!large) return value + step;
    return value + largeStep > top ? top : value + largeStep;
}

template <class T>
T StepDown(T value, T bottom, T step, T largeStep, bool large) {
    if (value <= bottom) return value;
    if (!large) return value - step;
    return value - largeStep < bottom ? bottom : value - largeStep;
}

// Raises or lowers by the change kind shared by the panels' step buttons (0 raise, 1 lower).
template <class T>
T StepValue(bool raise, T value, T bottom, T top, T step, T largeStep, bool large) {
    return raise ? StepUp(value, top, step, largeStep, large) : StepDown(value, bottom, step, largeStep, large);
}

}  // namespace ui
