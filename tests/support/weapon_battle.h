#pragma once
// What the headless weapon battles share: units placed as the player places
// them, a frame-by-frame watch of an armed unit's lock and rounds, and each
// unit's attack-logic part of the scene dump.
#include <algorithm>
#include <cstdint>
#include <map>

#include <nlohmann/json.hpp>

#include "control/spawn_system.h"
#include "engine/ref.h"
#include "units/bot_base.h"
#include "units/bot_slots.h"
#include "units/data_system.h"

namespace weapon_battle {

// Arms the button's kind, places one unit at `at` and closes the placement.
inline void Place(control::SpawnSystem& spawn, void (control::SpawnSystem::*arm)(), glm::vec3 at) {
    (spawn.*arm)();
    spawn.SpawnNewBot(at);
    spawn.CloseSpawn();
}

// The three human factions leave each other alone and fight only the zombies.
inline void OnlyZombiesAreFoes(units::DataSystem& data) {
    data.SetGURHostileToAPR();
    data.SetAPRHostileToGUR();
    data.SetAPRHostileToPSA();
    data.SetPSAHostileToAPR();
}

struct ArmedWatch {
    engine::Ref<units::BotBase> bot;
    uint64_t id = 0;
    int longestBusy = 0;  // frames
    int busyRun = 0;
    int fewestRounds = 1000, mostRounds = -1;

    // Call once a frame, after the step; a fallen unit is no longer watched.
    void Frame() {
        if (!bot) return;
        const int rounds = bot->Ints[units::BotInt::RoundsLoaded];
        fewestRounds = std::min(fewestRounds, rounds);
        mostRounds = std::max(mostRounds, rounds);
        busyRun = bot->Boolean[units::BotBool::WeaponBusy] ? busyRun + 1 : 0;
        longestBusy = std::max(longestBusy, busyRun);
    }
};

// The BotFight part of each object of a scene dump, by object id.
inline std::map<uint64_t, const nlohmann::json*> FightDumps(const nlohmann::json& dump) {
    std::map<uint64_t, const nlohmann::json*> fights;
    for (const auto& o : dump["objects"])
        if (o["components"].contains("BotFight")) fights[o["id"].get<uint64_t>()] = &o["components"]["BotFight"];
    return fights;
}

}  // namespace weapon_battle
