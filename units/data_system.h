/*
 * Declares the shared registry that other components look up by tag and then use both as a data
 * store and as a service desk. Its public tables are read and written directly by index, while its
 * services place effects, casings and sounds from the template tables. OnCreate fills the tuning
 * slots in tables the scene has already sized, so those lengths must be right before it runs.
 * Casing services hand back a sequence for the caller to run, unlike the effect and sound calls.
 */
#pragma once
// The scene-wide registry on the object tagged "Data System": tuning tables,
// statistics and switches (indices in data_slots.h), the asset tables filled by
// the scene, the hostility switches, the gun permission and the effect and
// sound services.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/component.h"
#include "engine/object_template.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/render/sprite.h"
#include "units/bot_base.h"
#include "units/data_slots.h"
#include "units/sound_tables.h"
#include "units/speaker_voices.h"

namespace engine {
// A forward declaration is enough for the pointers and references here; a source file that looks
// inside the object, as the dump does with Name(), has to include engine/game_object.h.
class GameObject;
}

namespace units {

// Used here only as the return type of PlayVoice, by reference, so the full type is not needed.
class BotAudio;

// Bullet searches for this tag in its creation step and keeps the result, so an object with this
// tag and a DataSystem must exist before a bullet is created.
inline constexpr const char* kDataSystemTag = "Data System";

class DataSystem : public engine::Component {
public:
    // Lengths come from the scene; code never resizes them.
    std::vector<float> TheFloats;
    // Mixes tuning values with running statistics. The counters at 0 to 23 and the damage totals
    // at 107 to 110 have no entry among the named defaults, while a tuning slot set in the scene
    // is overwritten at creation.
    std::vector<int> TheInts;
    // The standard packs vector<bool> into bits, so an element is reached through a proxy; take a
    // copy as bool instead of binding a bool reference to it.
    std::vector<bool> TheBoolean;
    std::vector<engine::SpriteRef> TheSprites;
    // Dumped as arrays of red, green, blue and alpha, in slot order.
    std::vector<engine::Color> TheColors;
    // Indexed by DataGameObject. CasingDrop dereferences its slot without testing it, so the
    // casing slots must be filled; the dump accepts an empty entry and writes null for it.
    std::vector<engine::TemplateRef> TheGameObjects;
    std::vector<engine::TemplateRef> TheAudioObjects;
    std::vector<engine::TemplateRef> TheBotAudioObjects;
    // References to objects living in the scene, unlike the template tables above, so an entry can
    // be empty and has to be tested before use, as the dump does.
    std::vector<engine::Ref<engine::GameObject>> TheUIObjects;
    // Unsigned 32-bit masks, with the slots for units and walls named in DataLayer.
    std::vector<uint32_t> TheLayers;

    // Writes the 429 tuning defaults; map bounds, counters and asset tables keep their scene values.
    void OnCreate() override;
    // Const, so it can be taken at any moment without changing statistics or switches.
    void Dump(nlohmann::json& out) const override;

    // --- hostility switches and gun permission
    void SetGURHostileToAPR();
    void SetGURHostileToPSA();
    void SetAPRHostileToGUR();
    void SetAPRHostileToPSA();
    void SetPSAHostileToGUR();
    void SetPSAHostileToAPR();
    void AllowUseGun();

    // --- effect services: each places a copy of a TheGameObjects template
    void SpawnSmallBlood(const glm::vec3& ThePosition);
    void SpawnLargeBlood(const glm::vec3& ThePosition);
    void SpawnDeathReport(const glm::vec3& ThePosition);
    void SpawnDamageReport(const glm::vec3& ThePosition, int TheDamage);
    void SpawnArmorDamageReport(const glm::vec3& ThePosition, int TheDamage);
    void SpawnShieldDamageReport(const glm::vec3& ThePosition, int TheDamage);
    void SpawnBotLockIcon(const glm::vec3& ThePosition, engine::GameObject* TheTarget);
    void SpawnMoveOrderIcon(const glm::vec3& ThePosition);
    void SpawnTargetOrderIcon(const glm::vec3& ThePosition);
    void SpawnExplosionParticle(const glm::vec3& ThePosition);
    void SpawnExplosionFlash(const glm::vec3& ThePosition);
    void SpawnMuzzleParticle(const glm::vec3& ThePosition, engine::GameObject* Target);
    void SpawnMuzzleFlash(const glm::vec3& ThePosition, engine::GameObject* Target);
    void SpawnMuzzleParticleSmall(const glm::vec3& ThePosition, engine::GameObject* Target);
    void SpawnMuzzleParticleSilenced(const glm::vec3& ThePosition, engine::GameObject* Target);
    // Takes a rotation because the wall effect depends on direction: Bullet passes its own
    // rotation at the moment of impact.
    void SpawnBulletImpactWallParticle(const glm::vec3& ThePosition, const glm::quat& TheRotation);
    // Takes no rotation. Bullet uses it when its lifetime runs out as well as for a surface hit,
    // so there may be no impact direction to give.
    void SpawnBulletImpactSurfaceParticle(const glm::vec3& ThePosition);

