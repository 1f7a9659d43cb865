/*
 * One function works out the new GLIBC_TUNABLES value from the old; the other sets it and replaces
 * the process with the same executable, which then finds the tunable named and carries on.
 */
#include "engine/platform/large_pages.h"

#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace engine {

std::optional<std::string> TunablesWithLargePages(const char* current) {
    if (current && std::strstr(current, kLargePagesTunable)) return std::nullopt;
    std::string value = current ? current : "";
    // Tunables are separated by colons: `a=1` becomes `a=1:glibc.malloc.hugetlb=1`.
    if (!value.empty()) value += ':';
    return value + kLargePagesTunable + "=1";
}

void RestartWithLargePages(char** argv) {
    const char* current = std::getenv("GLIBC_TUNABLES");
    const std::optional<std::string> value = TunablesWithLargePages(current);
    if (!value) return;
    // Copied first, because setenv may invalidate the pointer getenv returned.
    const std::string before = current ? current : "";
    if (setenv("GLIBC_TUNABLES", value->c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
    // The restart failed: run on as started, with the environment as it was.
    if (current)
        setenv("GLIBC_TUNABLES", before.c_str(), 1);
    else
        unsetenv("GLIBC_TUNABLES");
}

}  // namespace engine
