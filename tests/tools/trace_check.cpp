// Checks the invariants of a battle trace (one JSON line per sample, of the
// objects tagged "Bot", "Bot Death" and "Data System" with their BotBase and
// DataSystem):
//   - each faction's alive count equals its live units, and is never negative;
//   - no unit tagged alive is dead;
//   - each row of the kill matrix sums to the faction's death count;
//   - no unit has fewer than 0 rounds loaded;
//   - no unit stays busy with a weapon action through every unpaused sample of
//     a minute or more.
// trace_check TRACE [MIN_UNITS [END]]: exit 1 with one line per fault (the first
// few), when the crowd never reached MIN_UNITS live units, or when the trace stops
// before END seconds (the game quit or left the battle early).
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

constexpr const char* kFactions[4] = {"GUR", "APR", "PSA", "ZOMBIE"};
constexpr double kLongestBusy = 60.0;

struct Busy {
    double since = -1.0;  // start of the unpaused busy stretch, or -1
    bool reported = false;
};

class Checker {
public:
    void Sample(const json& line) {
        const double t = line.at("time").get<double>();
        std::map<std::string, int> alive;
        const json* data = nullptr;
        for (const json& o : line.at("objects")) {
            const json& cs = o.at("components");
            if (cs.contains("DataSystem")) data = &cs.at("DataSystem");
            if (!cs.contains("BotBase")) continue;
            const json& bot = cs.at("BotBase");
            const uint64_t id = o.at("id").get<uint64_t>();
            const bool dead = bot.at("Boolean").at("IsDead").get<bool>();
            if (o.at("tag") == "Bot") {
                if (dead) Fault(t, fmt::format("unit {} is tagged alive but dead", id));
                else alive[bot.at("Faction").get<std::string>()] += 1;
            }
            if (bot.at("Ints").at("RoundsLoaded").get<int>() < 0) Fault(t, fmt::format("unit {} has negative rounds", id));
            TrackBusy(t, id, bot.at("Boolean"));
        }
        if (!data) return Fault(t, "no registry in the sample");
        int total = 0;
        for (const char* f : kFactions) {
            const int counted = data->at("AliveCount").at(f).get<int>();
            if (counted < 0) Fault(t, fmt::format("{} alive count {} is negative", f, counted));
            if (counted != alive[f]) Fault(t, fmt::format("{} alive count {} but {} live units", f, counted, alive[f]));
            int kills = 0;
            for (const char* k : kFactions) kills += data->at("KillMatrix").at(f).at(k).get<int>();
            const int deaths = data->at("DeathCount").at(f).get<int>();
            if (kills != deaths) Fault(t, fmt::format("{} kill matrix row sums to {}, deaths {}", f, kills, deaths));
            total += alive[f];
        }
        mostAlive_ = std::max(mostAlive_, total);
        lastTime_ = t;
        ++samples_;
    }

    int Faults() const { return faults_; }
    int Samples() const { return samples_; }
    int MostAlive() const { return mostAlive_; }
    double LastTime() const { return lastTime_; }

private:
    void TrackBusy(double t, uint64_t id, const json& flags) {
        Busy& b = busy_[id];
        if (flags.at("UnitFrozen").get<bool>()) return;  // a pause holds every action where it is
        if (!flags.at("WeaponBusy").get<bool>()) {
            b.since = -1.0;
            return;
        }
        if (b.since < 0.0) b.since = t;
        if (!b.reported && t - b.since >= kLongestBusy) {
            b.reported = true;
            Fault(t, fmt::format("unit {} busy since {:.2f} s", id, b.since));
        }
    }
    void Fault(double t, const std::string& what) {
        if (++faults_ <= 20) std::fprintf(stderr, "at %.3f s: %s\n", t, what.c_str());
    }

    std::map<uint64_t, Busy> busy_;
    int faults_ = 0;
    int samples_ = 0;
    int mostAlive_ = 0;
    double lastTime_ = 0.0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: trace_check TRACE [MIN_UNITS [END]]\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "trace_check: cannot read %s\n", argv[1]);
        return 2;
    }
    Checker checker;
    try {
        for (std::string line; std::getline(in, line);) checker.Sample(json::parse(line));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "trace_check: %s: %s\n", argv[1], e.what());
        return 1;
    }
    const int minUnits = argc >= 3 ? std::stoi(argv[2]) : 0;
    const double end = argc >= 4 ? std::stod(argv[3]) : 0.0;
    std::printf("%d samples, at most %d live units, %d faults\n", checker.Samples(), checker.MostAlive(),
                checker.Faults());
    if (checker.Samples() == 0) return 1;
    if (checker.LastTime() + 1e-3 < end) {
        std::fprintf(stderr, "the trace stops at %.3f s, before %.3f s\n", checker.LastTime(), end);
        return 1;
    }
    if (checker.MostAlive() < minUnits) {
        std::fprintf(stderr, "the crowd never reached %d live units\n", minUnits);
        return 1;
    }
    return checker.Faults() == 0 ? 0 : 1;
}
