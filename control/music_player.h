#pragma once
// Starts the music once: a copy of one track of the list, drawn at random, is
// made at the origin, and the player's own object goes. The track object
// plays by itself; nothing else starts, stops or changes music.
#include <vector>

#include "engine/component.h"
#include "engine/object_template.h"

namespace control {

class MusicPlayer : public engine::Component {
public:
    std::vector<engine::TemplateRef> TheList;  // at least one track

    void OnStart() override;
};

}  // namespace control
