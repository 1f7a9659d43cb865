// Checks the invariants of a battle trace (tools/trace_invariants.h).
// trace_check TRACE [MIN_UNITS [END]]: exit 1 with one line per fault (the first
// few), when the crowd never reached MIN_UNITS live units, or when the trace stops
// before END seconds (the game quit or left the battle early).
#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/parse_number.h"
#include "tools/trace_invariants.h"

int main(int argc, char** argv) {
    int minUnits = 0;
    double end = 0.0;
    if (argc < 2 || argc > 4 || (argc >= 3 && !engine::ParseNumber(argv[2], minUnits)) ||
        (argc >= 4 && !engine::ParseNumber(argv[3], end))) {
        std::fprintf(stderr, "usage: trace_check TRACE [MIN_UNITS [END]]\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "trace_check: cannot read %s\n", argv[1]);
        return 2;
    }
    trace::Checker checker;
    std::string unreadable;
    try {
        for (std::string line; std::getline(in, line);) checker.Sample(nlohmann::json::parse(line));
    } catch (const std::exception& e) {
        unreadable = e.what();
    }
    for (const std::string& fault : checker.Faults()) std::fprintf(stderr, "%s\n", fault.c_str());
    if (!unreadable.empty()) {
        std::fprintf(stderr, "trace_check: %s: %s\n", argv[1], unreadable.c_str());
        return 1;
    }
    std::printf("%d samples in %d battle(s), live units at most %d and %.1f on average, %d faults\n",
                checker.Samples(), checker.Battles(), checker.MostAlive(), checker.MeanAlive(), checker.FaultCount());
    if (checker.Samples() == 0) return 1;
    if (checker.LastTime() + 1e-3 < end) {
        std::fprintf(stderr, "the trace stops at %.3f s, before %.3f s\n", checker.LastTime(), end);
        return 1;
    }
    if (checker.MostAlive() < minUnits) {
        std::fprintf(stderr, "the crowd never reached %d live units\n", minUnits);
        return 1;
    }
    return checker.FaultCount() == 0 ? 0 : 1;
}
