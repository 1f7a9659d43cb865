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
#include "engine/render/sprite.h"
#include "units/bot_base.h"
#include "units/data_slots.h"

namespace engine {
class GameObject;
}

namespace units {

inline constexpr const char* kDataSystemTag = "Data System";

class DataSystem : public engine::Component {
public:
    // Lengths come from the scene; code never resizes them.
    std::vector<float> TheFloats;
    std::vector<int> TheInts;
    std::vector<bool> TheBoolean;
    std::vector<engine::SpriteRef> TheSprites;
    std::vector<engine::Color> TheColors;
    std::vector<engine::TemplateRef> TheGameObjects;
    std::vector<engine::TemplateRef> TheAudioObjects;
    std::vector<engine::TemplateRef> TheBotAudioObjects;
    std::vector<engine::Ref<engine::GameObject>> TheUIObjects;
    std::vector<uint32_t> TheLayers;

    // Writes the 429 tuning defaults; map bounds, counters and asset tables keep their scene values.
    void OnCreate() override;
    void Dump(nlohmann::json& out) const override;

    // --- hostility switches and gun permission
    void SetGURHostileToAPR();
    void SetGURHostileToPSA();
    void SetAPRHostileToGUR();
    void SetAPRHostileToPSA();
    void SetPSAHostileToGUR();
    void SetPSAHostileToAPR();
    void AllowUseGun();

    // --- effect services (filled by later work)
    void SpawnSmallBlood(const glm::vec3& ThePosition);
    void SpawnLargeBlood(const glm::vec3& ThePosition);
    void SpawnDeathReport(const glm::vec3& ThePosition);
    void SpawnDamageReport(const glm::vec3& ThePosition, int TheDamage);
    void SpawnArmorDamageReport(const glm::vec3& ThePosition, int TheDamage);
    void SpawnShieldDamageReport(const glm::vec3& ThePosition, int TheDamage);
    void SpawnExplosionParticle(const glm::vec3& ThePosition);
    void SpawnBulletImpactWallParticle(const glm::vec3& ThePosition, const glm::quat& TheRotation);
    void SpawnBulletImpactSurfaceParticle(const glm::vec3& ThePosition);

    // --- sound services (filled by later work)
    void PlayKnifeReadyAudio(const glm::vec3& ThePosition);
    void PlayShieldReady(const glm::vec3& ThePosition);
    void PlayZombieImpactAudio(const glm::vec3& ThePosition);
    void PlayShieldImpactAudio(const glm::vec3& ThePosition);
    void PlayShieldBrokenAudio(const glm::vec3& ThePosition);
    void PlayExplosionAudio(const glm::vec3& ThePosition);
    void PlayBulletImpactBodyAudio(const glm::vec3& ThePosition);
    void PlayBulletImpactWallAudio(const glm::vec3& ThePosition);

private:
    void ToggleHostility(int slot, BotFaction resetFaction);
};

}  // namespace units
