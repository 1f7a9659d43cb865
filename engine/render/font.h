#pragma once
// Finding the CJK font at run time: the Debian package fonts-wqy-microhei's
// file, else whatever fontconfig offers for that family.
#include <optional>
#include <string>

namespace engine {

std::optional<std::string> FindCjkFont();
// What to tell the player when no font is found.
std::string MissingFontMessage();

}  // namespace engine
