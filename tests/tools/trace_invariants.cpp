/*
 * Folds a battle trace, sample by sample, into a list of faults and running totals. Each sample is
 * first compared with what earlier ones left behind, to decide whether the per-battle state is
 * cleared; then its units are tallied, their busy time advanced, and the tallies checked against
 * the registry's counts. Samples must come in time order, since busy time is summed from the gaps
 * between them. Faults and totals carry on across battles.
 */
#include "tools/trace_invariants.h"

#include <algorithm>

#include <fmt/core.h>

namespace trace {
namespace {

using nlohmann::json;

constexpr const char* kFactions[4] = {"GUR", "APR", "PSA", "ZOMBIE"};

}  // namespace

void Checker::Sample(const json& line) {
    const double t = line.at("time").get<double>();
    const json& objects = line.at("objects");
    const json* data = nullptr;
    for (const json& o : objects)
        if (o.at("components").contains("DataSystem")) data = &o.at("components").at("DataSystem");
    // Must run before the loop below adds this sample's ids to seen_, or no id could look new.
    if (battles_ == 0 || StartsNewBattle(line, data)) StartBattle();

    std::map<std::string, int> alive;
    for (const json& o : objects) {
        const uint64_t id = o.at("id").get<uint64_t>();
        seen_.insert(id);
        highestId_ = std::max(highestId_, id);
        const json& cs = o.at("components");
        if (!cs.contains("BotBase")) continue;
        const json& bot = cs.at("BotBase");
        const bool dead = bot.at("Boolean").at("IsDead").get<bool>();
        if (o.at("tag") == "Bot") {
            if (dead) Fault(t, fmt::format("unit {} is tagged alive but dead", id));
            else alive[bot.at("Faction").get<std::string>()] += 1;
        }
        if (bot.at("Ints").at("RoundsLoaded").get<int>() < 0) Fault(t, fmt::format("unit {} has negative rounds", id));
        TrackBusy(t, id, bot.at("Boolean"));
    }
    // Such a sample has its units tracked but is left out of samples_, the average and lastTime_.
    if (!data) return Fault(t, "no registry in the sample");
    int total = 0;
    for (const char* f : kFactions) {
        const int counted = data->at("AliveCount").at(f).get<int>();
        if (counted < 0) Fault(t, fmt::format("{} alive count {} is negative", f, counted));
        // A faction without units gets 0 from alive[f], so it still has to match a count of 0.
        if (counted != alive[f]) Fault(t, fmt::format("{} alive count {} but {} live units", f, counted, alive[f]));
        int kills = 0;
        for (const char* k : kFactions) kills += data->at("KillMatrix").at(f).at(k).get<int>();
        const int deaths = data->at("DeathCount").at(f).get<int>();
        if (kills != deaths) Fault(t, fmt::format("{} kill matrix row sums to {}, deaths {}", f, kills, deaths));
        deaths_[f] = deaths;
        total += alive[f];
    }
    mostAlive_ = std::max(mostAlive_, total);
    aliveSum_ += total;
    lastTime_ = t;
    ++samples_;
}

// Within one scene object ids only grow and the death counts never fall; a new
// scene numbers its objects from 0 again and starts its counts afresh.
bool Checker::StartsNewBattle(const json& line, const json* data) const {
    for (const json& o : line.at("objects")) {
        const uint64_t id = o.at("id").get<uint64_t>();
        // With ids 3, 40 and 41 seen, a 12 means a new battle, while a 42 is just a new unit.
        if (id <= highestId_ && !seen_.contains(id)) return true;
    }
    if (!data) return false;
    for (const char* f : kFactions) {
        const auto before = deaths_.find(f);
        if (before != deaths_.end() && data->at("DeathCount").at(f).get<int>() < before->second) return true;
    }
    return false;
}

void Checker::StartBattle() {
    busy_.clear();
    seen_.clear();
    highestId_ = 0;
    deaths_.clear();
    ++battles_;
}

// A pause holds every action where it is: frozen samples neither end a busy
// stretch nor add their time to it.
void Checker::TrackBusy(double t, uint64_t id, const json& flags) {
    Busy& b = busy_[id];
    if (flags.at("UnitFrozen").get<bool>()) {
        // Forgetting the last sample drops the gap across the pause: busy from 0 to 40 s, frozen
        // until 300 s and resumed at 301 s, the total is still 40 s and grows again from 302 s.
        b.last = -1.0;
        return;
    }
    if (!flags.at("WeaponBusy").get<bool>()) {
        b.busyFor = 0.0;
        b.since = b.last = -1.0;
        return;
    }
    if (b.since < 0.0) b.since = t;
    else if (b.last >= 0.0) b.busyFor += t - b.last;
    b.last = t;
    if (!b.reported && b.busyFor >= kLongestBusy) {
        // Stays set when the unit goes idle, so a unit is reported at most once per battle.
        b.reported = true;
        Fault(t, fmt::format("unit {} busy for {:.0f} s of unpaused play since {:.2f} s", id, b.busyFor, b.since));
    }
}

void Checker::Fault(double t, const std::string& what) {
    // Faults past the limit are still counted, only their text is dropped.
    if (++faultCount_ <= kKeptFaults) faults_.push_back(fmt::format("at {:.3f} s: {}", t, what));
}

}  // namespace trace
