// The units' voices: a random recording of the group, following its speaker;
// some first stop the speaker's earlier voices of a tag.
#include "engine/game_object.h"
#include "units/bot_audio.h"
#include "units/data_system.h"

namespace units {

// A VoiceSound value selects the row holding the group's run of slots and its optional cut tag,
// and the named Play methods below only supply that value. Earlier voices are cut first, then the
// new copy is placed, tied to its speaker and entered in speakerVoices_. The copy's BotAudio goes
// back to the caller, which the chatter method uses to read a value from it.
BotAudio& DataSystem::PlayVoice(VoiceSound voice, const glm::vec3& at, engine::GameObject* TheSender) {
    // The enum value is the row index, so VoiceRows must keep the order of VoiceSound.
    const VoiceRow& row = VoiceRows()[static_cast<int>(voice)];
    // Cutting before the copy is placed keeps the new voice out of its own cut.
    if (row.cutTag) BotAudioControl(row.cutTag, TheSender);
    engine::GameObject& copy = PlaceSound(TheBotAudioObjects[PickSlot(Rng(), row.run)], at);
    BotAudio& speech = *copy.GetComponent<BotAudio>();
    speech.TheMainObject = TheSender;
    // Add takes the speaker by reference, so a voice without one is played but not registered.
    if (TheSender) speakerVoices_.Add(*TheSender, copy);
    return speech;
}

void DataSystem::PlayGURDamageAudio(const glm::vec3& p, engine::GameObject* s) { PlayVoice(VoiceSound::GURDamage, p, s); }
void DataSystem::PlayGURDeathAudio(const glm::vec3& p, engine::GameObject* s) { PlayVoice(VoiceSound::GURDeath, p, s); }
void DataSystem::PlayAPRDamageAudio(const glm::vec3& p, engine::GameObject* s) { PlayVoice(VoiceSound::APRDamage, p, s); }
void DataSystem::PlayAPRDeathAudio(const glm::vec3& p, engine::GameObject* s) { PlayVoice(VoiceSound::APRDeath, p, s); }
void DataSystem::PlayPSADamageAudio(const glm::vec3& p, engine::GameObject* s) { PlayVoice(VoiceSound::PSADamage, p, s); }
void DataSystem::PlayPSADeathAudio(const glm::vec3& p, engine::GameObject* s) { PlayVoice(VoiceSound::PSADeath, p, s); }
void DataSystem::PlayZombieDamageAudio(const glm::vec3& p, engine::GameObject* s) {
    PlayVoice(VoiceSound::ZombieDamage, p, s);
}
void DataSystem::PlayZombieDeathAudio(const glm::vec3& p, engine::GameObject* s) {
    PlayVoice(VoiceSound::ZombieDeath, p, s);
}
void DataSystem::PlayGURActiveAudio(const glm::vec3& p, engine::GameObject* s) { PlayVoice(VoiceSound::GURActive, p, s); }
void DataSystem::PlayPSAActiveAudio(const glm::vec3& p, engine::GameObject* s) { PlayVoice(VoiceSound::PSAActive, p, s); }
void DataSystem::PlayZombieIdleAudio(const glm::vec3& p, engine::GameObject* s) { PlayVoice(VoiceSound::ZombieIdle, p, s); }
void DataSystem::PlayPSAMoveAudio(const glm::vec3& p, engine::GameObject* s) { PlayVoice(VoiceSound::PSAMove, p, s); }

// Unlike the other voices, this one hands back TheLong of the copy just placed.
float DataSystem::PlayGURChatterAudio(const glm::vec3& p, engine::GameObject* s) {
    return PlayVoice(VoiceSound::GURChatter, p, s).TheLong;
}

}  // namespace units
