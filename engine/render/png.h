#pragma once
// Writes an RGBA picture as a PNG file (8 bits a channel, deflate through zlib).
#include <string>

#include "engine/render/sprite.h"

namespace engine {

// Writes the picture whole or not at all: empty on success, else the reason.
std::string WritePng(const std::string& path, const Image& image);

}  // namespace engine
