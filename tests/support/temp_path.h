#pragma once
// A scratch path under the system's temporary folder that no other test process
// shares, so suites running side by side (two build trees, two checkouts) never
// write into each other's files.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace test_support {

inline std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

}  // namespace test_support
