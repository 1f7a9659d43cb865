/*
 * Keeps the armed template in slot 0 of TheBots, apart from the button templates it is copied
 * from. Arming fills that slot, a tap goes through SpawnNewBot to Place once or four times, and
 * the units made then take their starting permissions from the data system.
 */
#include "control/spawn_system.h"

#include <nlohmann/json.hpp>

#include "control/walkable_point.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "units/bot_base.h"

namespace control {

void SpawnSystem::OnStart() {
    MultSpawn = false;
    TheDataSystem = GetScene().FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
}

void SpawnSystem::Arm(int slot) {
    AllowSpawn = true;
    TheBots[kArmedSlot] = TheBots[slot];
}

void SpawnSystem::CloseSpawn() {
    AllowSpawn = false;
    MultSpawn = false;
    TheBots[kArmedSlot] = nullptr;
}

// AllowSpawn stays as it was, but the empty slot alone is enough to make SpawnNewBot return early.
void SpawnSystem::ClearBot() { TheBots[kArmedSlot] = nullptr; }

void SpawnSystem::SpawnNewBot(const glm::vec3& SpawnPosition) {
    if (!AllowSpawn || !TheBots[kArmedSlot]) return;
    const bool group = GetScene().GetInput().KeyHeld(engine::Key::LeftShift) || MultSpawn;
    std::vector<engine::Ref<engine::GameObject>> placed;
    if (!group) {
        placed.push_back(Place(SpawnPosition));
    } else {
        // A tap at (10, 0, 5) asks for (9, 0, 4), (11, 0, 6), (9, 0, 6) and (11, 0, 4); each is
        // fitted to walkable ground on its own.
        for (const glm::vec3& offset : kGroupOffsets) placed.push_back(Place(SpawnPosition + offset));
    }
    for (const auto& unit : placed)
        if (unit) CopyNewUnitDefaults(*unit);
}

// Dereferences the armed slot unchecked, so the caller must have found it filled.
engine::GameObject* SpawnSystem::Place(const glm::vec3& at) {
    engine::Scene& scene = GetScene();
    return &scene.Instantiate(*TheBots[kArmedSlot], WalkablePoint(scene, at));
}

// The unit's creation step has run inside Instantiate and its start step has
// not: the copied permissions are what it starts with.
void SpawnSystem::CopyNewUnitDefaults(engine::GameObject& unit) const {
    units::BotBase* bot = unit.GetComponent<units::BotBase>();
    if (!bot || !TheDataSystem) return;
    const std::vector<bool>& defaults = TheDataSystem->TheBoolean;
    bot->Boolean[units::BotBool::MoveAllowed] = defaults[units::DataBool::NewBotMove];
    bot->Boolean[units::BotBool::PatrolAllowed] = defaults[units::DataBool::NewBotPatrol];
    // A unit without a gun keeps the FireAtWill value it was created with.
    if (bot->Boolean[units::BotBool::HasGun])
        bot->Boolean[units::BotBool::FireAtWill] = defaults[units::DataBool::NewBotAttack];
}

void SpawnSystem::Dump(nlohmann::json& out) const {
    out["AllowSpawn"] = AllowSpawn;
    out["MultSpawn"] = MultSpawn;
    out["Armed"] = TheBots[kArmedSlot] ? TheBots[kArmedSlot]->name : std::string();
}

}  // namespace control
