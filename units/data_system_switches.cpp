// The hostility switches and the gun permission, acting on the live units.
#include "engine/game_object.h"
#include "engine/scene.h"
#include "units/data_system.h"

namespace units {
namespace {

inline constexpr const char* kBotTag = "Bot";

// Calls fn for every live unit: objects tagged "Bot" with a record that is not dead.
template <class Fn>
void ForEachLiveUnit(engine::Scene& scene, Fn fn) {
    for (const engine::Ref<engine::GameObject>& o : scene.FindAllWithTag(kBotTag)) {
        // A tagged object may be gone, carry no BotBase, or be dead; each case is skipped, so fn
        // gets a usable record without checking it again.
        if (!o) continue;
        BotBase* bot = o->GetComponent<BotBase>();
        if (!bot || bot->Boolean[BotBool::IsDead]) continue;
        fn(*bot);
    }
}

}  // namespace

// Flips the switch first, so that whatever a reset reads is already the new value, then clears the
// targets of live units of resetFaction alone. The other faction's units keep theirs, because the
// switch describes only how resetFaction sees them. A second call puts the switch back but not the
// targets.
void DataSystem::ToggleHostility(int slot, BotFaction resetFaction) {
    TheBoolean[slot] = !TheBoolean[slot];
    ForEachLiveUnit(GetScene(), [&](BotBase& bot) {
        if (bot.Faction == resetFaction) bot.ResetAttackTarget();
    });
}

// Each pair is ordered: this call leaves APRHostileToGUR as it was, so GUR can attack APR while
// APR does not answer in kind.
void DataSystem::SetGURHostileToAPR() { ToggleHostility(DataBool::GURHostileToAPR, BotFaction::GUR); }
void DataSystem::SetGURHostileToPSA() { ToggleHostility(DataBool::GURHostileToPSA, BotFaction::GUR); }
void DataSystem::SetAPRHostileToGUR() { ToggleHostility(DataBool::APRHostileToGUR, BotFaction::APR); }
void DataSystem::SetAPRHostileToPSA() { ToggleHostility(DataBool::APRHostileToPSA, BotFaction::APR); }
void DataSystem::SetPSAHostileToGUR() { ToggleHostility(DataBool::PSAHostileToGUR, BotFaction::PSA); }
void DataSystem::SetPSAHostileToAPR() { ToggleHostility(DataBool::PSAHostileToAPR, BotFaction::PSA); }

// Copies the stored permission to the units rather than toggling it, so AllowGuns must be set
// before the call and repeated calls change nothing more. Units without HasGun keep their GunMode.
void DataSystem::AllowUseGun() {
    const bool allow = TheBoolean[DataBool::AllowGuns];
    ForEachLiveUnit(GetScene(), [&](BotBase& bot) {
        if (bot.Boolean[BotBool::HasGun]) bot.Boolean[BotBool::GunMode] = allow;
    });
}

}  // namespace units
