#pragma once
// The one random source of a scene: every draw of the game goes through it, so a
// seed fixes a battle.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed) { gen_.seed(seed); }

    // Uniform in [lo, hi], both ends included.
    float Range(float lo, float hi);
    // Uniform in [lo, hi): the upper end is excluded; hi <= lo yields lo.
    int Range(int lo, int hi);
    // Uniform in [0, 1], both ends included.
    float Value();
    // A chance in percent per event: met when chance >= a draw from [0.01, 100].
    bool Chance(float percent) { return percent >= Range(0.01f, 100.0f); }

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
