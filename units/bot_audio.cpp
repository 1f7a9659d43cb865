/*
 * Ages the voice and keeps it below its speaker; once the speaker is gone it stays put, still
 * ageing.
 */
#include "units/bot_audio.h"

#include "engine/game_object.h"

namespace units {

void BotAudio::OnFrame(float dt) {
    TheTimer += dt;
    Follow();
}

void BotAudio::Follow() {
    const engine::GameObject* speaker = TheMainObject.get();
    if (!speaker) return;
    const glm::vec3 at = speaker->GetTransform().Position();
    GetTransform().SetPosition({at.x, 0.0f, at.z});
}

}  // namespace units
