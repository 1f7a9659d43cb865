// The registry's sound model: a sound is a copy of a template placed on the
// ground at the requested point; the template plays and ends it. The three
// throttles are the only code that removes sounds early.
#include <vector>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "units/bot_audio.h"
#include "units/bullet_audio.h"
#include "units/data_system.h"
#include "units/distance_class.h"
#include "units/gun_fire_audio.h"

namespace units {
namespace {

constexpr float kImpactThrottleReach = 10.0f;
constexpr float kImpactThrottleAge = 0.1f;

// Destroys, in scene order, the sounds with `tag` that `cut` picks. Picked
// first and destroyed after: the walk takes no snapshot of the many sounds.
template <class Cut>
void DestroyTaggedWhere(engine::Scene& scene, const char* tag, Cut cut) {
    std::vector<engine::GameObject*> picked;
    scene.ForEachWithTag(tag, [&](engine::GameObject& sound) {
        if (cut(sound)) picked.push_back(&sound);
    });
    for (engine::GameObject* sound : picked) scene.Destroy(sound);
}

}  // namespace

engine::GameObject& DataSystem::PlaceSound(const engine::TemplateRef& t, const glm::vec3& at) {
    return GetScene().Instantiate(*t, {at.x, 0.0f, at.z});
}

engine::GameObject& DataSystem::PlayPick(SlotRun run, const glm::vec3& at) {
    return PlaceSound(TheAudioObjects[PickSlot(Rng(), run)], at);
}

// ---------------------------------------------------------------- effect sounds

void DataSystem::PlayKnifeReadyAudio(const glm::vec3& ThePosition) { PlayPick(AudioRun::KnifeReady, ThePosition); }
void DataSystem::PlayKnifeImpactAudio(const glm::vec3& ThePosition) { PlayPick(AudioRun::KnifeImpact, ThePosition); }
void DataSystem::PlayShieldBrokenAudio(const glm::vec3& ThePosition) { PlayPick(AudioRun::ShieldBroken, ThePosition); }
void DataSystem::PlayShieldImpactAudio(const glm::vec3& ThePosition) { PlayPick(AudioRun::ShieldImpact, ThePosition); }
void DataSystem::PlayZombieImpactAudio(const glm::vec3& ThePosition) { PlayPick(AudioRun::ZombieImpact, ThePosition); }

void DataSystem::PlayShieldReady(const glm::vec3& ThePosition) {
    const glm::vec3 at{ThePosition.x, 0.0f, ThePosition.z};
    PlayKnifeReadyAudio(at);
    PlayShieldImpactAudio(at);
}

void DataSystem::PlayExplosionAudio(const glm::vec3& ThePosition) {
    // All three picks are drawn whichever class is heard.
    const int picks[3] = {PickSlot(Rng(), AudioRun::ExplosionNear), PickSlot(Rng(), AudioRun::ExplosionMiddle),
                          PickSlot(Rng(), AudioRun::ExplosionFar)};
    PlaceSound(TheAudioObjects[picks[DistanceClass(GetScene(), ThePosition) - 1]], ThePosition);
}

void DataSystem::PlayBulletImpactBodyAudio(const glm::vec3& ThePosition) {
    BulletAudioControl(kBulletImpactBodyTag, kImpactThrottleAge, {ThePosition.x, 0.0f, ThePosition.z});
    PlayPick(AudioRun::BulletImpactBody, ThePosition);
}

void DataSystem::PlayBulletImpactWallAudio(const glm::vec3& ThePosition) {
    BulletAudioControl(kBulletImpactWallTag, kImpactThrottleAge, {ThePosition.x, 0.0f, ThePosition.z});
    PlayPick(AudioRun::BulletImpactWall, ThePosition);
}

void DataSystem::PlayShellShotgunAudio(const glm::vec3& ThePosition) { PlayPick(AudioRun::ShellShotgun, ThePosition); }
void DataSystem::PlayShellPistolAudio(const glm::vec3& ThePosition) { PlayPick(AudioRun::ShellPistol, ThePosition); }
void DataSystem::PlayShellRifleAudio(const glm::vec3& ThePosition) { PlayPick(AudioRun::ShellRifle, ThePosition); }
void DataSystem::PlayShellHeavyAudio(const glm::vec3& ThePosition) { PlayPick(AudioRun::ShellHeavy, ThePosition); }

// ---------------------------------------------------------------- throttles

void DataSystem::BulletAudioControl(const char* TagName, float ControlTimer, const glm::vec3& TheCheckPosition) {
    DestroyTaggedWhere(GetScene(), TagName, [&](const engine::GameObject& sound) {
        const BulletAudio* age = sound.GetComponent<BulletAudio>();
        return age && age->TheTimer >= ControlTimer &&
               glm::distance(sound.GetTransform().Position(), TheCheckPosition) <= kImpactThrottleReach;
    });
}

void DataSystem::GunFireAudioControl(const char* TagName, int FireType, float ControlTimer) {
    DestroyTaggedWhere(GetScene(), TagName, [&](const engine::GameObject& sound) {
        const GunFireAudio* fire = sound.GetComponent<GunFireAudio>();
        return fire && fire->TheType == FireType && fire->TheTimer >= ControlTimer;
    });
}

// The speaker's own voices, from the index, in the order they began: the same
// ones, in the same order, as a walk over every sound of the tag would pick.
void DataSystem::BotAudioControl(const char* TagName, const engine::GameObject* TheBotTarget) {
    if (!TheBotTarget) return;
    std::vector<engine::GameObject*> picked;
    speakerVoices_.ForEachLive(*TheBotTarget, [&](engine::GameObject& sound) {
        if (!sound.ActiveInHierarchy() || sound.Tag() != TagName) return;
        const BotAudio* voice = sound.GetComponent<BotAudio>();
        if (voice && voice->TheMainObject.Is(TheBotTarget)) picked.push_back(&sound);
    });
    for (engine::GameObject* sound : picked) GetScene().Destroy(sound);
}

}  // namespace units
