#pragma once
// Scratch space under the system's temporary folder that no other test process
// shares, so suites running side by side (two build trees, two checkouts) never
// write into each other's files.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace test_support {

inline std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

// A folder of the test's own, empty at the start and gone at the end, also when
// an assertion leaves the test early: runs write tens of megabytes of dumps, and
// what every run left behind used to pile up in the temporary folder.
struct ScratchDir {
    std::filesystem::path dir;
    explicit ScratchDir(const std::string& name) : dir(TempPath(name)) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::filesystem::path operator/(const std::string& file) const { return dir / file; }
    std::string Write(const std::string& file, const std::string& text) const {
        std::ofstream(dir / file) << text;
        return (dir / file).string();
    }
    // The whole of a file in the folder, "" when there is none.
    std::string Read(const std::string& file) const {
        std::ifstream in(dir / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

}  // namespace test_support
