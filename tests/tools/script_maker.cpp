// Writes input scripts for the battle scene, from a seed (tools/input_scripts.h):
//   script_maker battle SEED FILE
//   script_maker soak SEED EVENTS SECONDS FILE    also prints how many events of each kind it made
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/input_scripts.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: script_maker battle SEED FILE | script_maker soak SEED EVENTS SECONDS FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    nlohmann::json script;
    std::string out;
    try {
        if (args.size() == 3 && args[0] == "battle") {
            script = scripts::BattleScript(std::stoull(args[1]));
            out = args[2];
        } else if (args.size() == 5 && args[0] == "soak") {
            script = scripts::SoakScript(std::stoull(args[1]), std::stoi(args[2]), std::stod(args[3]));
            out = args[4];
            std::printf("soak script: %s\n", scripts::Tally(script).c_str());
        } else {
            return Usage();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "script_maker: %s\n", e.what());
        return Usage();
    }
    std::ofstream file(out);
    file << nlohmann::json{{"events", script}}.dump(0) << '\n';
    if (!file) {
        std::fprintf(stderr, "script_maker: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