    // --- casing services: the caller starts the sequence on its own BotFight
    engine::Sequence SpawnShotgunShell(const glm::vec3& ThePosition);
    // Shares the pistol landing sound with the 9x21, 46x30 and 57x28 casings.
    engine::Sequence Spawn9x19Shell(const glm::vec3& ThePosition);
    engine::Sequence Spawn9x21Shell(const glm::vec3& ThePosition);
    engine::Sequence Spawn46x30Shell(const glm::vec3& ThePosition);
    engine::Sequence Spawn57x28Shell(const glm::vec3& ThePosition);
    // Waits 0.3 to 0.4 seconds and lands with the heavy sound.
    engine::Sequence Spawn40x46Shell(const glm::vec3& ThePosition);
    // Shares the rifle landing sound with the 762x39, 545x39, 762x51, 762x54r and 9x39 casings.
    engine::Sequence Spawn556x45Shell(const glm::vec3& ThePosition);
    engine::Sequence Spawn762x39Shell(const glm::vec3& ThePosition);
    engine::Sequence Spawn545x39Shell(const glm::vec3& ThePosition);
    engine::Sequence Spawn762x51Shell(const glm::vec3& ThePosition);
    engine::Sequence Spawn762x54rShell(const glm::vec3& ThePosition);
    engine::Sequence Spawn9x39Shell(const glm::vec3& ThePosition);
    // Waits 0.5 to 0.7 seconds, as the shotgun, 762x51 and 762x54r casings do, but lands with the
    // heavy sound.
    engine::Sequence Spawn86x70Shell(const glm::vec3& ThePosition);

    // --- effect sounds
    void PlayKnifeReadyAudio(const glm::vec3& ThePosition);
    void PlayKnifeImpactAudio(const glm::vec3& ThePosition);
    void PlayShieldBrokenAudio(const glm::vec3& ThePosition);
    // Bullet calls this when the target had shield toughness left before the hit, so the hit that
    // uses up the last of it also sounds like a shield.
    void PlayShieldImpactAudio(const glm::vec3& ThePosition);
    void PlayZombieImpactAudio(const glm::vec3& ThePosition);
    void PlayShieldReady(const glm::vec3& ThePosition);
    void PlayExplosionAudio(const glm::vec3& ThePosition);
    // Bullet uses this one sound both for a hit on armor and for a hit on bare health.
    void PlayBulletImpactBodyAudio(const glm::vec3& ThePosition);
    // Bullet also plays this when it ends on a surface, so walls and ground share the sound while
    // their particles differ.
    void PlayBulletImpactWallAudio(const glm::vec3& ThePosition);

    // --- weapon fire sounds, by the distance class of the point; Target is the shooter
    void PlayM590Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayM870Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayMR133Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayM12KFire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayMP5Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayMP7Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayP90Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayPP19Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlaySR2MFire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayGL40Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayM16Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayM4Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayM203Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayM4SilencedFire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayAKMFire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayAK12Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayGP25Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayAK105Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayASVALFire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayMK16Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayMK17Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayM14Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayM17Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayM24Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlayM24SilencedFire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlaySV98Fire(const glm::vec3& ThePosition, engine::GameObject* Target);
    void PlaySVDFire(const glm::vec3& ThePosition, engine::GameObject* Target);

    // --- weapon action sounds: TheType names the step; an unlisted step plays nothing
    void PlayM590Reload(const glm::vec3& ThePosition, int TheType);
    void PlayM870Reload(const glm::vec3& ThePosition, int TheType);
    void PlayMR133Reload(const glm::vec3& ThePosition, int TheType);
    void PlayM12KBolt(const glm::vec3& ThePosition, int TheType);
    void PlayM12KMagazine(const glm::vec3& ThePosition, int TheType);
    void PlayMP5Bolt(const glm::vec3& ThePosition, int TheType);
    void PlayMP5Magazine(const glm::vec3& ThePosition, int TheType);
    void PlayMP7Bolt(const glm::vec3& ThePosition, int TheType);
    void PlayMPXMagazine(const glm::vec3& ThePosition, int TheType);
    void PlayP90Bolt(const glm::vec3& ThePosition, int TheType);
    void PlayP90Magazine(const glm::vec3& ThePosition, int TheType);
    void PlayAKMBolt(const glm::vec3& ThePosition, int TheType);
    void PlayAKMMagazine(const glm::vec3& ThePosition, int TheType);
    void PlaySR2MMagazine(const glm::vec3& ThePosition, int TheType);
    void PlayGL40Reload(const glm::vec3& ThePosition, int TheType);
    void PlayM16Bolt(const glm::vec3& ThePosition, int TheType);
    void PlayM4Bolt(const glm::vec3& ThePosition, int TheType);
    void PlayM203Reload(const glm::vec3& ThePosition, int TheType);
    void PlayASVALBolt(const glm::vec3& ThePosition, int TheType);
    void PlayASVALMagazine(const glm::vec3& ThePosition, int TheType);
    void PlaySCARBolt(const glm::vec3& ThePosition, int TheType);
    void PlaySCARMagazine(const glm::vec3& ThePosition, int TheType);
    void PlayM14Bolt(const glm::vec3& ThePosition, int TheType);
    void PlayM14Magazine(const glm::vec3& ThePosition, int TheType);
    void PlayM17Bolt(const glm::vec3& ThePosition, int TheType);
    void PlayM17Magazine(const glm::vec3& ThePosition, int TheType);
    void PlayM24Bolt(const glm::vec3& ThePosition, int TheType);
    void PlayM24Magazine(const glm::vec3& ThePosition, int TheType);
    void PlaySV98Bolt(const glm::vec3& ThePosition, int TheType);
    void PlaySV98Magazine(const glm::vec3& ThePosition, int TheType);
    void PlaySVDBolt(const glm::vec3& ThePosition, int TheType);
    void PlaySVDMagazine(const glm::vec3& ThePosition, int TheType);
    void PlayM590LoadAmmo(const glm::vec3& ThePosition);
    void PlayM590Equip(const glm::vec3& ThePosition);
    void PlayM16Magazine(const glm::vec3& ThePosition, int TheType);

