// The casing services: each returns a two-step sequence that the firing unit's
// BotFight runs. It drops the casing a moment after the shot, scattered around
// the point where the unit fired, with the landing sound of its calibre; a unit
// that dies first leaves no casing.
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "units/data_system.h"

namespace units {
namespace {

namespace G = DataGameObject;

// An absolute world height: the y of the firing point is ignored, so casings appear at 0.2 even
// when the shot came from higher up.
constexpr float kCasingHeight = 0.2f;
// Half the side of a square, not a radius: x and z are drawn separately, so a corner casing can
// lie about 2.8 from the centre.
constexpr float kCasingScatter = 2.0f;

}  // namespace

// ThePosition is taken by value because this is a coroutine: the copy lives in its frame, while a
// reference could dangle once the wait suspends it. The landing sound comes in as a member
// pointer, so one body serves all calibres.
engine::Sequence DataSystem::CasingDrop(glm::vec3 ThePosition, int slot, float waitMin, float waitMax,
                                        void (DataSystem::*landing)(const glm::vec3&)) {
    // The landing point is settled before the wait and used for both the casing and its sound. A
    // shot at x = 10 lands between 8 and 12.
    const float dx = Rng().Range(-kCasingScatter, kCasingScatter);
    const float dz = Rng().Range(-kCasingScatter, kCasingScatter);
    const glm::vec3 TheSpawnPosition{ThePosition.x + dx, kCasingHeight, ThePosition.z + dz};
    co_await engine::Wait{Rng().Range(waitMin, waitMax)};
    // The pitch of 90 degrees is fixed and only the heading varies, so casings share one tilt but
    // point in different directions.
    const float heading = Rng().Range(0.0f, 360.0f);
    GetScene().Instantiate(*TheGameObjects[slot], TheSpawnPosition, engine::EulerToQuat({90.0f, heading, 0.0f}));
    (this->*landing)(TheSpawnPosition);
}

// This and the wrappers below are plain functions that return the sequence of CasingDrop. The
// reference p is copied during the call, so the caller's vector need not outlive it. A wrapper
// picks only the template slot, the wait range and the landing sound.
engine::Sequence DataSystem::SpawnShotgunShell(const glm::vec3& p) {
    return CasingDrop(p, G::ShotgunShellTemplate, 0.5f, 0.7f, &DataSystem::PlayShellShotgunAudio);
}
engine::Sequence DataSystem::Spawn9x19Shell(const glm::vec3& p) {
    return CasingDrop(p, G::Shell9x19Template, 0.4f, 0.6f, &DataSystem::PlayShellPistolAudio);
}
engine::Sequence DataSystem::Spawn9x21Shell(const glm::vec3& p) {
    return CasingDrop(p, G::Shell9x21Template, 0.4f, 0.6f, &DataSystem::PlayShellPistolAudio);
}
engine::Sequence DataSystem::Spawn46x30Shell(const glm::vec3& p) {
    return CasingDrop(p, G::Shell46x30Template, 0.4f, 0.6f, &DataSystem::PlayShellPistolAudio);
}
// The shortest wait of the group, 0.2 to 0.3 seconds, though it shares the pistol landing sound.
engine::Sequence DataSystem::Spawn57x28Shell(const glm::vec3& p) {
    return CasingDrop(p, G::Shell57x28Template, 0.2f, 0.3f, &DataSystem::PlayShellPistolAudio);
}
// Uses the heavy landing sound, as the 86x70 casing does, but with a shorter wait.
engine::Sequence DataSystem::Spawn40x46Shell(const glm::vec3& p) {
    return CasingDrop(p, G::Shell40x46Template, 0.3f, 0.4f, &DataSystem::PlayShellHeavyAudio);
}
engine::Sequence DataSystem::Spawn556x45Shell(const glm::vec3& p) {
    return CasingDrop(p, G::Shell556x45Template, 0.4f, 0.6f, &DataSystem::PlayShellRifleAudio);
}
engine::Sequence DataSystem::Spawn762x39Shell(const glm::vec3& p) {
    return CasingDrop(p, G::Shell762x39Template, 0.4f, 0.6f, &DataSystem::PlayShellRifleAudio);
}
engine::Sequence DataSystem::Spawn545x39Shell(const glm::vec3& p) {
    return CasingDrop(p, G::Shell545x39Template, 0.4f, 0.6f, &DataSystem::PlayShellRifleAudio);
}
engine::Sequence DataSystem::Spawn762x51Shell(const glm::vec3& p) {
    return CasingDrop(p, G::Shell762x51Template, 0.5f, 0.7f, &DataSystem::PlayShellRifleAudio);
}
engine::Sequence DataSystem::Spawn762x54rShell(const glm::vec3& p) {
    return CasingDrop(p, G::Shell762x54rTemplate, 0.5f, 0.7f, &DataSystem::PlayShellRifleAudio);
}
engine::Sequence DataSystem::Spawn9x39Shell(const glm::vec3& p) {
    return CasingDrop(p, G::Shell9x39Template, 0.4f, 0.6f, &DataSystem::PlayShellRifleAudio);
}
engine::Sequence DataSystem::Spawn86x70Shell(const glm::vec3& p) {
    return CasingDrop(p, G::Shell86x70Template, 0.5f, 0.7f, &DataSystem::PlayShellHeavyAudio);
}

}  // namespace units
