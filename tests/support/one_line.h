#pragma once
// What every refusal must be: one line of bounded length that a terminal shows
// as it is (no control character, no NUL to cut it short).
#include <string>

#include <gtest/gtest.h>

namespace test_support {

// Longer than any refusal's fixed words plus its short quote of the input.
inline constexpr size_t kLongestRefusal = 300;

inline testing::AssertionResult IsOneShortLine(const std::string& message) {
    if (message.empty()) return testing::AssertionFailure() << "no message";
    if (message.size() > kLongestRefusal)
        return testing::AssertionFailure() << message.size() << " bytes: " << message.substr(0, 200) << "...";
    for (unsigned char c : message)
        if (c < 0x20 || c == 0x7F)
            return testing::AssertionFailure() << "control character " << int(c) << " in: " << message;
    return testing::AssertionSuccess();
}

}  // namespace test_support
