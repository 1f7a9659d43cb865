/*
 * Pins the text and the rounding of numbers shown in the interface, comparing exact strings and
 * exact floats with no tolerance.
 */
#include "ui/number_format.h"

#include <gtest/gtest.h>

namespace {

// Negative zero loses its sign, and one third stops at seven significant digits.
TEST(NumberFormat, FloatsInShortestFormOfSevenDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {7.0f, "7"},        {12.5f, "12.5"},       {-3.2f, "-3.2"},       {0.5f, "0.5"},
        {119.5f, "119.5"},  {120.0f, "120"},       {1786.3f, "1786.3"},   {0.1f, "0.1"},
        {600.0f, "600"},    {1234567.0f, "1234567"}, {1786.25f, "1786.25"}, {0.0f, "0"},
        {-0.0f, "0"},       {1.0f / 3.0f, "0.3333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::FormatFloat(c.value), c.text) << c.value;
}

TEST(NumberFormat, OneDecimalRoundsExactHalvesToEven) {
    const struct {
        float value;
        float rounded;
    } cases[] = {
        {12.25f, 12.2f}, {12.75f, 12.8f}, {1786.25f, 1786.2f}, {880.75f, 880.8f},
        {-2.25f, -2.2f}, {3.14f, 3.1f},
        {0.05f, 0.0f},  // in single precision 0.05f × 10 is exactly 0.5
    };
    for (const auto& c : cases) EXPECT_EQ(ui::RoundHalfEven(c.value, 1), c.rounded) << c.value;
}

// Whole numbers drop the decimal after rounding.
TEST(NumberFormat, PointShowsXAndZRounded) {
    EXPECT_EQ(ui::FormatPointXZ(1786.25f, 880.75f), "(1786.2,880.8)");
    EXPECT_EQ(ui::FormatPointXZ(2000.0f, 1000.0f), "(2000,1000)");
}

}  // namespace
