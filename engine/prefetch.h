#pragma once
// Asking for memory a walk will read a few entries ahead. Inlined by force: GCC
// takes a function whose only effect is a prefetch for one without effects and
// drops the call, prefetches and all.
#include <cstddef>

namespace engine {

// The first `lines` cache lines from `p`; nothing for null.
[[gnu::always_inline]] inline void PrefetchLines(const void* p, int lines) {
    if (!p) return;
    for (int i = 0; i < lines; ++i) __builtin_prefetch(static_cast<const char*>(p) + 64 * i);
}

// Every cache line of `*p`, its last byte included when it straddles one more.
template <class T>
[[gnu::always_inline]] inline void Prefetch(const T* p) {
    const char* bytes = reinterpret_cast<const char*>(p);
    for (size_t at = 0; at < sizeof(T); at += 64) __builtin_prefetch(bytes + at);
    __builtin_prefetch(bytes + sizeof(T) - 1);
}

}  // namespace engine
