/*
 * Checks planned output files before anything is written and reports the first problem found.
 * Paths are compared by a key for the file they reach, so different spellings of one file still
 * clash.
 */
#include "engine/run_outputs.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>

#include <fmt/core.h>

#include "engine/excerpt.h"
#include "engine/whole_file.h"

namespace engine {
namespace {

// One key per file: its device and inode when it exists (links and other
// spellings of it meet there), else its absolute path with links resolved.
std::string FileKey(const std::string& path) {
    struct stat s {};
    if (::stat(path.c_str(), &s) == 0) return fmt::format("inode {}:{}", s.st_dev, s.st_ino);
    std::error_code ec;
    // Resolves whatever part of the path exists and tidies the rest by text; on an error the path
    // is used as given.
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    if (!ec) p = std::filesystem::weakly_canonical(p, ec);
    return "path " + (ec ? path : p.string());
}

std::string Named(const PlannedOutput& o) { return fmt::format("{} {}", o.what, Excerpt(o.path, kPathExcerptLength)); }

}  // namespace

std::string OutputsProblem(const std::string& scriptPath, const std::vector<PlannedOutput>& outputs) {
    // Every path is checked by itself first, so such a problem is reported ahead of any clash.
    for (const PlannedOutput& o : outputs)
        if (std::string why = OutputPathProblem(o.path); !why.empty())
            return fmt::format("cannot write {}: {}", Named(o), why);
    // Without a script the key is empty and matches no output, as each output's key starts with
    // "inode" or "path".
    const std::string script = scriptPath.empty() ? std::string() : FileKey(scriptPath);
    std::map<std::string, const PlannedOutput*> taken;
    for (const PlannedOutput& o : outputs) {
        const std::string key = FileKey(o.path);
        if (key == script) return fmt::format("{} would overwrite the input script", Named(o));
        // When the key is taken, emplace keeps the earlier output, which the message then names
        // first.
        const auto [at, fresh] = taken.emplace(key, &o);
        if (!fresh) return fmt::format("{} and {} are the same file", Named(*at->second), Named(o));
    }
    return {};
}

}  // namespace engine
