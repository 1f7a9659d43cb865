#pragma once
// Whether a value drawn many times keeps to its range and uses all of it: every
// draw inside, and the draws reaching near both ends, so that a range too wide
// and one too narrow both show.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "combat/weapon_def.h"

namespace test_support {

// The lowest and highest of the draws.
struct Spread {
    float lo = 1e9f, hi = -1e9f;
    void Add(float v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

// Inside [want.lo, want.hi], and within a tenth of its width of either end; a
// range of one value is met exactly.
inline void ExpectCovers(const Spread& got, combat::Range want, const std::string& what) {
    constexpr float kEps = 1e-5f;
    const float reach = (want.hi - want.lo) * 0.1f;
    EXPECT_GE(got.lo, want.lo - kEps) << what;
    EXPECT_LE(got.hi, want.hi + kEps) << what;
    EXPECT_LE(got.lo, want.lo + reach + kEps) << what << ": the draws come near the low end";
    EXPECT_GE(got.hi, want.hi - reach - kEps) << what << ": the draws come near the high end";
}

}  // namespace test_support
