#pragma once
// Command-line options of the game program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/headless.h"

namespace app {

struct Options {
    bool headless = false;
    bool help = false;
    std::string scene = "battle";
    uint64_t seed = 1;
    engine::HeadlessOptions run;
    bool secondsGiven = false;   // a window runs until closed unless --seconds is given
    std::string screenshotPath;  // window only: PNG written at --seconds
};

// Parses argv; on a bad argument returns nullopt and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage();

}  // namespace app
