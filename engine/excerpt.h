#pragma once
// Input quoted in a one-line message: never the whole of it (a script may hold
// megabytes in one string or nest arrays thousands deep), and never a byte that
// would end the line, cut it short or garble the terminal.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Characters (not bytes) of input a message quotes at most.
inline constexpr size_t kExcerptLength = 48;

// A file name from input, quoted at a longer length.
inline constexpr size_t kPathExcerptLength = 3 * kExcerptLength;

// `text` with control characters escaped (\n, \t, \u0000 and so on) and bytes
// that are not UTF-8 shown as \xNN, cut after `limit` characters with "…".
std::string Excerpt(std::string_view text, size_t limit = kExcerptLength);

// The start of a JSON value as compact text, at most `limit` characters and
// then "…"; written from an explicit stack, so that no depth of nesting
// reaches the call stack.
std::string JsonExcerpt(const nlohmann::json& value, size_t limit = kExcerptLength);

}  // namespace engine
