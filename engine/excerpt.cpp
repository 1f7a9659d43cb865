#include "engine/excerpt.h"

#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

constexpr const char* kEllipsis = "…";

// The length of the UTF-8 sequence starting at text[i], or 0 when the bytes
// there are not one (stray continuation byte, overlong form, surrogate, cut short).
size_t Utf8Length(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t n = 0;
    unsigned min = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) n = 2, min = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) n = 3, min = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) n = 4, min = 0x10000;
    else return 0;
    if (i + n > text.size()) return 0;
    unsigned code = lead & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

// Appends one character of `text` at `i`, escaped as needed; returns the bytes it took.
size_t AppendChar(std::string_view text, size_t i, bool quoteMarks, std::string& out) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const size_t n = Utf8Length(text, i);
    if (n == 0) {
        out += fmt::format("\\x{:02X}", c);
        return 1;
    }
    if (n > 1) {
        out.append(text.substr(i, n));
        return n;
    }
    switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '"': out += quoteMarks ? "\\\"" : "\""; break;
        case '\\': out += quoteMarks ? "\\\\" : "\\"; break;
        default:
            if (c < 0x20 || c == 0x7F) out += fmt::format("\\u{:04X}", c);
            else out += static_cast<char>(c);
    }
    return 1;
}

// Appends up to `budget` characters of `text`; false when it had to stop short.
bool AppendText(std::string_view text, bool quoteMarks, size_t& budget, std::string& out) {
    for (size_t i = 0; i < text.size();) {
        if (budget == 0) return false;
        i += AppendChar(text, i, quoteMarks, out);
        --budget;
    }
    return true;
}

// One open array or object of JsonExcerpt's walk.
struct Open {
    const json* container;
    json::const_iterator next;
};

}  // namespace

std::string Excerpt(std::string_view text, size_t limit) {
    std::string out;
    size_t budget = limit;
    if (!AppendText(text, false, budget, out)) out += kEllipsis;
    return out;
}

std::string JsonExcerpt(const json& value, size_t limit) {
    std::string out;
    size_t budget = limit;
    const auto put = [&](std::string_view s) { return AppendText(s, false, budget, out); };
    std::vector<Open> stack;
    const json* v = &value;
    while (true) {
        // Write `v`; a container is opened and its first element becomes the next `v`.
        bool whole = true;
        if (v) {
            if (v->is_array() || v->is_object()) {
                whole = put(v->is_array() ? "[" : "{");
                stack.push_back({v, v->cbegin()});
            } else if (v->is_string()) {
                whole = put("\"") && AppendText(v->get_ref<const std::string&>(), true, budget, out) && put("\"");
            } else {
                whole = put(v->dump());  // a number, true, false or null
            }
        }
        if (!whole) break;
        v = nullptr;
        if (stack.empty()) return out;
        Open& top = stack.back();
        if (top.next == top.container->cend()) {
            const bool array = top.container->is_array();
            stack.pop_back();
            if (!put(array ? "]" : "}")) break;
            if (stack.empty()) return out;
            continue;
        }
        if (top.next != top.container->cbegin() && !put(", ")) break;
        if (top.container->is_object() &&
            !(put("\"") && AppendText(top.next.key(), true, budget, out) && put("\": ")))
            break;
        v = &*top.next;
        ++top.next;
    }
    return out + kEllipsis;
}

}  // namespace engine
