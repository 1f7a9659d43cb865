/*
 * Picks a font by the glyphs it really holds. FindCjkFont lists the known files that exist, then
 * fontconfig's answer, and FirstFontWithGlyphs takes the first for which MissingGlyphs returns
 * nothing. That test splits the text into characters and looks each one up in the opened font. The
 * order of the candidates is therefore the order of preference, and no result is remembered
 * between calls.
 */
#include "engine/render/font.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>

#include <SDL_ttf.h>

namespace engine {
namespace {

constexpr std::array<const char*, 3> kKnownPaths = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
    "/usr/local/share/fonts/wqy-microhei.ttc",
};
// Any CJK font has these; the interface's own texts are checked besides.
constexpr std::string_view kCjkSample = "中文字体";

// fontconfig's file for the family; a fixed command line, nothing from outside goes into it.
std::optional<std::string> AskFontconfig() {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(
        popen("fc-match -f '%{file}' 'WenQuanYi Micro Hei:lang=zh-cn' 2>/dev/null", "r"), pclose);
    if (!pipe) return std::nullopt;
    std::string path;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe.get())) path += buffer.data();
    // With an error_code, a failed lookup gives false instead of throwing.
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return path;
}

struct Character {
    char32_t code;
    std::string_view text;  // its UTF-8 bytes
};

// The characters of a UTF-8 text; a malformed byte stands for itself.
std::vector<Character> Characters(std::string_view s) {
    std::vector<Character> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        if (i + n > s.size()) break;
        // The mask keeps the lead byte's payload and each further byte adds six bits: for E4 B8
        // AD, n is 3, the mask 0x0F, and the code goes 0x4, 0x138, 0x4E2D.
        char32_t code = n == 1 ? b : b & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        // The text is a view into s, so s must outlive the result.
        out.push_back({code, s.substr(i, n)});
        i += n;
    }
    return out;
}

// SDL_ttf counts its users, so this may nest inside a renderer's use.
struct TtfUse {
    bool ok = TTF_Init() == 0;
    ~TtfUse() {
        if (ok) TTF_Quit();
    }
};

}  // namespace

std::string MissingGlyphs(const std::string& fontPath, std::string_view utf8) {
    std::string missing;
    std::set<char32_t> seen;
    TtfUse ttf;
    TTF_Font* font = ttf.ok ? TTF_OpenFont(fontPath.c_str(), 16) : nullptr;
    for (const Character& c : Characters(utf8)) {
        if (c.code <= 0x20 || c.code == 0x7F || !seen.insert(c.code).second) continue;
        // With no font each character counts as missing, which rules out a file that cannot be
        // opened.
        if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c.code))) continue;
        missing += c.text;
    }
    // Closed here, before ttf's destructor can shut SDL_ttf down.
    if (font) TTF_CloseFont(font);
    return missing;
}

std::optional<std::string> FirstFontWithGlyphs(const std::vector<std::string>& candidates, std::string_view needed) {
    for (const std::string& path : candidates)
        if (MissingGlyphs(path, needed).empty()) return path;
    return std::nullopt;
}

std::optional<std::string> FindCjkFont(std::string_view needed) {
    std::vector<std::string> candidates;
    std::error_code ec;
    for (const char* p : kKnownPaths)
        if (std::filesystem::is_regular_file(p, ec)) candidates.emplace_back(p);
    if (std::optional<std::string> fc = AskFontconfig()) candidates.push_back(*fc);
    // The sample keeps the wanted text from being empty: with nothing to look for, even a file
    // that cannot be opened would pass.
    return FirstFontWithGlyphs(candidates, std::string(kCjkSample) + std::string(needed));
}

std::string MissingFontMessage() {
    return "no font with the interface's Chinese glyphs found: install the Debian package fonts-wqy-microhei "
           "(expected /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)";
}

}  // namespace engine
