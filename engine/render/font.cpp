#include "engine/render/font.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

constexpr std::array<const char*, 3> kKnownPaths = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
    "/usr/local/share/fonts/wqy-microhei.ttc",
};

// fontconfig's file for the family; a fixed command line, nothing from outside goes into it.
std::optional<std::string> AskFontconfig() {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(
        popen("fc-match -f '%{file}' 'WenQuanYi Micro Hei:lang=zh-cn' 2>/dev/null", "r"), pclose);
    if (!pipe) return std::nullopt;
    std::string path;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe.get())) path += buffer.data();
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return path;
}

}  // namespace

std::optional<std::string> FindCjkFont() {
    std::error_code ec;
    for (const char* p : kKnownPaths)
        if (std::filesystem::is_regular_file(p, ec)) return std::string(p);
    return AskFontconfig();
}

std::string MissingFontMessage() {
    return "no CJK font found: install the Debian package fonts-wqy-microhei "
           "(expected /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)";
}

}  // namespace engine
