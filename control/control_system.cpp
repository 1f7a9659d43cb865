#include "control/control_system.h"

#include <nlohmann/json.hpp>

#include "control/service_tags.h"
#include "control/ui_objects.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "units/bot_base.h"
#include "units/kind_groups.h"

namespace control {
namespace {

using units::BotBool::ForceAttackOrder;
using units::BotBool::GrenadeMode;
using units::BotBool::IsSelected;

constexpr int kPanelsHiddenByCancel[] = {
    units::DataUI::SpawnModePanel,          units::DataUI::MoveModeIndicator,
    units::DataUI::AttackModeIndicator,     units::DataUI::DirectDriveIndicator,
    units::DataUI::GrenadeModeIndicator,    units::DataUI::ModeCloseButton,
    units::DataUI::SelectedUnitPanels,      units::DataUI::SelectedUnitPanels + 1,
    units::DataUI::SelectedUnitPanels + 2,  units::DataUI::SelectedUnitGunPanel,
};

bool IsLauncherRifle(units::BotType t) {
    using units::BotType;
    return t == BotType::M4GL || t == BotType::AKMGL || t == BotType::AK12GL || t == BotType::MK16GL;
}

}  // namespace

void ControlSystem::OnCreate() {
    Boolean[ControlFlag::AllowControl] = true;
    TheDataSystem = GetScene().FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
}

units::BotBase* ControlSystem::SelectedRecord() const {
    engine::GameObject* bot = CurrentBot.get();
    return bot ? bot->GetComponent<units::BotBase>() : nullptr;
}

void ControlSystem::OnFrame(float) {
    if (!Boolean[ControlFlag::Controlling]) return;
    if (!CurrentBot) CancelControl();
}

void ControlSystem::CancelControl() {
    if (units::BotBase* bot = SelectedRecord()) {
        bot->Boolean[ForceAttackOrder] = false;
        bot->ForcePosition[units::BotPoint::ForceAttackPoint] = glm::vec3(0.0f);
        bot->Boolean[IsSelected] = false;
        if (IsLauncherRifle(bot->Type)) bot->Boolean[GrenadeMode] = false;
    }
    CurrentBot.reset();
    Boolean[ControlFlag::Controlling] = false;
    Boolean[ControlFlag::MoveOrderMode] = false;
    Boolean[ControlFlag::AttackOrderMode] = false;
    Boolean[ControlFlag::FollowBot] = false;
    engine::Scene& scene = GetScene();
    for (const auto& icon : scene.FindAllWithTag(kLockIconTag))
        if (icon) scene.Destroy(icon.get());
    if (!TheDataSystem) return;
    SetInputLayerCatching(*TheDataSystem, false);
    for (int slot : kPanelsHiddenByCancel) SetShown(*TheDataSystem, slot, false);
}

// The move marker comes with the registry's marker services.
void ControlSystem::SendMoveOrder(const glm::vec3& ThePosition) {
    if (!Boolean[ControlFlag::MoveOrderMode]) return;
    if (units::BotBase* bot = SelectedRecord()) bot->EnterForceMove(ThePosition);
}

void ControlSystem::Dump(nlohmann::json& out) const {
    out["Boolean"] = Boolean;
    out["CurrentBot"] = CurrentBot ? static_cast<int64_t>(CurrentBot->Order()) : -1;
}

}  // namespace control
