/*
 * Turns a tap into the selection of the tapped unit. Select first looks up the services and the
 * unit's record and checks that control is allowed; if one of these fails, nothing changes. It
 * then leaves the order modes, releases the previous unit, stores the new one in the shared
 * selection state, and finally moves the lock icon and opens the panels.
 */
#include "units/bot_body.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "units/bot_base.h"
#include "units/data_system.h"
#include "units/kind_groups.h"
#include "units/lock_icon.h"
#include "units/selection_state.h"
#include "units/ui_objects.h"

namespace units {
namespace {

// Accepts null and objects without a record, since the previous unit may have died meanwhile.
void Deselect(engine::GameObject* previous) {
    BotBase* bot = previous ? previous->GetComponent<BotBase>() : nullptr;
    if (!bot) return;
    bot->Boolean[BotBool::IsSelected] = false;
    if (IsLauncherRifle(bot->Type)) bot->Boolean[BotBool::GrenadeMode] = false;
}

}  // namespace

void BotBody::OnStart() { MainObject = Object().Parent(); }

// The services are looked up at every tap.
void BotBody::Select() {
    engine::Scene& scene = GetScene();
    auto* data = scene.FindComponentWithTag<DataSystem>(kDataSystemTag);
    auto* selection = scene.FindComponentWithTag<SelectionState>(kControlSystemTag);
    engine::GameObject* unit = MainObject.get();
    BotBase* bot = unit ? unit->GetComponent<BotBase>() : nullptr;
    if (!data || !selection || !bot) return;  // a corpse has no record
    auto& flags = selection->Boolean;
    if (!flags[SelectionFlag::AllowControl]) return;

    flags[SelectionFlag::Controlling] = true;
    flags[SelectionFlag::MoveOrderMode] = false;
    flags[SelectionFlag::AttackOrderMode] = false;
    // Comes before the new flag is set, so that a second tap on the selected unit leaves it
    // selected.
    Deselect(selection->CurrentBot.get());
    selection->CurrentBot = unit;
    bot->Boolean[BotBool::IsSelected] = true;

    RemoveLockIcons(scene);
    data->SpawnBotLockIcon(GetTransform().Position(), unit);

    SetShown(*data, DataUI::ModeCloseButton, true);
    for (int k = 0; k < 3; ++k) SetShown(*data, DataUI::SelectedUnitPanels + k, true);
    SetShown(*data, DataUI::SelectedUnitGunPanel, true);
    if (!bot->Boolean[BotBool::HasGun]) SetShown(*data, DataUI::SelectedUnitGunPanel, false);
}

}  // namespace units
