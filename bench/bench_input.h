#pragma once
// Numbers a bench takes from its command line or environment, read whole: a
// value that is not a number in its range stops the bench with one line
// instead of timing something else than was asked.
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/parse_number.h"

namespace bench {

// `text` as a number from `min` to `max`, all of it; nothing if it is not one.
inline std::optional<double> ReadNumber(const char* text, double min, double max) {
    double v = 0;
    if (!text || !engine::ParseNumber(text, v) || v < min || v > max) return std::nullopt;
    return v;
}

// `text` as a whole number from `min` to `max`, all of it in decimal digits.
inline std::optional<unsigned long long> ReadWhole(const char* text, unsigned long long min, unsigned long long max) {
    unsigned long long v = 0;
    if (!text || !engine::ParseNumber(text, v) || v < min || v > max) return std::nullopt;
    return v;
}

// The environment variable `name` as seconds from 0 to `max`, `fallback` when
// it is unset; any other value ends the program with one line and exit code 2.
inline double EnvSecondsOrExit(const char* program, const char* name, double fallback, double max) {
    const char* text = std::getenv(name);
    if (!text) return fallback;
    const auto v = ReadNumber(text, 0.0, max);
    if (!v) {
        std::fprintf(stderr, "%s: %s must be seconds from 0 to %g, not \"%s\"\n", program, name, max, text);
        std::exit(2);
    }
    return *v;
}

}  // namespace bench
