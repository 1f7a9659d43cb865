/*
 * Builds a whole PNG in memory, then writes it with one WriteWholeFile call. PngBytes lays out the
 * rows, Deflate packs them as one zlib stream, and PutChunk wraps header, pixels and end mark in
 * that order. An empty byte list is how a failure travels back to WritePng, which then touches no
 * file.
 */
#include "engine/render/png.h"

#include <string_view>

#include <zlib.h>

#include "engine/whole_file.h"

namespace engine {
namespace {

// Most significant byte first, as PNG wants: 258 goes out as 0, 0, 1, 2. The shift must be signed,
// or the loop would not end.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// A chunk: length, type, data, CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    // The checksum runs from here, leaving out the length field.
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    PutU32(out, static_cast<uint32_t>(crc));
}

bool Deflate(const std::vector<uint8_t>& raw, std::vector<uint8_t>& packed) {
    // The worst-case size serves as room for compress2, which then sets it to the real length; the
    // second resize cuts off the rest.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    packed.resize(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return false;
    packed.resize(size);
    return true;
}

// The file's bytes; empty when the picture is empty or cannot be packed.
std::vector<uint8_t> PngBytes(const Image& image) {
    // A 2 by 3 picture must hold exactly 24 bytes; this keeps the row copies below within the
    // buffer.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return {};
    // Every row starts with filter type 0 (none).
    const size_t stride = static_cast<size_t>(image.width) * 4;
    std::vector<uint8_t> raw;
    raw.reserve((stride + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        const auto row = image.rgba.begin() + static_cast<std::ptrdiff_t>(y * stride);
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(stride));
    }
    std::vector<uint8_t> packed;
    if (!Deflate(raw, packed)) return {};

    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(image.width));
    PutU32(header, static_cast<uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, no filter set, no interlace

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});
    return file;
}

}  // namespace

std::string WritePng(const std::string& path, const Image& image) {
    const std::vector<uint8_t> file = PngBytes(image);
    if (file.empty()) return "no picture to write";
    return WriteWholeFile(path, std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
}

}  // namespace engine
