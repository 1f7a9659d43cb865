#include "engine/random.h"

namespace engine {

float Random::Value() {
    // 2^24 + 1 equally spaced values so that both 0 and 1 can come out exactly.
    constexpr uint64_t kSteps = (1u << 24);
    const uint64_t n = gen_() % (kSteps + 1);
    return static_cast<float>(static_cast<double>(n) / static_cast<double>(kSteps));
}

float Random::Range(float lo, float hi) {
    const float v = lo + (hi - lo) * Value();
    // Rounding may step past an end; keep the range closed.
    if (lo <= hi) return v < lo ? lo : (v > hi ? hi : v);
    return v;
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<int64_t>(gen_() % span));
}

}  // namespace engine
