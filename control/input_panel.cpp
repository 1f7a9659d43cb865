/*
 * Turns screen positions into ground points and hands them to the services found by tag at start.
 * A tap goes through RouteTap, where the two point setters answer whether they took it; if one
 * did, EndPointSetting closes the setting mode on screen. A press or drag goes through
 * SetAttackPoint, which writes the order straight into the selected unit's record, and OnPointerUp
 * withdraws it.
 */
#include "control/input_panel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "control/auto_spawn_system.h"
#include "control/control_system.h"
#include "control/move_button.h"
#include "control/patrol_system.h"
#include "control/service_tags.h"
#include "control/spawn_system.h"
#include "control/ui_audio_play.h"
#include "control/ui_objects.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "units/bot_base.h"
#include "units/data_system.h"

namespace control {

using units::BotBool::ForceAttackOrder;
using units::BotBool::ForceMoving;
using units::BotBool::HasGun;
using units::BotPoint::ForceAttackPoint;

void InputPanel::OnStart() {
    engine::Scene& scene = GetScene();
    TheDataSystem = scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
    TheSpawnSystem = scene.FindComponentWithTag<SpawnSystem>(kSpawnSystemTag);
    TheControlSystem = scene.FindComponentWithTag<ControlSystem>(kControlSystemTag);
    ThePatrolSystem = scene.FindComponentWithTag<PatrolSystem>(kPatrolSystemTag);
    TheAutoSpawnSystem = scene.FindComponentWithTag<AutoSpawnSystem>(kAutoSpawnSystemTag);
}

glm::vec3 InputPanel::MapPoint(glm::vec2 screen) const {
    const engine::Camera* camera = engine::Camera::Main(GetScene());
    glm::vec3 w = camera ? camera->ScreenToWorld(screen) : glm::vec3(0.0f);
    // The bounds lie in a row from MapBounds: lowest x, highest x, lowest z, highest z. With x
    // from -50 to 50, a point at 63 becomes 50.
    if (TheDataSystem) {
        const std::vector<float>& f = TheDataSystem->TheFloats;
        const int b = units::DataFloat::MapBounds;
        // Raise to the minimum, then lower to the maximum, as bounds of any order do.
        w.x = std::min(std::max(w.x, f[b]), f[b + 1]);
        w.z = std::min(std::max(w.z, f[b + 2]), f[b + 3]);
    }
    return {w.x, 0.0f, w.z};
}

void InputPanel::OnPointerClick(const engine::PointerEvent& e) { RouteTap(MapPoint(e.screen)); }

void InputPanel::RouteTap(const glm::vec3& point) {
    // Nothing these two calls return is looked at, so neither keeps the point from going on to the
    // setters.
    if (TheSpawnSystem) TheSpawnSystem->SpawnNewBot(point);
    if (TheControlSystem) TheControlSystem->SendMoveOrder(point);
    if (ThePatrolSystem && ThePatrolSystem->SetCustomPoint(point)) {
        EndPointSetting(point, [this] { ThePatrolSystem->CancelSetPoint(); }, units::DataUI::PatrolSettingsPage);
    } else if (TheAutoSpawnSystem && TheAutoSpawnSystem->SetCustomPosition(point)) {
        EndPointSetting(point, [this] { TheAutoSpawnSystem->CancelSetPosition(); },
                        units::DataUI::AutoSpawnSettingsPage);
    }
}

void InputPanel::EndPointSetting(const glm::vec3& point, const std::function<void()>& cancel, int page) {
    if (TheDataSystem) TheDataSystem->SpawnTargetOrderIcon(point);
    PlaySet(GetScene());
    if (TheDataSystem) {
        SetInputLayerCatching(*TheDataSystem, false);
        SetShown(*TheDataSystem, units::DataUI::PointSettingOverlay, false);
        SetShown(*TheDataSystem, units::DataUI::ModeCloseButton, false);
    }
    cancel();
    // A knob left off its rest position would keep its direction flags set, and the camera would
    // go on panning.
    if (MoveButton* joystick = FindJoystick(GetScene())) joystick->Release();
    if (!TheDataSystem) return;
    SetShown(*TheDataSystem, units::DataUI::PointPrompt, false);
    SetShown(*TheDataSystem, page, true);
}

void InputPanel::SetAttackPoint(glm::vec2 screen) {
    // The point is kept even when no order follows from it.
    TheOrderPosition = MapPoint(screen);
    if (!TheControlSystem || !TheControlSystem->Boolean[ControlFlag::AttackOrderMode]) return;
    units::BotBase* bot = TheControlSystem->SelectedRecord();
    if (!bot || !bot->Boolean[HasGun]) return;
    bot->Boolean[ForceAttackOrder] = true;
    bot->ForcePosition[ForceAttackPoint] = TheOrderPosition;
    // A forced move keeps its path, so the attack order does not interrupt it. Any other path is
    // reset on each press and drag event.
    if (!bot->Boolean[ForceMoving]) bot->ResetPath();
}

void InputPanel::OnPointerUp(const engine::PointerEvent&) {
    TheOrderPosition = glm::vec3(0.0f);
    // The mode is not tested here, so an order given before attack-point mode was switched off is
    // still withdrawn.
    units::BotBase* bot = TheControlSystem ? TheControlSystem->SelectedRecord() : nullptr;
    if (!bot) return;
    bot->Boolean[ForceAttackOrder] = false;
    bot->ForcePosition[ForceAttackPoint] = glm::vec3(0.0f);
}

void InputPanel::Dump(nlohmann::json& out) const {
    out["TheOrderPosition"] = {TheOrderPosition.x, TheOrderPosition.y, TheOrderPosition.z};
}

}  // namespace control
