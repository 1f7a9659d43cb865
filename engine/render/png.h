#pragma once
// Writes an RGBA picture as a PNG file (8 bits a channel, deflate through zlib).
#include <string>

#include "engine/render/sprite.h"

namespace engine {

// False when the picture is empty or the file cannot be written.
bool WritePng(const std::string& path, const Image& image);

}  // namespace engine
