#pragma once
// The selection and order modes, on the object tagged "Control System": the
// selected unit, whether a tap on a unit selects it, move-order and
// attack-point mode, camera following. A unit's tap target writes the
// selection (units/selection_state.h); the order buttons switch the modes;
// the map input layer turns taps, presses and drags into orders.
#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "units/data_system.h"
#include "units/selection_state.h"

namespace engine {
class GameObject;
}

namespace control {

namespace ControlFlag = units::SelectionFlag;

// Camera following, in world units per second.
inline constexpr float kFollowSpeed = 100.0f;

class ControlSystem : public units::SelectionState {
public:
    std::vector<float> TheFloats;
    engine::Ref<units::DataSystem> TheDataSystem;

    void OnCreate() override;
    void OnFrame(float dt) override;
    void Dump(nlohmann::json& out) const override;

    void CancelControl();
    void SendMoveOrder(const glm::vec3& ThePosition);
    void SendReloadOrder();
    void GrenadeModeSet();
    void OpenAllowControl() { Boolean[ControlFlag::AllowControl] = true; }
    void CloseAllowControl() { Boolean[ControlFlag::AllowControl] = false; }
    void DeleteBot();

    // The selected unit's record, if it is selected and still has one.
    units::BotBase* SelectedRecord() const;

private:
    void FollowSelected(const engine::GameObject& unit, float dt);
    void ShowIndicators(const units::BotBase& bot);
};

// Moves `from` towards `to` by at most `step`, landing on `to` when closer.
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float step);

}  // namespace control
