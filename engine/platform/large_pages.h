#pragma once
// Large memory pages for the allocator. A battle frame walks thousands of
// objects, bodies and components scattered over the heap, and with 4 KiB
// pages a good part of its time goes to address translation misses. glibc's
// allocator backs its heap with large pages only when its tunable says so at
// process start, so the program restarts itself once with it set.
#include <optional>
#include <string>

namespace engine {

inline constexpr const char* kLargePagesTunable = "glibc.malloc.hugetlb";

// The GLIBC_TUNABLES value that adds large pages to `current` (null when
// unset), keeping the tunables already given; nothing when `current`
// already names the large-page tunable, whatever its value, so a restarted
// program never restarts again and `...hugetlb=0` turns the restart off
// (e.g. under valgrind, which does not follow the restart).
std::optional<std::string> TunablesWithLargePages(const char* current);

// Restarts the running program with large pages, the same arguments and the
// same descriptors, unless the tunables already name them. Call it first in
// main, before any thread starts. Returns only when no restart is needed or
// the restart failed; the program then runs on with ordinary pages.
void RestartWithLargePages(char** argv);

}  // namespace engine
