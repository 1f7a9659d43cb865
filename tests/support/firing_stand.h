#pragma once
// One armed unit at the origin and one target straight ahead of it, for calling
// a weapon's decisions directly: nothing moves either unless the test does, no
// frame passes between a call and what it is checked by, and the weapon never
// jams.
#include "combat/combat_test_world.h"
#include "combat/weapon_def.h"
#include "units/weapon_runs.h"

namespace firing_stand {

using namespace combat_tests;

struct Stand {
    CombatWorld world;
    BotBase& shooter;
    BotBase& target;
    const combat::WeaponDef& def;

    explicit Stand(BotType kind, uint64_t seed = 11)
        : world(seed),
          shooter(world.Spawn(BotFaction::GUR, kind)),
          target(world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIESHIELD, {0, 0, 50})),
          def(*combat::FindWeapon(kind)) {
        world.Frames(1);
        world.Aim(shooter, target);
        if (const units::WeaponRun* run = def.run ? units::FindWeaponRun(def.run) : nullptr;
            run && run->floatCount > units::RunFloat::JamChance)
            world.data->TheFloats[run->floatFirst + units::RunFloat::JamChance] = 0;
    }

    combat::BotFight& Fight() { return CombatWorld::Fight(shooter); }
    void TargetAt(float distance) {
        shooter.GetTransform().SetPosition({0, 0, 0});
        target.GetTransform().SetPosition({0, 0, distance});
    }
};

}  // namespace firing_stand
