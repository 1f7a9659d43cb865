/*
 * Turns the argument list into one Options value in a single left-to-right pass, then checks which
 * options may go together. Every failure leaves the same way, with a message in `error` and an
 * empty optional, so the first problem met is the one reported. Values start from the defaults in
 * Options and change only when their option appears.
 */
#include "app/options.h"

#include <set>

#include <fmt/core.h>

#include "engine/excerpt.h"
#include "engine/parse_number.h"

namespace app {

std::string Usage() {
    return "usage: sandbox [--headless] [--scene NAME] [--seed N] [--seconds S] [--screenshot FILE]\n"
           "               [--frame-time DT] [--script FILE] [--dump FILE] [--dump-at T]...\n"
           "               [--trace FILE] [--trace-every N] [--trace-tag TAG]... [--trace-component NAME]...\n"
           "Without --headless the scene runs in a window; --screenshot FILE writes a PNG of the\n"
           "window at --seconds. --dump, --dump-at and --trace need --headless.\n";
}

// Options of one value: given twice, the second would silently win.
bool TakesOneValue(const std::string& option) {
    // Options that add to a list (--dump-at, --trace-tag, --trace-component) are left out, as are
    // the flags, where a repeat changes nothing.
    static const std::set<std::string> single = {"--scene",  "--seed",  "--seconds", "--screenshot", "--frame-time",
                                                 "--script", "--dump",  "--trace",   "--trace-every"};
    return single.count(option) > 0;
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    std::set<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (TakesOneValue(a) && !given.insert(a).second) {
            error = fmt::format("{} is given twice: it takes one value", a);
            return std::nullopt;
        }
        // Moves `i` onto the value, so the loop's own step lands on the next option: for
        // {"--seed", "7", "--headless"} `i` goes from 0 to 1 here, then to 2. The value is taken
        // even if it looks like an option. `a` was bound before the move and still names the
        // option in messages.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = fmt::format("{} needs a value", a);
                return nullptr;
            }
            if (args[i + 1].empty()) {
                error = fmt::format("{} needs a value, not an empty one", a);
                return nullptr;
            }
            return &args[++i];
        };
        auto text = [&](std::string& out) {
            const std::string* v = value();
            if (v) out = *v;
            return v != nullptr;
        };
        // Generic so that the type of `out` picks the parse: uint64_t for the seed, double for a
        // dump time. Zero passes, negatives do not.
        auto number = [&](auto& out) {
            const std::string* v = value();
            if (!v) return false;
            if (!engine::ParseNumber(*v, out) || out < 0) {
                error = fmt::format("{}: not a valid number: {}", a, engine::Excerpt(*v));
                return false;
            }
            return true;
        };
        bool ok = true;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--scene") {
            ok = text(o.scene);
        } else if (a == "--seed") {
            ok = number(o.seed);
        } else if (a == "--seconds") {
            ok = number(o.run.seconds);
            // Kept beside the number so that an explicit value equal to the default still counts
            // as given.
            o.secondsGiven = true;
        } else if (a == "--screenshot") {
            ok = text(o.screenshotPath);
        } else if (a == "--frame-time") {
            ok = number(o.run.frameTime);
        } else if (a == "--script") {
            ok = text(o.run.scriptPath);
        } else if (a == "--dump") {
            ok = text(o.run.dumpPath);
        } else if (a == "--dump-at") {
            double t = 0;
            ok = number(t);
            o.run.dumpTimes.push_back(t);
        } else if (a == "--trace") {
            ok = text(o.run.trace.path);
        } else if (a == "--trace-every") {
            ok = number(o.run.trace.everyFrames);
        } else if (a == "--trace-tag") {
            // emplace_back returns the new empty string for text() to fill; if that fails, the
            // whole of `o` is dropped below.
            ok = text(o.run.trace.filter.tags.emplace_back());
        } else if (a == "--trace-component") {
            ok = text(o.run.trace.filter.components.emplace_back());
        } else {
            error = fmt::format("unknown argument: {}", engine::Excerpt(a));
            ok = false;
        }
        if (!ok) return std::nullopt;
    }
    // Pairs are checked after the loop because either option may come first.
    if (o.headless && !o.screenshotPath.empty()) {
        error = "--screenshot needs the window: drop --headless";
        return std::nullopt;
    }
    if (!o.screenshotPath.empty() && !o.secondsGiven) {
        error = "--screenshot needs --seconds: the simulated time to take it at";
        return std::nullopt;
    }
    if (!o.headless && (!o.run.dumpPath.empty() || !o.run.dumpTimes.empty() || !o.run.trace.path.empty())) {
        error = "--dump, --dump-at and --trace need --headless";
        return std::nullopt;
    }
    // Runs for window runs too, so the defaults in `o.run` have to pass it.
    if (std::string e = engine::HeadlessOptionsError(o.run); !e.empty()) {
        error = std::move(e);
        return std::nullopt;
    }
    return o;
}

}  // namespace app
