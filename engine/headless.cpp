#include "engine/headless.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/dump.h"
#include "engine/input_script.h"
#include "engine/scene.h"

namespace engine {
namespace {

std::string TimedDumpPath(const std::string& base, double t) {
    const std::filesystem::path p(base.empty() ? "dump.json" : base);
    return (p.parent_path() / fmt::format("{}-{:g}.json", p.stem().string(), t)).string();
}

}  // namespace

bool WriteDump(Scene& scene, const std::string& path) {
    const std::filesystem::path p(path);
    std::error_code ec;
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream out(p);
    if (!out) return false;
    out << DumpScene(scene).dump(1) << '\n';
    return static_cast<bool>(out);
}

int RunHeadless(Scene& scene, const HeadlessOptions& options) {
    InputScript script;
    try {
        if (!options.scriptPath.empty()) script = InputScript::FromFile(options.scriptPath);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::vector<double> pendingTimes = options.dumpTimes;
    const auto frames = static_cast<long long>(options.seconds / options.frameTime + 0.5);
    for (long long f = 0; f < frames; ++f) {
        const double next = scene.Time() + options.frameTime;
        std::vector<std::string> dumps;
        try {
            dumps = script.ApplyDue(scene, next);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "input script at %.3f s: %s\n", next, e.what());
            return 1;
        }
        scene.Step(options.frameTime);
        for (auto it = pendingTimes.begin(); it != pendingTimes.end();) {
            if (*it <= scene.Time() + 1e-9) {
                dumps.push_back(TimedDumpPath(options.dumpPath, *it));
                it = pendingTimes.erase(it);
            } else {
                ++it;
            }
        }
        for (const std::string& d : dumps) {
            if (!WriteDump(scene, d)) {
                std::fprintf(stderr, "cannot write dump %s\n", d.c_str());
                return 1;
            }
        }
        if (scene.App().QuitRequested()) break;
    }
    if (!options.dumpPath.empty() && !WriteDump(scene, options.dumpPath)) {
        std::fprintf(stderr, "cannot write dump %s\n", options.dumpPath.c_str());
        return 1;
    }
    return scene.App().ExitCode();
}

}  // namespace engine
