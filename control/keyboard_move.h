#pragma once
// The camera controller on the object tagged "Move System": W A S D and the
// on-screen directions pan the camera within its bounds, E and Q and the
// on-screen zoom buttons zoom it, either Shift or the fast switch speeds both
// up. Panning ends camera following. While the camera follows the selected
// unit and that unit may neither move nor patrol, the directions push the
// unit instead (direct drive).
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Camera;
}
namespace units {
class BotBase;
}

namespace control {

class ControlSystem;

namespace MoveFloat {
inline constexpr int PanSpeed = 0;      // zoom speed is twice this
inline constexpr int FastPanSpeed = 1;  // pan and zoom speed while fast
inline constexpr int CameraMaxZ = 2;
inline constexpr int CameraMinZ = 3;
inline constexpr int CameraMinX = 4;
inline constexpr int CameraMaxX = 5;
inline constexpr int CameraMaxZoom = 6;  // largest orthographic size and height
inline constexpr int CameraMinZoom = 7;
inline constexpr int JoystickAngle = 8;  // degrees clockwise from +z; 0 at rest
inline constexpr int Count = 9;
}  // namespace MoveFloat

namespace MoveFlag {
inline constexpr int ForwardKey = 0;  // W
inline constexpr int BackwardKey = 1; // S
inline constexpr int LeftKey = 2;     // A
inline constexpr int RightKey = 3;    // D
inline constexpr int UpKey = 4;       // E, zoom out
inline constexpr int DownKey = 5;     // Q, zoom in
inline constexpr int LeftShiftKey = 6;
inline constexpr int RightShiftKey = 7;
inline constexpr int ForwardPad = 8;  // 8..11 on-screen directions, written by the joystick
inline constexpr int BackwardPad = 9;
inline constexpr int LeftPad = 10;
inline constexpr int RightPad = 11;
inline constexpr int UpPad = 12;  // on-screen zoom out
inline constexpr int DownPad = 13;  // on-screen zoom in
inline constexpr int FastMove = 14;
inline constexpr int PanEnabled = 15;
inline constexpr int ZoomEnabled = 16;
inline constexpr int DirectDrive = 17;
inline constexpr int Count = 18;
}  // namespace MoveFlag

class KeyBoardMove : public engine::Component {
public:
    std::vector<float> Floats = std::vector<float>(MoveFloat::Count, 0.0f);
    std::vector<bool> Boolean = std::vector<bool>(MoveFlag::Count, false);
    engine::Ref<engine::Camera> Cameras;
    engine::Ref<ControlSystem> TheControlSystem;

    void OnStart() override;
    void OnFrame(float dt) override;
    void Dump(nlohmann::json& out) const override;

    // Bound to on-screen controls: each Open sets its flag, each Close clears it.
    void OpenForward() { Boolean[MoveFlag::ForwardPad] = true; }
    void CloseForward() { Boolean[MoveFlag::ForwardPad] = false; }
    void OpenBackward() { Boolean[MoveFlag::BackwardPad] = true; }
    void CloseBackward() { Boolean[MoveFlag::BackwardPad] = false; }
    void OpenLeft() { Boolean[MoveFlag::LeftPad] = true; }
    void CloseLeft() { Boolean[MoveFlag::LeftPad] = false; }
    void OpenRight() { Boolean[MoveFlag::RightPad] = true; }
    void CloseRight() { Boolean[MoveFlag::RightPad] = false; }
    void OpenUp() { Boolean[MoveFlag::UpPad] = true; }
    void CloseUp() { Boolean[MoveFlag::UpPad] = false; }
    void OpenDown() { Boolean[MoveFlag::DownPad] = true; }
    void CloseDown() { Boolean[MoveFlag::DownPad] = false; }
    void SetFastMove() { Boolean[MoveFlag::FastMove] = !Boolean[MoveFlag::FastMove]; }
    void StopMove();

    // The push direction for a direction branch (0 forward, 1 backward, 2 left,
    // 3 right): the joystick's angle, or the keys held when it is at 0.
    float PushAngle(int branch) const;
    void MoveBotNew(float Angle);

private:
    void ReadKeys();
    void CheckControlMode();
    bool Fast() const;
    void MoveUp(float dt);
    void MoveDown(float dt);
    void MoveForward(float dt);
    void MoveBackward(float dt);
    void MoveLeft(float dt);
    void MoveRight(float dt);
    float ZoomStep(float dt) const;
    void Pan(int axis, float sign, int boundSlot, float dt);
};

// The force factor of a push by kind: heavy shields and coffins need more.
float PushFactor(const units::BotBase& bot, bool fast);

}  // namespace control
