#pragma once
// The order buttons of the selected unit's panels: move-order and attack-point
// mode (keys 1 and 2), camera following (key 3), reload (R), grenade mode (G),
// the unit's four permissions and delete. A key acts only while its button is
// shown, since only shown buttons run their frame step.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
}
namespace control {
class ControlSystem;
}

namespace ui {

// What every order button shares: the selection controller, found when the
// button starts, and the tap.
class OrderButton : public engine::Component {
public:
    engine::Ref<control::ControlSystem> TheControlSystem;

    void OnStart() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override { Tap(); }
    virtual void Tap() = 0;
};

class OrderMoveButton : public OrderButton {
public:
    engine::Ref<engine::GameObject> TheSprites;  // its image is red while the mode is on

    void OnFrame(float dt) override;
    void Tap() override;
};

class OrderAttackButton : public OrderButton {
public:
    engine::Ref<engine::GameObject> TheSprites;

    void OnFrame(float dt) override;
    void Tap() override;
};

class BotFollowButton : public OrderButton {
public:
    engine::Ref<engine::GameObject> TheText;
    std::array<std::string, 2> ThatText;  // [0] while not following, [1] while following

    void OnFrame(float dt) override;
    void Tap() override;
};

class ReloadButton : public OrderButton {
public:
    void OnFrame(float dt) override;
    void Tap() override;
};

class GrenadeModeSetButton : public OrderButton {
public:
    void OnFrame(float dt) override;
    void Tap() override;
};

class BotLogicControlButton : public OrderButton {
public:
    enum class ButtonType { Patrol, Move, Attack, LethalWeapon };

    ButtonType Type = ButtonType::Patrol;
    engine::Ref<engine::GameObject> TheText;
    std::array<std::string, 2> ThatText;  // [0] off, [1] on

    void OnFrame(float dt) override;
    void Tap() override;

private:
    // The unit flag this button switches.
    int FlagSlot() const;
};

// Looks the controller up at every tap.
class DeleteButton : public engine::Component {
public:
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override { Tap(); }
    void Tap();
};

}  // namespace ui
