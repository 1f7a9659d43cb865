#pragma once
// The selection and order modes, on the object tagged "Control System": the
// selected unit, whether a tap on a unit selects it, move-order and
// attack-point mode, camera following. Placement and map input use the
// cancel, the selecting switch and the move order; the order buttons, the
// lock icon and following come with the selection panels.
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "units/data_system.h"

namespace engine {
class GameObject;
}

namespace control {

namespace ControlFlag {
inline constexpr int Controlling = 0;
inline constexpr int AllowControl = 1;
inline constexpr int MoveOrderMode = 2;
inline constexpr int AttackOrderMode = 3;
inline constexpr int FollowBot = 4;
inline constexpr int Count = 5;
}  // namespace ControlFlag

class ControlSystem : public engine::Component {
public:
    engine::Ref<engine::GameObject> CurrentBot;
    std::vector<bool> Boolean = std::vector<bool>(ControlFlag::Count, false);
    std::vector<float> TheFloats;
    engine::Ref<units::DataSystem> TheDataSystem;

    void OnCreate() override;
    void OnFrame(float dt) override;
    void Dump(nlohmann::json& out) const override;

    void CancelControl();
    void SendMoveOrder(const glm::vec3& ThePosition);
    void OpenAllowControl() { Boolean[ControlFlag::AllowControl] = true; }
    void CloseAllowControl() { Boolean[ControlFlag::AllowControl] = false; }

    // The selected unit's record, if it is selected and still has one.
    units::BotBase* SelectedRecord() const;
};

}  // namespace control
