#pragma once
// The path a unit's weapon picture and hands take through one of its step
// lists, recorded frame by frame on a live unit.
#include <functional>
#include <optional>

#include "combat/combat_test_world.h"
#include "support/pose_checks.h"

namespace pose_checks {

using StartList = std::function<engine::Sequence(combat::BotFight&)>;

// The Ready the unit plays from its placing.
inline Path PlacingPath(units::BotType kind) {
    combat_tests::CombatWorld world;
    units::BotBase& bot = world.Spawn(units::BotFaction::GUR, kind);
    return Follow(bot, 120, [&] { world.Frames(1); });
}

// The list `start` makes, on `bot` holding its fire with its weapon busy and,
// when given, `rounds` loaded, for `frames` frames from the list's start.
inline Path ListPath(combat_tests::CombatWorld& world, units::BotBase& bot, const StartList& start, int frames,
                     std::optional<int> rounds = std::nullopt) {
    namespace BotBool = units::BotBool;
    bot.Boolean[BotBool::FireAtWill] = false;
    bot.Boolean[BotBool::WeaponBusy] = true;
    if (rounds) bot.Ints[units::BotInt::RoundsLoaded] = *rounds;
    combat::BotFight& fight = combat_tests::CombatWorld::Fight(bot);
    fight.StartSequence(start(fight));
    return Follow(bot, frames, [&] { world.Frames(1); });
}

// The same on a freshly readied unit of `kind`.
inline Path ListPath(units::BotType kind, const StartList& start, int frames,
                     std::optional<int> rounds = std::nullopt) {
    combat_tests::CombatWorld world;
    units::BotBase& bot = world.Ready(units::BotFaction::GUR, kind);
    return ListPath(world, bot, start, frames, rounds);
}

}  // namespace pose_checks
