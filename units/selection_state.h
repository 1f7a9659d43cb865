#pragma once
// The selection that a unit's tap target reads and writes: the selected unit
// and the selection flags of the controller on the object tagged "Control
// System". The controller (control/ControlSystem) is built on this state, so
// units reach the selection without knowing the controller.
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
}

namespace units {

inline constexpr const char* kControlSystemTag = "Control System";

namespace SelectionFlag {
inline constexpr int Controlling = 0;      // a unit is selected and under control
inline constexpr int AllowControl = 1;     // a tap on a unit selects it
inline constexpr int MoveOrderMode = 2;    // map taps give move orders
inline constexpr int AttackOrderMode = 3;  // presses and drags set the fire point
inline constexpr int FollowBot = 4;        // the camera follows the selected unit
inline constexpr int Count = 5;
}  // namespace SelectionFlag

class SelectionState : public engine::Component {
public:
    engine::Ref<engine::GameObject> CurrentBot;
    std::vector<bool> Boolean = std::vector<bool>(SelectionFlag::Count, false);
};

}  // namespace units
