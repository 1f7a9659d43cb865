#pragma once
// Every sound of the game, synthesised by our own code on first use and kept for
// the life of the program. Names follow asset_tables.h.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace scene::assets {

const std::map<std::string, engine::ClipRef, std::less<>>& Sounds();
// The named clip, or nullptr.
engine::ClipRef FindSound(std::string_view name);
// The names of every clip: the two registry tables, the interface sounds, the music.
std::vector<std::string> SoundNames();
// Synthesises one clip afresh (the same samples every time), or nullptr for an unknown name.
engine::ClipRef MakeSound(std::string_view name);

}  // namespace scene::assets
