/*
 * Checks a seeded random source: the ends of its float and integer ranges, its percent chances and
 * its repeatability. Every generator gets a fixed seed, so a failing draw can be reproduced. Each
 * test builds its own sources and shares no state with the others.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/random.h"

using engine::Random;

TEST(Random, FloatRangeIncludesBothEnds) {
    Random r(3);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 200000; ++i) {
        const float v = r.Range(0.5f, 1.0f);
        ASSERT_GE(v, 0.5f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // Even draws would land in this lowest 0.0001 of a 0.5-wide range about 40 times in 200000.
    EXPECT_LT(lo, 0.5001f);
    EXPECT_GT(hi, 0.9999f);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, IntRangeExcludesUpperEndAndEqualEndsGiveThatValue) {
    Random r(5);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) seen.insert(r.Range(66, 70));
    EXPECT_EQ(seen, (std::set<int>{66, 67, 68, 69}));
    EXPECT_EQ(r.Range(60, 60), 60);
    // Reversed ends yield the first argument, with no swap.
    EXPECT_EQ(r.Range(7, 3), 7);
    EXPECT_EQ(r.Range(-3, -2), -3);
}

TEST(Random, UnitValueAndChance) {
    Random r(9);
    for (int i = 0; i < 10000; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    int met = 0;
    for (int i = 0; i < 10000; ++i) met += r.Chance(100.0f);
    EXPECT_EQ(met, 10000);
    met = 0;
    for (int i = 0; i < 10000; ++i) met += r.Chance(0.0f);
    EXPECT_EQ(met, 0);
}

TEST(Random, SameSeedSameDraws) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

// A chance in percent is met when it is at least the draw from [0.01, 100]: a
// twin source of the same seed shows each draw before the chance meets it.
TEST(Random, AChanceIsMetWhenItIsAtLeastTheDrawFromAHundredthToAHundred) {
    Random source(17), twin(17);
    for (int i = 0; i < 20000; ++i) {
        // Both sources stay in step only if Chance uses up exactly what this one Range call does,
        // on met and unmet turns alike.
        const float draw = twin.Range(0.01f, 100.0f);
        if (i % 2 == 0)
            ASSERT_TRUE(source.Chance(draw)) << "a chance equal to the draw " << draw;
        else
            ASSERT_FALSE(source.Chance(std::nextafter(draw, 0.0f))) << "a chance just below the draw " << draw;
    }
    int met = 0;
    // The twin is no longer needed, so only the source advances here.
    for (int i = 0; i < 200000; ++i) met += source.Chance(0.0099f);
    EXPECT_EQ(met, 0) << "no draw lies below 0.01";
}
