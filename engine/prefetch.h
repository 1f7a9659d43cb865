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

// Every cache line from `first` to `last`, the lines of both bytes included.
[[gnu::always_inline]] inline void PrefetchSpan(const void* first, const void* last) {
    const char* from = static_cast<const char*>(first);
    const size_t span = static_cast<size_t>(static_cast<const char*>(last) - from);
    for (size_t at = 0; at < span; at += 64) __builtin_prefetch(from + at);
    __builtin_prefetch(last);
}

// Every cache line of `*p`, its last byte included when it straddles one more.
template <class T>
[[gnu::always_inline]] inline void Prefetch(const T* p) {
    const char* bytes = reinterpret_cast<const char*>(p);
    PrefetchSpan(bytes, bytes + sizeof(T) - 1);
}

}  // namespace engine
