#pragma once
// Every place each hand of a unit stands on, frame by frame, while a chain of
// its weapon's step lists runs under the lock.
#include <cmath>
#include <functional>
#include <vector>

#include "combat/combat_test_world.h"

namespace hand_trace {

using namespace combat_tests;

// At the local point (x, 4, z).
inline bool Near(const glm::vec3& p, float x, float z) {
    return std::abs(p.x - x) < 1e-4f && std::abs(p.y - 4) < 1e-4f && std::abs(p.z - z) < 1e-4f;
}

struct Trace {
    std::vector<glm::vec3> a, b;
    static bool Visits(const std::vector<glm::vec3>& hand, float x, float z) {
        for (const glm::vec3& p : hand)
            if (Near(p, x, z)) return true;
        return false;
    }
};

// Locks the weapon, lets `start` start the chain, and follows both hands until
// the weapon unlocks (at most `limit` seconds).
inline Trace Follow(CombatWorld& world, BotBase& bot, const std::function<void()>& start, float limit = 5) {
    bot.Boolean[BotBool::WeaponBusy] = true;
    start();
    Trace t;
    for (int frame = 0; frame < static_cast<int>(limit * 60) && bot.Boolean[BotBool::WeaponBusy]; ++frame) {
        world.Frames(1);
        t.a.push_back(bot.Objects[BotObject::HandA]->GetTransform().LocalPosition());
        t.b.push_back(bot.Objects[BotObject::HandB]->GetTransform().LocalPosition());
    }
    return t;
}

}  // namespace hand_trace
