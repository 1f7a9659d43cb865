/*
 * ReadPng loads the whole file, walks its chunks, takes size and channel count from IHDR and
 * gathers the IDAT bytes. At IEND it inflates them in one go and passes the result to Unfilter,
 * which undoes the row filters and fills the picture. A false return can leave the picture partly
 * written, so its contents count only after true.
 */
#pragma once
// A small PNG reader for tests: 8-bit RGBA or RGB, no interlace, every row
// filter. Returns false on anything else or on a damaged file.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <zlib.h>

namespace testing_support {

struct PngPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

inline uint32_t ReadU32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Picks whichever neighbour lies nearest to a + b - c, ties going to a, then b. With a=100, b=120,
// c=90 the estimate is 130, the distances are 30, 10 and 40, and b is returned.
inline uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

inline bool Unfilter(std::vector<uint8_t>& raw, int width, int height, int channels, PngPicture& out) {
    const size_t stride = static_cast<size_t>(width) * channels;
    // Each row carries one filter byte ahead of its pixels: a 2 x 2 RGB picture has a stride of 6
    // and needs 14 bytes.
    if (raw.size() != (stride + 1) * height) return false;
    std::vector<uint8_t> prev(stride, 0), row(stride);
    out.rgba.clear();
    for (int y = 0; y < height; ++y) {
        const uint8_t filter = raw[y * (stride + 1)];
        const uint8_t* in = &raw[y * (stride + 1) + 1];
        for (size_t i = 0; i < stride; ++i) {
            // The neighbours are bytes already rebuilt, one whole pixel to the left and one row
            // up; outside the picture they count as 0.
            const int a = i >= size_t(channels) ? row[i - channels] : 0, b = prev[i],
                      c = i >= size_t(channels) ? prev[i - channels] : 0;
            int v = in[i];
            switch (filter) {
                case 0: break;
                case 1: v += a; break;
                case 2: v += b; break;
                case 3: v += (a + b) / 2; break;
                case 4: v += Paeth(a, b, c); break;
                default: return false;
            }
            // The cast keeps the sum modulo 256, as the filters require: 200 + 100 becomes 44.
            row[i] = static_cast<uint8_t>(v);
        }
        for (int x = 0; x < width; ++x) {
            for (int k = 0; k < 3; ++k) out.rgba.push_back(row[x * channels + k]);
            out.rgba.push_back(channels == 4 ? row[x * channels + 3] : 255);
        }
        prev = row;
    }
    return true;
}

inline bool ReadPng(const std::string& path, PngPicture& out) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 8 || !std::equal(signature, signature + 8, file.begin())) return false;
    std::vector<uint8_t> packed;
    int channels = 0;
    // A chunk takes 12 bytes besides its data: length, type and checksum, four each.
    for (size_t at = 8; at + 12 <= file.size();) {
        const uint32_t length = ReadU32(&file[at]);
        if (at + 12 + length > file.size()) return false;
        const std::string type(file.begin() + at + 4, file.begin() + at + 8);
        const uint8_t* data = &file[at + 8];
        // The checksum covers type and data but not the length.
        if (crc32(0L, &file[at + 4], length + 4) != ReadU32(data + length)) return false;
        if (type == "IHDR") {
            out.width = static_cast<int>(ReadU32(data));
            out.height = static_cast<int>(ReadU32(data + 4));
            if (data[8] != 8 || (data[9] != 6 && data[9] != 2) || data[12] != 0) return false;
            channels = data[9] == 6 ? 4 : 3;
        } else if (type == "IDAT") {
            packed.insert(packed.end(), data, data + length);
        } else if (type == "IEND") {
            std::vector<uint8_t> raw((static_cast<size_t>(out.width) * channels + 1) * out.height);
            uLongf size = static_cast<uLongf>(raw.size());
            if (channels == 0 || uncompress(raw.data(), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK)
                return false;
            // Cut to what was really inflated, so that Unfilter's size check refuses a stream that
            // is too short.
            raw.resize(size);
            return Unfilter(raw, out.width, out.height, channels, out);
        }
        at += 12 + length;
    }
    return false;
}

}  // namespace testing_support
