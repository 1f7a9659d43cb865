// Checks that a screenshot shows something: a readable PNG of the expected
// size whose most common colour covers less than 90% of it and that has at
// least 32 distinct colours.
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "support/png_read.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: png_check FILE WIDTH HEIGHT\n");
        return 2;
    }
    testing_support::PngPicture picture;
    if (!testing_support::ReadPng(argv[1], picture)) {
        std::fprintf(stderr, "%s: not a readable PNG\n", argv[1]);
        return 1;
    }
    if (picture.width != std::atoi(argv[2]) || picture.height != std::atoi(argv[3])) {
        std::fprintf(stderr, "%s: %dx%d, expected %sx%s\n", argv[1], picture.width, picture.height, argv[2], argv[3]);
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
