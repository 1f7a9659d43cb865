#pragma once
// Where a frame's time goes, for benchmarks. While a profile is set on the
// scene, every step, sequence resumption and system hook is timed and charged
// to the class of the component or system that ran it (nested work, such as a
// contact handler called from the physics step, counts for the outer class).
#include <chrono>
#include <typeindex>
#include <unordered_map>

namespace engine {

class StepProfile {
public:
    using Clock = std::chrono::steady_clock;

    void Charge(std::type_index who, Clock::duration spent) { spent_[who] += spent; }
    const std::unordered_map<std::type_index, Clock::duration>& Spent() const { return spent_; }
    void Clear() { spent_.clear(); }

private:
    std::unordered_map<std::type_index, Clock::duration> spent_;
};

// Times one call when a profile is set; costs one test when none is.
template <class Fn>
inline void Charged(StepProfile* profile, std::type_index who, Fn&& fn) {
    if (!profile) {
        fn();
        return;
    }
    const auto start = StepProfile::Clock::now();
    fn();
    profile->Charge(who, StepProfile::Clock::now() - start);
}

}  // namespace engine
