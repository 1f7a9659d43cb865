// The registry's sound model: a sound is a copy of a template placed on the
// ground at the requested point; the template plays and ends it. The three
// throttles are the only code that removes sounds early.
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
    engine::Scene& scene = GetScene();
    for (const auto& ref : scene.FindAllWithTag(TagName)) {
        engine::GameObject* sound = ref.get();
        const BulletAudio* age = sound ? sound->GetComponent<BulletAudio>() : nullptr;
        if (!age || age->TheTimer < ControlTimer) continue;
        if (glm::distance(sound->GetTransform().Position(), TheCheckPosition) <= kImpactThrottleReach)
            scene.Destroy(sound);
    }
}

void DataSystem::GunFireAudioControl(const char* TagName, int FireType, float ControlTimer) {
    engine::Scene& scene = GetScene();
    for (const auto& ref : scene.FindAllWithTag(TagName)) {
        engine::GameObject* sound = ref.get();
        const GunFireAudio* fire = sound ? sound->GetComponent<GunFireAudio>() : nullptr;
        if (fire && fire->TheType == FireType && fire->TheTimer >= ControlTimer) scene.Destroy(sound);
    }
}

void DataSystem::BotAudioControl(const char* TagName, const engine::GameObject* TheBotTarget) {
    engine::Scene& scene = GetScene();
    for (const auto& ref : scene.FindAllWithTag(TagName)) {
        engine::GameObject* sound = ref.get();
        const BotAudio* voice = sound ? sound->GetComponent<BotAudio>() : nullptr;
        if (voice && TheBotTarget && voice->TheMainObject.Is(TheBotTarget)) scene.Destroy(sound);
    }
}

}  // namespace units
