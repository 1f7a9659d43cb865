#pragma once
// Finding the CJK font at run time: the Debian package fonts-wqy-microhei's
// file, else whatever fontconfig offers for that family. A font only counts
// when it holds the glyphs of the texts it must draw: fontconfig answers with
// some Latin font when no CJK font is installed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The first font found that has every glyph of `needed` (UTF-8) and of a few
// common Chinese characters.
std::optional<std::string> FindCjkFont(std::string_view needed = {});
// The first of `candidates` that has every glyph of `needed`.
std::optional<std::string> FirstFontWithGlyphs(const std::vector<std::string>& candidates, std::string_view needed);
// The characters of `utf8` the font lacks, spaces and controls aside, in the
// order met and each once; all of them when the font cannot be opened.
std::string MissingGlyphs(const std::string& fontPath, std::string_view utf8);
// What to tell the player when no font is found.
std::string MissingFontMessage();

}  // namespace engine
