#pragma once
// The makers of the sound library, one per family of sounds. Each returns the
// samples of one element of a sound group (names as in asset_tables.h); the clip's
// full name seeds its randomness. An unknown group or element yields no samples.
#include <string_view>

#include "scene/assets/synth.h"

namespace scene::assets {

synth::Samples MakeFireSound(std::string_view weapon, std::string_view distanceClass, std::string_view name);
synth::Samples MakeExplosion(std::string_view element, std::string_view name);
synth::Samples MakeActionSound(std::string_view group, std::string_view element, std::string_view name);
synth::Samples MakeEffectSound(std::string_view group, std::string_view element, std::string_view name);
synth::Samples MakeVoice(std::string_view group, std::string_view name);
synth::Samples MakeInterfaceSound(std::string_view element);
synth::Samples MakeMusic();

}  // namespace scene::assets
