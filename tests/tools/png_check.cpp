// Checks that a screenshot shows something: a readable PNG of the expected
// size whose most common colour covers less than 90% of it and that has at
// least 32 distinct colours.
#include <cstdio>
#include <unordered_map>

#include "engine/parse_number.h"
#include "support/png_read.h"

int main(int argc, char** argv) {
    int width = 0, height = 0;
    if (argc != 4 || !engine::ParseNumber(argv[2], width) || !engine::ParseNumber(argv[3], height)) {
        std::fprintf(stderr, "usage: png_check FILE WIDTH HEIGHT\n");
        return 2;
    }
    testing_support::PngPicture picture;
    if (!testing_support::ReadPng(argv[1], picture)) {
        std::fprintf(stderr, "%s: not a readable PNG\n", argv[1]);
        return 1;
    }
    if (picture.width != width || picture.height != height) {
        std::fprintf(stderr, "%s: %dx%d, expected %dx%d\n", argv[1], picture.width, picture.height, width, height);
        return 1;
    }
    std::unordered_map<uint32_t, size_t> counts;
    size_t most = 0;
    for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
        const uint32_t c = picture.rgba[i] | picture.rgba[i + 1] << 8 | picture.rgba[i + 2] << 16;
        most = std::max(most, ++counts[c]);
    }
    const size_t pixels = picture.rgba.size() / 4;
    std::printf("%s: %zu colours, the commonest on %.1f%% of the picture\n", argv[1], counts.size(),
                100.0 * most / pixels);
    if (counts.size() < 32 || most * 10 >= pixels * 9) {
        std::fprintf(stderr, "%s looks blank\n", argv[1]);
        return 1;
    }
    return 0;
}
