#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/large_pages.h"

using engine::TunablesWithLargePages;

// The restart adds the large-page tunable to what the caller gave, and a value
// that already names it, on or off, means no restart: that is what stops the
// restarted program from restarting again.
TEST(LargePages, TheTunablesGainLargePagesOnceAndKeepWhatWasGiven) {
    struct Case {
        const char* current;
        std::optional<std::string> wanted;
    };
    const Case cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=1", std::nullopt},
        {"glibc.malloc.hugetlb=0", std::nullopt},
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current ? c.current : "(unset)");
        EXPECT_EQ(TunablesWithLargePages(c.current), c.wanted);
    }
}
