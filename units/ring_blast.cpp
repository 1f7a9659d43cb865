#include "units/ring_blast.h"

#include "engine/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/scene.h"
#include "units/data_system.h"

namespace units {
namespace {

inline constexpr const char* kBotTag = "Bot";

bool WallBetween(engine::Scene& scene, uint32_t wallMask, const glm::vec3& from, const glm::vec3& to, float d) {
    if (d <= 0.0f) return false;
    return engine::Physics(scene).Raycast(from, (to - from) / d, d, wallMask).has_value();
}

// Past the shield the whole roll hits every pool; short of it, the shield alone.
void ApplyRoll(BotBase& unit, int roll, int shieldBefore, BotFaction source) {
    if (roll < shieldBefore) {
        unit.ShieldDamage(roll, source);
        return;
    }
    if (unit.Ints[BotInt::ShieldToughness] > 0) unit.ShieldDamage(roll, source);
    if (unit.Ints[BotInt::Armor] > 0) unit.ArmorDamage(roll, source);
    unit.Damage(roll, source);
}

}  // namespace

void RingBlast(engine::Scene& scene, const RingBlastSpec& blast) {
    const DataSystem* data = scene.FindComponentWithTag<DataSystem>(kDataSystemTag);
    const uint32_t wallMask = data->TheLayers[DataLayer::WallLayerMask];
    const auto& d = blast.damage;
    for (const auto& ref : scene.FindAllWithTag(kBotTag)) {
        engine::GameObject* object = ref.get();
        BotBase* unit = object ? object->GetComponent<BotBase>() : nullptr;
        // A unit killed earlier in this blast (or in a chain it set off) is skipped.
        if (!unit || unit == blast.excluded || unit->Boolean[BotBool::IsDead]) continue;
        const glm::vec3 at = object->GetTransform().Position();
        const float dist = glm::distance(blast.centre, at);
        if (dist > blast.radii[2]) continue;
        const int rolls[3] = {scene.Rng().Range(d[0], d[1]), scene.Rng().Range(d[2], d[3]),
                              scene.Rng().Range(d[4], d[5])};
        const int ring = dist <= blast.radii[0] ? 0 : dist <= blast.radii[1] ? 1 : 2;
        if (ring > 0 && WallBetween(scene, wallMask, blast.centre, at, dist)) continue;
        const int shield = unit->Ints[BotInt::ShieldToughness];
        if (ring < 2) unit->ResetPath();
        ApplyRoll(*unit, rolls[ring], shield, blast.source);
    }
}

}  // namespace units
