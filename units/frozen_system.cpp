/*
 * Flips one pause flag and passes the new state on: first to the icon, then to the units tagged
 * "Bot", then to the registered follower services. Freezing is left to each unit's EnterFrozen,
 * while releasing writes the unit's flag and timers directly from here.
 */
#include "units/frozen_system.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "units/bot_base.h"

namespace units {

void FrozenSystem::SetFrozen() {
    IsFrozen = !IsFrozen;
    if (engine::GameObject* icon = FrozenIcon.get()) icon->SetActive(IsFrozen);
    if (IsFrozen)
        FreezeUnits();
    else
        ReleaseUnits();
    // Followers receive the new value itself, not a toggle, so a service that missed an earlier
    // change is back in step after this one.
    engine::Scene& scene = GetScene();
    for (const FrozenFollower& f : Followers)
        if (engine::GameObject* service = scene.FindWithTag(f.tag)) f.write(*service, IsFrozen);
}

void FrozenSystem::FreezeUnits() {
    for (const auto& o : GetScene().FindAllWithTag("Bot"))
        if (BotBase* bot = o ? o->GetComponent<BotBase>() : nullptr) bot->EnterFrozen();
}

// A held move order goes on to its point, unvoiced; every unit searches at
// once and patrols again soon.
void FrozenSystem::ReleaseUnits() {
    for (const auto& o : GetScene().FindAllWithTag("Bot")) {
        BotBase* bot = o ? o->GetComponent<BotBase>() : nullptr;
        if (!bot) continue;
        bot->Boolean[BotBool::UnitFrozen] = false;
        // Drawn separately for each unit, so that the units do not all begin patrolling at the
        // same moment.
        bot->Floats[BotFloat::PatrolTimer] = Rng().Range(0.5f, 1.0f);
        // A timer at zero makes the search due immediately instead of after what was left of the
        // old interval.
        bot->Floats[BotFloat::SearchTimer] = 0.0f;
        // Only a unit under a forced move gets its speed and destination written again; the others
        // go on from their timers.
        if (!bot->Boolean[BotBool::ForceMoving]) continue;
        if (UnitMover* mover = bot->Agent.get()) {
            mover->SetSpeed(bot->Floats[BotFloat::MoveSpeed]);
            mover->SetDestination(bot->ForcePosition[BotPoint::ForceMovePoint]);
        }
    }
}

void FrozenSystem::Dump(nlohmann::json& out) const { out["IsFrozen"] = IsFrozen; }

}  // namespace units
