// Writes input scripts for the battle scene, from a seed (tools/input_scripts.h):
//   script_maker battle SEED FILE
//   script_maker soak SEED EVENTS SECONDS FILE    also prints how many events of each kind it made
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/parse_number.h"
#include "engine/whole_file.h"
#include "tools/input_scripts.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: script_maker battle SEED FILE | script_maker soak SEED EVENTS SECONDS FILE"
                 " (EVENTS at least 1, SECONDS at least 1)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    nlohmann::json script;
    std::string out;
    uint64_t seed = 0;
    int events = 0;
    double seconds = 0;
    if (args.size() == 3 && args[0] == "battle" && engine::ParseNumber(args[1], seed)) {
        script = scripts::BattleScript(seed);
        out = args[2];
    } else if (args.size() == 5 && args[0] == "soak" && engine::ParseNumber(args[1], seed) &&
               engine::ParseNumber(args[2], events) && events >= 1 && engine::ParseNumber(args[3], seconds) &&
               seconds >= 1) {
        script = scripts::SoakScript(seed, events, seconds);
        out = args[4];
        std::printf("soak script: %s\n", scripts::Tally(script).c_str());
    } else {
        return Usage();
    }
    if (const std::string why = engine::WriteWholeFile(out, nlohmann::json{{"events", script}}.dump(0) + '\n');
        !why.empty()) {
        std::fprintf(stderr, "script_maker: %s\n", why.c_str());
        return 1;
    }
    return 0;
}
