/*
 * Merges the keys held in each frame with the flags that on-screen controls write, and turns them
 * into zoom, pan or a push on the selected unit. OnFrame settles direct drive before it looks at
 * the directions, because that flag chooses between panning and pushing; zoom works in both cases.
 * Panning clears the control system's FollowBot flag, on which direct drive depends, while a push
 * leaves it set, so driving can continue from frame to frame. Speeds, limits and switches share
 * the Floats and Boolean tables with the input state.
 */
#include "control/keyboard_move.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>

#include "control/control_system.h"
#include "control/service_tags.h"
#include "engine/dump.h"
#include "engine/game_object.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "units/bot_base.h"

namespace control {
namespace {

namespace BotBool = units::BotBool;
using engine::Key;

// One direction: either the key slot or the pad slot being set is enough to trigger it.
struct Direction {
    int key;
    int pad;
    void (KeyBoardMove::*pan)(float);
};

}  // namespace

void KeyBoardMove::OnStart() {
    Cameras = engine::Camera::Main(GetScene());
    TheControlSystem = GetScene().FindComponentWithTag<ControlSystem>(kControlSystemTag);
    // These switches are set at start whatever values they held before.
    Boolean[MoveFlag::PanEnabled] = true;
    Boolean[MoveFlag::ZoomEnabled] = true;
    Boolean[MoveFlag::DirectDrive] = false;
}

void KeyBoardMove::ReadKeys() {
    static constexpr Key kKeys[] = {Key::W, Key::S, Key::A, Key::D, Key::E, Key::Q, Key::LeftShift, Key::RightShift};
    const engine::Input& input = GetScene().GetInput();
    // The keys stand in slot order, so Key::E at index 4 lands in UpKey. Slots from ForwardPad on
    // belong to the on-screen controls and stay untouched.
    for (int k = 0; k < 8; ++k) Boolean[MoveFlag::ForwardKey + k] = input.KeyHeld(kKeys[k]);
}

// Without direct drive several directions pan in one frame; with it only the
// first held direction pushes, once.
void KeyBoardMove::OnFrame(float dt) {
    ReadKeys();
    const ControlSystem* control = TheControlSystem.get();
    if (control && control->CurrentBot && control->Boolean[ControlFlag::Controlling]) CheckControlMode();
    else Boolean[MoveFlag::DirectDrive] = false;

    const auto& b = Boolean;
    if ((b[MoveFlag::UpKey] || b[MoveFlag::UpPad]) && b[MoveFlag::ZoomEnabled]) MoveUp(dt);
    if ((b[MoveFlag::DownKey] || b[MoveFlag::DownPad]) && b[MoveFlag::ZoomEnabled]) MoveDown(dt);

    // The order matters: the index is the branch number PushAngle expects, and it decides which
    // held direction gives the push.
    static constexpr Direction kDirections[] = {
        {MoveFlag::ForwardKey, MoveFlag::ForwardPad, &KeyBoardMove::MoveForward},
        {MoveFlag::BackwardKey, MoveFlag::BackwardPad, &KeyBoardMove::MoveBackward},
        {MoveFlag::LeftKey, MoveFlag::LeftPad, &KeyBoardMove::MoveLeft},
        {MoveFlag::RightKey, MoveFlag::RightPad, &KeyBoardMove::MoveRight},
    };
    for (int branch = 0; branch < 4; ++branch) {
        const Direction& d = kDirections[branch];
        if (!(b[d.key] || b[d.pad]) || !b[MoveFlag::PanEnabled]) continue;
        if (b[MoveFlag::DirectDrive]) {
            // With W and D held, branch 0 already yields the diagonal, 45 degrees. Without the
            // return, branch 3 would push at 45 degrees again and double the force.
            MoveBotNew(PushAngle(branch));
            return;
        }
        (this->*d.pan)(dt);
    }
}

// Relies on OnFrame having tested TheControlSystem. The flag is worked out afresh each time, so it
// drops as soon as following ends or the unit may move or patrol.
void KeyBoardMove::CheckControlMode() {
    const units::BotBase* bot = TheControlSystem->SelectedRecord();
    Boolean[MoveFlag::DirectDrive] = TheControlSystem->Boolean[ControlFlag::FollowBot] && bot &&
                                     !bot->Boolean[BotBool::MoveAllowed] && !bot->Boolean[BotBool::PatrolAllowed];
}

// Clears slots 8 to 13 only; the fast switch keeps its state, and the keys are read again in the
// next frame.
void KeyBoardMove::StopMove() {
    for (int f = MoveFlag::ForwardPad; f <= MoveFlag::DownPad; ++f) Boolean[f] = false;
}

bool KeyBoardMove::Fast() const {
    return Boolean[MoveFlag::LeftShiftKey] || Boolean[MoveFlag::RightShiftKey] || Boolean[MoveFlag::FastMove];
}

// The pad flags play no part in the choice from the keys.
float KeyBoardMove::PushAngle(int branch) const {
    const float joystick = Floats[MoveFloat::JoystickAngle];
    // A knob pushed straight up also has angle 0 and falls through to the keys; with none held,
    // branch 0 returns the same 0.
    if (joystick != 0.0f) return joystick;
    const bool w = Boolean[MoveFlag::ForwardKey], s = Boolean[MoveFlag::BackwardKey];
    const bool a = Boolean[MoveFlag::LeftKey], d = Boolean[MoveFlag::RightKey];
    // Each case starts from its own direction and turns 45 degrees towards a held side key. S with
    // D gives 180 - 45 = 135, and S with both A and D gives 225 - 45 = 180, so opposite keys
    // cancel out.
    switch (branch) {
        case 0: return (a ? -45.0f : 0.0f) + (d ? 45.0f : 0.0f);
        case 1: return (a ? 225.0f : 180.0f) - (d ? 45.0f : 0.0f);
        case 2: return (w ? 315.0f : 270.0f) - (s ? 45.0f : 0.0f);
        default: return (w ? 45.0f : 90.0f) + (s ? 45.0f : 0.0f);
    }
}

float PushFactor(const units::BotBase& bot, bool fast) {
    using units::BotType;
    // Only the default kinds react to fast, rising from 12 to 18; the listed ones keep their
    // factor.
    switch (bot.Type) {
        case BotType::SHIELD:
        case BotType::ZOMBIESHIELD:
        case BotType::ZOMBIEBOOMERSHIELD: return 120.0f;
        case BotType::ZOMBIECOFFIN:
        case BotType::ZOMBIEBOOMERCOFFIN: return 240.0f;
        case BotType::ZOMBIESPEEDINESS: return 12.0f;
        default: return fast ? 18.0f : 12.0f;
    }
}

// A push drops a pending move order, and with it a held spawn point.
void KeyBoardMove::MoveBotNew(float Angle) {
    units::BotBase* bot = TheControlSystem ? TheControlSystem->SelectedRecord() : nullptr;
    if (!bot) return;
    if (bot->Boolean[BotBool::ForceMoving]) {
        bot->Boolean[BotBool::ForceMoving] = false;
        bot->ForcePosition[units::BotPoint::ForceMovePoint] = glm::vec3(0.0f);
        bot->ResetPath();
    }
    const float r = glm::radians(Angle);
    // Sine goes to x and cosine to z because angles run clockwise from +z: 0 gives (0, 0, 1) and
    // 90 gives (1, 0, 0).
    const glm::vec3 d{std::sin(r), 0.0f, std::cos(r)};
    engine::RigidBody* body = bot->GetComponent<engine::RigidBody>();
    // A shield unit with MoveSpeed 2 gets a force of 120 × 2 = 240. Without a body there is no
    // push, though the move order has already been dropped.
    if (body) body->AddForce(PushFactor(*bot, Fast()) * bot->Floats[units::BotFloat::MoveSpeed] * d);
}

float KeyBoardMove::ZoomStep(float dt) const {
    // With PanSpeed 10 and dt 0.02 a normal step is 0.4; the fast step is not doubled.
    return Fast() ? Floats[MoveFloat::FastPanSpeed] * dt : 2.0f * Floats[MoveFloat::PanSpeed] * dt;
}

// Size and height are clamped separately against the same limits.
void KeyBoardMove::MoveUp(float dt) {
    engine::Camera* camera = Cameras.get();
    if (!camera) return;
    const float s = ZoomStep(dt), limit = Floats[MoveFloat::CameraMaxZoom];
    camera->orthographicSize = std::min(camera->orthographicSize + s, limit);
    glm::vec3 p = camera->GetTransform().Position();
    p.y = std::min(p.y + s, limit);
    camera->GetTransform().SetPosition(p);
}

void KeyBoardMove::MoveDown(float dt) {
    engine::Camera* camera = Cameras.get();
    if (!camera) return;
    const float s = ZoomStep(dt), limit = Floats[MoveFloat::CameraMinZoom];
    camera->orthographicSize = std::max(camera->orthographicSize - s, limit);
    glm::vec3 p = camera->GetTransform().Position();
    p.y = std::max(p.y - s, limit);
    camera->GetTransform().SetPosition(p);
}

// One pan step along one axis, clamped on that axis only; any pan ends following.
void KeyBoardMove::Pan(int axis, float sign, int boundSlot, float dt) {
    if (engine::Camera* camera = Cameras.get()) {
        glm::vec3 p = camera->GetTransform().Position();
        const float v = Fast() ? Floats[MoveFloat::FastPanSpeed] : Floats[MoveFloat::PanSpeed];
        const float bound = Floats[boundSlot];
        // Only the bound ahead is tested. At 49.9 with a step of 0.4 and a bound of 50, the camera
        // stops at 50.
        p[axis] = sign > 0.0f ? std::min(p[axis] + v * dt, bound) : std::max(p[axis] - v * dt, bound);
        camera->GetTransform().SetPosition(p);
    }
    // Stands outside the camera test, so following ends even if the bound blocks the pan or there
    // is no camera.
    if (TheControlSystem) TheControlSystem->Boolean[ControlFlag::FollowBot] = false;
}

void KeyBoardMove::MoveForward(float dt) { Pan(2, 1.0f, MoveFloat::CameraMaxZ, dt); }
void KeyBoardMove::MoveBackward(float dt) { Pan(2, -1.0f, MoveFloat::CameraMinZ, dt); }
void KeyBoardMove::MoveLeft(float dt) { Pan(0, -1.0f, MoveFloat::CameraMinX, dt); }
void KeyBoardMove::MoveRight(float dt) { Pan(0, 1.0f, MoveFloat::CameraMaxX, dt); }

void KeyBoardMove::Dump(nlohmann::json& out) const {
    // Both name lists follow the slot order of MoveFloat and MoveFlag, so they have to change
    // together with it.
    static const char* const floats[] = {"PanSpeed",   "FastPanSpeed",  "CameraMaxZ",    "CameraMinZ",   "CameraMinX",
                                         "CameraMaxX", "CameraMaxZoom", "CameraMinZoom", "JoystickAngle"};
    static const char* const flags[] = {"ForwardKey", "BackwardKey", "LeftKey",     "RightKey",   "UpKey",
                                        "DownKey",    "LeftShiftKey", "RightShiftKey", "ForwardPad", "BackwardPad",
                                        "LeftPad",    "RightPad",    "UpPad",       "DownPad",    "FastMove",
                                        "PanEnabled", "ZoomEnabled", "DirectDrive"};
    out["Floats"] = engine::NamedSlots(Floats, floats, [](float v) { return v; });
    out["Boolean"] = engine::NamedSlots(Boolean, flags, [](bool v) { return v; });
}

}  // namespace control
