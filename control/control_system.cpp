/*
 * Keeps the player's selected unit and the order modes that apply to it. The selection lives in
 * CurrentBot, and the order methods reach the unit's record through SelectedRecord, so they cope
 * with a unit that is gone. While Controlling is set, OnFrame moves the camera after the unit and
 * refreshes two mode indicators. CancelControl is the common way out, used when the unit vanishes,
 * when it is deleted and when a mode is closed.
 */
#include "control/control_system.h"

#include <nlohmann/json.hpp>

#include "control/service_tags.h"
#include "control/ui_audio_play.h"
#include "control/ui_objects.h"
#include "engine/dump.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "units/bot_base.h"
#include "units/kind_groups.h"

namespace control {
namespace {

namespace BotBool = units::BotBool;
namespace DataUI = units::DataUI;

constexpr int kPanelsHiddenByCancel[] = {
    DataUI::SpawnModePanel,         DataUI::MoveModeIndicator,
    DataUI::AttackModeIndicator,    DataUI::DirectDriveIndicator,
    DataUI::GrenadeModeIndicator,   DataUI::ModeCloseButton,
    DataUI::SelectedUnitPanels,     DataUI::SelectedUnitPanels + 1,
    DataUI::SelectedUnitPanels + 2, DataUI::SelectedUnitGunPanel,
};

}  // namespace

// Lands on the target instead of passing it: from 0 to 10 with a step of 4 gives 4, 8, 10. The
// zero test keeps a negative step from dividing by zero when both points are the same.
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float step) {
    const glm::vec3 d = to - from;
    const float distance = glm::length(d);
    if (distance <= step || distance == 0.0f) return to;
    return from + d * (step / distance);
}

void ControlSystem::OnCreate() {
    Boolean[ControlFlag::AllowControl] = true;
    TheDataSystem = GetScene().FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
}

units::BotBase* ControlSystem::SelectedRecord() const {
    engine::GameObject* bot = CurrentBot.get();
    return bot ? bot->GetComponent<units::BotBase>() : nullptr;
}

void ControlSystem::OnFrame(float dt) {
    if (!Boolean[ControlFlag::Controlling]) return;
    engine::GameObject* unit = CurrentBot.get();
    // The selected unit can disappear while under control. Cancelling here clears the flags and
    // panels that would otherwise stay on, and the return keeps the null pointer from being used
    // below.
    if (!unit) {
        CancelControl();
        return;
    }
    if (Boolean[ControlFlag::FollowBot]) FollowSelected(*unit, dt);
    if (const units::BotBase* bot = unit->GetComponent<units::BotBase>()) ShowIndicators(*bot);
}

// Following ignores the pan bounds and never changes the camera's height.
void ControlSystem::FollowSelected(const engine::GameObject& unit, float dt) {
    engine::Camera* camera = engine::Camera::Main(GetScene());
    if (!camera) return;
    engine::Transform& t = camera->GetTransform();
    const glm::vec3 from = t.Position();
    const glm::vec3 p = unit.GetTransform().Position();
    // The target takes the camera's own height, so the whole step is spent on x and z.
    t.SetPosition(MoveTowards(from, {p.x, from.y, p.z}, kFollowSpeed * dt));
}

void ControlSystem::ShowIndicators(const units::BotBase& bot) {
    if (!TheDataSystem) return;
    const auto& b = bot.Boolean;
    // Both indicators are worked out anew in each controlled frame, so a flag changed elsewhere
    // shows up without a call from there. Direct drive needs following on and both moving and
    // patrolling disallowed on the unit.
    const bool drive = Boolean[ControlFlag::FollowBot] && !b[BotBool::MoveAllowed] && !b[BotBool::PatrolAllowed];
    const bool grenade = Boolean[ControlFlag::AttackOrderMode] && b[BotBool::GrenadeMode] && b[BotBool::HasLauncher];
    SetShown(*TheDataSystem, DataUI::DirectDriveIndicator, drive);
    SetShown(*TheDataSystem, DataUI::GrenadeModeIndicator, grenade);
}

// May be called with nothing selected: the unit's part is skipped, and the flags and panels are
// still reset. AllowControl is not touched.
void ControlSystem::CancelControl() {
    if (units::BotBase* bot = SelectedRecord()) {
        bot->Boolean[BotBool::ForceAttackOrder] = false;
        bot->ForcePosition[units::BotPoint::ForceAttackPoint] = glm::vec3(0.0f);
        bot->Boolean[BotBool::IsSelected] = false;
        // Only launcher rifles fall back to normal fire; other kinds keep their GrenadeMode.
        if (units::IsLauncherRifle(bot->Type)) bot->Boolean[BotBool::GrenadeMode] = false;
    }
    // Has to follow the block above, since SelectedRecord finds the unit through CurrentBot.
    CurrentBot.reset();
    Boolean[ControlFlag::Controlling] = false;
    Boolean[ControlFlag::MoveOrderMode] = false;
    Boolean[ControlFlag::AttackOrderMode] = false;
    Boolean[ControlFlag::FollowBot] = false;
    units::RemoveLockIcons(GetScene());
    // Without a data system only the display work is skipped; the selection and modes are already
    // reset.
    if (!TheDataSystem) return;
    SetInputLayerCatching(*TheDataSystem, false);
    for (int slot : kPanelsHiddenByCancel) SetShown(*TheDataSystem, slot, false);
}

// The marker goes down whether or not a selected unit takes the order.
void ControlSystem::SendMoveOrder(const glm::vec3& ThePosition) {
    // The mode is not cleared here, so further orders can follow without choosing it again.
    if (!Boolean[ControlFlag::MoveOrderMode]) return;
    if (TheDataSystem) TheDataSystem->SpawnMoveOrderIcon(ThePosition);
    if (units::BotBase* bot = SelectedRecord()) bot->EnterForceMove(ThePosition);
}

void ControlSystem::SendReloadOrder() {
    units::BotBase* bot = SelectedRecord();
    if (!bot) return;
    const auto& b = bot->Boolean;
    // The order is dropped, not queued, while the weapon is busy, the unit has no gun or the knife
    // is in hand.
    if (b[BotBool::WeaponBusy] || !b[BotBool::HasGun] || b[BotBool::KnifeInHand]) return;
    bot->BotReload();
}

// The stand-alone launchers carry HasLauncher too but always fire grenades.
void ControlSystem::GrenadeModeSet() {
    units::BotBase* bot = SelectedRecord();
    if (!bot || !Boolean[ControlFlag::AttackOrderMode] || !bot->Boolean[BotBool::HasLauncher]) return;
    if (!units::IsLauncherRifle(bot->Type)) return;
    PlaySet(GetScene());
    bot->Boolean[BotBool::GrenadeMode] = !bot->Boolean[BotBool::GrenadeMode];
}

// Without a selected unit or its record this only drops the selection.
void ControlSystem::DeleteBot() {
    if (units::BotBase* bot = SelectedRecord()) {
        if (units::IsBoomer(bot->Type)) bot->ForceExplosion();
        else bot->ForceRemove();
    }
    // Comes after the removal because it resets CurrentBot, through which the record was found.
    CancelControl();
}

void ControlSystem::Dump(nlohmann::json& out) const {
    static const char* const names[] = {"Controlling", "AllowControl", "MoveOrderMode", "AttackOrderMode", "FollowBot"};
    out["Boolean"] = engine::NamedSlots(Boolean, names, [](bool v) { return v; });
    // -1 stands for no selection.
    out["CurrentBot"] = CurrentBot ? static_cast<int64_t>(CurrentBot->Order()) : -1;
}

}  // namespace control
