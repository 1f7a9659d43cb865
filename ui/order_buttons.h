#pragma once
// The order buttons of the selected unit's panels: move-order and attack-point
// mode (keys 1 and 2), camera following (key 3), reload (R), grenade mode (G),
// the unit's four permissions and delete. A key acts only while its button is
// shown, since only shown buttons run their frame step. Each button finds the
// selection controller when it starts; delete looks it up at every tap.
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

class OrderMoveButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> TheSprites;  // its image is red while the mode is on
    engine::Ref<control::ControlSystem> TheControlSystem;

    void OnStart() override;
    void OnFrame(float dt) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override { Tap(); }
    void Tap();
};

class OrderAttackButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> TheSprites;
    engine::Ref<control::ControlSystem> TheControlSystem;

    void OnStart() override;
    void OnFrame(float dt) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override { Tap(); }
    void Tap();
};

class BotFollowButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> TheText;
    std::array<std::string, 2> ThatText;  // [0] while not following, [1] while following
    engine::Ref<control::ControlSystem> TheControlSystem;

    void OnStart() override;
    void OnFrame(float dt) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override { Tap(); }
    void Tap();
};

class ReloadButton : public engine::Component {
public:
    engine::Ref<control::ControlSystem> TheControlSystem;

    void OnStart() override;
    void OnFrame(float dt) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override { Tap(); }
    void Tap();
};

class GrenadeModeSetButton : public engine::Component {
public:
    engine::Ref<control::ControlSystem> TheControlSystem;

    void OnStart() override;
    void OnFrame(float dt) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override { Tap(); }
    void Tap();
};

class BotLogicControlButton : public engine::Component {
public:
    enum class ButtonType { Patrol, Move, Attack, LethalWeapon };

    ButtonType Type = ButtonType::Patrol;
    engine::Ref<engine::GameObject> TheText;
    std::array<std::string, 2> ThatText;  // [0] off, [1] on
    engine::Ref<control::ControlSystem> TheControlSystem;

    void OnStart() override;
    void OnFrame(float dt) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override { Tap(); }
    void Tap();

private:
    // The unit flag this button switches.
    int FlagSlot() const;
};

class DeleteButton : public engine::Component {
public:
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override { Tap(); }
    void Tap();
};

}  // namespace ui
