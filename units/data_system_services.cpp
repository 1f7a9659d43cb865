// The registry's effect and sound services. They are requested by name at a
// world position; placing the effect and sound objects is filled by later work.
#include "units/data_system.h"

namespace units {

void DataSystem::SpawnSmallBlood(const glm::vec3&) {}
void DataSystem::SpawnLargeBlood(const glm::vec3&) {}
void DataSystem::SpawnDeathReport(const glm::vec3&) {}
void DataSystem::SpawnDamageReport(const glm::vec3&, int) {}
void DataSystem::SpawnArmorDamageReport(const glm::vec3&, int) {}
void DataSystem::SpawnShieldDamageReport(const glm::vec3&, int) {}
void DataSystem::SpawnExplosionParticle(const glm::vec3&) {}
void DataSystem::SpawnBulletImpactWallParticle(const glm::vec3&, const glm::quat&) {}
void DataSystem::SpawnBulletImpactSurfaceParticle(const glm::vec3&) {}

void DataSystem::PlayKnifeReadyAudio(const glm::vec3&) {}
void DataSystem::PlayShieldReady(const glm::vec3&) {}
void DataSystem::PlayZombieImpactAudio(const glm::vec3&) {}
void DataSystem::PlayShieldImpactAudio(const glm::vec3&) {}
void DataSystem::PlayShieldBrokenAudio(const glm::vec3&) {}
void DataSystem::PlayExplosionAudio(const glm::vec3&) {}
void DataSystem::PlayBulletImpactBodyAudio(const glm::vec3&) {}
void DataSystem::PlayBulletImpactWallAudio(const glm::vec3&) {}

}  // namespace units
