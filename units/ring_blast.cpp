#include "units/ring_blast.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/scene.h"
#include "units/data_system.h"
#include "units/unit_index.h"

namespace units {
namespace {

// The objects tagged "Bot" that may lie within `radius`, in scene order (the
// order of the tag list), taken before anything is hurt: a blast reaches few
// of the units on the map, and the unit index knows where they stood.
std::vector<engine::GameObject*> UnitsNear(engine::Scene& scene, const glm::vec3& centre, float radius) {
    std::vector<std::pair<uint64_t, engine::GameObject*>> near;
    UnitIndex& index = UnitIndex::Of(scene);
    for (int f = 0; f < UnitIndex::kFactions; ++f)
        index.ForEachNear(static_cast<BotFaction>(f), centre, radius,
                          [&](BotBase& unit, const UnitIndex::Entry& e) { near.emplace_back(e.order, &unit.Object()); });
    std::sort(near.begin(), near.end());
    std::vector<engine::GameObject*> out;
    out.reserve(near.size());
    for (const auto& [order, object] : near) out.push_back(object);
    return out;
}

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
    for (engine::GameObject* object : UnitsNear(scene, blast.centre, blast.radii[2])) {
        // A unit gone or killed earlier in this blast (or in a chain it set off) is skipped.
        BotBase* unit = object->IsAlive() ? object->GetComponent<BotBase>() : nullptr;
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
