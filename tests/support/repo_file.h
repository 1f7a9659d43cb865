#pragma once
// A file of the repository, for tests that read the docs' scripts. __FILE__
// is relative when the compiler was given a relative source path (as ccache
// does under a base directory), so the working directory's parents are tried too.
#include <filesystem>

namespace test_support {

inline std::filesystem::path RepoFile(const std::filesystem::path& relative) {
    namespace fs = std::filesystem;
    const fs::path beside = fs::path(__FILE__).parent_path() / "../.." / relative;
    if (fs::exists(beside)) return beside;
    for (fs::path dir = fs::current_path();; dir = dir.parent_path()) {
        if (fs::exists(dir / relative)) return dir / relative;
        if (dir == dir.parent_path()) return relative;
    }
}

}  // namespace test_support
