#pragma once
// The invariants of a battle trace (one JSON line per sample, of the objects
// tagged "Bot", "Bot Death" and "Data System" with their BotBase and DataSystem):
//   - each faction's alive count equals its live units, and is never negative;
//   - no unit tagged alive is dead;
//   - each row of the kill matrix sums to the faction's death count;
//   - no unit has fewer than 0 rounds loaded;
//   - no unit stays busy with a weapon action for a minute or more of unpaused play.
// A trace may hold several battles one after another (the scene was loaded
// again); units of one are never taken for units of another.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace trace {

class Checker {
public:
    static constexpr double kLongestBusy = 60.0;
    static constexpr int kKeptFaults = 20;

    void Sample(const nlohmann::json& line);

    int FaultCount() const { return faultCount_; }
    // The first kKeptFaults faults, one line each.
    const std::vector<std::string>& Faults() const { return faults_; }
    int Samples() const { return samples_; }
    int Battles() const { return battles_; }
    int MostAlive() const { return mostAlive_; }
    double MeanAlive() const { return samples_ ? aliveSum_ / samples_ : 0.0; }
    double LastTime() const { return lastTime_; }

private:
    struct Busy {
        double busyFor = 0.0;  // unpaused seconds of the current busy stretch
        double since = -1.0;   // when the stretch began, or -1 while idle
        double last = -1.0;    // the stretch's latest unpaused sample, or -1 after a frozen one
        bool reported = false;
    };

    bool StartsNewBattle(const nlohmann::json& line, const nlohmann::json* data) const;
    void StartBattle();
    void TrackBusy(double t, uint64_t id, const nlohmann::json& flags);
    void Fault(double t, const std::string& what);

    // Of the battle under way.
    std::map<uint64_t, Busy> busy_;
    std::set<uint64_t> seen_;
    uint64_t highestId_ = 0;
    std::map<std::string, int> deaths_;

    std::vector<std::string> faults_;
    int faultCount_ = 0;
    int samples_ = 0;
    int battles_ = 0;
    int mostAlive_ = 0;
    double aliveSum_ = 0.0;
    double lastTime_ = 0.0;
};

}  // namespace trace
