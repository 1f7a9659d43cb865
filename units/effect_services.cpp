// The registry's placed effects: a copy of a TheGameObjects template at a fixed
// height over the requested ground point, with its scatter and rotation, and
// what the copy needs handed over before it starts.
#include <string>

#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "units/data_system.h"
#include "units/follow_object.h"
#include "units/lock_icon.h"

namespace units {
namespace {

namespace G = DataGameObject;

// The heights are absolute world y values, not offsets: the y of the requested point is dropped by
// every service that uses them.
constexpr float kDecalHeight = 0.2f;
constexpr float kMarkerHeight = 0.1f;
constexpr float kReportHeight = 4.1f;
constexpr float kParticleHeight = 4.2f;
constexpr float kFlashHeight = 2.0f;
// Largest shift along x and along z, drawn separately, so copies land in a square one unit wide
// around the point.
constexpr float kScatter = 0.5f;

// A quarter turn about x, which lays a sprite drawn in its own xy plane down onto the ground
// plane.
const glm::quat kFlat = engine::EulerToQuat({90.0f, 0.0f, 0.0f});
// The identity rotation; glm's quaternion constructor takes w first.
const glm::quat kUpright{1.0f, 0.0f, 0.0f, 0.0f};

glm::vec3 At(const glm::vec3& p, float height) { return {p.x, height, p.z}; }

}  // namespace

// The slot must hold a template, because it is dereferenced here without a test. The copy is
// returned so that callers can write to its components straight after placing it.
engine::GameObject& DataSystem::PlaceEffect(int slot, const glm::vec3& at, const glm::quat& rotation) {
    return GetScene().Instantiate(*TheGameObjects[slot], at, rotation);
}

// Each random draw has its own statement, which fixes the order in which the generator is used: x
// shift, z shift, template, angle. Swapping them would give other results from the same generator
// state.
void DataSystem::SpawnBlood(SlotRun run, const glm::vec3& at) {
    const float dx = Rng().Range(-kScatter, kScatter);
    const float dz = Rng().Range(-kScatter, kScatter);
    const int slot = PickSlot(Rng(), run);
    const float angle = Rng().Range(0.0f, 360.0f);
    // The third angle is random over the full circle, so two decals from the same template rarely
    // share an orientation.
    PlaceEffect(slot, {at.x + dx, kDecalHeight, at.z + dz}, engine::EulerToQuat({90.0f, 0.0f, angle}));
}

// Scatters like SpawnBlood but keeps the rotation fixed, so that report text stays readable. The
// returned copy lets SpawnNumberReport fill in its label; SpawnDeathReport ignores it and shows
// the template as it is.
engine::GameObject& DataSystem::SpawnReport(int slot, const glm::vec3& at) {
    const float dx = Rng().Range(-kScatter, kScatter);
    const float dz = Rng().Range(-kScatter, kScatter);
    return PlaceEffect(slot, {at.x + dx, kReportHeight, at.z + dz}, kFlat);
}

// The template in this slot must carry a TextLabel. Its text is replaced by the plain decimal
// number, so a damage of 35 shows as 35.
void DataSystem::SpawnNumberReport(int slot, const glm::vec3& at, int TheDamage) {
    SpawnReport(slot, at).GetComponent<engine::TextLabel>()->text = std::to_string(TheDamage);
}

// The target has to be in place before the copy starts, because FollowObject::OnStart already
// reads it to move over the target. A null target leaves the effect standing at the requested
// point. The template must carry a FollowObject.
void DataSystem::SpawnFollowing(int slot, const glm::vec3& at, const glm::quat& rotation, engine::GameObject* target) {
    PlaceEffect(slot, at, rotation).GetComponent<FollowObject>()->TheTarget = target;
}

void DataSystem::SpawnSmallBlood(const glm::vec3& p) { SpawnBlood({G::SmallBloodTemplates, 4}, p); }
void DataSystem::SpawnLargeBlood(const glm::vec3& p) { SpawnBlood({G::LargeBloodTemplates, 3}, p); }
void DataSystem::SpawnDeathReport(const glm::vec3& p) { SpawnReport(G::DeathReportTemplate, p); }
void DataSystem::SpawnDamageReport(const glm::vec3& p, int d) { SpawnNumberReport(G::DamageReportTemplate, p, d); }
void DataSystem::SpawnArmorDamageReport(const glm::vec3& p, int d) {
    SpawnNumberReport(G::ArmorDamageReportTemplate, p, d);
}
void DataSystem::SpawnShieldDamageReport(const glm::vec3& p, int d) {
    SpawnNumberReport(G::ShieldDamageReportTemplate, p, d);
}

// Height 0 is only a starting value: once the marker starts, LockIcon writes the whole position,
// height included, from its target.
void DataSystem::SpawnBotLockIcon(const glm::vec3& p, engine::GameObject* TheTarget) {
    PlaceEffect(G::BotLockIconTemplate, At(p, 0.0f), kFlat).GetComponent<LockIcon>()->Target = TheTarget;
}

void DataSystem::SpawnMoveOrderIcon(const glm::vec3& p) { PlaceEffect(G::MoveOrderIconTemplate, At(p, kMarkerHeight), kFlat); }
void DataSystem::SpawnTargetOrderIcon(const glm::vec3& p) {
    PlaceEffect(G::TargetOrderIconTemplate, At(p, kMarkerHeight), kFlat);
}
void DataSystem::SpawnExplosionParticle(const glm::vec3& p) {
    PlaceEffect(G::ExplosionParticleTemplate, At(p, kParticleHeight), kFlat);
}
// Flashes use the identity rotation, unlike the particle of the same explosion, which is laid
// flat.
void DataSystem::SpawnExplosionFlash(const glm::vec3& p) { PlaceEffect(G::ExplosionFlashTemplate, At(p, kFlashHeight), kUpright); }

void DataSystem::SpawnMuzzleParticle(const glm::vec3& p, engine::GameObject* t) {
    SpawnFollowing(G::MuzzleParticleTemplate, At(p, kParticleHeight), kFlat, t);
}
// The height chosen here lasts for the whole effect, since FollowObject copies only x and z from
// its target.
void DataSystem::SpawnMuzzleFlash(const glm::vec3& p, engine::GameObject* t) {
    SpawnFollowing(G::MuzzleFlashTemplate, At(p, kFlashHeight), kUpright, t);
}
void DataSystem::SpawnMuzzleParticleSmall(const glm::vec3& p, engine::GameObject* t) {
    SpawnFollowing(G::MuzzleParticleSmallTemplate, At(p, kParticleHeight), kFlat, t);
}
void DataSystem::SpawnMuzzleParticleSilenced(const glm::vec3& p, engine::GameObject* t) {
    SpawnFollowing(G::MuzzleParticleSilencedTemplate, At(p, kParticleHeight), kFlat, t);
}

// The rotation comes from the caller here, so the particle can be turned to suit the wall that was
// hit; the surface variant below has a fixed one.
void DataSystem::SpawnBulletImpactWallParticle(const glm::vec3& p, const glm::quat& TheRotation) {
    PlaceEffect(G::BulletImpactWallParticleTemplate, At(p, kParticleHeight), TheRotation);
}
void DataSystem::SpawnBulletImpactSurfaceParticle(const glm::vec3& p) {
    PlaceEffect(G::BulletImpactSurfaceParticleTemplate, At(p, kParticleHeight), kUpright);
}

}  // namespace units
