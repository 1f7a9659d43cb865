#include "app/options.h"

#include <charconv>

#include <fmt/core.h>

namespace app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

std::string Usage() {
    return "usage: sandbox [--headless] [--scene NAME] [--seed N] [--seconds S] [--screenshot FILE]\n"
           "               [--frame-time DT] [--script FILE] [--dump FILE] [--dump-at T]...\n"
           "Without --headless the scene runs in a window; --screenshot FILE writes a PNG of the\n"
           "window at --seconds. --dump and --dump-at need --headless.\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = fmt::format("{} needs a value", a);
                return nullptr;
            }
            return &args[++i];
        };
        auto number = [&](auto& out) {
            const std::string* v = value();
            if (!v) return false;
            if (!ParseNumber(*v, out) || out < 0) {
                error = fmt::format("{}: not a valid number: {}", a, *v);
                return false;
            }
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--scene") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            o.scene = *v;
        } else if (a == "--seed") {
            if (!number(o.seed)) return std::nullopt;
        } else if (a == "--seconds") {
            if (!number(o.run.seconds)) return std::nullopt;
            o.secondsGiven = true;
        } else if (a == "--screenshot") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            o.screenshotPath = *v;
        } else if (a == "--frame-time") {
            if (!number(o.run.frameTime)) return std::nullopt;
            if (o.run.frameTime <= 0.0f) {
                error = "--frame-time must be above 0";
                return std::nullopt;
            }
        } else if (a == "--script") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            o.run.scriptPath = *v;
        } else if (a == "--dump") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            o.run.dumpPath = *v;
        } else if (a == "--dump-at") {
            double t = 0;
            if (!number(t)) return std::nullopt;
            o.run.dumpTimes.push_back(t);
        } else {
            error = fmt::format("unknown argument: {}", a);
            return std::nullopt;
        }
    }
    if (o.headless && !o.screenshotPath.empty()) {
        error = "--screenshot needs the window: drop --headless";
        return std::nullopt;
    }
    if (!o.screenshotPath.empty() && !o.secondsGiven) {
        error = "--screenshot needs --seconds: the simulated time to take it at";
        return std::nullopt;
    }
    if (!o.headless && (!o.run.dumpPath.empty() || !o.run.dumpTimes.empty())) {
        error = "--dump and --dump-at need --headless";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
