/*
 * Packs a SoundSpec into a template whose build function adds an AudioSource to the root object
 * and fills it in.
 */
#include "engine/audio/sound_template.h"

#include "engine/audio/audio_source.h"
#include "engine/game_object.h"

namespace engine {

TemplateRef MakeSoundTemplate(SoundSpec spec, std::function<void(GameObject&)> extra) {
    // Copied out first, because spec is moved into the lambda in the next statement.
    std::string name = spec.name;
    return MakeTemplate(std::move(name), [spec = std::move(spec), extra = std::move(extra)](GameObject& root) {
        if (!spec.tag.empty()) root.SetTag(spec.tag);
        auto& source = root.AddComponent<AudioSource>();
        source.clip = spec.clip;
        source.volume = spec.volume;
        source.loop = spec.loop;
        source.removeObjectAtEnd = spec.removeAtEnd;
        // Runs last, so it finds the AudioSource already filled in.
        if (extra) extra(root);
    });
}

}  // namespace engine
