#pragma once
// The recipe of a sound object: an object carrying an AudioSource with its clip,
// volume and loop switch, the tag by which game code finds earlier copies, and its
// end (removal once the clip has played, unless it loops).
#include <functional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/object_template.h"

namespace engine {

struct SoundSpec {
    std::string name{};
    ClipRef clip{};
    float volume = 1.0f;
    std::string tag{};
    bool loop = false;
    bool removeAtEnd = true;  // ignored for loops
};

// `extra` adds the game's own scripts to the sound object (age counters and the like).
TemplateRef MakeSoundTemplate(SoundSpec spec, std::function<void(GameObject&)> extra = {});

}  // namespace engine