    // --- voices: each follows TheSender
    void PlayGURDamageAudio(const glm::vec3& ThePosition, engine::GameObject* TheSender);
    void PlayGURDeathAudio(const glm::vec3& ThePosition, engine::GameObject* TheSender);
    void PlayAPRDamageAudio(const glm::vec3& ThePosition, engine::GameObject* TheSender);
    void PlayAPRDeathAudio(const glm::vec3& ThePosition, engine::GameObject* TheSender);
    void PlayPSADamageAudio(const glm::vec3& ThePosition, engine::GameObject* TheSender);
    void PlayPSADeathAudio(const glm::vec3& ThePosition, engine::GameObject* TheSender);
    void PlayZombieDamageAudio(const glm::vec3& ThePosition, engine::GameObject* TheSender);
    void PlayZombieDeathAudio(const glm::vec3& ThePosition, engine::GameObject* TheSender);
    void PlayGURActiveAudio(const glm::vec3& ThePosition, engine::GameObject* TheSender);
    void PlayPSAActiveAudio(const glm::vec3& ThePosition, engine::GameObject* TheSender);
    void PlayZombieIdleAudio(const glm::vec3& ThePosition, engine::GameObject* TheSender);
    // Returns the clip length of the line it started.
    float PlayGURChatterAudio(const glm::vec3& ThePosition, engine::GameObject* TheSender);
    void PlayPSAMoveAudio(const glm::vec3& ThePosition, engine::GameObject* TheSender);


private:
    void ToggleHostility(int slot, BotFaction resetFaction);

    // --- sound model and throttles (sound_services.cpp)
    engine::GameObject& PlaceSound(const engine::TemplateRef& t, const glm::vec3& at);
    engine::GameObject& PlayPick(SlotRun run, const glm::vec3& at);
    // This and the three landing sounds below keep one signature because CasingDrop receives them
    // as member pointers; an added parameter, even with a default value, would stop them from
    // matching.
    void PlayShellShotgunAudio(const glm::vec3& ThePosition);
    void PlayShellPistolAudio(const glm::vec3& ThePosition);
    void PlayShellRifleAudio(const glm::vec3& ThePosition);
    // Chosen by the 40x46 and 86x70 casings.
    void PlayShellHeavyAudio(const glm::vec3& ThePosition);
    void BulletAudioControl(const char* TagName, float ControlTimer, const glm::vec3& TheCheckPosition);
    void GunFireAudioControl(const char* TagName, int FireType, float ControlTimer);
    void BotAudioControl(const char* TagName, const engine::GameObject* TheBotTarget);
    // Takes no shooter, so whatever a public fire method does with its Target argument has to
    // happen outside this call.
    void PlayFire(FireSound sound, const glm::vec3& at);
    void PlayAction(ActionSound sound, const glm::vec3& at, int TheType);
    // Returns a reference, so a caller always gets a voice component to work with and has no null
    // case to handle.
    BotAudio& PlayVoice(VoiceSound voice, const glm::vec3& at, engine::GameObject* TheSender);

    // --- effects (effect_services.cpp, casing_services.cpp)
    engine::GameObject& PlaceEffect(int slot, const glm::vec3& at, const glm::quat& rotation);
    void SpawnBlood(SlotRun run, const glm::vec3& at);
    engine::GameObject& SpawnReport(int slot, const glm::vec3& at);
    void SpawnNumberReport(int slot, const glm::vec3& at, int TheDamage);
    void SpawnFollowing(int slot, const glm::vec3& at, const glm::quat& rotation, engine::GameObject* target);
    // The public casing methods only choose arguments for this coroutine. It resumes after a wait
    // and then uses this object's template table, so the registry has to outlive the sequences it
    // hands out. The position is a value, not a reference, for the same reason: the caller's
    // vector may be gone by then.
    engine::Sequence CasingDrop(glm::vec3 ThePosition, int slot, float waitMin, float waitMax,
                                void (DataSystem::*landing)(const glm::vec3&));

    SpeakerVoices speakerVoices_;  // every voice PlayVoice started, by speaker
};

}  // namespace units
